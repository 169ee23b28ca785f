// How closely a repetition follows its model: espeak-ng voices read the same sentence (in
// other voice variants and at other speeds) and other sentences of about the same length.
#include "analysis/Repetition.h"
#include "support/SpokenFixture.h"

#include <QTest>

#include <cmath>

namespace {

Repetition::Features featuresOf(const SpokenFixture::Sound& sound)
{
    return Repetition::features(sound.samples, sound.sampleRate);
}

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
    void sameSentenceScoresHighOtherSentencesLow_data();
    void sameSentenceScoresHighOtherSentencesLow();
    void whatIsNotSpeechIsNoAnswer_data();
    void whatIsNotSpeechIsNoAnswer();
    void alignmentStretchesOneOntoTheOther();
};

void TestRepetition::sameSentenceScoresHighOtherSentencesLow_data()
{
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("answerVoice");
    QTest::addColumn<int>("wordsPerMinute"); // espeak-ng's own pace is 175
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("same");
    const QString de = "Ich habe heute keine Zeit für dich";
    const QString fr = "Je voudrais un café s'il vous plaît";
    const QString es = "Me gusta mucho la comida mexicana";
    const QString it = "Il treno parte tra cinque minuti";
    const QString en = "I would like a cup of coffee please";
    QTest::newRow("de, other voice") << "de" << de << "de+Annie" << 175 << de << true;
    QTest::newRow("de, other voice, 20 % faster") << "de" << de << "de+Alex" << 210 << de << true;
    QTest::newRow("de, other voice, 20 % slower") << "de" << de << "de+m3" << 140 << de << true;
    QTest::newRow("de, a woman's voice") << "de" << de << "de+f1" << 175 << de << true;
    QTest::newRow("fr, other voice, 20 % faster") << "fr" << fr << "fr+Annie" << 210 << fr << true;
    QTest::newRow("es, other voice, 20 % slower") << "es" << es << "es+Alex" << 140 << es << true;
    QTest::newRow("it, other voice") << "it" << it << "it+Annie" << 175 << it << true;
    QTest::newRow("it, other voice, 20 % slower") << "it" << it << "it+m3" << 140 << it << true;
    QTest::newRow("en, other voice, 20 % faster") << "en" << en << "en+Annie" << 210 << en << true;
    QTest::newRow("de, other sentence")
        << "de" << de << "de+Annie" << 175 << "Wir fahren morgen mit dem Zug nach Berlin" << false;
    QTest::newRow("de, other sentence, same voice")
        << "de" << de << "de" << 175 << "Das Wetter ist heute sehr schön" << false;
    QTest::newRow("fr, other sentence")
        << "fr" << fr << "fr+Annie" << 175 << "Nous partons demain matin pour Paris" << false;
    QTest::newRow("es, other sentence")
        << "es" << es << "es+Alex" << 175 << "Mañana vamos a la playa con mis amigos" << false;
    QTest::newRow("it, other sentence")
        << "it" << it << "it+f1" << 175 << "Il nostro gatto dorme sul divano" << false;
    QTest::newRow("en, other sentence")
        << "en" << en << "en+Annie" << 175 << "The children played in the garden" << false;
}

void TestRepetition::sameSentenceScoresHighOtherSentencesLow()
{
    QFETCH(QString, voice);
    QFETCH(QString, model);
    QFETCH(QString, answerVoice);
    QFETCH(int, wordsPerMinute);
    QFETCH(QString, answer);
    QFETCH(bool, same);
    const SpokenFixture::Sound modelSound = SpokenFixture::sentence(voice, model);
    const SpokenFixture::Sound answerSound = SpokenFixture::sentence(answerVoice, answer, wordsPerMinute);
    QVERIFY2(!modelSound.samples.empty() && !answerSound.samples.empty(), "espeak-ng cannot speak");
    const Repetition::Score score = Repetition::compare(featuresOf(modelSound), featuresOf(answerSound));
    qInfo("score %d (said %.2f, melody %.2f, rhythm %.2f)", score.value, score.said, score.melody,
        score.rhythm);
    QVERIFY(score.heard);
    if (same)
        QVERIFY2(score.value >= 70, qPrintable(QString::number(score.value)));
    else
        QVERIFY2(score.value <= 40, qPrintable(QString::number(score.value)));
}

void TestRepetition::whatIsNotSpeechIsNoAnswer_data()
{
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
    QVERIFY(!heard.heard());
    const Repetition::Score score = Repetition::compare(featuresOf(model), heard);
    QVERIFY(!score.heard);
    QCOMPARE(score.value, 0);
    // The model itself must have been heard for the comparison to mean anything.
    QVERIFY(featuresOf(model).heard());
}

void TestRepetition::alignmentStretchesOneOntoTheOther()
{
    // A short melody of frames, and the same at half speed (each frame twice).
    std::vector<Repetition::Cepstrum> model;
    for (int i = 0; i < 20; ++i)
        model.push_back(cepstrum(float(std::sin(i * 0.7)), float(i % 5)));
    std::vector<Repetition::Cepstrum> slower;
    for (const Repetition::Cepstrum& c : model) {
        slower.push_back(c);
        slower.push_back(c);
    }
    const Repetition::Alignment stretched = Repetition::align(model, slower);
    QCOMPARE(stretched.cost, 0.0);
    QCOMPARE(stretched.path.front(), std::make_pair(0, 0));
    QCOMPARE(stretched.path.back(), std::make_pair(19, 39));
    for (std::size_t k = 1; k < stretched.path.size(); ++k) {
        const auto [pi, pj] = stretched.path[k - 1];
        const auto [i, j] = stretched.path[k];
        QVERIFY(i - pi >= 0 && i - pi <= 1 && j - pj >= 0 && j - pj <= 1 && (i != pi || j != pj));
    }
    QVERIFY(stretched.stray < 0.05);
    QVERIFY(stretched.typical > 0);

    // The same frames in reverse order can only be matched along a crooked path, at a cost.
    std::vector<Repetition::Cepstrum> reversed(model.rbegin(), model.rend());
    const Repetition::Alignment crooked = Repetition::align(model, reversed);
    QVERIFY(crooked.cost > 0.3 * crooked.typical);
    QVERIFY(Repetition::align({}, model).path.empty());
}

QTEST_GUILESS_MAIN(TestRepetition)
#include "test_repetition.moc"
