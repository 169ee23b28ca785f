#pragma once

#include <aubio/aubio.h>

#include <cstddef>
#include <vector>

// What the measures of an answer and the comparison of a repetition judge alike: which frames
// are speech, when a pitch is a voice's, and the sound at the rate the voice is analysed at.
namespace VoiceFrames {

// Plenty for a voice's pitch and the spectrum of what is said.
inline constexpr int kAnalysisRate = 11025;

// Speech is louder than this much below the answer's loudest frames (its 99th percentile) and
// than an absolute floor (dB below full scale), so that silence and hum are not speech.
inline constexpr double kBelowLoudestDb = 25.0;
inline constexpr double kFloorDb = -50.0;
double speechThresholdDb(std::vector<double> frameDb);

// A pitch YIN found with this confidence, in a voice's range.
bool isVoice(float hz, float confidence);

// The sound brought down to about kAnalysisRate (each sample the mean of `step` others).
struct Sound {
    std::vector<float> samples;
    int rate = 0;
    int step = 1;
};
Sound downsampled(const float* samples, std::size_t count, int sampleRate);

// A power of two of at least 50 ms at `rate`: two periods of the lowest voice.
uint_t pitchWindow(int rate);

} // namespace VoiceFrames
