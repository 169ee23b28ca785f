#pragma once

#include <aubio/aubio.h>

#include <cstddef>
#include <vector>

// What the measures of an answer and the comparison of a repetition judge alike: which frames
// are speech, when a pitch is a voice's, and the sound at the rate the voice is analysed at.
namespace VoiceFrames {

// Plenty for a voice's pitch and the spectrum of what is said.
inline constexpr int kAnalysisRate = 11025;

// Speech is louder than this much below the answer's loudest frames (its 99th percentile),
// than the room's own noise by a margin, and than an absolute floor (dB below full scale), so
// that silence, a microphone's hiss and a room's noise are not speech. The room is heard in the
// quietest frames (the 10th percentile: the second before the answer and its pauses); a quiet
// recording keeps its whole range down to the floor.
inline constexpr double kBelowLoudestDb = 25.0;
inline constexpr double kAboveNoiseDb = 9.0;
inline constexpr double kSteadyRoomDb = 6.0; // the quietest frames' spread, for a room
inline constexpr double kRoomBelowLoudestDb = 12.0; // the room's threshold rises no higher
inline constexpr double kFloorDb = -70.0;
double speechThresholdDb(std::vector<double> frameDb);
// A frame already in speech stays in it down to this much under the threshold, so that speech
// near the room's level does not flicker in and out.
inline constexpr double kHysteresisDb = 3.0;

// High-passes `samples` at 80 Hz (four poles), for the loudness of speech: mains hum and the
// rumble of a room lie below a voice; hum's harmonics that stand out above it are notched.
std::vector<float> withoutHum(const float* samples, std::size_t count, int sampleRate);

// `sound` between `lowHz` and `highHz` (second-order Butterworth stages, two each side).
std::vector<float> bandPassed(std::vector<float> sound, int sampleRate, double lowHz, double highHz);

// A pitch YIN found with this confidence, in a voice's range.
bool isVoice(float hz, float confidence);
// How quiet a window may be for aubio to still look for a pitch in it (its default, -50 dB,
// and the -60 dB used before called the speech of a quiet microphone silence): which frames
// are speech is decided by the loudness rules above, not here.
inline constexpr float kPitchSilenceDb = -90.0f;

// The sound brought down to about kAnalysisRate (each sample the mean of `step` others).
struct Sound {
    std::vector<float> samples;
    int rate = 0;
    int step = 1;
};
Sound downsampled(const float* samples, std::size_t count, int sampleRate);

// The longest power of two within 50 ms at `rate` (46 ms at 11 kHz): two periods of the lowest
// voice fit in it, and it is short enough that the voicing of one syllable is not judged with
// its neighbours' (a window of 93 ms missed a voice's syllables by a fifth).
uint_t pitchWindow(int rate);

} // namespace VoiceFrames
