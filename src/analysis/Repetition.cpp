#include "Repetition.h"

#include "SpeechMeasures.h"

#include "Aubio.h"
#include "VoiceFrames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <tuple>

namespace Repetition {

namespace {

// What counts as the same words said (best) and as other words (worst), set from espeak-ng
// voices reading the same and other sentences (docs/performance.md has the table): the path's
// mean distance per step against the mean distance of any two frames, and how far the path
// strays from an even stretch of one utterance onto the other.
constexpr double kCostBest = 0.15;
constexpr double kCostWorst = 0.55;
constexpr double kStrayBest = 0.01;
constexpr double kStrayWorst = 0.04;
// The alignment's band around the line from both starts to both ends: a share of the answer's
// frames on either side (a path that far off strays four times more than scores anything), at
// least some frames for short utterances.
constexpr double kBandShare = 0.15;
constexpr double kBandFrames = 8;
// How many frame pairs at most the typical distance is taken from.
constexpr double kTypicalPairs = 200000;

using Aubio::Owned;

} // namespace

Features features(const float* samples, std::size_t count, int sampleRate)
{
    Features result;
    if (sampleRate <= 0)
        return result;
    const VoiceFrames::Sound downsampled = VoiceFrames::downsampled(samples, count, sampleRate);
    const std::vector<float>& sound = downsampled.samples;
    const int rate = downsampled.rate;
    const auto hop = uint_t(rate * kFrameMs / 1000);
    if (hop == 0 || sound.size() < hop)
        return result;
    // Only speech is compared: a tone, a hum or noise has no syllable and is no answer.
    result.syllables = SpeechMeasures::measure(samples, count, sampleRate).syllables;
    const uint_t spectrumWindow = 256; // about 23 ms
    const uint_t pitchWindow = VoiceFrames::pitchWindow(rate);

    const Aubio::Api& aubio = Aubio::api();
    Owned<aubio_pitch_t> pitch(aubio.newPitch("yinfast", pitchWindow, hop, uint_t(rate)), { aubio.delPitch });
    Owned<aubio_pvoc_t> vocoder(aubio.newPvoc(spectrumWindow, hop), { aubio.delPvoc });
    Owned<aubio_mfcc_t> mfcc(
        aubio.newMfcc(spectrumWindow, 40, kCoefficients, uint_t(rate)), { aubio.delMfcc });
    if (!pitch || !vocoder || !mfcc)
        return result;
    aubio.pitchSetUnit(pitch.get(), "Hz");
    aubio.pitchSetSilence(pitch.get(), VoiceFrames::kPitchSilenceDb);
    Owned<fvec_t> in(aubio.newFvec(hop), { aubio.delFvec });
    Owned<fvec_t> pitchOut(aubio.newFvec(1), { aubio.delFvec });
    Owned<fvec_t> coefficients(aubio.newFvec(kCoefficients), { aubio.delFvec });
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
            std::copy_n(coefficients->data, kCoefficients, cepstra[b - spectrumLag].begin());
    }

    // The silence at both ends goes: speech is louder than 25 dB below the loudest frames and
    // than an absolute floor.
    const double threshold = VoiceFrames::speechThresholdDb(std::vector<double>(db.begin(), db.end()));
    std::size_t first = 0;
    while (first < frames && db[first] < threshold)
        ++first;
    std::size_t last = frames;
    while (last > first && db[last - 1] < threshold)
        --last;
    if (last <= first)
        return result;

    result.mfcc.assign(cepstra.begin() + std::ptrdiff_t(first), cepstra.begin() + std::ptrdiff_t(last));
    result.loudnessDb.assign(db.begin() + std::ptrdiff_t(first), db.begin() + std::ptrdiff_t(last));
    // Mean-normalised: what a microphone or a voice adds to every frame cancels out.
    Cepstrum mean {};
    for (const Cepstrum& c : result.mfcc)
        for (int k = 0; k < kCoefficients; ++k)
            mean[std::size_t(k)] += c[std::size_t(k)] / float(result.mfcc.size());
    for (Cepstrum& c : result.mfcc)
        for (int k = 0; k < kCoefficients; ++k)
            c[std::size_t(k)] -= mean[std::size_t(k)];

    // Semitones from the speaker's median pitch.
    std::vector<float> voiced;
    for (std::size_t f = first; f < last; ++f)
        if (!std::isnan(hz[f]))
            voiced.push_back(hz[f]);
    float median = 0;
    if (!voiced.empty()) {
        std::nth_element(voiced.begin(), voiced.begin() + std::ptrdiff_t(voiced.size() / 2), voiced.end());
        median = voiced[voiced.size() / 2];
    }
    for (std::size_t f = first; f < last; ++f)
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
    // Distances between frames: the first coefficient (overall loudness) is left out.
    const auto distance = [&](std::size_t i, std::size_t j) {
        double sum = 0;
        for (int k = 1; k < kCoefficients; ++k) {
            const double d = double(a[i][std::size_t(k)]) - double(b[j][std::size_t(k)]);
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
            current[j - lo[i]] = cheapest + here;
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

int combined(double said, double melody, double rhythm)
{
    return int(std::lround(100.0 * said * (0.8 + 0.2 * (0.6 * melody + 0.4 * rhythm))));
}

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
    score.answerCut = answer.mfcc.size() > longest;
    const std::vector<Cepstrum> cutMfcc = score.answerCut
        ? std::vector<Cepstrum>(answer.mfcc.begin(), answer.mfcc.begin() + std::ptrdiff_t(longest))
        : std::vector<Cepstrum>();
    const std::vector<Cepstrum>& answerMfcc = score.answerCut ? cutMfcc : answer.mfcc;
    alignment = align(model.mfcc, answerMfcc);
    double melodyDistance = 0;
    int melodyFrames = 0;
    for (const auto& [i, j] : alignment.path) {
        const float a = model.semitones[std::size_t(i)];
        const float b = answer.semitones[std::size_t(j)];
        if (std::isnan(a) || std::isnan(b))
            continue;
        melodyDistance += std::abs(double(a) - double(b));
        ++melodyFrames;
    }
    // Without a voiced frame on both sides there is no voice to compare: nothing was heard.
    if (melodyFrames == 0)
        return score;
    score.heard = true;
    const auto scaled = [](double value, double best, double worst) {
        return std::clamp((worst - value) / (worst - best), 0.0, 1.0);
    };
    // What was said decides; the melody and the rhythm refine a repetition of the same words.
    const double relativeCost = alignment.typical > 0 ? alignment.cost / alignment.typical : 1.0;
    score.said = 0.5 * scaled(relativeCost, kCostBest, kCostWorst)
        + 0.5 * scaled(alignment.stray, kStrayBest, kStrayWorst);
    score.melody = scaled(melodyDistance / melodyFrames, 0.5, 6.0);
    const double shorter = double(std::min(model.mfcc.size(), answerMfcc.size()));
    const double longer = double(std::max(model.mfcc.size(), answerMfcc.size()));
    score.rhythm = scaled(longer / shorter, 1.0, 2.0);
    score.value = combined(score.said, score.melody, score.rhythm);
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
