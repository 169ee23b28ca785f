// Reading aloud: which voice serves a language, and real speech through a private PulseAudio
// server (run by tests/sound/with-private-pulse.sh), checked by its level and pitch.
#include "app/MainWindow.h"
#include "practice/BuiltInSpeaker.h"
#include "practice/Catalogue.h"
#include "practice/HistoryModel.h"
#include "practice/MelodyPicture.h"
#include "practice/PracticeSession.h"
#include "practice/QuestionDraw.h"
#include "practice/ReadAloud.h"
#include "practice/RepeatAfterMe.h"
#include "practice/SessionTiming.h"
#include "speech/Speaker.h"
#include "speech/VoiceChoice.h"
#include "support/ProgramDir.h"
#include "support/ScriptedInteraction.h"
#include "support/SoundCapture.h"
#include "support/SpokenFixture.h"
#include "ui/AppServices.h"
#include "ui/CheckGroup.h"
#include "ui/IntervalTimer.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QLocalServer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QSignalSpy>
#include <QtTest>

class TestSpeech : public QObject {
    Q_OBJECT

private slots:
    void localeForALanguage_data();
    void localeForALanguage();
    void readsAloudInTheLanguagesVoice();
    void stopEndsALongReadingAtOnce();
    void practiceReadsEachQuestionBeforeTheIntervalRuns();
    void readingLongerThanTheIntervalIsHeardToTheEnd();
    void startAtOnceReadsTheFirstQuestion();
    void voicesAreListedDuringAReading();
    void speechServiceThatNeverAnswersHoldsNothingUp();
    void compareReadsTheQuestionThenPlaysTheAnswer();
    void repetitionAfterTheReadingIsScored();
    void longQuestionIsRepeatedInItsFirstHalfMinute();
    void builtInEngineReadsAtOnce();
    void builtInEngineReadsTheFirstQuestionAtOnce();
    void longQuestionsAreReadInTheirFirstPart();
};

void TestSpeech::localeForALanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected"); // empty: no voice
    QTest::newRow("exact") << "de"
                           << "de_DE";
    QTest::newRow("the code's own country first") << "en"
                                                  << "en_US";
    QTest::newRow("same language, other country") << "de_AT"
                                                  << "de_DE";
    QTest::newRow("region given") << "en_GB"
                                  << "en_GB";
    QTest::newRow("no voice installed") << "es"
                                        << "";
    QTest::newRow("not a language") << "xx"
                                    << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSpeech::localeForALanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    const QList<QLocale> installed
        = { QLocale("en_GB"), QLocale("en_US"), QLocale("de_DE"), QLocale("fr_FR"), QLocale("pt_BR") };
    const std::optional<QLocale> found = localeForCode(code, installed);
    QCOMPARE(found ? found->name() : QString(), expected);
}

namespace {

// A speaker with its engine loaded, or a skip saying why there is none.
bool loaded(Speaker& speaker)
{
    QSignalSpy ready(&speaker, &Speaker::ready);
    QSignalSpy unavailable(&speaker, &Speaker::unavailable);
    speaker.load();
    // Making the engine lists every voice: seconds, not minutes.
    if (!QTest::qWaitFor([&] { return ready.size() + unavailable.size() > 0; }, 60000))
        return false;
    if (!unavailable.isEmpty())
        qWarning("speech engine unavailable: %s", qPrintable(unavailable.first().first().toString()));
    return speaker.isReady();
}

// A main window over a temporary program directory that reads each question aloud, with a real
// speaker; the test fills the directory first.
struct SpeakingPractice {
    ProgramDir dir;
    ScriptedInteraction interaction;
    Speaker speaker;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<MainWindow> window;
    QStringList said; // what the session said in its status line

    explicit SpeakingPractice(int interval)
    {
        dir.writeConfig({ { "interval", QString::number(interval) }, { "speak", "1" } });
    }
    void writeGerman(const QStringList& questions)
    {
        dir.writeLanguage(
            "data_de.lgd", { { "name", "Deutsch" }, { "active", "1" }, { "selected", "1" } }, questions);
    }
    bool start()
    {
        services = std::make_unique<AppServices>(dir.path(), interaction, 1);
        window = std::make_unique<MainWindow>(*services, nullptr, &speaker);
        QObject::connect(&window->practice(), &PracticeSession::problem, window.get(),
            [this](const QString& text) { said << text; });
        return window->startUp();
    }
};

} // namespace

void TestSpeech::readsAloudInTheLanguagesVoice()
{
    if (!SoundCapture::serverRunning())
        QSKIP("no private PulseAudio server: run through tests/sound/with-private-pulse.sh");
    Speaker speaker;
    QVERIFY(loaded(speaker));
    QVERIFY(speaker.hasVoiceFor("de"));
    QVERIFY(!speaker.hasVoiceFor("xx"));
    QVERIFY(!speaker.say("Hallo?", "xx"));

    SoundCapture capture("out.monitor");
    QVERIFY(capture.start());
    QSignalSpy finished(&speaker, &Speaker::finished);
    QVERIFY(speaker.say("Guten Tag! Wie geht es dir heute, und was hast du am Wochenende gemacht?", "de"));
    QVERIFY(speaker.isSpeaking());
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 30000);
    QVERIFY(!speaker.isSpeaking());
    const SoundCapture::Measure heard = capture.stop();
    QVERIFY2(heard.seconds > 1.0, qPrintable(QString::number(heard.seconds)));
    QVERIFY2(heard.rms > 0.01, qPrintable(QString::number(heard.rms)));
    // A voice: its zero crossings put it between a low man's voice and a hiss.
    QVERIFY2(heard.crossingHz > 80 && heard.crossingHz < 4000, qPrintable(QString::number(heard.crossingHz)));
}

void TestSpeech::stopEndsALongReadingAtOnce()
{
    if (!SoundCapture::serverRunning())
        QSKIP("no private PulseAudio server: run through tests/sound/with-private-pulse.sh");
    Speaker speaker;
    QVERIFY(loaded(speaker));
    const QString longQuestion
        = QString("Warum ist der Himmel blau und das Gras grün? ").repeated(220); // 10,000
    QSignalSpy finished(&speaker, &Speaker::finished);
    QVERIFY(speaker.say(longQuestion, "de"));
    QTest::qWait(1500);
    speaker.stop();
    QCOMPARE(finished.size(), 1);
    QVERIFY(!speaker.isSpeaking());
    // Silence follows soon after: what plays after the stop is at most a buffer's tail.
    QTest::qWait(500);
    SoundCapture capture("out.monitor");
    QVERIFY(capture.start());
    QTest::qWait(1000);
    const SoundCapture::Measure after = capture.stop();
    QVERIFY2(after.rms < 0.005, qPrintable(QString::number(after.rms)));
    QCOMPARE(finished.size(), 1);
}

void TestSpeech::practiceReadsEachQuestionBeforeTheIntervalRuns()
{
    if (!SoundCapture::serverRunning())
        QSKIP("no private PulseAudio server: run through tests/sound/with-private-pulse.sh");
    SpeakingPractice p(3);
    p.writeGerman({ "Wie heißt du, und woher kommst du eigentlich?" });
    p.dir.writeLanguage(
        "data_xx.lgd", { { "name", "Klingonisch" }, { "active", "1" }, { "selected", "0" } }, { "nuqneH?" });
    QVERIFY(p.start());
    MainWindow& window = *p.window;
    Speaker& speaker = p.speaker;
    const ScriptedInteraction& interaction = p.interaction;
    auto* listen = window.findChild<QPushButton*>("btListen");
    QVERIFY(!listen->isEnabled());
    QVERIFY(loaded(speaker));

    QSignalSpy finished(&speaker, &Speaker::finished);
    SoundCapture capture("out.monitor");
    QVERIFY(capture.start());
    QTest::mouseClick(window.findChild<QPushButton*>("btStart"), Qt::LeftButton);
    QVERIFY(speaker.isSpeaking());
    QVERIFY(listen->isEnabled());
    QCOMPARE(listen->toolTip(), QString("Read the question aloud (L)"));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 30000);
    // The learner gets the whole interval once the reading (two seconds or more) has ended. The
    // margins allow for a busy machine; without the restart less than a second would be left.
    auto* timer = window.findChild<IntervalTimer*>("Timer1");
    QVERIFY2(timer->remainingMs() > 1800, qPrintable(QString::number(timer->remainingMs())));
    QVERIFY2(window.practice().countdown() >= 2, qPrintable(QString::number(window.practice().countdown())));
    QVERIFY(capture.stop().rms > 0.01);
    QTest::mouseClick(window.findChild<QPushButton*>("btPause"), Qt::LeftButton);

    // A language without a voice: Listen is off and says why; nothing is read, and a reading
    // still going (Listen on the German question) ends with the new question.
    QTest::mouseClick(listen, Qt::LeftButton);
    QVERIFY(speaker.isSpeaking());
    window.practice().languageTicked(0);
    auto* group = window.findChild<CheckGroup*>("cgLanguages");
    group->setChecked(0, false);
    group->setChecked(1, true);
    QVERIFY(window.guard().run([&] { window.practice().drawQuestion(); }));
    QVERIFY(!speaker.isSpeaking());
    QVERIFY(!listen->isEnabled());
    QCOMPARE(listen->toolTip(), QString("No voice installed for this language"));
    QCOMPARE(interaction.errors, QStringList());
}

void TestSpeech::readingLongerThanTheIntervalIsHeardToTheEnd()
{
    if (!SoundCapture::serverRunning())
        QSKIP("no private PulseAudio server: run through tests/sound/with-private-pulse.sh");
    SpeakingPractice p(2);
    // Read in about six seconds, three times the interval.
    const QString longQuestion = "Was hast du am letzten Wochenende gemacht, mit wem warst du unterwegs, "
                                 "und was möchtest du nächstes Mal anders machen?";
    p.writeGerman({ longQuestion });
    QVERIFY(p.start());
    MainWindow& window = *p.window;
    Speaker& speaker = p.speaker;
    QVERIFY(loaded(speaker));
    auto* timer = window.findChild<IntervalTimer*>("Timer1");

    QSignalSpy finished(&speaker, &Speaker::finished);
    const int before = window.practice().historyLength();
    QTest::mouseClick(window.findChild<QPushButton*>("btStart"), Qt::LeftButton);
    QElapsedTimer reading;
    reading.start();
    QVERIFY(speaker.isSpeaking());
    QVERIFY(!timer->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 30000);
    // No question came while it was read, however long the reading took.
    QCOMPARE(window.practice().historyLength(), before + 1);
    QVERIFY(timer->isTicking());
    QVERIFY2(timer->remainingMs() > 1500, qPrintable(QString::number(timer->remainingMs())));
    QCOMPARE(window.findChild<QLabel*>("lblTimer")->text(), QString("2 seconds remaining."));
    qInfo("the question was read in %lld ms", reading.elapsed());
    // The whole interval, then the next question.
    QTRY_COMPARE_WITH_TIMEOUT(window.practice().historyLength(), before + 2, 5000);
    QTest::mouseClick(window.findChild<QPushButton*>("btPause"), Qt::LeftButton);
    QVERIFY(!speaker.isSpeaking());
    QCOMPARE(p.interaction.errors, QStringList());
}

void TestSpeech::startAtOnceReadsTheFirstQuestion()
{
    if (!SoundCapture::serverRunning())
        QSKIP("no private PulseAudio server: run through tests/sound/with-private-pulse.sh");
    SpeakingPractice p(30);
    p.writeGerman({ "Guten Morgen, wie geht es dir heute?" });
    QVERIFY(p.start());
    MainWindow& window = *p.window;
    Speaker& speaker = p.speaker;
    window.show();
    SoundCapture capture("out.monitor");
    QVERIFY(capture.start());
    // Start the moment the window is up, while the engine is still being made.
    speaker.load();
    QTest::mouseClick(window.findChild<QPushButton*>("btStart"), Qt::LeftButton);
    QCOMPARE(window.findChild<QLabel*>("lblTimer")->text(), QString("Reading\u2026"));
    QVERIFY(!window.findChild<IntervalTimer*>("Timer1")->isEnabled());
    QSignalSpy finished(&speaker, &Speaker::finished);
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 60000);
    const SoundCapture::Measure heard = capture.stop();
    QVERIFY2(heard.rms > 0.01, qPrintable(QString::number(heard.rms)));
    QVERIFY2(heard.soundingSeconds > 0.8, qPrintable(QString::number(heard.soundingSeconds)));
    QVERIFY(window.findChild<IntervalTimer*>("Timer1")->isTicking());
    QCOMPARE(p.interaction.messages, QStringList());
    QCOMPARE(p.said, QStringList());
}

void TestSpeech::voicesAreListedDuringAReading()
{
    if (!SoundCapture::serverRunning())
        QSKIP("no private PulseAudio server: run through tests/sound/with-private-pulse.sh");
    Speaker speaker;
    QVERIFY(loaded(speaker));
    const QStringList german = speaker.voiceNames("de");
    QVERIFY(!german.isEmpty());
    QVERIFY(speaker.say(QString("Warum ist der Himmel blau? ").repeated(20), "de"));
    QTest::qWait(500);
    QCOMPARE(speaker.voiceNames("de"), german);
    QVERIFY(!speaker.voiceNames("fr").isEmpty());
    QVERIFY(speaker.voiceNames("xx").isEmpty());
    // Listing them did not disturb the reading.
    QVERIFY(speaker.isSpeaking());
    speaker.stop();
}

void TestSpeech::speechServiceThatNeverAnswersHoldsNothingUp()
{
    // A speech service that takes the connection and never answers.
    QTemporaryDir dir;
    QLocalServer silent;
    QVERIFY(silent.listen(dir.filePath("speechd.sock")));
    const QByteArray previous = qgetenv("SPEECHD_ADDRESS");
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(dir.filePath("speechd.sock")));
    {
        auto speaker = std::make_unique<Speaker>();
        speaker->setMakingDeadline(1500);
        QSignalSpy unavailable(speaker.get(), &Speaker::unavailable);
        speaker->load();
        if (!speaker->isLoading())
            QSKIP("no speech engine installed");
        QTRY_VERIFY_WITH_TIMEOUT(unavailable.size() == 1, 10000);
        QVERIFY2(unavailable.first().first().toString().contains("did not answer"),
            qPrintable(unavailable.first().first().toString()));
        QVERIFY(!speaker->isLoading());
        QVERIFY(!speaker->isReady());
        QCOMPARE(Speaker::enginesBeingMade(), 1);
        // The speaker goes (as at Exit) without waiting for the engine.
        QElapsedTimer clock;
        clock.start();
        speaker.reset();
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    }
    qputenv("SPEECHD_ADDRESS", previous);
    if (previous.isEmpty())
        qunsetenv("SPEECHD_ADDRESS");
    // The service goes away: the waiting thread is let go, and the engine it made is dropped.
    silent.close();
    QTRY_COMPARE_WITH_TIMEOUT(Speaker::enginesBeingMade(), 0, 10000);
}

// Compare: the selected history line's question is read aloud, and its recorded answer is
// played once the reading has ended; both are heard on the sink, in that order.
void TestSpeech::compareReadsTheQuestionThenPlaysTheAnswer()
{
    if (!SoundCapture::serverRunning())
        QSKIP("no private PulseAudio server: run through tests/sound/with-private-pulse.sh");
    SpeakingPractice p(60);
    // Answers recorded; questions read only when asked for.
    p.dir.exec("parlavox.sqlite",
        "DELETE FROM config WHERE key = 'speak'; INSERT INTO config VALUES ('record', '1');");
    p.writeGerman({ "Wie heißt du?", "Woher kommst du?", "Was machst du heute?" });
    QVERIFY(p.start());
    MainWindow& window = *p.window;
    QVERIFY(loaded(p.speaker));
    QTemporaryDir sounds;
    const QString tone = sounds.filePath("answer.wav");
    QVERIFY(SpokenFixture::writeWave(SpokenFixture::tone(440, 2.0, 44100, 0.5), tone));

    auto* compare = window.findChild<QPushButton*>("btCompare");
    QTest::mouseClick(window.findChild<QPushButton*>("btStart"), Qt::LeftButton);
    QVERIFY(!compare->isEnabled());
    QTest::qWait(300);
    QVERIFY(SoundCapture::playIntoMicrophone(tone));
    QTest::qWait(300);
    QTest::mouseClick(window.findChild<QPushButton*>("btNext"), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton*>("btPause"), Qt::LeftButton);
    QVERIFY(!window.practice().historyEntry(1).recording.isEmpty());
    auto* history = window.findChild<QListView*>("lstHistory");
    history->setCurrentIndex(history->model()->index(1, 0));
    QVERIFY(compare->isEnabled());

    QSignalSpy finished(&p.speaker, &Speaker::finished);
    SoundCapture reading("out.monitor");
    QVERIFY(reading.start());
    QTest::keyClick(&window, Qt::Key_C);
    QVERIFY(p.speaker.isSpeaking());
    // The line compared is shown again: its question is the one read.
    QCOMPARE(window.lblQuestion()->text(), window.practice().historyEntry(1).text.section(") ", 1));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 30000);
    const SoundCapture::Measure read = reading.stop();
    SoundCapture answer("out.monitor");
    QVERIFY(answer.start());
    QTest::qWait(2500);
    const SoundCapture::Measure played = answer.stop();
    QVERIFY2(read.rms > 0.01, qPrintable(QString::number(read.rms)));
    QVERIFY2(played.rms > 0.05, qPrintable(QString::number(played.rms)));
    QVERIFY2(
        played.crossingHz > 400 && played.crossingHz < 480, qPrintable(QString::number(played.crossingHz)));
    QCOMPARE(p.interaction.errors, QStringList());
}

void TestSpeech::repetitionAfterTheReadingIsScored()
{
    if (!SoundCapture::serverRunning())
        QSKIP("no private PulseAudio server: run through tests/sound/with-private-pulse.sh");
    const QString sentence = QStringLiteral("The children played in the garden all afternoon.");
    QTemporaryDir sounds;
    // The learner: the model itself played back in a room; the same sentence in a voice of
    // another engine, made from recordings of a speaker; half of it; another sentence.
    const auto wave = [&](const char* name, SpokenFixture::Sound sound, SpokenFixture::Room room) {
        const QString path = sounds.filePath(QString::fromUtf8(name) + ".wav");
        SpokenFixture::putInRoom(sound, room);
        return SpokenFixture::writeWave(sound, path) ? path : QString();
    };
    const SpokenFixture::Voice festival { SpokenFixture::Engine::Festival, "kal_diphone" };
    QString why;
    const QString model
        = wave("model", SpokenFixture::sentence("en", sentence, 170), SpokenFixture::Room::PinkNoise20);
    const QString same
        = wave("same", SpokenFixture::sentence(festival, sentence, &why), SpokenFixture::Room::Clean);
    const QString half = wave("half", SpokenFixture::sentence(festival, "The children played in", &why),
        SpokenFixture::Room::Clean);
    const QString other = wave("other",
        SpokenFixture::sentence(festival, "Please send me the letter by Friday morning", &why),
        SpokenFixture::Room::Clean);
    QVERIFY2(!model.isEmpty() && !same.isEmpty() && !half.isEmpty() && !other.isEmpty(), qPrintable(why));

    // Repeat after me on, every question read because of it alone; nothing else recorded.
    SpeakingPractice p(60);
    p.dir.exec("parlavox.sqlite",
        "DELETE FROM config WHERE key = 'speak'; INSERT INTO config VALUES ('shadow', '1');");
    p.dir.writeLanguage(
        "data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } }, { sentence });
    QVERIFY(p.start());
    MainWindow& window = *p.window;
    QVERIFY(window.findChild<QCheckBox*>("cbShadow")->isChecked());
    QVERIFY(loaded(p.speaker));
    PracticeSession& session = window.practice();
    QSignalSpy started(&session, &PracticeSession::answerStarted);
    QSignalSpy ended(&session, &PracticeSession::answerEnded);
    QSignalSpy reading(&p.speaker, &Speaker::finished);
    auto* timer = window.findChild<IntervalTimer*>("Timer1");
    auto* score = window.findChild<QLabel*>("lbScore");
    auto* parts = window.findChild<QLabel*>("lbScoreParts");
    auto* picture = window.findChild<MelodyPicture*>("wdCompare");
    QVERIFY(parts && picture);
    // For the record (speed is judged in the benchmark): from the answer's end to its score.
    QElapsedTimer sinceEnd;
    qint64 scoredAfterMs = -1;
    QObject::connect(&session, &PracticeSession::answerEnded, [&] { sinceEnd.start(); });
    QObject::connect(
        &session, &PracticeSession::repetitionScored, [&] { scoredAfterMs = sinceEnd.elapsed(); });

    // Each repetition is recorded once the question has been read, and ends 1.5 s after the
    // learner stops speaking, long before the minute's interval; the next question follows.
    // Its score is what the log keeps, and what the window shows.
    const auto repeat = [&](const QString& wave, const char* what) {
        const qsizetype before = ended.size();
        if (!QTest::qWaitFor([&] { return started.size() == before + 1; }, 30000))
            return -1;
        if (reading.isEmpty() || !SoundCapture::playIntoMicrophone(wave))
            return -1;
        QElapsedTimer quiet;
        quiet.start();
        if (!QTest::qWaitFor([&] { return ended.size() == before + 1; }, 6000) || quiet.elapsed() < 1000
            || timer->remainingMs() > PracticeSession::kAfterRepetitionMs || !session.waitForResults(10000))
            return -1;
        const QStringList logged
            = p.dir.select("practice.sqlite", "SELECT similarity FROM answers ORDER BY id;");
        qInfo("%s through the microphone: %s (%s; %s), shown %lld ms after the answer's end", what,
            qPrintable(logged.last()), qPrintable(parts->text()), qPrintable(picture->hint()), scoredAfterMs);
        if (logged.size() != before + 1 || logged.last() == "NULL"
            || score->text() != QStringLiteral("Match: %1").arg(logged.last()))
            return -1;
        return logged.last().toInt();
    };
    QTest::mouseClick(window.findChild<QPushButton*>("btStart"), Qt::LeftButton);
    const int itself = repeat(model, "the model played back in room noise");
    QVERIFY2(itself >= 90, qPrintable(QString::number(itself)));
    QVERIFY(!picture->isHidden());
    const int sameScore = repeat(same, "the same sentence in Festival's voice");
    QVERIFY2(sameScore >= 70, qPrintable(QString::number(sameScore)));
    // The parts in words under the score.
    QVERIFY(!parts->isHidden());
    QVERIFY2(QRegularExpression("^Complete \\d+ · Rhythm \\d+ · Melody \\d+ · Sounds \\d+$")
                 .match(parts->text())
                 .hasMatch(),
        qPrintable(parts->text()));
    const int halfScore = repeat(half, "half of it");
    QVERIFY2(halfScore >= 0 && halfScore <= sameScore - 15, qPrintable(QString::number(halfScore)));
    // What was left out is shaded, and said.
    QCOMPARE(picture->melodies().weakness, Repetition::Weakness::Missing);
    QVERIFY(picture->melodies().weakTo > picture->melodies().weakFrom);
    QCOMPARE(picture->hint(), QStringLiteral("A part of the sentence was missing"));
    QVERIFY(picture->accessibleDescription().contains(picture->hint()));
    const int otherScore = repeat(other, "another sentence");
    QVERIFY2(otherScore >= 0 && otherScore <= 35, qPrintable(QString::number(otherScore)));
    QCOMPARE(picture->hint(), QStringLiteral("These were not the model's words"));

    // Silence: the answer runs on until Next; nothing is scored, the log keeps NULL.
    QTRY_VERIFY_WITH_TIMEOUT(started.size() == 5, 30000);
    QTest::qWait(2000);
    QCOMPARE(ended.size(), 4);
    QTest::mouseClick(window.findChild<QPushButton*>("btPause"), Qt::LeftButton);
    QVERIFY(session.waitForResults(10000));
    QCOMPARE(p.dir.select("practice.sqlite", "SELECT similarity FROM answers ORDER BY id;").last(),
        QStringLiteral("NULL"));
    QCOMPARE(score->text(), QStringLiteral("No answer heard"));
    QVERIFY(parts->isHidden());
    QVERIFY(picture->isHidden());
    QCOMPARE(p.interaction.errors, QStringList());
    QCOMPARE(p.interaction.messages, QStringList());
    QCOMPARE(p.said, QStringList());
}

void TestSpeech::longQuestionIsRepeatedInItsFirstHalfMinute()
{
    if (!SoundCapture::serverRunning())
        QSKIP("no private PulseAudio server: run through tests/sound/with-private-pulse.sh");
    // About a minute and a half to read at the normal pace.
    QStringList words;
    for (int i = 0; i < 25; ++i)
        words << "Heute fahren wir mit dem Zug nach Berlin, und morgen kommen wir zurück.";
    SpeakingPractice p(60);
    p.dir.exec("parlavox.sqlite",
        "DELETE FROM config WHERE key = 'speak'; INSERT INTO config VALUES ('shadow', '1');");
    p.writeGerman({ words.join(' ') });
    QVERIFY(p.start());
    QVERIFY(loaded(p.speaker));
    PracticeSession& session = p.window->practice();
    QSignalSpy started(&session, &PracticeSession::answerStarted);
    QElapsedTimer reading;
    reading.start();
    QTest::mouseClick(p.window->findChild<QPushButton*>("btStart"), Qt::LeftButton);
    QVERIFY(p.speaker.isSpeaking());
    // The reading stops at half a minute and the repetition begins.
    QTRY_VERIFY_WITH_TIMEOUT(started.size() == 1, 45000);
    qInfo("the repetition began %lld ms after Start", reading.elapsed());
    QVERIFY2(reading.elapsed() >= ReadAloud::kLongestRepeatedMs - 500,
        qPrintable(QString::number(reading.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(!p.speaker.isSpeaking(), 3000);
    QTest::mouseClick(p.window->findChild<QPushButton*>("btPause"), Qt::LeftButton);
    QCOMPARE(p.interaction.errors, QStringList());
}

void TestSpeech::builtInEngineReadsAtOnce()
{
    if (!SoundCapture::serverRunning())
        QSKIP("no private PulseAudio server: run through tests/sound/with-private-pulse.sh");
    BuiltInSpeaker speaker;
    QElapsedTimer making;
    making.start();
    QVERIFY(loaded(speaker));
    qInfo("the built-in engine was ready %lld ms after it was asked for", making.elapsed());
    QVERIFY(speaker.hasVoiceFor("de"));
    QVERIFY(speaker.hasVoiceFor("pt_BR"));
    QVERIFY(!speaker.hasVoiceFor("xx"));
    QVERIFY(!speaker.voiceNames("de").isEmpty());
    QSignalSpy problems(&speaker, &Speaker::problem);
    QSignalSpy finished(&speaker, &Speaker::finished);

    SoundCapture capture("out.monitor");
    QVERIFY(capture.start());
    // The capture takes a moment to run (its first second may be lost); only then is anything said.
    QTest::qWait(2000);
    const qint64 saidAt = capture.elapsedMs();
    // A voice stored for the language that this engine does not have: the language's own reads.
    QVERIFY(speaker.say("Guten Morgen, wie geht es dir heute?", "de", "no-such-voice"));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 15000);
    const SoundCapture::Measure heard = capture.stop();
    QVERIFY2(heard.rms > 0.01, qPrintable(QString::number(heard.rms)));
    QVERIFY2(heard.soundingSeconds > 0.8, qPrintable(QString::number(heard.soundingSeconds)));
    const qint64 startedAfterMs = heard.firstSoundAtMs - saidAt;
    qInfo("the sound began %lld ms after say()", startedAfterMs);
    QVERIFY2(heard.firstSoundAtMs >= 0 && startedAfterMs < 500, qPrintable(QString::number(startedAfterMs)));
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems.first().first().toString().contains("no-such-voice"));
    QVERIFY(!speaker.isSpeaking());

    // Stopped, it is silent at once and says it ended; a language without a voice is not read.
    QVERIFY(speaker.say(QString("Eins, zwei, drei, vier, f\u00fcnf. ").repeated(20), "de"));
    QTest::qWait(800);
    speaker.stop();
    QCOMPARE(finished.size(), 2);
    QVERIFY(!speaker.say("nuqneH?", "xx"));
    QCOMPARE(problems.size(), 1); // the missing voice was said once
}

void TestSpeech::builtInEngineReadsTheFirstQuestionAtOnce()
{
    if (!SoundCapture::serverRunning())
        QSKIP("no private PulseAudio server: run through tests/sound/with-private-pulse.sh");
    ProgramDir dir;
    dir.writeConfig({ { "interval", "30" }, { "speak", "1" } });
    dir.writeLanguage("data_de.lgd", { { "name", "Deutsch" }, { "active", "1" }, { "selected", "1" } },
        { "Wie hei\u00dft du, und woher kommst du?" });
    ScriptedInteraction interaction;
    BuiltInSpeaker speaker;
    AppServices services(dir.path(), interaction, 1);
    MainWindow window(services, nullptr, &speaker);
    QVERIFY(window.startUp());
    window.show();
    // The engine is made once the window is on the screen, as the program does.
    QTRY_VERIFY_WITH_TIMEOUT(speaker.isReady(), 5000);

    SoundCapture capture("out.monitor");
    QVERIFY(capture.start());
    QTest::qWait(2000); // the capture is running before Start
    QSignalSpy finished(&speaker, &Speaker::finished);
    const qint64 startAt = capture.elapsedMs();
    QTest::mouseClick(window.findChild<QPushButton*>("btStart"), Qt::LeftButton);
    QCOMPARE(window.findChild<QLabel*>("lblTimer")->text(), QString("Reading\u2026"));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 15000);
    const SoundCapture::Measure heard = capture.stop();
    const qint64 soundAfterMs = heard.firstSoundAtMs - startAt;
    qInfo("the first question sounded %lld ms after Start", soundAfterMs);
    QVERIFY2(heard.firstSoundAtMs >= 0 && soundAfterMs < 500, qPrintable(QString::number(soundAfterMs)));
    QVERIFY2(heard.soundingSeconds > 0.8, qPrintable(QString::number(heard.soundingSeconds)));
    // Then the interval runs, whole.
    QVERIFY(window.findChild<IntervalTimer*>("Timer1")->isTicking());
    QCOMPARE(interaction.errors, QStringList());
    QCOMPARE(interaction.messages, QStringList());
}

void TestSpeech::longQuestionsAreReadInTheirFirstPart()
{
    const QString words = QString("Wort ").repeated(1000); // 5000 characters
    const QString part = Speaker::readPart(words);
    QVERIFY(part.size() <= Speaker::kLongestReadCharacters);
    QVERIFY(part.size() > Speaker::kLongestReadCharacters - 10);
    QVERIFY(words.startsWith(part) && part.endsWith("Wort"));
    // Without a space to cut at, it is cut at the bound; a short question is read whole.
    QCOMPARE(Speaker::readPart(QString(3000, 'a')).size(), Speaker::kLongestReadCharacters);
    QCOMPARE(Speaker::readPart("Wie geht's?"), QString("Wie geht's?"));
}

QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
