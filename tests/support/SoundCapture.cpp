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
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

bool SoundCapture::start()
{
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
    return measure(parec_.readAllStandardOutput());
}

SoundCapture::Measure SoundCapture::measure(const QByteArray& samples, int rate)
{
    Measure result;
    const qsizetype count = samples.size() / 2;
    if (count == 0)
        return result;
    double sum = 0;
    qsizetype crossings = 0;
    int previous = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const int value = qFromLittleEndian<qint16>(samples.constData() + 2 * i);
        sum += double(value) * value;
        // Crossings of a small band around zero, so background noise does not count.
        const int sign = value > 200 ? 1 : (value < -200 ? -1 : 0);
        if (sign != 0 && previous != 0 && sign != previous)
            ++crossings;
        if (sign != 0)
            previous = sign;
    }
    result.seconds = double(count) / rate;
    result.rms = std::sqrt(sum / count) / 32768.0;
    result.crossingHz = crossings / 2.0 / result.seconds;
    return result;
}
