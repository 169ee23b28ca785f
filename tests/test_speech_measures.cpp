/*
 * Puts synthesised speech of known content through SpeechMeasures::measure and compares the
 * syllables, speaking time and pauses it finds with what was put in. A table of answers supplies
 * texts, hand-counted syllables and silences; spoken joins an entry into one sound, and spokenOnce
 * keeps it, so that the quiet test and the rows of the room test start from copies of the same
 * take. Limits apply to single answers and to the median over all of them. Further tests use a
 * short gap, sounds that are not speech, and WAV files read back, cut short or made of text. A
 * voice that yields no samples fails its test instead of being skipped.
 */
#include "analysis/SpeechMeasures.h"
#include "analysis/WaveFile.h"
#include "support/SpokenFixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace {

// The text is a bare pointer, so it must be a string literal or something else that outlives the
// table.
struct Sentence {
    const char* text;
    int syllables; // counted by hand
};

using SpokenFixture::Engine;
using SpokenFixture::putInRoom;
using SpokenFixture::Room;
using SpokenFixture::Voice;

// There must be exactly one silence fewer than sentences: spoken reads silences[i - 1] before each
// sentence but the first, and the pause checks compare with silences.size(). At least one silence
// is needed, because the quiet test dereferences the largest of them.
struct Answer {
    Voice voice;
    std::vector<Sentence> sentences;
    std::vector<double> silences; // between the sentences, seconds
};

// Sentences chosen without vowels meeting across words, where a speaker may join two syllables,
// in voices of two engines, at a usual pace, at a learner's slow one (pace 1.6: about two and a
// half syllables a second) and fast (pace 0.7: about seven).
const std::vector<Answer>& answers()
{
    // Sentences used by several voices are named once, so that their hand count cannot differ
    // between entries.
    const Sentence childrenPlayed { "The children played in the garden all afternoon", 12 };
    const Sentence cupOfCoffee { "I would like a cup of coffee please", 9 };
    const Sentence tomorrowTrain { "Tomorrow we take the train to London", 10 };
    const Sentence sendLetter { "Please send me the letter by Friday", 9 };
    const Sentence brotherBank { "My brother works in a bank", 7 };
    const Sentence trenoParte { "Il treno parte tra cinque minuti", 11 };
    const Sentence gattoDorme { "Il nostro gatto dorme sempre sul divano", 13 };
    const Sentence chiudiPorta { "Per favore chiudi la porta", 9 };
    // Built on the first call and then kept, so the references callers hold stay valid and an
    // entry's index can serve as its key in spokenOnce.
    static const std::vector<Answer> list {
        { { Engine::EspeakNg, "de" },
            { { "Ich habe keine Zeit für dich", 8 }, { "Wir gehen morgen ins Kino", 8 } }, { 1.0 } },
        { { Engine::EspeakNg, "de" },
            { { "Wir fahren morgen mit dem Zug nach Berlin", 11 }, { "Das Wetter ist heute sehr schön", 8 },
                { "Ich habe heute keine Zeit", 8 } },
            { 0.5, 1.5 } },
        { { Engine::EspeakNg, "fr" },
            { { "Je voudrais un café s'il vous plaît", 9 }, { "Nous partons demain matin", 7 } }, { 0.8 } },
        { { Engine::EspeakNg, "fr+f2" },
            { { "Le train part dans cinq minutes", 7 }, { "Mon frère travaille dans une banque", 8 } },
            { 0.4 } },
        { { Engine::EspeakNg, "es" },
            { { "Me gusta mucho la comida mexicana", 13 }, { "Mañana vamos a la playa con mis amigos", 14 } },
            { 1.2 } },
        { { Engine::EspeakNg, "es", 1.6 },
            { { "El tren sale en cinco minutos", 9 }, { "Mi hermano trabaja en un banco", 10 } }, { 0.6 } },
        { { Engine::EspeakNg, "it" }, { trenoParte, gattoDorme }, { 0.9 } },
        { { Engine::EspeakNg, "en" }, { childrenPlayed, cupOfCoffee }, { 0.7 } },
        { { Engine::EspeakNg, "en+m3", 1.6 }, { tomorrowTrain, brotherBank }, { 0.8 } },
        { { Engine::EspeakNg, "de", 0.7 },
            { { "Wir fahren morgen mit dem Zug nach Berlin", 11 }, { "Ich habe keine Zeit für dich", 8 } },
            { 0.5 } },
        { { Engine::EspeakNg, "it+m2", 0.7 }, { gattoDorme, chiudiPorta }, { 0.6 } },
        { { Engine::Festival, "kal_diphone" }, { childrenPlayed, cupOfCoffee }, { 0.7 } },
        { { Engine::Festival, "kal_diphone", 1.6 }, { tomorrowTrain, sendLetter }, { 1.0 } },
        { { Engine::Festival, "cmu_us_slt_arctic_hts" }, { sendLetter, brotherBank, childrenPlayed },
            { 0.5, 1.2 } },
        { { Engine::Festival, "lp_diphone" }, { trenoParte, gattoDorme }, { 0.9 } },
        { { Engine::Festival, "lp_diphone", 1.6 }, { chiudiPorta, trenoParte }, { 0.6 } },
        { { Engine::Flite, "awb" }, { tomorrowTrain, cupOfCoffee }, { 0.8 } },
        { { Engine::Flite, "rms", 1.6 }, { brotherBank, sendLetter }, { 1.1 } },
        { { Engine::Flite, "slt" }, { childrenPlayed, tomorrowTrain }, { 0.5 } },
        { { Engine::Flite, "slt", 0.75 }, { sendLetter, cupOfCoffee }, { 0.4 } },
        { { Engine::Flite, "kal16", 1.4 }, { cupOfCoffee, brotherBank }, { 0.9 } },
    };
    return list;
}

// The sign is dropped, so too many and too few weigh the same: 18 found of 21 gives 3 / 21, about
// 0.14. The double parameters matter because callers pass whole syllable counts, and integer
// division would turn that into 0. The truth must not be zero.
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
// Lays the answer out in time. The entry with silences 0.5 and 1.5 becomes 0.6 s of silence,
// sentence, 0.5 s, sentence, 1.5 s, sentence, 0.8 s of silence, with 11 + 8 + 8 = 27 syllables
// expected.
Spoken spoken(const Answer& answer, QString* why)
{
    Spoken made;
    made.silences = answer.silences;
    for (std::size_t i = 0; i < answer.sentences.size(); ++i) {
        const SpokenFixture::Sound said
            = SpokenFixture::sentence(answer.voice, QString::fromUtf8(answer.sentences[i].text), why);
        // One failed sentence discards the whole answer, since a partial one would no longer match
        // its silences and syllables. Callers recognise the failure by the empty samples and find
        // the reason in why.
        if (said.samples.empty())
            return {};
        if (i == 0) {
            // The rate has to be known before the first silence is added, because a length in
            // seconds becomes a number of samples only through it.
            made.sound.sampleRate = said.sampleRate;
            SpokenFixture::addSilence(made.sound, 0.6); // the second before the answer
        } else {
            SpokenFixture::addSilence(made.sound, answer.silences[i - 1]);
        }
        SpokenFixture::append(made.sound, said);
        made.syllables += answer.sentences[i].syllables;
    }
    // Neither this tail nor the lead-in is listed in silences, though both last longer than the
    // shortest pause in the table, 0.4 s. A measure that took them for pauses would therefore fail
    // the pause count.
    SpokenFixture::addSilence(made.sound, 0.8);
    return made;
}

// Each answer is made once for all the rooms it is measured in.
Spoken spokenOnce(std::size_t which, QString* why)
{
    static std::map<std::size_t, Spoken> made;
    // Returned by value, so a caller may change its sound, as putInRoom does, while the kept take
    // stays as it was spoken.
    if (const auto known = made.find(which); known != made.end())
        return known->second;
    Spoken answer = spoken(answers()[which], why);
    // A failure is not kept: the next caller tries again and gets its own reason in why.
    if (!answer.sound.samples.empty())
        made.emplace(which, answer);
    return answer;
}

// Takes its own copy because nth_element reorders the values. With 21 answers it picks index 10,
// the eleventh smallest; with an even number it would pick the upper of the two middle ones. The
// values must not be empty.
double medianOf(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot ending in _data is not a
// test itself: it fills the table from which the slot of the same name without the suffix is run
// once per row.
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
    for (std::size_t a = 0; a < answers().size(); ++a) {
        const Answer& answer = answers()[a];
        QString why;
        const Spoken made = spokenOnce(a, &why);
        QVERIFY2(!made.sound.samples.empty(), qPrintable(why));
        const SpeechMeasures::Measures m = SpeechMeasures::measure(made.sound.samples, made.sound.sampleRate);
        const double spokenError = relativeError(m.spokenMs / 1000.0, made.sound.spokenSeconds);
        const double syllableError = relativeError(m.syllables, made.syllables);
        syllableErrors.push_back(syllableError);
        qInfo("%s: %d of %d syllables (%+.0f%%), spoken %.2f of %.2f s (%+.0f%%), %d pauses, longest %lld ms",
            answer.voice.describe().constData(), m.syllables, made.syllables,
            100.0 * (m.syllables - made.syllables) / made.syllables, m.spokenMs / 1000.0,
            made.sound.spokenSeconds,
            100.0 * (m.spokenMs / 1000.0 - made.sound.spokenSeconds) / made.sound.spokenSeconds, m.pauses,
            static_cast<long long>(m.longestPauseMs));
        const QByteArray which = answer.voice.describe() + ": " + answer.sentences.front().text;
        // A failed check leaves the function at once, so the answers after it are not measured.
        // The room test collects its misses instead.
        QVERIFY2(syllableError <= 0.25, which);
        QVERIFY2(spokenError <= 0.10, which);
        // Every silence between the sentences is one pause, and none is found inside one. Its
        // length is the silence's give or take a sentence's fading ends: a voice recorded from a
        // speaker fades over a tenth of a second and more, and slowed down, a last stop's
        // release stands on its own after its closure (flite's rms: 0.3 s).
        QCOMPARE(m.pauses, int(answer.silences.size()));
        const double longest = *std::max_element(answer.silences.begin(), answer.silences.end());
        // The floor of 0.15 s rules for silences up to 0.5 s, where 0.3 times the length reaches
        // the same value. A longest silence of 0.4 s may be 0.15 s off, one of 1.5 s may be 0.45 s
        // off.
        QVERIFY2(std::abs(m.longestPauseMs / 1000.0 - longest) <= std::max(0.15, 0.3 * longest), which);
    }
    // A single answer may be a quarter off, but a median within a tenth requires at least 11 of
    // the 21 answers to be that close, which catches a general drift the limit per answer would
    // let through.
    QVERIFY(medianOf(syllableErrors) <= 0.10);
}

void TestSpeechMeasures::answersInARoomAreMeasuredAsInQuiet_data()
{
    // The syllables' median and worst error allowed: a ringing room and a telephone's band
    // blur the dips between syllables, and are allowed more.
    QTest::addColumn<int>("room");
    QTest::addColumn<double>("medianSyllableError");
    QTest::addColumn<double>("worstSyllableError");
    QTest::newRow("clean") << int(Room::Clean) << 0.10 << 0.25;
    QTest::newRow("pink noise 20 dB under the speech") << int(Room::PinkNoise20) << 0.10 << 0.25;
    QTest::newRow("pink noise 15 dB under the speech") << int(Room::PinkNoise15) << 0.10 << 0.25;
    QTest::newRow("mains hum of 50 Hz") << int(Room::Hum50) << 0.10 << 0.25;
    QTest::newRow("hum of 150 Hz") << int(Room::Hum150) << 0.10 << 0.25;
    QTest::newRow("quiet, peak -35 dBFS") << int(Room::Quiet) << 0.10 << 0.25;
    QTest::newRow("16-bit dither") << int(Room::Dither) << 0.10 << 0.25;
    // For an answer of 16 syllables the limit of 0.35 allows 5 wrong (0.31) but not 6 (0.375),
    // where 0.25 allows 4.
    QTest::newRow("room reverb of half a second") << int(Room::Reverb) << 0.10 << 0.35;
    QTest::newRow("telephone band") << int(Room::Telephone) << 0.10 << 0.35;
}

void TestSpeechMeasures::answersInARoomAreMeasuredAsInQuiet()
{
    QFETCH(int, room);
    QFETCH(double, medianSyllableError);
    QFETCH(double, worstSyllableError);
    // Every answer is measured before anything is judged, so that one run prints the whole
    // table; what misses a target is listed at the end.
    std::vector<double> syllableErrors;
    std::vector<double> spokenErrors;
    int pausesExact = 0;
    QStringList missed;
    for (std::size_t a = 0; a < answers().size(); ++a) {
        const Answer& answer = answers()[a];
        QString why;
        Spoken made = spokenOnce(a, &why);
        // Speech that could not be made ends the row here, as there is nothing to measure; only
        // missed targets are collected.
        QVERIFY2(!made.sound.samples.empty(), qPrintable(why));
        putInRoom(made.sound, Room(room));
        const SpeechMeasures::Measures m = SpeechMeasures::measure(made.sound.samples, made.sound.sampleRate);
        const double syllableError = relativeError(m.syllables, made.syllables);
        syllableErrors.push_back(syllableError);
        const double spokenError = relativeError(m.spokenMs / 1000.0, made.sound.spokenSeconds);
        spokenErrors.push_back(spokenError);
        qInfo("%s: %d of %d syllables (%+.0f%%), spoken %.2f of %.2f s (%+.0f%%), %d of %d pauses",
            answer.voice.describe().constData(), m.syllables, made.syllables,
            100.0 * (m.syllables - made.syllables) / made.syllables, m.spokenMs / 1000.0,
            made.sound.spokenSeconds,
            100.0 * (m.spokenMs / 1000.0 - made.sound.spokenSeconds) / made.sound.spokenSeconds, m.pauses,
            int(made.silences.size()));
        const QString which
            = QString::fromUtf8(answer.voice.describe() + ": " + answer.sentences.front().text);
        if (syllableError > worstSyllableError)
            missed << which + QStringLiteral(": syllables");
        if (spokenError > 0.10)
            missed << which + QStringLiteral(": speaking time");
        // No pause invented; the real ones found in nine answers of ten.
        if (m.pauses > int(made.silences.size()))
            missed << which + QStringLiteral(": a pause invented");
        pausesExact += m.pauses == int(made.silences.size()) ? 1 : 0;
    }
    const double median = medianOf(syllableErrors);
    qInfo(
        "syllables: median error %.0f%%, worst %.0f%%; speaking time: worst %.0f%%; pauses exact in %d of %d",
        100 * median, 100 * *std::max_element(syllableErrors.begin(), syllableErrors.end()),
        100 * *std::max_element(spokenErrors.begin(), spokenErrors.end()), pausesExact,
        int(answers().size()));
    if (median > medianSyllableError)
        missed << QStringLiteral("the syllables' median error");
    // Whole numbers avoid rounding at the limit. With 21 answers the right side is 189, so 19
    // exact ones pass with 190 and 18 miss with 180.
    if (pausesExact * 10 < int(answers().size()) * 9)
        missed << QStringLiteral("pauses found in fewer than nine answers of ten");
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral("; "))));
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
    // Needed by the kinds that add silence to this sound; those that assign a whole new sound
    // replace it.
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
        // The gaps of 0.5 s are long enough to be pauses between sentences, yet none may be
        // counted, because what surrounds them is tone and not speech.
        for (int i = 0; i < 3; ++i) {
            SpokenFixture::append(sound, SpokenFixture::tone(440, 0.8));
            SpokenFixture::addSilence(sound, 0.5);
        }
        break;
    default:
        // At 220 Hz, 0.005 s holds 1.1 periods.
        sound = SpokenFixture::tone(220, 0.005);
        break;
    }
    const SpeechMeasures::Measures m = SpeechMeasures::measure(sound.samples, sound.sampleRate);
    QCOMPARE(m.syllables, 0);
    QCOMPARE(m.pauses, 0);
    QCOMPARE(m.spokenMs, 0);
    // With no speaking time a plain division would be 0 / 0, which is not a number and would fail
    // this comparison; the rate has to come out as zero.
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
    // Also guards the loop below: on a mismatch the test ends here, before read->samples is
    // indexed by the length of the other.
    QCOMPARE(read->samples.size(), tone.samples.size());
    float largest = 0;
    for (std::size_t i = 0; i < tone.samples.size(); ++i)
        largest = std::max(largest, std::abs(read->samples[i] - tone.samples[i]));
    // One step of a 16-bit sample is 1 / 32768, about 0.00003, so the limit leaves room for about
    // three steps of rounding but not for a wrong scale or a shifted sample.
    QVERIFY(largest < 1e-4f);

    // A recording cut short keeps the sound it has; what is not a WAV says so.
    QFile cut(path);
    // Keeps a header of 44 bytes and 2000 bytes of sound, which at two bytes a sample are the 1000
    // samples expected below. Cutting the file leaves the header as written for the full 11025
    // samples, so the reader must go by the bytes present.
    QVERIFY(cut.resize(44 + 2000));
    const std::optional<WaveFile::Sound> shorter = WaveFile::read(path);
    QVERIFY(shorter);
    QCOMPARE(shorter->samples.size(), std::size_t(1000));
    const QString text = dir.filePath(QStringLiteral("text.wav"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a sound at all");
    // Closing writes out what QFile still buffers, before the file is read again by its path.
    file.close();
    QString why;
    QVERIFY(!WaveFile::read(text, &why));
    QCOMPARE(why, QStringLiteral("not a WAV file"));
    QVERIFY(!WaveFile::read(dir.filePath(QStringLiteral("missing.wav")), &why));
    QVERIFY(!why.isEmpty());
}

// Provides a main with a QCoreApplication, so the tests run without a display. The .moc include
// after it is needed because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestSpeechMeasures)
#include "test_speech_measures.moc"
