#include "VoiceFrames.h"

#include <algorithm>

namespace VoiceFrames {

namespace {

constexpr float kVoicedConfidence = 0.7f;
constexpr float kLowestPitchHz = 60.0f;
constexpr float kHighestPitchHz = 600.0f;

} // namespace

double speechThresholdDb(std::vector<double> frameDb)
{
    if (frameDb.empty())
        return kFloorDb;
    const auto at = frameDb.begin()
        + std::ptrdiff_t(std::min(frameDb.size() - 1, std::size_t(0.99 * double(frameDb.size()))));
    std::nth_element(frameDb.begin(), at, frameDb.end());
    return std::max(*at - kBelowLoudestDb, kFloorDb);
}

bool isVoice(float hz, float confidence)
{
    return hz >= kLowestPitchHz && hz <= kHighestPitchHz && confidence >= kVoicedConfidence;
}

Sound downsampled(const float* samples, std::size_t count, int sampleRate)
{
    Sound sound;
    sound.step = std::max(1, sampleRate / kAnalysisRate);
    sound.rate = sampleRate / sound.step;
    const auto step = std::size_t(sound.step);
    sound.samples.reserve(count / step + 1);
    for (std::size_t i = 0; i + step <= count; i += step) {
        float sum = 0;
        for (std::size_t k = 0; k < step; ++k)
            sum += samples[i + k];
        sound.samples.push_back(sum / float(step));
    }
    return sound;
}

uint_t pitchWindow(int rate)
{
    uint_t window = 1;
    while (window < uint_t(rate / 20))
        window *= 2;
    return window;
}

} // namespace VoiceFrames
