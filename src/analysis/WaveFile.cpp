/*
 * Loads the whole file into memory and walks its chunks up to the first "data" chunk, which ends
 * the walk with either samples or a refusal. The "fmt " values are kept in locals that start at
 * zero, so a "data" chunk met before a usable "fmt " is refused. Failures leave through refuse,
 * which pairs the reason with the empty result.
 */
#include "WaveFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

namespace WaveFile {

namespace {

std::optional<Sound> refuse(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return std::nullopt;
}

} // namespace

std::optional<Sound> read(const QString& path, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(why, file.errorString());
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return refuse(why, QCoreApplication::translate("WaveFile", "not a WAV file"));
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int format = 0;
    // Chunks follow one another, each padded to an even length; "data" may come before a
    // chunk we skip, and a recording cut short has a data chunk longer than the file.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        // The last field read, the bit depth, ends at byte 16 of the body; a chunk cut off before
        // that is skipped.
        if (id == "fmt " && body + 16 <= bytes.size()) {
            format = qFromLittleEndian<quint16>(bytes.constData() + body);
            channels = qFromLittleEndian<quint16>(bytes.constData() + body + 2);
            rate = int(qFromLittleEndian<quint32>(bytes.constData() + body + 4));
            bits = qFromLittleEndian<quint16>(bytes.constData() + body + 14);
        } else if (id == "data") {
            if (format != 1 || bits != 16 || channels < 1 || rate <= 0)
                return refuse(why, QCoreApplication::translate("WaveFile", "not 16-bit PCM"));
            const qsizetype available = qMin(size, bytes.size() - body);
            // A partial frame at the end is dropped: 10 bytes of stereo make 10 / 4 = 2 frames.
            const qsizetype frames = available / (2 * channels);
            Sound sound;
            sound.sampleRate = rate;
            sound.samples.resize(std::size_t(frames));
            const char* data = bytes.constData() + body;
            for (qsizetype f = 0; f < frames; ++f) {
                float sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += float(qFromLittleEndian<qint16>(data + 2 * (f * channels + c)));
                // Dividing by the channel count keeps the mix in range: two channels at -32768 sum
                // to -65536 and give -1.
                sound.samples[std::size_t(f)] = sum / (32768.0f * float(channels));
            }
            return sound;
        }
        // A 5-byte chunk with its body at 20 puts the next header at 26.
        at = body + size + (size & 1);
    }
    return refuse(why, QCoreApplication::translate("WaveFile", "no sound in the file"));
}

} // namespace WaveFile
