// Questions read aloud before their answers: while a question is read no timer runs, and its
// answer gets the whole interval from the reading's end. The session on its own, with a
// scripted speaker; the timers' ticks are the session's events, fired by the test.
#include "practice/HistoryModel.h"
#include "practice/PracticeSession.h"
#include "practice/SessionTiming.h"
#include "support/PracticeFixture.h"
#include "support/ScriptedSpeaker.h"

#include <QtTest>

class TestReadingPhases : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readingLongerThanTheIntervalIsNeverCutOff();
    void nextAndPauseEndTheReadingPhase();
    void firstQuestionWaitsForTheEngine();
    void engineThatNeverComesIsSaidOnceAndPracticeGoesOn();
    void withoutReadingAloudTheIntervalRunsAtOnce();
    void engineIsMadeOnlyOnceOnTheScreenAndWanted();
    void firstListenMakesTheEngineAndReadsWhenReady();

private:
    // The session with reading aloud on ("1") or off, an interval of 1 s, and its window on
    // the screen (`shown`).
    void startSession(const QString& speak = "1", bool shown = true);
    bool timersRun() const { return p->timer1.isEnabled() || p->timer2.isEnabled(); }
    QString countdownText() const { return p->view.countdown; }
    int shown() const { return p->session->historyLength(); }
    void handle(PracticeEvent event) { p->session->handle(event); }

    std::unique_ptr<ScriptedSpeaker> speaker;
    std::unique_ptr<Practice> p;
};

void TestReadingPhases::init()
{
    speaker = std::make_unique<ScriptedSpeaker>();
    p = std::make_unique<Practice>();
    p->dir.writeLanguage("data_de.lgd", { { "name", "Deutsch" }, { "active", "1" }, { "selected", "1" } },
        { "Eins?", "Zwei?", "Drei?", "Vier?", "Fünf?", "Sechs?" });
}

void TestReadingPhases::cleanup()
{
    p.reset();
    speaker.reset();
}

void TestReadingPhases::startSession(const QString& speak, bool shown)
{
    QVERIFY(p->start({ { "interval", "1" }, { "speak", speak } }, speaker.get()));
    if (shown)
        p->session->windowShown();
}

void TestReadingPhases::readingLongerThanTheIntervalIsNeverCutOff()
{
    startSession();
    handle(PracticeEvent::Start);
    QCOMPARE(speaker->said.size(), 1);
    QCOMPARE(shown(), 1);
    QVERIFY(!timersRun());
    QCOMPARE(countdownText(), QString("Reading\u2026"));
    QVERIFY(p->view.pause);

    // The reading outlasts the one-second interval: no question comes meanwhile, even from a
    // tick that was already on its way.
    handle(PracticeEvent::NextQuestionTimer);
    handle(PracticeEvent::CountdownTick);
    QCOMPARE(shown(), 1);
    QCOMPARE(countdownText(), QString("Reading\u2026"));

    speaker->finishReading();
    QVERIFY((&p->timer1)->isTicking());
    QVERIFY((&p->timer2)->isEnabled());
    QCOMPARE((&p->timer1)->interval(), 1000);
    QCOMPARE(p->session->countdown(), 1);
    QCOMPARE(countdownText(), QString("1 seconds remaining."));

    // The whole interval later the next question comes, and is read before its interval.
    handle(PracticeEvent::NextQuestionTimer);
    QCOMPARE(shown(), 2);
    QCOMPARE(speaker->said.size(), 2);
    QVERIFY(!timersRun());
    QCOMPARE(countdownText(), QString("Reading\u2026"));
    QCOMPARE(p->interaction.errors, QStringList());
}

void TestReadingPhases::nextAndPauseEndTheReadingPhase()
{
    startSession();
    handle(PracticeEvent::Start);
    const int stopsBefore = speaker->stops;
    handle(PracticeEvent::Next);
    QVERIFY(speaker->stops > stopsBefore); // the first reading ended at once
    QCOMPARE(speaker->said.size(), 2);
    QCOMPARE(shown(), 2);
    QVERIFY(!timersRun());

    handle(PracticeEvent::Pause);
    QVERIFY(!speaker->isSpeaking());
    QVERIFY(!timersRun());
    QCOMPARE(countdownText(), QString());
    handle(PracticeEvent::NextQuestionTimer);
    QCOMPARE(shown(), 2);
    // The reading stopped by Pause does not start an interval of its own afterwards.
    speaker->finishReading();
    QVERIFY(!timersRun());

    handle(PracticeEvent::Start);
    QCOMPARE(speaker->said.size(), 3);
    QVERIFY(!timersRun());
    speaker->finishReading();
    QVERIFY((&p->timer1)->isTicking());
}

void TestReadingPhases::engineIsMadeOnlyOnceOnTheScreenAndWanted()
{
    // Reading aloud off: the window comes up and nothing starts the speech service.
    speaker->engineReady = false;
    startSession("0");
    QCOMPARE(speaker->loads, 0);
    // Pointing at Listen makes it, so that it is ready by the click.
    p->session->listenApproached();
    QCOMPARE(speaker->loads, 1);
    p->session->listenApproached();
    QCOMPARE(speaker->loads, 1);

    // Reading aloud on: made once the window is on the screen, not while it is built.
    cleanup();
    init();
    speaker->engineReady = false;
    startSession("1", false);
    QCOMPARE(speaker->loads, 0);
    p->session->windowShown();
    QCOMPARE(speaker->loads, 1);
}

void TestReadingPhases::firstListenMakesTheEngineAndReadsWhenReady()
{
    speaker->engineReady = false;
    startSession("0");
    handle(PracticeEvent::Start);
    // Not made yet, Listen is there to be pressed; pressing it makes the engine.
    QVERIFY(p->view.listenEnabled);
    p->session->listen();
    QCOMPARE(speaker->loads, 1);
    QVERIFY(!p->view.listenEnabled);
    QCOMPARE(p->view.listenHint, QString("Reading aloud is getting ready"));
    speaker->becomeReady();
    QCOMPARE(speaker->said, QStringList({ p->view.questionCaptionText }));
    QVERIFY(p->view.listenEnabled);
}

void TestReadingPhases::firstQuestionWaitsForTheEngine()
{
    speaker->engineReady = false;
    speaker->engineLoading = true;
    startSession();
    handle(PracticeEvent::Start);
    QCOMPARE(speaker->said, QStringList());
    QCOMPARE(countdownText(), QString("Reading\u2026"));
    QVERIFY(!timersRun());
    handle(PracticeEvent::NextQuestionTimer);
    QCOMPARE(shown(), 1);

    speaker->becomeReady();
    QCOMPARE(speaker->said.size(), 1);
    QCOMPARE(speaker->said.first(), p->view.questionCaptionText);
    QVERIFY(!timersRun());
    speaker->finishReading();
    QVERIFY((&p->timer1)->isTicking());
    QCOMPARE(p->said, QStringList());
}

void TestReadingPhases::engineThatNeverComesIsSaidOnceAndPracticeGoesOn()
{
    speaker->engineReady = false;
    speaker->engineLoading = true;
    startSession();
    handle(PracticeEvent::Start);
    QVERIFY(!timersRun());
    const QString why
        = "The speech service did not answer within 20 seconds, so reading aloud is not available.";
    speaker->neverComes(why);
    QVERIFY((&p->timer1)->isTicking());
    QCOMPARE(countdownText(), QString("1 seconds remaining."));
    QCOMPARE(p->said, QStringList({ why }));
    QCOMPARE(p->view.listenHint, why);
    // The next questions go on unread, without saying it again.
    handle(PracticeEvent::NextQuestionTimer);
    handle(PracticeEvent::NextQuestionTimer);
    QCOMPARE(shown(), 3);
    QVERIFY((&p->timer1)->isEnabled());
    QCOMPARE(p->said.size(), 1);
    QCOMPARE(speaker->said, QStringList());
}

void TestReadingPhases::withoutReadingAloudTheIntervalRunsAtOnce()
{
    startSession("0");
    handle(PracticeEvent::Start);
    QCOMPARE(speaker->said, QStringList());
    QVERIFY((&p->timer1)->isTicking());
    QVERIFY((&p->timer2)->isEnabled());
    QCOMPARE(p->session->countdown(), 1);
}

QTEST_MAIN(TestReadingPhases)
#include "test_reading_phases.moc"
