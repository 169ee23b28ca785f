#include "Repetition.h"

#include "SpeechMeasures.h"

#include "Aubio.h"
#include "VoiceFrames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <tuple>

namespace Repetition {

namespace {

// Each part's best and worst, set from the calibration table of test_repetition (the program's
// voice against voices of two engines, clean and in a room's noise, the same sentence and
// others; docs/performance.md has the figures).
//
// How far apart the two are (Score::apart): the model itself played back into a microphone
// came to 0.13 to 0.28, the same words in other espeak-ng voices to 0.2 to 0.55, in voices made
// from recordings of people to 0.59 to 0.74; other sentences to 0.77 and more.
constexpr double kSoundsBest = 0.35;
constexpr double kSoundsWorst = 0.85;
constexpr double kSameWords = 0.74;
constexpr double kOtherWords = 0.80;
// Complete: the answer's syllables against the model's (the smaller over the larger; two voices
// saying the same words are counted up to three tenths apart), and the share of the model passed
// over (kMissingWindow frames at a time, where the answer moved on by less than kMissingPace
// of its pace), which costs kMissingCost times its share.
constexpr double kSyllablesBest = 0.7;
constexpr double kSyllablesWorst = 0.3;
constexpr std::size_t kMissingWindow = 20;
constexpr double kMissingPace = 0.25;
constexpr double kMissingCost = 2.0;
constexpr double kMissingApart = 1.2; // the stretch's frames this much further than the path's mean
// Rhythm: the mean octaves of local pace against the overall one, over windows of kRhythmWindow
// of the model's frames; one window counts at most kRhythmMostOctaves.
constexpr std::size_t kRhythmWindow = 25;
constexpr double kRhythmBest = 0.15;
constexpr double kRhythmWorst = 0.8;
constexpr double kRhythmMostOctaves = 2.0;
// Melody: the correlation of the two contours, and the octaves between their ranges.
constexpr double kShapeBest = 0.8;
constexpr double kShapeWorst = 0.0;
constexpr double kSizeBest = 0.3;
constexpr double kSizeWorst = 1.5;
constexpr double kFlatModelSemitones = 0.7; // a model's spread of pitch below this has no melody
constexpr std::size_t kMelodyWindow = 40; // the stretch shown: 400 ms of the model
constexpr double kRisingSemitones = 3.0; // a rise or a fall a learner hears
// A part below this shows its stretch and says why.
constexpr double kWeakPart = 0.75;
// The score: what was said of the model counts for kSaid of it, how well it sounded, its rhythm
// and its melody for the rest.
constexpr double kSaid = 0.6;
constexpr double kSoundsWeight = 0.4;
constexpr double kRhythmWeight = 0.3;
constexpr double kMelodyWeight = 0.3;
// A step of the alignment on one side only costs this much more than a step on both.
constexpr double kOneSidedStep = 1.5;
// The alignment's band around the line from both starts to both ends: a share of the answer's
// frames on either side (a path that far off is no repetition of the same words at another
// pace), at least some frames for short utterances.
constexpr double kBandShare = 0.15;
constexpr double kBandFrames = 8;
// How many frame pairs at most the typical distance is taken from.
constexpr double kTypicalPairs = 200000;

using Aubio::Owned;

// Every recording has a noise floor, a microphone's hiss or a room's noise, but the program's own
// voice has runs of exact digital zeros: their spectra (the logarithm of nothing) stood out of
// every utterance and matched nothing in a real answer. A steady hiss kNoiseFloorDb under the
// utterance's loudest frames is added to both, so that the quietest frames of each are alike
// whatever they held; speech and a louder room's noise stay as they are.
constexpr double kNoiseFloorDb = 45.0;

void withNoiseFloor(std::vector<float>& sound, std::size_t hop)
{
    std::vector<double> power;
    for (std::size_t at = 0; at + hop <= sound.size(); at += hop) {
        double sum = 0;
        for (std::size_t i = at; i < at + hop; ++i)
            sum += double(sound[i]) * double(sound[i]);
        power.push_back(sum / double(hop));
    }
    if (power.empty())
        return;
    const auto loud = power.begin() + std::ptrdiff_t(power.size() * 99 / 100);
    std::nth_element(power.begin(), loud, power.end());
    const double level = std::sqrt(*loud) * std::pow(10.0, -kNoiseFloorDb / 20.0);
    // The same hiss every time (a fixed seed), so that one sound always scores the same.
    std::mt19937 random(20240613);
    std::normal_distribution<double> hiss(0.0, level);
    for (float& sample : sound)
        sample += float(hiss(random));
}

} // namespace

Features features(const float* samples, std::size_t count, int sampleRate)
{
    Features result;
    if (sampleRate <= 0)
        return result;
    // Only speech is compared: a tone, a hum or noise has no syllable and is no answer.
    const SpeechMeasures::Speech speech = SpeechMeasures::speech(samples, count, sampleRate);
    if (speech.spoken.empty())
        return result;
    VoiceFrames::Sound downsampled = VoiceFrames::downsampled(samples, count, sampleRate);
    const int rate = downsampled.rate;
    const auto hop = uint_t(rate * kFrameMs / 1000);
    if (hop == 0 || downsampled.samples.size() < hop)
        return result;
    withNoiseFloor(downsampled.samples, hop);
    const std::vector<float>& sound = downsampled.samples;
    const uint_t spectrumWindow = 256; // about 23 ms
    const uint_t pitchWindow = VoiceFrames::pitchWindow(rate);

    const Aubio::Api& aubio = Aubio::api();
    Owned<aubio_pitch_t> pitch(aubio.newPitch("yinfast", pitchWindow, hop, uint_t(rate)), { aubio.delPitch });
    Owned<aubio_pvoc_t> vocoder(aubio.newPvoc(spectrumWindow, hop), { aubio.delPvoc });
    Owned<aubio_mfcc_t> mfcc(aubio.newMfcc(spectrumWindow, 40, kCepstra, uint_t(rate)), { aubio.delMfcc });
    if (!pitch || !vocoder || !mfcc)
        return result;
    aubio.pitchSetUnit(pitch.get(), "Hz");
    aubio.pitchSetSilence(pitch.get(), VoiceFrames::kPitchSilenceDb);
    Owned<fvec_t> in(aubio.newFvec(hop), { aubio.delFvec });
    Owned<fvec_t> pitchOut(aubio.newFvec(1), { aubio.delFvec });
    Owned<fvec_t> coefficients(aubio.newFvec(kCepstra), { aubio.delFvec });
    Owned<cvec_t> spectrum(aubio.newCvec(spectrumWindow), { aubio.delCvec });

    const std::size_t frames = sound.size() / hop;
    std::vector<Cepstrum> cepstra(frames);
    std::vector<float> hz(frames, std::numeric_limits<float>::quiet_NaN());
    std::vector<float> db(frames);
    // Both analyses describe the window that ends with the block just given: their results
    // belong half a window back.
    const std::size_t pitchLag = (pitchWindow / 2) / hop;
    const std::size_t spectrumLag = (spectrumWindow / 2) / hop;
    const std::size_t lag = std::max(pitchLag, spectrumLag);
    for (std::size_t b = 0; b < frames + lag; ++b) {
        double energy = 0;
        for (uint_t i = 0; i < hop; ++i) {
            const std::size_t at = b * hop + i;
            in->data[i] = at < sound.size() ? sound[at] : 0.0f;
            energy += double(in->data[i]) * in->data[i];
        }
        if (b < frames)
            db[b] = float(10.0 * std::log10(energy / hop + 1e-12));
        aubio.pitchDo(pitch.get(), in.get(), pitchOut.get());
        if (b >= pitchLag && b - pitchLag < frames) {
            const float f = pitchOut->data[0];
            if (VoiceFrames::isVoice(f, aubio.pitchGetConfidence(pitch.get())))
                hz[b - pitchLag] = f;
        }
        aubio.pvocDo(vocoder.get(), in.get(), spectrum.get());
        aubio.mfccDo(mfcc.get(), spectrum.get(), coefficients.get());
        if (b >= spectrumLag && b - spectrumLag < frames)
            std::copy_n(coefficients->data, kCepstra, cepstra[b - spectrumLag].begin());
    }

    // The measures' frames are 10 ms of the sound as recorded; these are 10 ms of the sound
    // brought down, a hair longer or shorter: frames are matched by their time.
    const double frameSeconds = double(hop) * downsampled.step / sampleRate;
    const auto ours = [&](std::size_t measured) {
        return std::min(
            frames, std::size_t(std::lround(double(measured) * kFrameMs / 1000.0 / frameSeconds)));
    };
    const std::size_t first = ours(speech.spoken.front().from);
    std::vector<std::size_t> kept;
    for (const SpeechMeasures::Speech::Stretch& stretch : speech.spoken)
        for (std::size_t f = std::max(ours(stretch.from), kept.empty() ? 0 : kept.back() + 1);
             f < ours(stretch.to); ++f)
            kept.push_back(f);
    if (kept.empty())
        return result;
    result.syllables = speech.measures.syllables;
    for (const std::size_t f : kept) {
        result.mfcc.push_back(cepstra[f]);
        result.loudnessDb.push_back(db[f]);
        result.atMs.push_back(int(std::lround(double(f - first) * frameSeconds * 1000.0)));
    }
    for (const std::size_t nucleus : speech.nuclei) {
        const auto at = std::lower_bound(kept.begin(), kept.end(), ours(nucleus));
        if (at != kept.end())
            result.nuclei.push_back(int(at - kept.begin()));
    }
    // Normalised per coefficient: what a microphone, a room or a voice adds to every frame
    // cancels out in the mean, and how widely a voice's spectra range in the variance. The
    // changes from frame to frame go beside them: how the sounds move from one to the next
    // differs less from speaker to speaker than where they lie.
    const auto normalise = [&](int k) {
        const auto c = std::size_t(k);
        const auto n = double(result.mfcc.size());
        double mean = 0;
        for (const Cepstrum& frame : result.mfcc)
            mean += frame[c];
        mean /= n;
        double variance = 0;
        for (const Cepstrum& frame : result.mfcc)
            variance += (frame[c] - mean) * (frame[c] - mean);
        const double spread = std::sqrt(variance / n);
        for (Cepstrum& frame : result.mfcc)
            frame[c] = spread > 1e-9 ? float((frame[c] - mean) / spread) : 0.0f;
    };
    for (int k = 0; k < kCepstra; ++k)
        normalise(k);
    const std::size_t last = result.mfcc.size() - 1;
    for (std::size_t t = 0; t <= last; ++t) {
        for (int k = 0; k < kCepstra; ++k) {
            const auto c = std::size_t(k);
            double change = 0; // the slope over two frames either side
            for (std::size_t q = 1; q <= 2; ++q)
                change += double(q)
                    * (result.mfcc[std::min(last, t + q)][c] - result.mfcc[t >= q ? t - q : 0][c]);
            result.mfcc[t][c + kCepstra] = float(change / 10.0);
        }
    }
    for (int k = kCepstra; k < kDimensions; ++k)
        normalise(k);

    // Semitones from the speaker's median pitch.
    std::vector<float> voiced;
    for (const std::size_t f : kept)
        if (!std::isnan(hz[f]))
            voiced.push_back(hz[f]);
    float median = 0;
    if (!voiced.empty()) {
        std::nth_element(voiced.begin(), voiced.begin() + std::ptrdiff_t(voiced.size() / 2), voiced.end());
        median = voiced[voiced.size() / 2];
    }
    for (const std::size_t f : kept)
        result.semitones.push_back(std::isnan(hz[f]) || median <= 0
                ? std::numeric_limits<float>::quiet_NaN()
                : float(12.0 * std::log2(hz[f] / median)));
    return result;
}

Alignment align(const std::vector<Cepstrum>& a, const std::vector<Cepstrum>& b)
{
    Alignment result;
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    if (n == 0 || m == 0)
        return result;
    // Distances between frames: the first coefficient (overall loudness) is left out, its
    // change kept.
    const auto distance = [&](std::size_t i, std::size_t j) {
        double sum = 0;
        for (std::size_t k = 1; k < std::size_t(kDimensions); ++k) {
            const double d = double(a[i][k]) - double(b[j][k]);
            sum += d * d;
        }
        return std::sqrt(sum);
    };
    // Only cells near the line from both starts to both ends are tried: a path that strays
    // further scores nothing for its stray anyway, and the whole grid of a long answer took
    // seconds and hundreds of megabytes. Row i holds columns lo[i] to hi[i]; the band is wide
    // enough for a step of the line to stay inside it, so every row reaches the next.
    const double slope = n > 1 ? double(m - 1) / double(n - 1) : 0;
    const double half = std::max({ kBandShare * double(m - 1), kBandFrames, slope + 1 });
    std::vector<std::size_t> lo(n);
    std::vector<std::size_t> hi(n);
    std::vector<std::size_t> rowStart(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const double centre = double(i) * slope;
        lo[i] = std::size_t(std::max(0.0, std::floor(centre - half)));
        hi[i] = std::min(m - 1, std::size_t(std::ceil(centre + half)));
        if (i == n - 1)
            hi[i] = m - 1;
        rowStart[i + 1] = rowStart[i] + (hi[i] - lo[i] + 1);
    }
    // Where each cell's cheapest way in came from; the totals of two rows at a time.
    enum Step : std::uint8_t { Start, Diagonal, Up, Left };
    std::vector<std::uint8_t> from(rowStart[n], Start);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    std::vector<double> previous;
    std::vector<double> current;
    for (std::size_t i = 0; i < n; ++i) {
        current.assign(hi[i] - lo[i] + 1, kInfinity);
        const auto above = [&](std::size_t j) {
            return i > 0 && j >= lo[i - 1] && j <= hi[i - 1] ? previous[j - lo[i - 1]] : kInfinity;
        };
        for (std::size_t j = lo[i]; j <= hi[i]; ++j) {
            const double here = distance(i, j);
            if (i == 0 && j == 0) {
                current[0] = here;
                continue;
            }
            // Of the cells a path may come into (i, j) from, the one it costs least to reach;
            // the diagonal wins a tie.
            double cheapest = kInfinity;
            Step step = Start;
            if (j > 0 && above(j - 1) < cheapest) {
                cheapest = above(j - 1);
                step = Diagonal;
            }
            if (above(j) < cheapest) {
                cheapest = above(j);
                step = Up;
            }
            if (j > lo[i] && current[j - 1 - lo[i]] < cheapest) {
                cheapest = current[j - 1 - lo[i]];
                step = Left;
            }
            // A step on one side only costs more than one on both: two different sentences
            // matched each other cheaply by lingering on a frame that fitted well.
            current[j - lo[i]] = cheapest + here * (step == Diagonal ? 1.0 : kOneSidedStep);
            from[rowStart[i] + (j - lo[i])] = step;
        }
        std::swap(previous, current);
    }
    const double total = previous.back();
    // The path, from the ends back.
    std::size_t i = n - 1;
    std::size_t j = m - 1;
    result.path.emplace_back(int(i), int(j));
    while (i > 0 || j > 0) {
        switch (from[rowStart[i] + (j - lo[i])]) {
        case Diagonal:
            --i;
            --j;
            break;
        case Up:
            --i;
            break;
        case Left:
            --j;
            break;
        default:
            i = 0; // unreachable: every cell but the first has a way in
            j = 0;
        }
        result.path.emplace_back(int(i), int(j));
    }
    std::reverse(result.path.begin(), result.path.end());
    result.cost = total / double(result.path.size());
    for (const auto& [x, y] : result.path)
        result.distances.push_back(float(distance(std::size_t(x), std::size_t(y))));
    // What any two frames of the two would cost: the scale the path's cost is judged on, from
    // at most some hundred thousand pairs.
    const std::size_t every
        = std::max<std::size_t>(3, std::size_t(std::ceil(std::sqrt(double(n) * double(m) / kTypicalPairs))));
    double across = 0;
    std::size_t pairs = 0;
    for (std::size_t x = 0; x < n; x += every)
        for (std::size_t y = 0; y < m; y += every) {
            across += distance(x, y);
            ++pairs;
        }
    result.typical = pairs > 0 ? across / double(pairs) : 0;
    // How far the path strays from an even stretch of one onto the other.
    double stray = 0;
    for (const auto& [x, y] : result.path) {
        const double d = double(x) / double(std::max<std::size_t>(1, n - 1))
            - double(y) / double(std::max<std::size_t>(1, m - 1));
        stray += d * d;
    }
    result.stray = std::sqrt(stray / double(result.path.size()));
    return result;
}

int combined(double complete, double rhythm, double melody, double sounds)
{
    const double refined = kSoundsWeight * sounds + kRhythmWeight * rhythm + kMelodyWeight * melody;
    return int(std::lround(100.0 * complete * (kSaid + (1.0 - kSaid) * refined)));
}

namespace {

double scaled(double value, double best, double worst)
{
    return std::clamp((worst - value) / (worst - best), 0.0, 1.0);
}

// The syllables of an utterance whose peaks lie in its frames `from` to `to`.
int syllablesIn(const Features& utterance, std::size_t from, std::size_t to)
{
    // Without the peaks' places (features made by hand), the syllables are taken as even.
    if (utterance.nuclei.empty() && !utterance.mfcc.empty())
        return int(std::lround(double(utterance.syllables)
            * double(std::min(to, utterance.mfcc.size()) - from) / double(utterance.mfcc.size())));
    return int(std::count_if(utterance.nuclei.begin(), utterance.nuclei.end(),
        [&](int f) { return std::size_t(f) >= from && std::size_t(f) < to; }));
}

// For each of the model's frames, the first and the last of the answer's aligned with it.
struct Partners {
    std::vector<std::size_t> first;
    std::vector<std::size_t> last;
};
Partners partnersOf(const Alignment& alignment, std::size_t modelFrames)
{
    Partners partners { std::vector<std::size_t>(modelFrames, std::numeric_limits<std::size_t>::max()),
        std::vector<std::size_t>(modelFrames, 0) };
    for (const auto& [i, j] : alignment.path) {
        const auto at = std::size_t(i);
        partners.first[at] = std::min(partners.first[at], std::size_t(j));
        partners.last[at] = std::max(partners.last[at], std::size_t(j));
    }
    return partners;
}

struct Stretch {
    std::size_t from = 0; // model frames
    std::size_t to = 0; // one past the last
    std::size_t length() const { return to - from; }
};

// The longest stretch of the model that the answer passed over: where, over kMissingWindow of
// the model's frames, the answer moved on by less than a share of what its overall pace would
// have, and the model's frames there found nothing like them. A word left out is aligned to
// the answer's frame or two beside it; a word said faster than the model's is aligned closely.
Stretch unmatchedStretch(const Partners& partners, const Alignment& alignment, std::size_t answerFrames)
{
    const std::size_t n = partners.first.size();
    Stretch longest;
    if (n < kMissingWindow || answerFrames < 2 || alignment.distances.empty())
        return longest;
    // How near each of the model's frames came to any answer's frame it was aligned with.
    std::vector<double> nearest(n, std::numeric_limits<double>::infinity());
    double mean = 0;
    for (std::size_t k = 0; k < alignment.path.size(); ++k) {
        const auto i = std::size_t(alignment.path[k].first);
        nearest[i] = std::min(nearest[i], double(alignment.distances[k]));
        mean += alignment.distances[k];
    }
    mean /= double(alignment.path.size());
    const double pace = double(answerFrames) / double(n);
    std::vector<bool> passedOver(n, false);
    for (std::size_t i = 0; i + kMissingWindow <= n; ++i) {
        const std::size_t moved = partners.last[i + kMissingWindow - 1] - partners.first[i];
        if (double(moved) >= kMissingPace * pace * double(kMissingWindow))
            continue;
        double apart = 0;
        for (std::size_t f = i; f < i + kMissingWindow; ++f)
            apart += nearest[f];
        if (apart / double(kMissingWindow) >= kMissingApart * mean)
            std::fill_n(passedOver.begin() + std::ptrdiff_t(i), kMissingWindow, true);
    }
    for (std::size_t i = 0; i < n;) {
        if (!passedOver[i]) {
            ++i;
            continue;
        }
        Stretch run { i, i };
        while (run.to < n && passedOver[run.to])
            ++run.to;
        if (run.length() > longest.length())
            longest = run;
        i = run.to;
    }
    return longest;
}

// How far the answer's timing strays from the model's, its overall pace allowed for: the mean
// size (in octaves of tempo) of the answer's local pace against its overall one, over windows
// of the model's frames; and the window where it strays most.
double rhythmStray(const Features& model, const Features& answer, std::size_t answerFrames,
    const Partners& partners, Stretch* worst)
{
    const std::size_t n = partners.first.size();
    const double modelSpan = double(model.msAt(n - 1) - model.msAt(0));
    const double answerSpan = double(answer.msAt(answerFrames - 1) - answer.msAt(0));
    if (n < 2 || modelSpan <= 0 || answerSpan <= 0)
        return 0;
    const double pace = answerSpan / modelSpan;
    double stray = 0;
    double weight = 0;
    double farthest = -1;
    for (std::size_t i = 0; i + 1 < n; i += kRhythmWindow / 2) {
        const std::size_t end = std::min(n - 1, i + kRhythmWindow);
        const double modelMs = double(model.msAt(end) - model.msAt(i));
        const double answerMs
            = double(answer.msAt(partners.first[end])) - double(answer.msAt(partners.first[i]));
        if (modelMs <= 0)
            continue;
        const double octaves = std::abs(std::log2(std::max(answerMs, 1.0) / (modelMs * pace)));
        const double counted = std::min(octaves, kRhythmMostOctaves);
        stray += counted * modelMs;
        weight += modelMs;
        if (counted > farthest) {
            farthest = counted;
            *worst = { i, end };
        }
    }
    return weight > 0 ? stray / weight : 0;
}

struct MelodyMatch {
    bool voiced = false; // both voiced somewhere along the alignment
    double shape = 0; // correlation of the two contours
    double size = 1; // the answer's range of pitch against the model's
    Stretch worst; // the window where they lie furthest apart
    Weakness weakness = Weakness::OtherMelody;
};

MelodyMatch melodyMatch(const Features& model, const Features& answer, const Alignment& alignment)
{
    MelodyMatch match;
    std::vector<std::pair<double, double>> pairs; // model, answer
    std::vector<std::size_t> at; // the model's frame of each pair
    for (const auto& [i, j] : alignment.path) {
        const float a = model.semitones[std::size_t(i)];
        const float b = answer.semitones[std::size_t(j)];
        if (std::isnan(a) || std::isnan(b))
            continue;
        pairs.emplace_back(a, b);
        at.push_back(std::size_t(i));
    }
    if (pairs.empty())
        return match;
    match.voiced = true;
    double meanA = 0, meanB = 0;
    for (const auto& [a, b] : pairs) {
        meanA += a;
        meanB += b;
    }
    meanA /= double(pairs.size());
    meanB /= double(pairs.size());
    double covariance = 0, varianceA = 0, varianceB = 0;
    for (const auto& [a, b] : pairs) {
        covariance += (a - meanA) * (b - meanB);
        varianceA += (a - meanA) * (a - meanA);
        varianceB += (b - meanB) * (b - meanB);
    }
    const double spreadA = std::sqrt(varianceA / double(pairs.size()));
    const double spreadB = std::sqrt(varianceB / double(pairs.size()));
    // A model said on one note has no melody to follow: any answer's is as good.
    if (spreadA < kFlatModelSemitones) {
        match.shape = 1;
        match.size = 1;
        return match;
    }
    match.shape = spreadB > 1e-6 ? covariance / std::sqrt(varianceA * varianceB) : 0;
    match.size = spreadB / spreadA;
    // The window of the model where the two lie furthest apart, each from its own mean.
    double furthest = -1;
    for (std::size_t k = 0; k < pairs.size();) {
        std::size_t end = k;
        while (end < pairs.size() && at[end] < at[k] + kMelodyWindow)
            ++end;
        if (end - k >= kMelodyWindow / 4) {
            double apart = 0;
            float lowA = 1e9f, highA = -1e9f, lowB = 1e9f, highB = -1e9f;
            for (std::size_t x = k; x < end; ++x) {
                const auto [a, b] = pairs[x];
                apart += std::abs((a - meanA) - (b - meanB));
                lowA = std::min(lowA, float(a));
                highA = std::max(highA, float(a));
                lowB = std::min(lowB, float(b));
                highB = std::max(highB, float(b));
            }
            apart /= double(end - k);
            if (apart > furthest) {
                furthest = apart;
                match.worst = { at[k], at[end - 1] + 1 };
                const double rise = pairs[end - 1].first - pairs[k].first;
                const bool flat = highB - lowB < 0.5 * (highA - lowA) && highA - lowA >= kRisingSemitones;
                match.weakness = !flat ? Weakness::OtherMelody
                    : rise >= 0        ? Weakness::FlatWhereRising
                                       : Weakness::FlatWhereFalling;
            }
        }
        k += std::max<std::size_t>(1, (end - k) / 2);
    }
    return match;
}

} // namespace

namespace {

// The answer against one stretch of the model (or all of it), as if that were the model.
Score judged(const Features& model, const Features& answer, const std::vector<Cepstrum>& answerMfcc,
    Alignment& alignment)
{
    Score score;
    const std::size_t answerFrames = answerMfcc.size();
    alignment = align(model.mfcc, answerMfcc);
    // Without a voiced frame on both sides there is no voice to compare: nothing was heard.
    const MelodyMatch melody = melodyMatch(model, answer, alignment);
    if (!melody.voiced)
        return score;
    score.heard = true;
    const std::size_t n = model.mfcc.size();
    const Partners partners = partnersOf(alignment, n);

    // How far apart the two are: the path's cost against two that chance would give, any two
    // frames' distance and the cheapest path onto the model said backwards (the same sounds in
    // another order, which a cheap path through other words comes close to).
    const std::vector<Cepstrum> backwards(model.mfcc.rbegin(), model.mfcc.rend());
    const double chance = std::sqrt(alignment.typical * align(backwards, answerMfcc).cost);
    score.apart = chance > 0 ? alignment.cost / chance : 1.0;
    score.sounds = scaled(score.apart, kSoundsBest, kSoundsWorst);

    // Complete: the model's words said (other words are none of it), as many syllables as the
    // model's (in the part compared), and no stretch of it passed over.
    const double modelsWords = scaled(score.apart, kSameWords, kOtherWords);
    const double syllables
        = double(syllablesIn(answer, 0, answerFrames)) / double(std::max(1, model.syllables));
    const Stretch missing = unmatchedStretch(partners, alignment, answerFrames);
    const double missingShare = double(missing.length()) / double(n);
    score.complete = modelsWords
        * std::min(
            scaled(std::min(syllables, 1.0 / std::max(syllables, 1e-9)), kSyllablesBest, kSyllablesWorst),
            std::max(0.0, 1.0 - kMissingCost * missingShare));

    Stretch offBeat;
    score.rhythm
        = scaled(rhythmStray(model, answer, answerFrames, partners, &offBeat), kRhythmBest, kRhythmWorst);

    const double sizeOff = std::abs(std::log2(std::max(melody.size, 1e-3)));
    score.melody
        = 0.5 * scaled(melody.shape, kShapeBest, kShapeWorst) + 0.5 * scaled(sizeOff, kSizeBest, kSizeWorst);

    score.value = combined(score.complete, score.rhythm, score.melody, score.sounds);

    // The stretch to listen for: a part of the sentence missed first, else the weaker of the
    // rhythm and the melody where it is weak.
    Stretch weak;
    if (modelsWords < 0.5) {
        score.weakness = Weakness::OtherWords;
        return score;
    }
    if (score.complete < kWeakPart && missing.length() > 0) {
        score.weakness = Weakness::Missing;
        weak = missing;
    } else if (std::min(score.rhythm, score.melody) < kWeakPart) {
        const bool rhythmWeaker = score.rhythm < score.melody;
        score.weakness = rhythmWeaker ? Weakness::Pauses : melody.weakness;
        weak = rhythmWeaker ? offBeat : melody.worst;
    }
    if (weak.length() == 0)
        score.weakness = Weakness::None;
    score.weakFrom = double(weak.from) / double(n);
    score.weakTo = double(weak.to) / double(n);
    return score;
}

// The frames `from` to `to` of an utterance, as an utterance of their own.
Features stretchOf(const Features& whole, std::size_t from, std::size_t to)
{
    Features part;
    const auto slice = [&](const auto& all, auto& into) {
        if (all.size() >= to)
            into.assign(all.begin() + std::ptrdiff_t(from), all.begin() + std::ptrdiff_t(to));
    };
    slice(whole.mfcc, part.mfcc);
    slice(whole.semitones, part.semitones);
    slice(whole.loudnessDb, part.loudnessDb);
    slice(whole.atMs, part.atMs);
    for (const int nucleus : whole.nuclei)
        if (std::size_t(nucleus) >= from && std::size_t(nucleus) < to)
            part.nuclei.push_back(nucleus - int(from));
    part.syllables = int(part.nuclei.size());
    return part;
}

} // namespace

Score compare(const Features& model, const Features& answer, Alignment* aligned)
{
    Score score;
    if (!model.heard() || !answer.heard())
        return score;
    Alignment scratch;
    Alignment& alignment = aligned ? *aligned : scratch;
    // An answer far longer than its model is compared in its beginning only: the rest is not
    // a repetition, and would only cost time.
    const std::size_t longest = kLongestAnswerShare * model.mfcc.size();
    const bool cut = answer.mfcc.size() > longest;
    const std::vector<Cepstrum> cutMfcc = cut
        ? std::vector<Cepstrum>(answer.mfcc.begin(), answer.mfcc.begin() + std::ptrdiff_t(longest))
        : std::vector<Cepstrum>();
    const std::vector<Cepstrum>& answerMfcc = cut ? cutMfcc : answer.mfcc;
    score = judged(model, answer, answerMfcc, alignment);
    score.answerCut = cut;

    // An answer with clearly fewer syllables than the model may be a part of it, its beginning
    // or its end: each with as many syllables (and one more) is tried as the model, and the
    // closest counts for its share of the whole.
    const std::size_t n = model.mfcc.size();
    const int said = syllablesIn(answer, 0, answerMfcc.size());
    const int nuclei = int(model.nuclei.size());
    if (score.heard && said + 1 < nuclei && double(said) < kSyllablesBest * model.syllables) {
        const auto between = [&](int k) { // the frame between the model's syllables k - 1 and k
            return std::size_t(model.nuclei[std::size_t(k - 1)] + model.nuclei[std::size_t(k)]) / 2;
        };
        const std::size_t beginningEnds = between(said + 1);
        const std::size_t endBegins = between(nuclei - said - 1);
        for (const auto& [from, to] :
            { std::pair { std::size_t(0), beginningEnds }, std::pair { endBegins, n } }) {
            const Features part = stretchOf(model, from, to);
            if (!part.heard())
                continue;
            Alignment partAlignment;
            Score partScore = judged(part, answer, answerMfcc, partAlignment);
            if (!partScore.heard || partScore.apart >= score.apart)
                continue;
            const double share = double(to - from) / double(n);
            partScore.complete *= share;
            partScore.value
                = combined(partScore.complete, partScore.rhythm, partScore.melody, partScore.sounds);
            // What is shown is the rest of the model, which was not said (unless even the part
            // said was other words).
            if (partScore.weakness != Weakness::OtherWords) {
                partScore.weakness = Weakness::Missing;
                partScore.weakFrom = from == 0 ? share : 0.0;
                partScore.weakTo = from == 0 ? 1.0 : 1.0 - share;
            }
            for (auto& [i, j] : partAlignment.path)
                i += int(from);
            partScore.answerCut = cut;
            score = partScore;
            alignment = std::move(partAlignment);
        }
    }
    if (!score.heard)
        alignment = {};
    return score;
}

Melodies melodies(
    const Features& model, const Features& answer, const Alignment& alignment, std::size_t points)
{
    Melodies result;
    const std::size_t frames = model.semitones.size();
    if (frames == 0 || alignment.path.empty() || points == 0)
        return result;
    result.seconds = double(frames) * kFrameMs / 1000.0;
    // The answer's frame first aligned with each of the model's.
    std::vector<int> partner(frames, -1);
    for (const auto& [i, j] : alignment.path)
        if (std::size_t(i) < frames && partner[std::size_t(i)] < 0)
            partner[std::size_t(i)] = j;
    const std::size_t shown = std::min(points, frames);
    constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
    for (std::size_t k = 0; k < shown; ++k) {
        const std::size_t i = k * frames / shown;
        const int j = partner[i];
        const bool paired = j >= 0 && std::size_t(j) < answer.semitones.size();
        result.model.push_back(model.semitones[i]);
        result.modelDb.push_back(model.loudnessDb[i]);
        result.answer.push_back(paired ? answer.semitones[std::size_t(j)] : kNone);
        result.answerDb.push_back(paired ? answer.loudnessDb[std::size_t(j)] : kNone);
    }
    return result;
}

} // namespace Repetition
