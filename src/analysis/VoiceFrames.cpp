#include "VoiceFrames.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace VoiceFrames {

namespace {

// YIN's confidence on a voice heard through a telephone's band or a room's noise falls to about
// 0.6 (at 0.7 a tenth of the syllables over the telephone lost their voice); noise, a click and
// a fricative stay far below it.
constexpr float kVoicedConfidence = 0.6f;
constexpr float kLowestPitchHz = 60.0f;
constexpr float kHighestPitchHz = 600.0f;

} // namespace

double speechThresholdDb(std::vector<double> frameDb)
{
    if (frameDb.empty())
        return kFloorDb;
    const auto percentile = [&](double share) {
        const auto at = frameDb.begin()
            + std::ptrdiff_t(std::min(frameDb.size() - 1, std::size_t(share * double(frameDb.size()))));
        std::nth_element(frameDb.begin(), at, frameDb.end());
        return *at;
    };
    const double loudest = percentile(0.99);
    const double room = percentile(0.10);
    // The quietest frames are a room only when they are steady, as a room's noise is: where
    // they spread widely they are the quiet ends of words and the digital silence between them,
    // and speech is judged against the loudest frames alone. A room as loud as the speech
    // leaves nothing to tell apart, and is not let take the speech's own frames away.
    const bool steady = room - percentile(0.03) <= kSteadyRoomDb;
    const double aboveRoom
        = steady ? std::min(room + kAboveNoiseDb, loudest - kRoomBelowLoudestDb) : kFloorDb;
    return std::max({ loudest - kBelowLoudestDb, aboveRoom, kFloorDb });
}

namespace {

// A filter of two poles and two zeros (RBJ's forms), run over a whole sound in place.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

    static Biquad highPass(double hz, int rate, double q)
    {
        const double w = 2 * M_PI * hz / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double c = std::cos(w);
        return { (1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0 };
    }
    // Takes out a narrow band around `hz` (a tenth of its frequency wide), leaving the rest.
    static Biquad notch(double hz, int rate)
    {
        const double w = 2 * M_PI * hz / rate;
        const double alpha = std::sin(w) / (2 * 10.0);
        const double a0 = 1 + alpha;
        const double c = std::cos(w);
        return { 1 / a0, -2 * c / a0, 1 / a0, -2 * c / a0, (1 - alpha) / a0 };
    }
    static Biquad lowPass(double hz, int rate, double q)
    {
        const double w = 2 * M_PI * hz / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double c = std::cos(w);
        return { (1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0 };
    }
    void run(std::vector<float>& sound) const
    {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& sample : sound) {
            const double x0 = sample;
            const double y0 = b0 * x0 + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x0;
            y2 = y1;
            y1 = y0;
            sample = float(y0);
        }
    }
};

// Filters run one after the other over a sound, all of them at each sample in turn: each one's
// chain of dependent sums then overlaps the others' (run filter by filter over a long sound, each
// waited for its own last sample, and the loudness of a minute's answer took 60 ms).
template <std::size_t N> void runAll(const std::array<Biquad, N>& filters, std::vector<float>& sound)
{
    std::array<double, N> x1 {}, x2 {}, y1 {}, y2 {};
    for (float& sample : sound) {
        double x0 = sample;
        for (std::size_t k = 0; k < N; ++k) {
            const Biquad& f = filters[k];
            const double y0 = f.b0 * x0 + f.b1 * x1[k] + f.b2 * x2[k] - f.a1 * y1[k] - f.a2 * y2[k];
            x2[k] = x1[k];
            x1[k] = x0;
            y2[k] = y1[k];
            y1[k] = y0;
            x0 = y0;
        }
        sample = float(x0);
    }
}

// The power of each of some frequencies over a stretch of sound (Goertzel's filters, all run in
// one pass: each filter's chain of sums waits on its own last value, and run together they
// overlap).
std::vector<double> powersAt(const float* samples, std::size_t count, const std::vector<double>& hz, int rate)
{
    const std::size_t n = hz.size();
    std::vector<double> coefficient(n);
    for (std::size_t k = 0; k < n; ++k)
        coefficient[k] = 2 * std::cos(2 * M_PI * hz[k] / rate);
    std::vector<double> s1(n, 0.0);
    std::vector<double> s2(n, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = samples[i];
        for (std::size_t k = 0; k < n; ++k) {
            const double s0 = x + coefficient[k] * s1[k] - s2[k];
            s2[k] = s1[k];
            s1[k] = s0;
        }
    }
    std::vector<double> power(n);
    for (std::size_t k = 0; k < n; ++k)
        power[k] = (s1[k] * s1[k] + s2[k] * s2[k] - coefficient[k] * s1[k] * s2[k]) / double(count)
            / double(count);
    return power;
}

// Mains hum and its harmonics above the high-pass: lines of 50 or 60 Hz times a whole number
// that stand out far above the sound a few hertz beside them, over the first two seconds (a
// voice's harmonics glide with its pitch and stand out nowhere for long).
std::vector<double> humLines(const float* samples, std::size_t count, int rate)
{
    constexpr double kHighestHz = 400;
    constexpr double kBesideHz = 7;
    constexpr double kStandsOut = 20; // 13 dB
    const std::size_t length = std::min(count, std::size_t(2 * rate));
    std::vector<double> lines;
    if (length < std::size_t(rate / 2))
        return lines;
    // Each candidate line with the frequencies just below and above it.
    std::vector<double> candidates;
    std::vector<double> asked;
    for (double mains : { 50.0, 60.0 }) {
        for (double hz = 2 * mains; hz <= kHighestHz; hz += mains) {
            candidates.push_back(hz);
            asked.insert(asked.end(), { hz, hz - kBesideHz, hz + kBesideHz });
        }
    }
    const std::vector<double> power = powersAt(samples, length, asked, rate);
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const double line = power[3 * c];
        const double beside = (power[3 * c + 1] + power[3 * c + 2]) / 2;
        if (line > kStandsOut * beside && line > 1e-12)
            lines.push_back(candidates[c]);
    }
    return lines;
}

} // namespace

std::vector<float> withoutHum(const float* samples, std::size_t count, int sampleRate)
{
    // Fourth order (two stages of the second, Butterworth's 0.54 and 1.31), so that a voice's
    // own lowest notes keep their loudness while 50 Hz loses 16 dB.
    constexpr double kCutHz = 80.0;
    std::vector<float> out(samples, samples + count);
    if (sampleRate <= 0)
        return out;
    runAll<2>(
        { Biquad::highPass(kCutHz, sampleRate, 0.5412), Biquad::highPass(kCutHz, sampleRate, 1.3066) }, out);
    // The hum's harmonics within the voice's range are taken out one by one where there are
    // any; a recording without hum pays only for looking.
    for (double hz : humLines(out.data(), out.size(), sampleRate))
        Biquad::notch(hz, sampleRate).run(out);
    return out;
}

std::vector<float> bandPassed(std::vector<float> sound, int sampleRate, double lowHz, double highHz)
{
    if (sampleRate <= 0 || highHz >= sampleRate / 2.0)
        return sound;
    const Biquad high = Biquad::highPass(lowHz, sampleRate, M_SQRT1_2);
    const Biquad low = Biquad::lowPass(highHz, sampleRate, M_SQRT1_2);
    runAll<4>({ high, high, low, low }, sound);
    return sound;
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
    while (2 * window <= uint_t(std::max(1, rate / 20)))
        window *= 2;
    return window;
}

} // namespace VoiceFrames
