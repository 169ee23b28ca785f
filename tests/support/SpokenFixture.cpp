/*
 * Makes speech and other sounds for tests, as mono float samples with their rate. The two
 * sentence() overloads get a recording, from ModelSpeech or from a synthesiser run as a separate
 * program, and trimmed() cuts the quiet ends and sets spokenSeconds. A test then builds its
 * material in place: append() and addSilence() lengthen a Sound, putInRoom() degrades its samples,
 * and writeWave() saves the result. Failures come back as an empty Sound or false, not as an
 * exception. The noise generators start from a fixed seed on each call, so a measurement can be
 * repeated.
 */
#include "SpokenFixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include "analysis/ModelSpeech.h"
#include "analysis/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace SpokenFixture {

namespace {

// Where a sentence begins and ends: its first and last 10 ms louder than 40 dB under its
// loudest 10 ms. Voices made from recordings bring the recording room's hiss along, which
// samples alone would take for speech.
constexpr double kSilentBelowLoudestDb = 40.0;
constexpr double kFrameSeconds = 0.010;

// A program's whole run, with a deadline: a synthesiser that hangs fails the one test.
bool runs(const QString& program, const QStringList& arguments, const QByteArray& input, QString* why)
{
    // `why` is written without a check, so callers must pass a valid pointer; sentence() puts a
    // local string in place of a null one.
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        *why = program + QStringLiteral(" is not installed");
        return false;
    }
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForStarted(10000)) {
        *why = program + QStringLiteral(" does not start");
        return false;
    }
    process.write(input);
    // End of input: a program that reads its text from standard input would otherwise wait for
    // more until the deadline.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        // Killed and then waited for, so that the QProcess is not destroyed with its program still
        // running.
        process.kill();
        process.waitForFinished(1000);
        *why = program + QStringLiteral(" did not finish within a minute");
        return false;
    }
    // Both are checked because the exit code means nothing after a crash.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *why = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

// Works in whole frames: at 22050 Hz a hop is 220 samples (220.5 cut down), and a remainder
// shorter than a hop is dropped. Input shorter than one frame gives an empty Sound with rate 0.
// Pauses inside the sentence stay, and count in spokenSeconds.
Sound trimmed(const std::vector<float>& pcm, int sampleRate)
{
    Sound sound;
    const auto hop = std::size_t(kFrameSeconds * sampleRate);
    std::vector<double> frameDb;
    for (std::size_t at = 0; hop > 0 && at + hop <= pcm.size(); at += hop) {
        double sum = 0;
        for (std::size_t i = at; i < at + hop; ++i)
            sum += double(pcm[i]) * double(pcm[i]);
        // The tiny addend keeps the logarithm finite: a frame of zeros comes out at -200 dB
        // instead of minus infinity.
        frameDb.push_back(10 * std::log10(sum / double(hop) + 1e-20));
    }
    if (frameDb.empty())
        return sound;
    // Relative to the recording itself: with a loudest frame at -20 dB, frames under -60 dB count
    // as silent. The loudest frame is never under its own limit, so both loops below stop before
    // they leave the vector.
    const double silentBelow = *std::max_element(frameDb.begin(), frameDb.end()) - kSilentBelowLoudestDb;
    std::size_t firstFrame = 0;
    while (frameDb[firstFrame] < silentBelow)
        ++firstFrame;
    // One past the last frame kept, so `last` below is an end position and not the index of a
    // sample.
    std::size_t lastFrame = frameDb.size();
    while (frameDb[lastFrame - 1] < silentBelow)
        --lastFrame;
    const std::size_t first = firstFrame * hop;
    const std::size_t last = lastFrame * hop;
    sound.sampleRate = sampleRate;
    sound.samples.assign(pcm.begin() + std::ptrdiff_t(first), pcm.begin() + std::ptrdiff_t(last));
    sound.spokenSeconds = double(last - first) / sampleRate;
    return sound;
}

} // namespace

QByteArray Voice::describe() const
{
    // Indexed by the engine's number, so the order must be that of enum Engine.
    static const char* const names[] = { "espeak-ng", "festival", "flite" };
    QByteArray text = QByteArray(names[int(engine)]) + ' ' + name.toUtf8();
    if (pace != 1.0)
        text += " x" + QByteArray::number(pace, 'f', 1);
    return text;
}

Sound sentence(const QString& voice, const QString& text, int wordsPerMinute)
{
    // ModelSpeech reports failure by throwing; here that becomes an empty Sound, which the
    // overload below turns into a message.
    ModelSpeech::Sound spoken;
    try {
        spoken = ModelSpeech::speak(text, voice, wordsPerMinute, 600);
    } catch (const std::exception&) {
        return {};
    }
    return trimmed(spoken.samples, spoken.sampleRate);
}

Sound sentence(const Voice& voice, const QString& text, QString* why)
{
    QString ignored;
    if (why == nullptr)
        why = &ignored;
    if (voice.engine == Engine::EspeakNg) {
        // espeak-ng takes a speed, not a stretch, so the pace divides its default: 1.6 gives 175 /
        // 1.6 = 109 words a minute.
        Sound sound = sentence(voice.name, text, int(std::lround(175 / voice.pace)));
        if (sound.samples.empty())
            *why = QStringLiteral("espeak-ng cannot speak in ") + voice.name;
        return sound;
    }
    // Removed with the wave file when this function returns, so the samples have to be read before
    // that.
    QTemporaryDir dir;
    const QString wave = dir.filePath(QStringLiteral("said.wav"));
    const QString pace = QString::number(voice.pace, 'f', 2);
    bool made = false;
    if (voice.engine == Engine::Festival) {
        // Duration_Stretch slows Festival's diphone voices; its statistical (HTS) voices keep
        // their own pace whatever it says.
        made = runs(QStringLiteral("text2wave"),
            { QStringLiteral("-eval"), QStringLiteral("(voice_%1)").arg(voice.name), QStringLiteral("-eval"),
                QStringLiteral("(Parameter.set 'Duration_Stretch %1)").arg(pace), QStringLiteral("-o"),
                wave },
            text.toLatin1(), why);
    } else {
        // flite gets the text as an argument, so its standard input is empty; text2wave above
        // reads it from there.
        made = runs(QStringLiteral("flite"),
            { QStringLiteral("-voice"), voice.name, QStringLiteral("--setf"),
                QStringLiteral("duration_stretch=%1").arg(pace), QStringLiteral("-t"), text,
                QStringLiteral("-o"), wave },
            {}, why);
    }
    // runs() has already said why.
    if (!made)
        return {};
    const std::optional<WaveFile::Sound> read = WaveFile::read(wave, why);
    if (!read)
        return {};
    Sound sound = trimmed(read->samples, read->sampleRate);
    if (sound.samples.empty())
        *why = voice.describe() + QStringLiteral(" made no sound");
    return sound;
}

// Needs a sample rate: on a Sound whose rate is still 0 it adds nothing, so a sentence or tone
// goes first. Levels of -150 dB or less give exact zeros. spokenSeconds stays as it was, since
// silence is not speech.
void addSilence(Sound& sound, double seconds, double noiseDb)
{
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, float(std::pow(10.0, noiseDb / 20.0)));
    const auto count = std::size_t(seconds * sound.sampleRate);
    for (std::size_t i = 0; i < count; ++i)
        sound.samples.push_back(noiseDb > -150 ? noise(random) : 0.0f);
}

// Nothing is resampled, so both sounds must share one rate; only a Sound without a rate takes over
// that of `more`. A 2 s sentence, 1 s of silence and a 3 s sentence make 6 s of samples with
// spokenSeconds at 5.
void append(Sound& sound, const Sound& more)
{
    if (sound.sampleRate == 0)
        sound.sampleRate = more.sampleRate;
    sound.samples.insert(sound.samples.end(), more.samples.begin(), more.samples.end());
    sound.spokenSeconds += more.spokenSeconds;
}

// spokenSeconds stays 0: a tone holds no speech. A level of 0 gives plain silence.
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

namespace {

// Level of the samples above 1e-4 (-80 dB) only. A sound at 0.1 for half its length and zero for
// the rest measures -20 dB, not -23. With no such sample the result is -200 dB.
double rmsDb(const std::vector<float>& samples)
{
    double sum = 0;
    std::size_t loud = 0;
    for (float s : samples) {
        if (std::abs(s) > 1e-4f) { // the speech, not the silence between
            sum += double(s) * double(s);
            ++loud;
        }
    }
    return 10.0 * std::log10(sum / double(std::max<std::size_t>(1, loud)) + 1e-20);
}

} // namespace

void putInRoom(SpokenFixture::Sound& sound, Room room)
{
    std::vector<float>& x = sound.samples;
    double speechDb = rmsDb(x); // the speech's own level, before anything is added
    std::mt19937 random(7);
    std::normal_distribution<double> white(0.0, 1.0);
    // Reads speechDb by reference when called, so a case that changes the level must update
    // speechDb first. For speech at -20 dB and noise 15 dB under it, the gain brings the pink
    // noise to -35 dB, whatever level the filter gave it.
    const auto addNoiseAt = [&](double belowSpeechDb) {
        // Pink noise (Paul Kellet's filter of white noise), scaled to its level under the speech.
        std::vector<double> pink(x.size());
        double b0 = 0, b1 = 0, b2 = 0;
        for (double& p : pink) {
            const double w = white(random);
            b0 = 0.99765 * b0 + w * 0.0990460;
            b1 = 0.96300 * b1 + w * 0.2965164;
            b2 = 0.57000 * b2 + w * 1.0526913;
            p = b0 + b1 + b2 + w * 0.1848;
        }
        double sum = 0;
        for (double p : pink)
            sum += p * p;
        const double pinkDb = 10.0 * std::log10(sum / double(pink.size()));
        const double gain = std::pow(10.0, (speechDb - belowSpeechDb - pinkDb) / 20.0);
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] += float(gain * pink[i]);
    };
    const auto addHum = [&](double hz) {
        // A sine's RMS is its amplitude divided by the square root of 2, hence the factor: speech
        // at -20 dB gets a hum of -35 dB RMS, an amplitude of about 0.025.
        const double amplitude = std::pow(10.0, (speechDb - 15.0) / 20.0) * std::sqrt(2.0);
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] += float(amplitude * std::sin(2 * M_PI * hz * double(i) / sound.sampleRate));
    };
    switch (room) {
    case Room::Clean:
        break;
    case Room::PinkNoise20:
        addNoiseAt(20);
        break;
    case Room::PinkNoise15:
        addNoiseAt(15);
        break;
    case Room::Hum50:
        addHum(50);
        addNoiseAt(35);
        break;
    case Room::Hum150:
        addHum(150);
        addNoiseAt(35);
        break;
    case Room::Quiet: {
        float peak = 0;
        for (float s : x)
            peak = std::max(peak, std::abs(s));
        // Brings the loudest sample to -35 dB, about 0.018: a peak of 0.5 is multiplied by 0.036.
        const float gain = float(std::pow(10.0, -35.0 / 20.0)) / peak;
        for (float& s : x)
            s *= gain;
        speechDb += 20.0 * std::log10(double(gain));
        addNoiseAt(40); // a quiet microphone's hiss, as far under its speech as a loud one's
        break;
    }
    case Room::Dither:
        // Rounds to 16-bit steps after adding noise with a deviation of half a step, so about a
        // third of exact zeros become one step up or down.
        for (float& s : x)
            s = float(std::lround(double(s) * 32767.0 + white(random) * 0.5)) / 32767.0f;
        break;
    case Room::Reverb: {
        // A room that rings for half a second (Schroeder: four combs in parallel, then two
        // all-passes), mixed with the dry voice as a microphone a metre away hears it.
        constexpr double kRingSeconds = 0.5;
        std::vector<double> wet(x.size(), 0.0);
        for (double delayMs : { 29.7, 37.1, 41.1, 43.7 }) {
            const std::size_t d = std::size_t(delayMs * sound.sampleRate / 1000);
            // The feedback that falls by 60 dB in kRingSeconds: the 29.7 ms comb repeats at 0.66
            // of its level each time round.
            const double g = std::pow(10.0, -3.0 * delayMs / 1000.0 / kRingSeconds);
            std::vector<double> comb(x.size(), 0.0);
            for (std::size_t i = 0; i < x.size(); ++i)
                comb[i] = x[i] + (i >= d ? g * comb[i - d] : 0.0);
            for (std::size_t i = 0; i < x.size(); ++i)
                wet[i] += comb[i] / 4;
        }
        for (double delayMs : { 5.0, 1.7 }) {
            const std::size_t d = std::size_t(delayMs * sound.sampleRate / 1000);
            // A copy, because the all-pass needs its old input at i - d after wet has been
            // overwritten there.
            std::vector<double> in = wet;
            for (std::size_t i = 0; i < x.size(); ++i)
                wet[i] = -0.7 * in[i] + (i >= d ? in[i - d] + 0.7 * wet[i - d] : 0.0);
        }
        // The length does not grow, so ringing past the last sample is lost; silence added before
        // this call leaves room for it.
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = float(0.7 * x[i] + 0.3 * wet[i]);
        addNoiseAt(40);
        break;
    }
    case Room::Telephone: {
        // 300 to 3400 Hz: a high-pass and a low-pass of one pole each, twice.
        const auto onePole = [&](double hz, bool high) {
            const double a = std::exp(-2 * M_PI * hz / sound.sampleRate);
            double low = 0;
            for (float& s : x) {
                // The high-pass is what the low-pass leaves over: the sample less its smoothed
                // value.
                low = (1 - a) * s + a * low;
                s = high ? float(s - low) : float(low);
            }
        };
        for (int pass = 0; pass < 2; ++pass) {
            onePole(300, true);
            onePole(3400, false);
        }
        addNoiseAt(30);
        break;
    }
    }
}

// Overwrites an existing file. The 44-byte header is written field by field in little-endian
// order, so the host's byte order does not matter.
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
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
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
        // Clamped before narrowing, since sums of speech and noise can pass full scale: 1.2 is
        // stored as 32767 instead of wrapping to a negative value.
        const auto v = qint16(std::clamp(std::lround(sound.samples[i] * 32767.0f), -32768L, 32767L));
        qToLittleEndian(v, data.data() + 2 * i);
    }
    // QFile buffers its writes, so an error such as a full disk may show only at the flush.
    return file.write(header) == header.size() && file.write(data) == data.size() && file.flush();
}

} // namespace SpokenFixture
