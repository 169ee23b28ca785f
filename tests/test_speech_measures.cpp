#include "analysis/SpeechMeasures.h"
#include "analysis/WaveFile.h"
#include "support/SpokenFixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

struct Sentence {
    const char* text;
    int syllables; // counted by hand
};

struct Answer {
    const char* voice;
    std::vector<Sentence> sentences;
    std::vector<double> silences; // between the sentences, seconds
};

// Sentences chosen without vowels meeting across words, where a speaker may join two syllables.
const std::vector<Answer>& answers()
{
    static const std::vector<Answer> list {
        { "de", { { "Ich habe keine Zeit für dich", 8 }, { "Wir gehen morgen ins Kino", 8 } }, { 1.0 } },
        { "de",
            { { "Wir fahren morgen mit dem Zug nach Berlin", 11 }, { "Das Wetter ist heute sehr schön", 8 },
                { "Ich habe heute keine Zeit", 8 } },
            { 0.5, 1.5 } },
        { "fr", { { "Je voudrais un café s'il vous plaît", 9 }, { "Nous partons demain matin", 7 } },
            { 0.8 } },
        { "fr", { { "Le train part dans cinq minutes", 7 }, { "Mon frère travaille dans une banque", 8 } },
            { 0.4 } },
        { "es",
            { { "Me gusta mucho la comida mexicana", 13 }, { "Mañana vamos a la playa con mis amigos", 14 } },
            { 1.2 } },
        { "es", { { "El tren sale en cinco minutos", 9 }, { "Mi hermano trabaja en un banco", 10 } },
            { 0.6 } },
        { "it",
            { { "Il treno parte tra cinque minuti", 11 }, { "Il nostro gatto dorme sempre sul divano", 13 } },
            { 0.9 } },
        { "en",
            { { "The children played in the garden all afternoon", 12 },
                { "I would like a cup of coffee please", 9 } },
            { 0.7 } },
    };
    return list;
}

double relativeError(double measured, double truth)
{
    return std::abs(measured - truth) / truth;
}

// One of the answers above, spoken in clean silence, with its hand-counted syllables.
struct Spoken {
    SpokenFixture::Sound sound;
    int syllables = 0;
    std::vector<double> silences;
};
Spoken spoken(const Answer& answer)
{
    Spoken made;
    made.silences = answer.silences;
    for (std::size_t i = 0; i < answer.sentences.size(); ++i) {
        const SpokenFixture::Sound said = SpokenFixture::sentence(
            QString::fromLatin1(answer.voice), QString::fromUtf8(answer.sentences[i].text));
        if (i == 0) {
            made.sound.sampleRate = said.sampleRate;
            SpokenFixture::addSilence(made.sound, 0.6); // the second before the answer
        } else {
            SpokenFixture::addSilence(made.sound, answer.silences[i - 1]);
        }
        SpokenFixture::append(made.sound, said);
        made.syllables += answer.sentences[i].syllables;
    }
    SpokenFixture::addSilence(made.sound, 0.8);
    return made;
}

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

// The room a real answer is recorded in, made in code: what is added to the clean speech.
enum class Room { PinkNoise20, PinkNoise15, Hum50, Hum150, Quiet, Dither, Reverb, Telephone };

void putInRoom(SpokenFixture::Sound& sound, Room room)
{
    std::vector<float>& x = sound.samples;
    double speechDb = rmsDb(x); // the speech's own level, before anything is added
    std::mt19937 random(7);
    std::normal_distribution<double> white(0.0, 1.0);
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
        const double amplitude = std::pow(10.0, (speechDb - 15.0) / 20.0) * std::sqrt(2.0);
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] += float(amplitude * std::sin(2 * M_PI * hz * double(i) / sound.sampleRate));
    };
    switch (room) {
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
        const float gain = float(std::pow(10.0, -35.0 / 20.0)) / peak;
        for (float& s : x)
            s *= gain;
        speechDb += 20.0 * std::log10(double(gain));
        addNoiseAt(40); // a quiet microphone's hiss, as far under its speech as a loud one's
        break;
    }
    case Room::Dither:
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
            const double g = std::pow(10.0, -3.0 * delayMs / 1000.0 / kRingSeconds);
            std::vector<double> comb(x.size(), 0.0);
            for (std::size_t i = 0; i < x.size(); ++i)
                comb[i] = x[i] + (i >= d ? g * comb[i - d] : 0.0);
            for (std::size_t i = 0; i < x.size(); ++i)
                wet[i] += comb[i] / 4;
        }
        for (double delayMs : { 5.0, 1.7 }) {
            const std::size_t d = std::size_t(delayMs * sound.sampleRate / 1000);
            std::vector<double> in = wet;
            for (std::size_t i = 0; i < x.size(); ++i)
                wet[i] = -0.7 * in[i] + (i >= d ? in[i - d] + 0.7 * wet[i - d] : 0.0);
        }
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

} // namespace

class TestSpeechMeasures : public QObject {
    Q_OBJECT

private slots:
    void syllablesPausesAndSpokenTimeOfSynthesisedAnswers();
    void answersInARoomAreMeasuredAsInQuiet_data();
    void answersInARoomAreMeasuredAsInQuiet();
    void shortSilencesInsideSpeechAreNotPauses();
    void whatIsNotSpeechMeasuresNothing_data();
    void whatIsNotSpeechMeasuresNothing();
    void waveFilesAreReadAsRecorded();
};

void TestSpeechMeasures::syllablesPausesAndSpokenTimeOfSynthesisedAnswers()
{
    std::vector<double> syllableErrors;
    for (const Answer& answer : answers()) {
        SpokenFixture::Sound sound;
        int truth = 0;
        for (std::size_t i = 0; i < answer.sentences.size(); ++i) {
            const SpokenFixture::Sound said = SpokenFixture::sentence(
                QString::fromLatin1(answer.voice), QString::fromUtf8(answer.sentences[i].text));
            QVERIFY2(!said.samples.empty(), "espeak-ng cannot speak");
            if (i == 0) {
                sound.sampleRate = said.sampleRate;
                SpokenFixture::addSilence(sound, 0.6, -65); // the room before the answer
            } else {
                SpokenFixture::addSilence(sound, answer.silences[i - 1], -65);
            }
            SpokenFixture::append(sound, said);
            truth += answer.sentences[i].syllables;
        }
        SpokenFixture::addSilence(sound, 0.8, -65);
        const SpeechMeasures::Measures m = SpeechMeasures::measure(sound.samples, sound.sampleRate);
        const double spokenError = relativeError(m.spokenMs / 1000.0, sound.spokenSeconds);
        const double syllableError = relativeError(m.syllables, truth);
        syllableErrors.push_back(syllableError);
        qInfo("%s: %d of %d syllables (%+.0f%%), spoken %.2f of %.2f s (%+.0f%%), %d pauses, longest %lld ms",
            answer.voice, m.syllables, truth, 100.0 * (m.syllables - truth) / truth, m.spokenMs / 1000.0,
            sound.spokenSeconds, 100.0 * (m.spokenMs / 1000.0 - sound.spokenSeconds) / sound.spokenSeconds,
            m.pauses, static_cast<long long>(m.longestPauseMs));
        const QByteArray which = QByteArray(answer.voice) + ": " + answer.sentences.front().text;
        QVERIFY2(syllableError <= 0.25, which);
        QVERIFY2(spokenError <= 0.10, which);
        // Every silence between the sentences is one pause, and none is found inside one.
        QCOMPARE(m.pauses, int(answer.silences.size()));
        const double longest = *std::max_element(answer.silences.begin(), answer.silences.end());
        QVERIFY2(std::abs(m.longestPauseMs / 1000.0 - longest) <= 0.1, which);
    }
    std::nth_element(syllableErrors.begin(),
        syllableErrors.begin() + std::ptrdiff_t(syllableErrors.size() / 2), syllableErrors.end());
    QVERIFY(syllableErrors[syllableErrors.size() / 2] <= 0.15);
}

void TestSpeechMeasures::answersInARoomAreMeasuredAsInQuiet_data()
{
    // The syllables' median and worst error allowed: a ringing room and a telephone's band
    // blur the dips between syllables, and are allowed more.
    QTest::addColumn<int>("room");
    QTest::addColumn<double>("medianSyllableError");
    QTest::addColumn<double>("worstSyllableError");
    QTest::newRow("pink noise 20 dB under the speech") << int(Room::PinkNoise20) << 0.10 << 0.25;
    QTest::newRow("pink noise 15 dB under the speech") << int(Room::PinkNoise15) << 0.10 << 0.25;
    QTest::newRow("mains hum of 50 Hz") << int(Room::Hum50) << 0.10 << 0.25;
    QTest::newRow("hum of 150 Hz") << int(Room::Hum150) << 0.10 << 0.25;
    QTest::newRow("quiet, peak -35 dBFS") << int(Room::Quiet) << 0.10 << 0.25;
    QTest::newRow("16-bit dither") << int(Room::Dither) << 0.10 << 0.25;
    QTest::newRow("room reverb of half a second") << int(Room::Reverb) << 0.15 << 0.35;
    QTest::newRow("telephone band") << int(Room::Telephone) << 0.15 << 0.35;
}

void TestSpeechMeasures::answersInARoomAreMeasuredAsInQuiet()
{
    QFETCH(int, room);
    QFETCH(double, medianSyllableError);
    QFETCH(double, worstSyllableError);
    std::vector<double> syllableErrors;
    int pausesExact = 0;
    for (const Answer& answer : answers()) {
        Spoken made = spoken(answer);
        QVERIFY2(!made.sound.samples.empty(), "espeak-ng cannot speak");
        putInRoom(made.sound, Room(room));
        const SpeechMeasures::Measures m = SpeechMeasures::measure(made.sound.samples, made.sound.sampleRate);
        const double syllableError = relativeError(m.syllables, made.syllables);
        syllableErrors.push_back(syllableError);
        const double spokenError = relativeError(m.spokenMs / 1000.0, made.sound.spokenSeconds);
        qInfo("%s: %d of %d syllables (%+.0f%%), spoken %.2f of %.2f s (%+.0f%%), %d of %d pauses",
            answer.voice, m.syllables, made.syllables,
            100.0 * (m.syllables - made.syllables) / made.syllables, m.spokenMs / 1000.0,
            made.sound.spokenSeconds, 100.0 * spokenError, m.pauses, int(made.silences.size()));
        const QByteArray which = QByteArray(answer.voice) + ": " + answer.sentences.front().text;
        QVERIFY2(syllableError <= worstSyllableError, which);
        QVERIFY2(spokenError <= 0.10, which);
        // No pause invented; the real ones found in nine answers of ten.
        QVERIFY2(m.pauses <= int(made.silences.size()), which);
        pausesExact += m.pauses == int(made.silences.size()) ? 1 : 0;
    }
    QVERIFY2(pausesExact * 10 >= int(answers().size()) * 9, qPrintable(QString::number(pausesExact)));
    std::nth_element(syllableErrors.begin(),
        syllableErrors.begin() + std::ptrdiff_t(syllableErrors.size() / 2), syllableErrors.end());
    QVERIFY2(syllableErrors[syllableErrors.size() / 2] <= medianSyllableError,
        qPrintable(QString::number(syllableErrors[syllableErrors.size() / 2])));
}

void TestSpeechMeasures::shortSilencesInsideSpeechAreNotPauses()
{
    SpokenFixture::Sound sound
        = SpokenFixture::sentence(QStringLiteral("de"), QStringLiteral("Ich habe keine Zeit"));
    QVERIFY(!sound.samples.empty());
    SpokenFixture::addSilence(sound, 0.2);
    SpokenFixture::append(sound, SpokenFixture::sentence(QStringLiteral("de"), QStringLiteral("für dich")));
    const SpeechMeasures::Measures m = SpeechMeasures::measure(sound.samples, sound.sampleRate);
    QCOMPARE(m.pauses, 0);
    QCOMPARE(m.longestPauseMs, 0);
    QVERIFY(m.syllables > 0);
    // The short silence is speaking time: the learner was still speaking.
    QVERIFY(std::abs(m.spokenMs / 1000.0 - (sound.spokenSeconds + 0.2)) <= 0.1 * sound.spokenSeconds);
}

void TestSpeechMeasures::whatIsNotSpeechMeasuresNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("silence") << 0;
    QTest::newRow("room noise") << 1;
    QTest::newRow("tone of 220 Hz") << 2;
    QTest::newRow("mains hum") << 3;
    QTest::newRow("tone broken by silences") << 4;
    QTest::newRow("too short to measure") << 5;
}

void TestSpeechMeasures::whatIsNotSpeechMeasuresNothing()
{
    QFETCH(int, kind);
    SpokenFixture::Sound sound;
    sound.sampleRate = 44100;
    switch (kind) {
    case 0:
        SpokenFixture::addSilence(sound, 3.0);
        break;
    case 1:
        SpokenFixture::addSilence(sound, 3.0, -60);
        break;
    case 2:
        sound = SpokenFixture::tone(220, 3.0);
        break;
    case 3:
        sound = SpokenFixture::hum(3.0);
        break;
    case 4:
        for (int i = 0; i < 3; ++i) {
            SpokenFixture::append(sound, SpokenFixture::tone(440, 0.8));
            SpokenFixture::addSilence(sound, 0.5);
        }
        break;
    default:
        sound = SpokenFixture::tone(220, 0.005);
        break;
    }
    const SpeechMeasures::Measures m = SpeechMeasures::measure(sound.samples, sound.sampleRate);
    QCOMPARE(m.syllables, 0);
    QCOMPARE(m.pauses, 0);
    QCOMPARE(m.spokenMs, 0);
    QCOMPARE(m.syllablesPerSecond(), 0.0);
}

void TestSpeechMeasures::waveFilesAreReadAsRecorded()
{
    QTemporaryDir dir;
    const SpokenFixture::Sound tone = SpokenFixture::tone(440, 0.5, 22050, 0.5);
    const QString path = dir.filePath(QStringLiteral("tone.wav"));
    QVERIFY(SpokenFixture::writeWave(tone, path));
    const std::optional<WaveFile::Sound> read = WaveFile::read(path);
    QVERIFY(read);
    QCOMPARE(read->sampleRate, 22050);
    QCOMPARE(read->samples.size(), tone.samples.size());
    float largest = 0;
    for (std::size_t i = 0; i < tone.samples.size(); ++i)
        largest = std::max(largest, std::abs(read->samples[i] - tone.samples[i]));
    QVERIFY(largest < 1e-4f);

    // A recording cut short keeps the sound it has; what is not a WAV says so.
    QFile cut(path);
    QVERIFY(cut.resize(44 + 2000));
    const std::optional<WaveFile::Sound> shorter = WaveFile::read(path);
    QVERIFY(shorter);
    QCOMPARE(shorter->samples.size(), std::size_t(1000));
    const QString text = dir.filePath(QStringLiteral("text.wav"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a sound at all");
    file.close();
    QString why;
    QVERIFY(!WaveFile::read(text, &why));
    QCOMPARE(why, QStringLiteral("not a WAV file"));
    QVERIFY(!WaveFile::read(dir.filePath(QStringLiteral("missing.wav")), &why));
    QVERIFY(!why.isEmpty());
}

QTEST_GUILESS_MAIN(TestSpeechMeasures)
#include "test_speech_measures.moc"
