// How closely a repetition follows its model, whoever says it: the program's voice reads a model,
// and voices of Festival and flite (built from recordings of speakers) and other espeak-ng
// variants say the same sentence, half of it, one word less, another sentence and the sentence
// haltingly, clean and in a room's noise; then the parts of the score, the alignment and the
// model's own voice.
#include "analysis/ModelSpeech.h"
#include "analysis/Repetition.h"
#include "analysis/SpeechMeasures.h"
#include "support/SpokenFixture.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

// Each sound is analysed at its own sample rate, so a 44,100 Hz answer can be set against a model
// spoken at another rate.
Repetition::Features featuresOf(const SpokenFixture::Sound& sound)
{
    return Repetition::features(sound.samples, sound.sampleRate);
}

using SpokenFixture::Engine;
using SpokenFixture::Room;
using SpokenFixture::Voice;

// A model sentence in the program's own voice, and what a learner may make of it: half of it
// (its first words), one word left out, and another sentence of about its length; said by
// voices of the other engine (built from recordings of human speakers) and other espeak-ng
// variants, some at a learner's slower pace.
struct Model {
    Voice voice;
    QString whole;
    QString half;
    QString missing;
    QString other;
    std::vector<Voice> answerVoices; // the last an espeak-ng voice
};

const std::vector<Model>& models()
{
    static const std::vector<Model> list {
        { { Engine::EspeakNg, "en" }, "The children played in the garden all afternoon",
            "The children played in", "The children played in the all afternoon",
            "Please send me the letter by Friday morning",
            { { Engine::Festival, "kal_diphone" }, { Engine::Festival, "cmu_us_slt_arctic_hts" },
                { Engine::Flite, "awb" }, { Engine::Flite, "slt", 1.3 },
                { Engine::EspeakNg, "en+m3", 1.2 } } },
        { { Engine::EspeakNg, "en" }, "Tomorrow we take the train to London", "Tomorrow we take",
            "Tomorrow we take the to London", "My brother works in a bank in town",
            { { Engine::Festival, "kal_diphone", 1.4 }, { Engine::Flite, "rms" }, { Engine::Flite, "kal16" },
                { Engine::EspeakNg, "en+f2" } } },
        { { Engine::EspeakNg, "it" }, "Il nostro gatto dorme sempre sul divano", "Il nostro gatto dorme",
            "Il nostro gatto dorme sul divano", "Il treno parte tra cinque minuti",
            { { Engine::Festival, "lp_diphone" }, { Engine::Festival, "lp_diphone", 1.4 },
                { Engine::EspeakNg, "it+f1" } } },
        { { Engine::EspeakNg, "de" }, "Ich habe heute keine Zeit für dich", "Ich habe heute",
            "Ich habe heute Zeit für dich", "Das Wetter ist morgen sehr schön",
            { { Engine::EspeakNg, "de+f1", 1.2 }, { Engine::EspeakNg, "de+m3" },
                { Engine::EspeakNg, "de+Annie" } } },
    };
    return list;
}

// Each sentence is made once in each voice for all the rooms it is heard in.
SpokenFixture::Sound spokenOnce(const Voice& voice, const QString& text, QString* why)
{
    static std::map<QByteArray, SpokenFixture::Sound> made;
    const QByteArray key = voice.describe() + '\n' + text.toUtf8();
    if (const auto known = made.find(key); known != made.end())
        return known->second;
    SpokenFixture::Sound sound = SpokenFixture::sentence(voice, text, why);
    if (!sound.samples.empty())
        made.emplace(key, sound);
    return sound;
}

// The sentence as a halting learner says it: the fluent sentence with 0.4 s of silence opened at
// its quietest moments between syllables, as many as it has gaps between words. (Said word by
// word, each word of a voice built from recordings came in its own citation form and tune:
// what that tested was another pronunciation, not the pauses.)
SpokenFixture::Sound haltingly(const SpokenFixture::Sound& fluent, const QString& text)
{
    const int gaps = int(text.split(QLatin1Char(' ')).size()) - 1;
    const std::size_t frame = std::size_t(fluent.sampleRate / 100);
    const auto energyAt = [&](std::size_t f) {
        double sum = 0;
        for (std::size_t i = f * frame; i < std::min(fluent.samples.size(), (f + 1) * frame); ++i)
            sum += double(fluent.samples[i]) * fluent.samples[i];
        return sum;
    };
    const std::vector<std::size_t> nuclei
        = SpeechMeasures::speech(fluent.samples.data(), fluent.samples.size(), fluent.sampleRate).nuclei;
    std::vector<std::pair<double, std::size_t>> dips; // energy, frame
    for (std::size_t k = 1; k < nuclei.size(); ++k) {
        std::pair<double, std::size_t> quietest { std::numeric_limits<double>::max(), 0 };
        for (std::size_t f = nuclei[k - 1] + 1; f < nuclei[k]; ++f)
            quietest = std::min(quietest, { energyAt(f), f });
        if (quietest.second > 0)
            dips.push_back(quietest);
    }
    std::sort(dips.begin(), dips.end());
    dips.resize(std::min(dips.size(), std::size_t(std::max(0, gaps))));
    std::vector<std::size_t> cuts;
    for (const auto& dip : dips)
        cuts.push_back(dip.second * frame);
    std::sort(cuts.begin(), cuts.end());
    SpokenFixture::Sound sound;
    sound.sampleRate = fluent.sampleRate;
    std::size_t at = 0;
    for (const std::size_t cut : cuts) {
        sound.samples.insert(sound.samples.end(), fluent.samples.begin() + std::ptrdiff_t(at),
            fluent.samples.begin() + std::ptrdiff_t(cut));
        SpokenFixture::addSilence(sound, 0.4);
        at = cut;
    }
    sound.samples.insert(
        sound.samples.end(), fluent.samples.begin() + std::ptrdiff_t(at), fluent.samples.end());
    return sound;
}

// The speech as a microphone records it: the second before it and some silence after, all in
// the room.
SpokenFixture::Sound inRecording(const SpokenFixture::Sound& said, Room room)
{
    SpokenFixture::Sound sound;
    sound.sampleRate = said.sampleRate;
    SpokenFixture::addSilence(sound, 0.6);
    SpokenFixture::append(sound, said);
    SpokenFixture::addSilence(sound, 0.6);
    SpokenFixture::putInRoom(sound, room);
    return sound;
}

// The range of a melody in semitones, from its 10th to its 90th percentile.
double rangeOf(std::vector<float> semitones)
{
    std::erase_if(semitones, [](float s) { return std::isnan(s); });
    if (semitones.size() < 10)
        return 0;
    std::sort(semitones.begin(), semitones.end());
    return semitones[semitones.size() * 9 / 10] - semitones[semitones.size() / 10];
}

void report(const QString& what, const Repetition::Score& score)
{
    qInfo("%-60s %3d  complete %.2f rhythm %.2f melody %.2f sounds %.2f (apart %.2f; weak %d at %.2f-%.2f)",
        qPrintable(what), score.value, score.complete, score.rhythm, score.melody, score.sounds, score.apart,
        int(score.weakness), score.weakFrom, score.weakTo);
}

// Builds a frame by hand for the alignment tests. The other coefficients stay 0 through the empty
// braces, so two such frames can differ only in coefficients 1 and 2.
Repetition::Cepstrum cepstrum(float first, float second)
{
    Repetition::Cepstrum c {};
    c[1] = first;
    c[2] = second;
    return c;
}

} // namespace

class TestRepetition : public QObject {
    Q_OBJECT

private slots:
    void scoresFollowTheSentenceWhoeverSaysIt_data();
    void scoresFollowTheSentenceWhoeverSaysIt();
    void partsMakeTheScore_data();
    void partsMakeTheScore();
    void whatIsNotSpeechIsNoAnswer_data();
    void whatIsNotSpeechIsNoAnswer();
    void alignmentStretchesOneOntoTheOther();
    void alignmentKeepsToItsBand_data();
    void alignmentKeepsToItsBand();
    void longAnswerIsComparedInItsBeginning();
    void melodiesFollowTheModelsTime();
    void modelVoiceIsTheLanguagesOwn_data();
    void modelVoiceIsTheLanguagesOwn();
    void modelSpeedFollowsTheReadingSpeed();
    void longQuestionIsModelledInItsFirstHalfMinute();
    void modelSoundHasItsVoicesRate_data();
    void modelSoundHasItsVoicesRate();
};

void TestRepetition::scoresFollowTheSentenceWhoeverSaysIt_data()
{
    QTest::addColumn<int>("room");
    QTest::newRow("clean") << int(Room::Clean);
    QTest::newRow("room noise 20 dB under the speech") << int(Room::PinkNoise20);
}

void TestRepetition::scoresFollowTheSentenceWhoeverSaysIt()
{
    QFETCH(int, room);
    // Every pair is scored before anything is judged, so that one run prints the whole table;
    // what misses a target is listed at the end.
    QStringList missed;
    std::vector<double> sameScores;
    // The closest each kind of answer came to missing its target, for the summary line.
    int lowestPlayedBack = 100, highestOther = 0;
    int halfUnder = 100, missingUnder = 100, haltingUnder = 100, haltingOver = 100;
    double leastMelodyLost = 1, narrowestModel = 100;
    int halves = 0, halvesFound = 0;
    for (const Model& model : models()) {
        QString why;
        const SpokenFixture::Sound modelSound = SpokenFixture::sentence(model.voice, model.whole, &why);
        QVERIFY2(!modelSound.samples.empty(), qPrintable(why));
        const Repetition::Features modelFeatures = featuresOf(modelSound);
        QVERIFY(modelFeatures.heard());
        // The model itself, played back into a microphone: the room, then 16-bit dither.
        SpokenFixture::Sound playedBack = inRecording(modelSound, Room(room));
        SpokenFixture::putInRoom(playedBack, Room::Dither);
        const Repetition::Score itself = Repetition::compare(modelFeatures, featuresOf(playedBack));
        report(model.whole + " / the model played back", itself);
        lowestPlayedBack = std::min(lowestPlayedBack, itself.value);
        if (itself.value < 90)
            missed << model.whole + QStringLiteral(": the model played back");
        for (const SpokenFixture::Voice& voice : model.answerVoices) {
            const auto scored = [&](const SpokenFixture::Sound& said, const char* what) {
                const Repetition::Score score
                    = Repetition::compare(modelFeatures, featuresOf(inRecording(said, Room(room))));
                report(QString::fromUtf8(voice.describe() + ", " + what), score);
                return score;
            };
            const auto spoken = [&](const QString& text) {
                SpokenFixture::Sound said = spokenOnce(voice, text, &why);
                if (said.samples.empty())
                    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
                return said;
            };
            const QString who = QString::fromUtf8(voice.describe()) + QStringLiteral(": ") + model.whole;
            const SpokenFixture::Sound fluent = spoken(model.whole);
            const Repetition::Score same = scored(fluent, "the same sentence");
            const Repetition::Score half = scored(spoken(model.half), "half of it");
            const Repetition::Score missing = scored(spoken(model.missing), "a word left out");
            const Repetition::Score other = scored(spoken(model.other), "another sentence");
            const Repetition::Score halting = scored(haltingly(fluent, model.whole), "halting");
            if (QTest::currentTestFailed())
                return;
            sameScores.push_back(same.value);
            halfUnder = std::min(halfUnder, same.value - half.value);
            missingUnder = std::min(missingUnder, same.value - missing.value);
            haltingUnder = std::min(haltingUnder, same.value - halting.value);
            haltingOver = std::min(haltingOver, halting.value - other.value);
            highestOther = std::max(highestOther, other.value);
            if (same.value < 70)
                missed << who + QStringLiteral(": the same sentence");
            if (half.value > same.value - 15)
                missed << who + QStringLiteral(": half of it");
            if (missing.value >= same.value)
                missed << who + QStringLiteral(": a word left out");
            if (halting.value >= same.value || halting.value < other.value + 10)
                missed << who + QStringLiteral(": halting");
            if (other.value > 35)
                missed << who + QStringLiteral(": another sentence");
            // What the learner is told to listen for.
            // Half of it is either found as the model's beginning, the rest shown missing, or
            // taken for other words (in some voices of the other engine).
            const bool restShown
                = half.weakness == Repetition::Weakness::Missing && half.weakTo > half.weakFrom;
            halvesFound += restShown ? 1 : 0;
            ++halves;
            if (!restShown && half.weakness != Repetition::Weakness::OtherWords)
                missed << who + QStringLiteral(": half of it, nothing said of it");
            if (other.weakness != Repetition::Weakness::OtherWords)
                missed << who + QStringLiteral(": another sentence, not said to be other words");
        }
        // Said on one note: the same answer with its pitch's rises and falls brought down to a
        // sixth of their size (what is left of a melody when a learner repeats the words on one
        // note) loses at least a third of its melody part, when the model has one to lose.
        const SpokenFixture::Sound lively = spokenOnce(model.answerVoices.back(), model.whole, &why);
        Repetition::Features flat = featuresOf(inRecording(lively, Room(room)));
        const Repetition::Score withMelody = Repetition::compare(modelFeatures, flat);
        for (float& semitones : flat.semitones)
            semitones /= 6;
        const Repetition::Score monotone = Repetition::compare(modelFeatures, flat);
        report(QString::fromUtf8(model.answerVoices.back().describe() + ", on one note"), monotone);
        const double range = rangeOf(modelFeatures.semitones);
        narrowestModel = std::min(narrowestModel, range);
        if (range >= 4) {
            leastMelodyLost
                = std::min(leastMelodyLost, 1 - monotone.melody / std::max(withMelody.melody, 1e-9));
            if (monotone.melody > withMelody.melody * 2 / 3)
                missed << model.whole + QStringLiteral(": on one note");
        }
    }
    std::sort(sameScores.begin(), sameScores.end());
    const double median = sameScores[sameScores.size() / 2];
    qInfo("the model played back: lowest %d; the same sentence: median %.0f, lowest %.0f; half of it: at "
          "least %d under the whole, found as the model's beginning in %d of %d; a word left out: at least "
          "%d under; halting: at least %d under the whole "
          "and %d over another sentence; another sentence: highest %d; on one note: at least %.0f%% of the "
          "melody part lost (models' ranges from %.1f semitones)",
        lowestPlayedBack, median, sameScores.front(), halfUnder, halvesFound, halves, missingUnder,
        haltingUnder, haltingOver, highestOther, 100 * leastMelodyLost, narrowestModel);
    if (median < 80)
        missed << QStringLiteral("the same sentence's median");
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral("; "))));
}

void TestRepetition::partsMakeTheScore_data()
{
    // What was said of the model counts for three fifths, and how it sounded (two fifths of the
    // rest), its rhythm and its melody (three tenths each) for the rest.
    QTest::addColumn<double>("complete");
    QTest::addColumn<double>("rhythm");
    QTest::addColumn<double>("melody");
    QTest::addColumn<double>("sounds");
    QTest::addColumn<int>("score");
    QTest::newRow("all of it") << 1.0 << 1.0 << 1.0 << 1.0 << 100;
    QTest::newRow("the words only") << 1.0 << 0.0 << 0.0 << 0.0 << 60;
    QTest::newRow("the words and their sounds") << 1.0 << 0.0 << 0.0 << 1.0 << 76;
    QTest::newRow("without the melody") << 1.0 << 1.0 << 0.0 << 1.0 << 88;
    QTest::newRow("without the rhythm") << 1.0 << 0.0 << 1.0 << 1.0 << 88;
    QTest::newRow("sounding unlike the model") << 1.0 << 1.0 << 1.0 << 0.0 << 84;
    QTest::newRow("half of it, all else") << 0.5 << 1.0 << 1.0 << 1.0 << 50;
    QTest::newRow("none of it") << 0.0 << 1.0 << 1.0 << 1.0 << 0;
}

void TestRepetition::partsMakeTheScore()
{
    QFETCH(double, complete);
    QFETCH(double, rhythm);
    QFETCH(double, melody);
    QFETCH(double, sounds);
    QFETCH(int, score);
    QCOMPARE(Repetition::combined(complete, rhythm, melody, sounds), score);
}

void TestRepetition::whatIsNotSpeechIsNoAnswer_data()
{
    // The number picks a branch in the test below. Its last branch takes whatever is left over, so
    // a new kind needs a branch of its own.
    QTest::addColumn<int>("kind");
    QTest::newRow("silence") << 0;
    QTest::newRow("tone") << 1;
    QTest::newRow("noise") << 2;
    QTest::newRow("hum") << 3;
}

void TestRepetition::whatIsNotSpeechIsNoAnswer()
{
    QFETCH(int, kind);
    const SpokenFixture::Sound model = SpokenFixture::sentence("de", "Ich habe heute keine Zeit für dich");
    QVERIFY(!model.samples.empty());
    SpokenFixture::Sound answer;
    // The silence and noise branches add to this empty sound and keep this rate. The tone and hum
    // branches replace the whole sound, rate included.
    answer.sampleRate = 44100;
    if (kind == 0)
        SpokenFixture::addSilence(answer, 2.5);
    else if (kind == 1)
        answer = SpokenFixture::tone(180, 2.5);
    else if (kind == 2)
        SpokenFixture::addSilence(answer, 2.5, -20);
    else
        answer = SpokenFixture::hum(2.5);
    const Repetition::Features heard = featuresOf(answer);
    // The refusal is checked twice: in the features of the answer alone, and again in the score
    // that compare() makes from them.
    QVERIFY(!heard.heard());
    const Repetition::Score score = Repetition::compare(featuresOf(model), heard);
    QVERIFY(!score.heard);
    // A caller that shows the value without looking at heard must not find points there.
    QCOMPARE(score.value, 0);
    // The model itself must have been heard for the comparison to mean anything.
    QVERIFY(featuresOf(model).heard());
}

void TestRepetition::alignmentStretchesOneOntoTheOther()
{
    // A short melody of frames, and the same at half speed (each frame twice).
    std::vector<Repetition::Cepstrum> model;
    // The second coefficient repeats every five frames, but the sine keeps such frames apart:
    // frames 0 and 5 both have 0 there, with sines of 0 and about -0.35. Each frame therefore has
    // only one perfect partner.
    for (int i = 0; i < 20; ++i)
        model.push_back(cepstrum(float(std::sin(i * 0.7)), float(i % 5)));
    std::vector<Repetition::Cepstrum> slower;
    for (const Repetition::Cepstrum& c : model) {
        slower.push_back(c);
        slower.push_back(c);
    }
    const Repetition::Alignment stretched = Repetition::align(model, slower);
    // QCOMPARE allows a tolerance relative to the smaller number, which is nothing at all beside
    // 0. The cost must be exactly zero, as it can be when equal frames are paired throughout.
    QCOMPARE(stretched.cost, 0.0);
    QCOMPARE(stretched.path.front(), std::make_pair(0, 0));
    QCOMPARE(stretched.path.back(), std::make_pair(19, 39));
    // A step may advance either side by one frame or both together, never backwards, never by two
    // and never by none. From (3, 6) the path may go on to (3, 7), (4, 6) or (4, 7).
    for (std::size_t k = 1; k < stretched.path.size(); ++k) {
        const auto [pi, pj] = stretched.path[k - 1];
        const auto [i, j] = stretched.path[k];
        QVERIFY(i - pi >= 0 && i - pi <= 1 && j - pj >= 0 && j - pj <= 1 && (i != pi || j != pj));
    }
    // Answer frame j belongs to model frame j / 2, rounded down. Measured as shares of the two
    // lengths, i / 19 against j / 39, that path is at most about 0.026 away from the straight
    // line.
    QVERIFY(stretched.stray < 0.05);
    // The next check measures a cost as a share of this value, which says something only if it is
    // above zero.
    QVERIFY(stretched.typical > 0);

    // The same frames in reverse order can only be matched along a crooked path, at a cost.
    std::vector<Repetition::Cepstrum> reversed(model.rbegin(), model.rend());
    const Repetition::Alignment crooked = Repetition::align(model, reversed);
    QVERIFY(crooked.cost > 0.3 * crooked.typical);
    // An empty side gives an empty path. Code that uses front() or back() has to test for that
    // first.
    QVERIFY(Repetition::align({}, model).path.empty());
}

void TestRepetition::alignmentKeepsToItsBand_data()
{
    QTest::addColumn<int>("modelFrames");
    QTest::addColumn<int>("answerFrames");
    QTest::newRow("same length") << 200 << 200;
    QTest::newRow("answer three times longer") << 300 << 900;
    // Each answer frame has to cover more than 22 model frames here (900 / 40 = 22.5), so the band
    // must leave room for long runs along one side.
    QTest::newRow("answer far shorter") << 900 << 40;
    // With a single frame on one side the only way is straight along the other, and a share of the
    // length cannot be worked out, since length minus one is 0.
    QTest::newRow("one frame against many") << 1 << 30;
    QTest::newRow("many frames against one") << 30 << 1;
}

void TestRepetition::alignmentKeepsToItsBand()
{
    // Frames that match best far from the line between both ends (the answer's start matches
    // the model's end): the path still runs from start to end, step by step, near that line.
    QFETCH(int, modelFrames);
    QFETCH(int, answerFrames);
    std::vector<Repetition::Cepstrum> model;
    for (int i = 0; i < modelFrames; ++i)
        model.push_back(cepstrum(float(i), float(i % 7)));
    std::vector<Repetition::Cepstrum> answer;
    // The first coefficient counts down where the model counts up, and starts again when the
    // answer is longer. With 300 against 900 frames it falls from 299 to 0 three times.
    for (int j = 0; j < answerFrames; ++j)
        answer.push_back(cepstrum(float(modelFrames - 1 - j % modelFrames), float(j % 7)));
    const Repetition::Alignment alignment = Repetition::align(model, answer);
    QCOMPARE(alignment.path.front(), std::make_pair(0, 0));
    QCOMPARE(alignment.path.back(), std::make_pair(modelFrames - 1, answerFrames - 1));
    // The largest distance from the straight line, in shares of the length. The limit below is
    // about 0.161 for 900 answer frames (0.15 + 10 / 899) and about 0.406 for 40 (0.15 + 10 / 39).
    double farthest = 0;
    for (std::size_t k = 1; k < alignment.path.size(); ++k) {
        const auto [pi, pj] = alignment.path[k - 1];
        const auto [i, j] = alignment.path[k];
        QVERIFY(i - pi >= 0 && i - pi <= 1 && j - pj >= 0 && j - pj <= 1 && (i != pi || j != pj));
        // Skipped for the rows with one frame, where it would divide by zero; for them the corners
        // and the steps are what is checked.
        if (modelFrames > 1 && answerFrames > 1)
            farthest = std::max(
                farthest, std::abs(double(i) / (modelFrames - 1) - double(j) / (answerFrames - 1)));
    }
    // 0.15 of the answer on either side, and a few frames more where it is short.
    QVERIFY2(farthest <= 0.15 + 10.0 / std::max(2, answerFrames - 1), qPrintable(QString::number(farthest)));
    QVERIFY(std::isfinite(alignment.cost) && alignment.typical > 0);
}

void TestRepetition::longAnswerIsComparedInItsBeginning()
{
    // Frames that are heard: voiced, with syllables.
    const auto utterance = [](int frames) {
        // Each frame depends only on its index, so the 200-frame utterance is the beginning of the
        // 600-frame one, and that is the beginning of the 2000-frame one. The equal scores at the
        // end rest on this.
        Repetition::Features features;
        for (int i = 0; i < frames; ++i) {
            features.mfcc.push_back(cepstrum(float(std::sin(i * 0.3)), float(i % 9)));
            features.semitones.push_back(float(std::sin(i * 0.05) * 3));
            features.loudnessDb.push_back(-20);
        }
        // At 100 frames a second this is four syllables a second: 8 for 200 frames, 24 for 600 and
        // 80 for 2000. The long answer must score like the 600-frame one although it carries 80.
        features.syllables = frames / 25;
        return features;
    };
    const Repetition::Features model = utterance(200);
    // Three times the length of the model still has to count as fitting.
    const Repetition::Score fitting = Repetition::compare(model, utterance(600));
    QVERIFY(fitting.heard && !fitting.answerCut);
    Repetition::Alignment alignment;
    const Repetition::Score cut = Repetition::compare(model, utterance(2000), &alignment);
    QVERIFY(cut.heard && cut.answerCut);
    // The second number of the path's last pair is an answer frame counted from 0, hence the minus
    // one. It shows that the alignment handed back covers the shortened answer and not all 2000
    // frames.
    QCOMPARE(alignment.path.back().second, int(Repetition::kLongestAnswerShare * 200) - 1);
    // What was compared is what a learner who stopped there would have said.
    QCOMPARE(cut.value, fitting.value);
}

void TestRepetition::melodiesFollowTheModelsTime()
{
    const QString sentence = "Ich habe heute keine Zeit für dich";
    const Repetition::Features model = featuresOf(SpokenFixture::sentence("de", sentence));
    const Repetition::Features same = featuresOf(SpokenFixture::sentence("de+f1", sentence, 140));
    Repetition::Alignment alignment;
    // compare() has to come first: it fills in the alignment, and melodies() uses that path to
    // place the answer on the time of the model.
    QVERIFY(Repetition::compare(model, same, &alignment).heard);
    QVERIFY(!alignment.path.empty());
    const Repetition::Melodies melodies = Repetition::melodies(model, same, alignment, 120);
    QCOMPARE(melodies.model.size(), std::size_t(120));
    QCOMPARE(melodies.answer.size(), melodies.model.size());
    QCOMPARE(melodies.answerDb.size(), melodies.model.size());
    // Features come at 100 frames a second, and the tolerance is just over one frame of 0.01 s.
    QVERIFY(std::abs(melodies.seconds - double(model.mfcc.size()) / 100.0) < 0.011);
    // Both melodies are drawn from each one's median: where both are voiced they lie within a
    // few semitones of each other, a woman's voice at a slower pace against a man's.
    double apart = 0;
    int voiced = 0;
    for (std::size_t k = 0; k < melodies.model.size(); ++k) {
        // NaN marks a point without a voice. Adding one would turn the whole sum into NaN, and the
        // limit on the average could then never be met.
        if (std::isnan(melodies.model[k]) || std::isnan(melodies.answer[k]))
            continue;
        apart += std::abs(melodies.model[k] - melodies.answer[k]);
        ++voiced;
    }
    // More than 25 of the 120 points have to count, so the average does not rest on a few lucky
    // ones. This check also returns before the division below could meet a zero.
    QVERIFY2(voiced > 25, qPrintable(QString::number(voiced)));
    QVERIFY2(apart / voiced < 4.0, qPrintable(QString::number(apart / voiced)));
    // A model shorter than the points asked for gives a point for each of its frames.
    QCOMPARE(Repetition::melodies(model, same, alignment, 100000).model.size(), model.mfcc.size());
    // An alignment without a path has nothing to place, and the result is empty melodies.
    QVERIFY(Repetition::melodies(model, same, {}).model.empty());
}

void TestRepetition::modelVoiceIsTheLanguagesOwn_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("found");
    QTest::newRow("by the language's code") << "de"
                                            << "" << true;
    QTest::newRow("a region of it") << "pt_BR"
                                    << "" << true;
    QTest::newRow("upper case") << "FR"
                                << "" << true;
    QTest::newRow("the chosen voice") << "de"
                                      << "de+f3" << true;
    // A voice chosen for another engine must not leave the learner without a model: a voice that
    // can speak still has to come back.
    QTest::newRow("a chosen voice espeak-ng lacks") << "it"
                                                    << "Some Other Engine's Voice" << true;
    QTest::newRow("a language espeak-ng lacks") << "xx"
                                                << "" << false;
    QTest::newRow("no code") << ""
                             << "" << false;
}

void TestRepetition::modelVoiceIsTheLanguagesOwn()
{
    QFETCH(QString, code);
    QFETCH(QString, chosen);
    QFETCH(bool, found);
    const QString voice = ModelSpeech::voiceFor(code, chosen);
    // An empty name is how voiceFor() says that there is no voice for the language.
    QCOMPARE(!voice.isEmpty(), found);
    if (!found)
        return;
    // Only the row with de+f3 gets in here. The foreign voice name does not begin with its
    // language code, so for that row the checks are that a voice was found and that it speaks.
    if (!chosen.isEmpty() && chosen.startsWith(code))
        QCOMPARE(voice, chosen);
    const ModelSpeech::Sound sound = ModelSpeech::speak("Eins, zwei, drei.", voice, 170);
    QVERIFY(sound.sampleRate > 8000);
    QVERIFY(!sound.cut);
    QVERIFY(Repetition::features(sound.samples, sound.sampleRate).heard());
    // An unknown voice has to throw and not return silence; modelSoundHasItsVoicesRate relies on
    // an exception to skip a voice that cannot speak.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ModelSpeech::speak("Eins", "no-such-voice", 170));
}

void TestRepetition::modelSpeedFollowsTheReadingSpeed()
{
    // As the speech service reads: half the normal pace at the slowest, 390 words at the fastest.
    QCOMPARE(ModelSpeech::wordsPerMinute(-1), 85);
    QCOMPARE(ModelSpeech::wordsPerMinute(0), 170);
    // Above normal the pace rises in a straight line: 170 + 0.5 × (390 - 170) = 280.
    QCOMPARE(ModelSpeech::wordsPerMinute(0.5), 280);
    QCOMPARE(ModelSpeech::wordsPerMinute(1), 390);
    // Speeds beyond the range are held at its end.
    QCOMPARE(ModelSpeech::wordsPerMinute(7), 390);
    // NaN compares false with everything, so limits alone would let it through; it has to end up
    // at the normal pace.
    QCOMPARE(ModelSpeech::wordsPerMinute(std::nan("")), 170);
    const QString text = "Der Zug nach Berlin fährt heute eine Stunde später ab.";
    const ModelSpeech::Sound slow = ModelSpeech::speak(text, "de", ModelSpeech::wordsPerMinute(-1));
    const ModelSpeech::Sound fast = ModelSpeech::speak(text, "de", ModelSpeech::wordsPerMinute(1));
    // The paces are 85 and 390 words, a ratio of about 4.6. Asking for more than double leaves
    // room for pauses and sounds that do not shrink with the pace. Sample counts stand for time
    // here because both use the same voice.
    QVERIFY2(slow.samples.size() > 2 * fast.samples.size(),
        qPrintable(QString("%1 against %2").arg(slow.samples.size()).arg(fast.samples.size())));
}

void TestRepetition::longQuestionIsModelledInItsFirstHalfMinute()
{
    QString text;
    // 30 sentences of 12 words are 360 words, a little over two minutes at 170 words a minute and
    // so well past the limit.
    for (int i = 0; i < 30; ++i)
        text += "Das ist ein sehr langer Satz, den niemand auf einmal wiederholen kann. ";
    const ModelSpeech::Sound sound = ModelSpeech::speak(text, "de", 170);
    QVERIFY(sound.cut);
    // The cut falls on the exact sample, not at the end of a word or of a block of sound.
    QCOMPARE(sound.samples.size(), std::size_t(ModelSpeech::kLongestSeconds * sound.sampleRate));
    // After a cut the next text is spoken whole again.
    QVERIFY(!ModelSpeech::speak("Kurz.", "de", 170).cut);
}

void TestRepetition::modelSoundHasItsVoicesRate_data()
{
    QTest::addColumn<QString>("voice");
    QTest::addColumn<int>("sampleRate");
    QTest::newRow("espeak-ng's own") << "de" << 22050;
    // Built on MBROLA, which speaks at 16 kHz: labelled 22,050 Hz its pitch came out 38 % high.
    QTest::newRow("MBROLA") << "mb-de2" << 16000;
}

void TestRepetition::modelSoundHasItsVoicesRate()
{
    QFETCH(QString, voice);
    QFETCH(int, sampleRate);
    ModelSpeech::Sound sound;
    // An MBROLA voice is a separate installation. Where it cannot speak, the row is skipped
    // instead of failed.
    try {
        sound = ModelSpeech::speak("Guten Tag.", voice, 170);
    } catch (const std::exception& error) {
        QSKIP(qPrintable(QString("the voice %1 cannot speak here (MBROLA and its voices are not in "
                                 "Debian main): %2")
                             .arg(voice, error.what())));
    }
    QCOMPARE(sound.sampleRate, sampleRate);
    // More than a tenth of a second of sound: 2205 samples at 22,050 Hz, 1600 at 16,000 Hz.
    QVERIFY(sound.samples.size() > std::size_t(sampleRate / 10));
    // The espeak-ng voice after it is labelled at its own rate again.
    QCOMPARE(ModelSpeech::speak("Guten Tag.", "de", 170).sampleRate, 22050);
}

// Runs without a GUI application, so no display is needed. The include after it brings in the
// meta-object code that a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestRepetition)
#include "test_repetition.moc"
