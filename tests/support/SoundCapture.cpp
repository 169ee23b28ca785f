/*
 * Records a sound source through PulseAudio's parec and works out loudness, sounding time and
 * pitch from the samples. start() launches the recorder, take() gathers chunks while the event
 * loop runs, and stop() ends it and measures the whole. The playing helpers send a file to the
 * "micfeed" device.
 */
#include "SoundCapture.h"

#include <QtEndian>

#include <cmath>

SoundCapture::~SoundCapture()
{
    if (parec_.state() != QProcess::NotRunning) {
        parec_.kill();
        parec_.waitForFinished(3000);
    }
}

bool SoundCapture::serverRunning()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), { QStringLiteral("info") });
    // waitForFinished also returns false when pactl cannot be started, so a machine without it
    // counts as having no server.
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

bool SoundCapture::playIntoMicrophone(const QString& path)
{
    QProcess paplay;
    startPlayingIntoMicrophone(paplay, path);
    return paplay.waitForFinished(15000) && paplay.exitCode() == 0;
}

// Returns once playback has begun; the caller owns the process and must keep it alive until the
// file has played.
void SoundCapture::startPlayingIntoMicrophone(QProcess& paplay, const QString& path)
{
    paplay.start(QStringLiteral("paplay"),
        { QStringLiteral("--latency-msec=50"), QStringLiteral("-d"), QStringLiteral("micfeed"), path });
    paplay.waitForStarted(5000);
}

void SoundCapture::take(const QByteArray& chunk)
{
    // Only the first chunk with a sounding frame sets the time, which is when the chunk arrived,
    // not a position in the recording. It stays -1 if all is silent.
    if (firstSoundAtMs_ < 0 && measure(chunk).soundingSeconds > 0)
        firstSoundAtMs_ = clock_.elapsed();
    heard_ += chunk;
}

bool SoundCapture::start()
{
    heard_.clear();
    firstSoundAtMs_ = -1;
    // Started before parec, so the measured delay includes the recorder's own start-up.
    clock_.start();
    // Read as it comes (while the test's event loop runs), to know when the sound arrived.
    QObject::connect(&parec_, &QProcess::readyReadStandardOutput, &parec_,
        [this] { take(parec_.readAllStandardOutput()); });
    // Raw 16-bit little-endian mono is exactly what measure() decodes, two bytes to a sample;
    // change both together.
    parec_.start(QStringLiteral("parec"),
        { QStringLiteral("--latency-msec=20"), QStringLiteral("-d"), source_, QStringLiteral("--raw"),
            QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
            QStringLiteral("--channels=1") });
    return parec_.waitForStarted(5000);
}

SoundCapture::Measure SoundCapture::stop()
{
    parec_.terminate();
    if (!parec_.waitForFinished(3000)) {
        parec_.kill();
        parec_.waitForFinished(3000);
    }
    // Picks up output still unread when the process ended, which would otherwise be missing from
    // the tail.
    take(parec_.readAllStandardOutput());
    Measure result = measure(heard_);
    result.firstSoundAtMs = firstSoundAtMs_;
    return result;
}

SoundCapture::Measure SoundCapture::measure(const QByteArray& samples, int rate)
{
    Measure result;
    const qsizetype count = samples.size() / 2;
    if (count == 0)
        return result;
    const auto sample
        = [&](qsizetype i) { return int(qFromLittleEndian<qint16>(samples.constData() + 2 * i)); };
    double sum = 0;
    qsizetype crossings = 0;
    qsizetype soundingSamples = 0;
    // At a rate of 48000 a frame is 480 samples. The last one may be shorter, hence the division
    // by its real length below.
    const qsizetype frame = qMax(1, rate / 100); // 10 ms
    for (qsizetype start = 0; start < count; start += frame) {
        const qsizetype end = qMin(count, start + frame);
        double frameSum = 0;
        for (qsizetype i = start; i < end; ++i)
            frameSum += double(sample(i)) * sample(i);
        // Added before the loudness check, so the overall rms includes the quiet frames while the
        // pitch leaves them out.
        sum += frameSum;
        // A frame louder than about -34 dBFS sounds; only those count for the pitch.
        if (std::sqrt(frameSum / double(end - start)) / 32768.0 < 0.02)
            continue;
        soundingSamples += end - start;
        // Starts afresh in each frame, so no crossing is counted across a skipped quiet stretch.
        // Samples 900, 50, -900 count once: 50 lies inside the band and leaves `previous` at 1.
        int previous = 0;
        for (qsizetype i = start; i < end; ++i) {
            // Crossings of a small band around zero, so background noise does not count.
            const int sign = sample(i) > 200 ? 1 : (sample(i) < -200 ? -1 : 0);
            if (sign != 0 && previous != 0 && sign != previous)
                ++crossings;
            if (sign != 0)
                previous = sign;
        }
    }
    result.seconds = double(count) / rate;
    result.rms = std::sqrt(sum / double(count)) / 32768.0;
    result.soundingSeconds = double(soundingSamples) / rate;
    // A wave crosses zero twice per period: 880 crossings in one sounding second give 440 Hz. The
    // check avoids dividing by zero on silence.
    if (soundingSamples > 0)
        result.crossingHz = crossings / 2.0 / result.soundingSeconds;
    return result;
}
