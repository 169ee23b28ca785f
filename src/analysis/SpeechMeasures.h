#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// How an answer was spoken, from its sound alone (no transcript): the temporal figures
// second-language research uses for speaking fluency.
//
// The sound is cut into 10 ms frames and each frame's intensity taken in dB, after a high-pass
// that leaves mains hum out. A frame is speech when it is louder than a threshold set from the
// answer's own loudness and its room's noise (see VoiceFrames::speechThresholdDb). A pause is a
// silence of at least 300 ms between two stretches of speech; the silences before the first
// and after the last are not pauses. Syllables are counted as their nuclei: peaks of the
// loudness in the vowels' band at least 2 dB above the dips on both sides, at least 60 ms
// apart, where the voice has a pitch (found with aubio's YIN). A sound without any syllable (a
// tone, a hum, silence) was not speech: it measures nothing.
namespace SpeechMeasures {

struct Measures {
    std::int64_t spokenMs = 0; // from the first to the last speech, less the pauses
    int syllables = 0;
    int pauses = 0;
    std::int64_t longestPauseMs = 0;

    // Syllables a second of the whole answer's speaking time (0 when nothing was spoken).
    double syllablesPerSecond() const;
};

inline constexpr int kFrameMs = 10;
inline constexpr int kShortestPauseMs = 300;
inline constexpr double kDipDb = 2.0;
inline constexpr int kNucleiApartMs = 60;

// The speech the measures are made of, for what compares it with other speech.
struct Speech {
    Measures measures;
    struct Stretch {
        std::size_t from; // first speech frame (of kFrameMs)
        std::size_t to; // one past the last
    };
    // The stretches that hold a syllable, the silences shorter than a pause closed up in them.
    std::vector<Stretch> spoken;
    std::vector<std::size_t> nuclei; // the frame of each syllable's peak, in order
};

// `samples` are mono, full scale at ±1.
Speech speech(const float* samples, std::size_t count, int sampleRate);
inline Measures measure(const float* samples, std::size_t count, int sampleRate)
{
    return speech(samples, count, sampleRate).measures;
}
inline Measures measure(const std::vector<float>& samples, int sampleRate)
{
    return measure(samples.data(), samples.size(), sampleRate);
}

} // namespace SpeechMeasures
