#include "SpokenFixture.h"

#include <QFile>
#include <QtEndian>

#include "analysis/ModelSpeech.h"

#include <cmath>
#include <numbers>
#include <random>

namespace SpokenFixture {

namespace {

// Samples quieter than this (about -50 dB) are the silence around a sentence.
constexpr float kSilentBelow = 100.0f / 32768.0f;

} // namespace

Sound sentence(const QString& voice, const QString& text, int wordsPerMinute)
{
    Sound sound;
    ModelSpeech::Sound spoken;
    try {
        spoken = ModelSpeech::speak(text, voice, wordsPerMinute, 600);
    } catch (const std::exception&) {
        return sound;
    }
    const std::vector<float>& pcm = spoken.samples;
    std::size_t first = 0;
    while (first < pcm.size() && std::abs(pcm[first]) < kSilentBelow)
        ++first;
    std::size_t last = pcm.size();
    while (last > first && std::abs(pcm[last - 1]) < kSilentBelow)
        --last;
    sound.sampleRate = spoken.sampleRate;
    sound.samples.assign(pcm.begin() + std::ptrdiff_t(first), pcm.begin() + std::ptrdiff_t(last));
    sound.spokenSeconds = double(last - first) / spoken.sampleRate;
    return sound;
}

void addSilence(Sound& sound, double seconds, double noiseDb)
{
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, float(std::pow(10.0, noiseDb / 20.0)));
    const auto count = std::size_t(seconds * sound.sampleRate);
    for (std::size_t i = 0; i < count; ++i)
        sound.samples.push_back(noiseDb > -150 ? noise(random) : 0.0f);
}

void append(Sound& sound, const Sound& more)
{
    if (sound.sampleRate == 0)
        sound.sampleRate = more.sampleRate;
    sound.samples.insert(sound.samples.end(), more.samples.begin(), more.samples.end());
    sound.spokenSeconds += more.spokenSeconds;
}

Sound tone(double hz, double seconds, int sampleRate, double level)
{
    Sound sound;
    sound.sampleRate = sampleRate;
    const auto count = std::size_t(seconds * sampleRate);
    for (std::size_t i = 0; i < count; ++i)
        sound.samples.push_back(float(level * std::sin(2 * std::numbers::pi * hz * double(i) / sampleRate)));
    return sound;
}

Sound hum(double seconds, int sampleRate)
{
    Sound sound = tone(50, seconds, sampleRate, 0.2);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const double t = double(i) / sampleRate;
        sound.samples[i] += float(0.08 * std::sin(2 * std::numbers::pi * 100 * t)
            + 0.05 * std::sin(2 * std::numbers::pi * 150 * t));
    }
    return sound;
}

bool writeWave(const Sound& sound, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto dataBytes = quint32(sound.samples.size() * 2);
    QByteArray header;
    const auto put32 = [&header](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        header.append(b, 4);
    };
    const auto put16 = [&header](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        header.append(b, 2);
    };
    header.append("RIFF");
    put32(36 + dataBytes);
    header.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(quint32(sound.sampleRate));
    put32(quint32(sound.sampleRate * 2));
    put16(2);
    put16(16);
    header.append("data");
    put32(dataBytes);
    QByteArray data(qsizetype(dataBytes), Qt::Uninitialized);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const auto v = qint16(std::clamp(std::lround(sound.samples[i] * 32767.0f), -32768L, 32767L));
        qToLittleEndian(v, data.data() + 2 * i);
    }
    return file.write(header) == header.size() && file.write(data) == data.size() && file.flush();
}

} // namespace SpokenFixture
