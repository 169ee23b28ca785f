#include "SpeechMeasures.h"

#include "Aubio.h"
#include "VoiceFrames.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace SpeechMeasures {

namespace {

// Intensity is taken over 45 ms around each frame: long enough that a slow speaker's long vowel
// is one peak, not several (with 20 ms a learner's pace counted a quarter too many syllables),
// and short enough to keep the dips between the syllables of fast speech, which in the vowels'
// band below stay deep.
constexpr int kIntensityWindowMs = 45;
// The syllables' peaks are looked for in the band of the vowels' first formant, where vowels are
// loud and consonants (a fricative's hiss, a nasal's hum, a stop's burst) are not: over the
// whole band a consonant's own peak or a vowel's glide could pass for a syllable.
constexpr double kVowelBandLowHz = 200;
constexpr double kVowelBandHighHz = 800;
// A stretch of "speech" shorter than this is a click or a knock, not speech.
constexpr int kShortestSpeechMs = 40;
// A peak more than kWeakerPeakDb under its neighbour needs kDipPerWeakerDb more dip for each dB
// beyond.
constexpr double kWeakerPeakDb = 4.0;
constexpr double kDipPerWeakerDb = 0.5;
// A peak with no neighbour on one side must fall by kDipDb within this time on that side: the
// end of a syllable, not the steady level of a tone.
constexpr int kEdgeDipWithinMs = 300;

// `step` > 1: the samples are the sound brought down by that step, its frames still those of the
// sound at `sampleRate`.
std::vector<double> intensityDb(
    const float* samples, std::size_t count, int sampleRate, std::size_t frames, std::size_t step = 1)
{
    const std::size_t hop = std::size_t(sampleRate) * kFrameMs / 1000;
    const std::size_t half = std::size_t(sampleRate) * kIntensityWindowMs / 2000 / step;
    std::vector<double> db(frames);
    // The window slides a frame at a time: what enters it is added, what leaves it taken away.
    double sum = 0;
    std::size_t inFrom = 0;
    std::size_t inTo = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        const std::size_t centre = (f * hop + hop / 2) / step;
        const std::size_t from = std::min(count, centre > half ? centre - half : 0);
        const std::size_t to = std::min(count, centre + half);
        for (; inTo < to; ++inTo)
            sum += double(samples[inTo]) * double(samples[inTo]);
        for (; inFrom < from; ++inFrom)
            sum -= double(samples[inFrom]) * double(samples[inFrom]);
        const double meanSquare = to > from ? std::max(0.0, sum) / double(to - from) : 0.0;
        // Full-scale sine: about -3 dB.
        db[f] = 10.0 * std::log10(meanSquare + 1e-12);
    }
    return db;
}

// Whether the voice has a pitch at a frame, asked only at the frames that may hold a syllable
// nucleus (a few a second): YIN over every frame of a long answer would cost far more than
// the rest of the analysis. The sound is first brought down to about 11 kHz, plenty for a
// voice's pitch, so each look is a small transform.
class VoicingProbe {
public:
    VoicingProbe(const VoiceFrames::Sound& sound, int sampleRate)
        : aubio_(Aubio::api()),
          sound_(sound),
          frameSamples_(std::size_t(sampleRate) * kFrameMs / 1000),
          window_(VoiceFrames::pitchWindow(sound_.rate)),
          pitch_(aubio_.newPitch("yinfast", window_, window_, uint_t(sound_.rate)), { aubio_.delPitch }),
          in_(aubio_.newFvec(window_), { aubio_.delFvec }),
          out_(aubio_.newFvec(1), { aubio_.delFvec })
    {
        if (pitch_) {
            aubio_.pitchSetUnit(pitch_.get(), "Hz");
            aubio_.pitchSetSilence(pitch_.get(), VoiceFrames::kPitchSilenceDb);
        }
    }

    bool voicedAt(std::size_t frame)
    {
        if (!pitch_)
            return false;
        if (const auto known = known_.find(frame); known != known_.end())
            return known->second;
        const std::size_t centre = (frame * frameSamples_ + frameSamples_ / 2) / std::size_t(sound_.step);
        const std::size_t from = centre > window_ / 2 ? centre - window_ / 2 : 0;
        const std::vector<float>& decimated = sound_.samples;
        for (uint_t i = 0; i < window_; ++i)
            in_->data[i] = from + i < decimated.size() ? decimated[from + i] : 0.0f;
        aubio_.pitchDo(pitch_.get(), in_.get(), out_.get());
        const bool voiced = VoiceFrames::isVoice(out_->data[0], aubio_.pitchGetConfidence(pitch_.get()));
        known_.emplace(frame, voiced);
        return voiced;
    }

private:
    const Aubio::Api& aubio_;
    const VoiceFrames::Sound& sound_;
    std::size_t frameSamples_;
    uint_t window_;
    Aubio::Owned<aubio_pitch_t> pitch_;
    Aubio::Owned<fvec_t> in_;
    Aubio::Owned<fvec_t> out_;
    std::map<std::size_t, bool> known_;
};

using Stretch = Speech::Stretch;

// The stretches of speech, with the silences shorter than a pause closed up.
std::vector<Stretch> speechStretches(const std::vector<double>& db, double threshold)
{
    std::vector<Stretch> raw;
    for (std::size_t f = 0; f < db.size(); ++f) {
        const bool inSpeech = !raw.empty() && raw.back().to == f;
        if (db[f] < (inSpeech ? threshold - VoiceFrames::kHysteresisDb : threshold))
            continue;
        if (inSpeech)
            raw.back().to = f + 1;
        else
            raw.push_back({ f, f + 1 });
    }
    // Joined first, then weighed: the last consonant of a word, a few frames apart from it, is
    // part of it; only a stretch that stays short on its own is a click or a knock.
    std::vector<Stretch> joined;
    for (const Stretch& s : raw) {
        if (!joined.empty() && (s.from - joined.back().to) * kFrameMs < kShortestPauseMs)
            joined.back().to = s.to;
        else
            joined.push_back(s);
    }
    std::erase_if(joined, [](const Stretch& s) { return (s.to - s.from) * kFrameMs < kShortestSpeechMs; });
    return joined;
}

double lowestBetween(const std::vector<double>& db, std::size_t from, std::size_t to)
{
    return *std::min_element(db.begin() + std::ptrdiff_t(from), db.begin() + std::ptrdiff_t(to) + 1);
}

// The syllable nuclei inside one stretch of speech, added to `nuclei`.
void nucleiIn(const Stretch& stretch, const std::vector<double>& db, VoicingProbe& voicing, double threshold,
    std::vector<std::size_t>& nuclei)
{
    std::vector<std::size_t> peaks;
    for (std::size_t f = stretch.from; f < stretch.to; ++f) {
        const bool rises = f == 0 || db[f] >= db[f - 1];
        const bool falls = f + 1 >= db.size() || db[f] > db[f + 1];
        if (rises && falls && db[f] >= threshold)
            peaks.push_back(f);
    }
    // Two peaks without a dip of kDipDb between them are one nucleus: the higher stays. Merged
    // until every neighbouring pair is apart. A peak far weaker than its neighbour needs a
    // deeper dip: a nasal between two vowels (the n of "London", slowly) is voiced and loud in
    // the vowels' band, and a room's noise made a dip of 2 dB beside it.
    for (bool merged = true; merged && peaks.size() > 1;) {
        merged = false;
        for (std::size_t i = 0; i + 1 < peaks.size(); ++i) {
            const std::size_t a = peaks[i];
            const std::size_t b = peaks[i + 1];
            const double dip = lowestBetween(db, a, b);
            const bool tooClose = (b - a) * kFrameMs < kNucleiApartMs;
            const double weaker = std::abs(db[a] - db[b]);
            const double needed = kDipDb + kDipPerWeakerDb * std::max(0.0, weaker - kWeakerPeakDb);
            if (tooClose || std::min(db[a], db[b]) - dip < needed) {
                peaks.erase(peaks.begin() + std::ptrdiff_t(db[a] >= db[b] ? i + 1 : i));
                merged = true;
                break;
            }
        }
    }
    const std::size_t edge = kEdgeDipWithinMs / kFrameMs;
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        const std::size_t p = peaks[i];
        if (i == 0) {
            const std::size_t from = p > edge ? p - edge : 0;
            if (db[p] - lowestBetween(db, from, p) < kDipDb)
                continue;
        }
        if (i + 1 == peaks.size()) {
            const std::size_t to = std::min(db.size() - 1, p + edge);
            if (db[p] - lowestBetween(db, p, to) < kDipDb)
                continue;
        }
        // Voiced at the peak or right beside it.
        bool isVoiced = false;
        for (std::size_t f = p > 2 ? p - 2 : 0; f <= std::min(db.size() - 1, p + 2) && !isVoiced; ++f)
            isVoiced = voicing.voicedAt(f);
        if (isVoiced)
            nuclei.push_back(p);
    }
}

} // namespace

double Measures::syllablesPerSecond() const
{
    return spokenMs > 0 ? syllables * 1000.0 / double(spokenMs) : 0.0;
}

Speech speech(const float* samples, std::size_t count, int sampleRate)
{
    Speech speech;
    Measures& result = speech.measures;
    const std::size_t hop = std::size_t(sampleRate) * kFrameMs / 1000;
    if (sampleRate <= 0 || hop == 0 || count < hop)
        return speech;
    const std::size_t frames = count / hop;
    const std::vector<float> heard = VoiceFrames::withoutHum(samples, count, sampleRate);
    const std::vector<double> db = intensityDb(heard.data(), count, sampleRate, frames);
    const double threshold = VoiceFrames::speechThresholdDb(db);
    const std::vector<Stretch> stretches = speechStretches(db, threshold);
    if (stretches.empty())
        return speech;
    // Voicing and the vowels' band are both looked at in the sound brought down to about 11 kHz:
    // plenty for a voice's pitch and its first formant, at a quarter of the cost.
    const VoiceFrames::Sound lower = VoiceFrames::downsampled(heard.data(), count, sampleRate);
    VoicingProbe voicing(lower, sampleRate);
    // The vowels' loudness, brought level with the whole sound's at the loudest frame so that the
    // speech threshold applies to both.
    const std::vector<float> vowels
        = VoiceFrames::bandPassed(lower.samples, lower.rate, kVowelBandLowHz, kVowelBandHighHz);
    std::vector<double> vowelDb
        = intensityDb(vowels.data(), vowels.size(), sampleRate, frames, std::size_t(lower.step));
    const double level
        = *std::max_element(db.begin(), db.end()) - *std::max_element(vowelDb.begin(), vowelDb.end());
    for (double& d : vowelDb)
        d += level;
    // A stretch without a syllable (a cough, a knock, a tone) is not speech: the silence
    // around it stays one pause.
    std::vector<Stretch>& spoken = speech.spoken;
    for (const Stretch& s : stretches) {
        const std::size_t before = speech.nuclei.size();
        nucleiIn(s, vowelDb, voicing, threshold, speech.nuclei);
        if (speech.nuclei.size() > before)
            spoken.push_back(s);
    }
    result.syllables = int(speech.nuclei.size());
    if (spoken.empty())
        return speech;
    std::int64_t pausedMs = 0;
    for (std::size_t i = 1; i < spoken.size(); ++i) {
        const std::int64_t pause = std::int64_t(spoken[i].from - spoken[i - 1].to) * kFrameMs;
        ++result.pauses;
        pausedMs += pause;
        result.longestPauseMs = std::max(result.longestPauseMs, pause);
    }
    result.spokenMs = std::int64_t(spoken.back().to - spoken.front().from) * kFrameMs - pausedMs;
    return speech;
}

} // namespace SpeechMeasures
