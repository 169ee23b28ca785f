// The practice session: Start, Pause and Next, the two timers, the countdown and the interval.
#include "practice/PracticeSession.h"
#include "practice/SessionTiming.h"
#include "support/PracticeFixture.h"
#include "ui/IntervalTimer.h"

#include <QTest>

namespace {

// One row of the state table: which of the three buttons can be pressed and which of the two
// timers are switched on. The defaulted comparison covers all five flags, so a single QCOMPARE
// checks the whole row.
struct SessionState {
    bool start, pause, next, timer1, timer2;
    bool operator==(const SessionState&) const = default;
};

// QCOMPARE finds this function through the type of its argument and prints the result when two
// states differ. Qt Test frees the text with delete[], so it has to be a copy made by qstrdup.
char* toString(const SessionState& s)
{
    return qstrdup(qPrintable(QString("start=%1 pause=%2 next=%3 timer1=%4 timer2=%5")
                                  .arg(s.start)
                                  .arg(s.pause)
                                  .arg(s.next)
                                  .arg(s.timer1)
                                  .arg(s.timer2)));
}

constexpr SessionState kIdleWithStart { true, false, false, false, false };
constexpr SessionState kRunning { false, true, true, true, true };
// Next stays available while paused, and both timers are off. That one button is the difference
// from the idle state.
constexpr SessionState kPaused { true, false, true, false, false };

} // namespace

class TestTiming : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startPauseNextFollowTheStateTable();
    void countdownNeverShowsANegativeNumber();
    void intervalTickDrawsAndTakesTheNewInterval();
    void intervalZeroNeverDrawsByItself();
    void everyIntervalChangeIsStored();
    void startWithNoTickedLanguageRunsBlank();
    void failedDrawLeavesTheSessionAsItWas();
    void timerDrawsOnItsOwn();
    void timerRules();

private:
    SessionState state() const;
    QString countdownText() const { return f->view.countdown; }
    PracticeSession& practice() const { return *f->session; }
    int historyRows() const { return f->session->historyLength(); }
    // What the window's buttons send: nothing while the button is disabled. An error goes to
    // the error report, as from the window.
    void click(PracticeEvent event)
    {
        const bool enabled = event == PracticeEvent::Start ? f->view.start
            : event == PracticeEvent::Pause                ? f->view.pause
                                                           : f->view.next;
        if (enabled)
            f->run([&] { practice().handle(event); });
    }
    // What the interval's box sends when it changes.
    void setInterval(int seconds)
    {
        f->view.interval = seconds;
        QVERIFY(f->run([&] { practice().intervalChanged(); }));
    }

    std::unique_ptr<Practice> f;
};

void TestTiming::init()
{
    f = std::make_unique<Practice>();
    f->dir.writeLanguage("data_en.lgd", Practice::language("English"), { "One?", "Two?", "Three?", "Four?" });
}

void TestTiming::cleanup()
{
    f.reset();
}

SessionState TestTiming::state() const
{
    return { f->view.start, f->view.pause, f->view.next, f->timer1.isEnabled(), f->timer2.isEnabled() };
}

void TestTiming::startPauseNextFollowTheStateTable()
{
    QVERIFY(f->start());
    QCOMPARE(state(), kIdleWithStart);

    click(PracticeEvent::Start);
    QCOMPARE(state(), kRunning);
    QCOMPARE(historyRows(), 1);
    QCOMPARE(f->timer1.interval(), 10000);
    QVERIFY(f->timer1.isTicking());
    QCOMPARE(practice().countdown(), 10);

    click(PracticeEvent::Next);
    QCOMPARE(state(), kRunning);
    QCOMPARE(historyRows(), 2);

    practice().handle(PracticeEvent::CountdownTick);
    QCOMPARE(countdownText(), QString("9 seconds remaining."));
    click(PracticeEvent::Pause);
    QCOMPARE(state(), kPaused);
    QCOMPARE(countdownText(), QString());
    QVERIFY(!f->timer1.isTicking());
    QVERIFY(!f->view.questionCaptionText.isEmpty());

    // Next still draws while paused; the new countdown is not shown.
    click(PracticeEvent::Next);
    QCOMPARE(state(), kPaused);
    QCOMPARE(historyRows(), 3);
    QCOMPARE(practice().countdown(), 10);
    QCOMPARE(countdownText(), QString());

    click(PracticeEvent::Start);
    QCOMPARE(state(), kRunning);
    QCOMPARE(historyRows(), 4);

    // Help pauses a running session.
    QVERIFY(f->run([&] { practice().lookUp(); }));
    QCOMPARE(state(), kPaused);
    QCOMPARE(f->interaction.errors, QStringList());
}

void TestTiming::countdownNeverShowsANegativeNumber()
{
    f->dir.writeConfig({ { "interval", "3" } });
    QVERIFY(f->start());
    click(PracticeEvent::Start);
    QStringList texts;
    for (int i = 0; i < 5; ++i) {
        practice().handle(PracticeEvent::CountdownTick);
        texts << countdownText();
    }
    // A tick that comes before the next question (the two timers are not in step) shows 0.
    QCOMPARE(texts,
        QStringList({ "2 seconds remaining.", "1 seconds remaining.", "0 seconds remaining.",
            "0 seconds remaining.", "0 seconds remaining." }));
    QCOMPARE(practice().countdown(), 0);

    // The interval shortened while the session runs: the question drawn on the old schedule
    // counts down from the new value, never below 0.
    setInterval(6);
    practice().handle(PracticeEvent::NextQuestionTimer);
    setInterval(3);
    texts.clear();
    for (int i = 0; i < 8; ++i) {
        practice().handle(PracticeEvent::CountdownTick);
        texts << countdownText();
    }
    for (const QString& text : texts)
        QVERIFY2(!text.startsWith('-'), qPrintable(text));
}

void TestTiming::intervalTickDrawsAndTakesTheNewInterval()
{
    QVERIFY(f->start());
    click(PracticeEvent::Start);
    setInterval(20);
    // The change reaches the timer at its next tick, not before.
    QCOMPARE(f->timer1.interval(), 10000);
    practice().handle(PracticeEvent::CountdownTick);
    practice().handle(PracticeEvent::NextQuestionTimer);
    QCOMPARE(f->timer1.interval(), 20000);
    QCOMPARE(practice().countdown(), 20);
    QCOMPARE(historyRows(), 2);
    QCOMPARE(state(), kRunning);
}

void TestTiming::intervalZeroNeverDrawsByItself()
{
    f->dir.writeConfig({ { "interval", "0" } });
    QVERIFY(f->start());
    click(PracticeEvent::Start);
    QCOMPARE(state(), kRunning);
    QVERIFY(!f->timer1.isTicking());
    QVERIFY(f->timer2.isTicking());
    practice().handle(PracticeEvent::CountdownTick);
    QCOMPARE(countdownText(), QString("-1 seconds remaining."));
    click(PracticeEvent::Next);
    QCOMPARE(historyRows(), 2);
    QVERIFY(!f->timer1.isTicking());
}

void TestTiming::everyIntervalChangeIsStored()
{
    f->dir.writeConfig({ { "interval", "10" }, { "helpurl", "x" } });
    QVERIFY(f->start());
    setInterval(11);
    QCOMPARE(f->dir.values("parlavox.sqlite", "config", "interval"), QStringList({ "11" }));
    click(PracticeEvent::Start);
    setInterval(0);
    QCOMPARE(f->dir.values("parlavox.sqlite", "config", "interval"), QStringList({ "0" }));
    QCOMPARE(state(), kRunning);
}

void TestTiming::startWithNoTickedLanguageRunsBlank()
{
    QVERIFY(f->start());
    // With no language ticked, Start cannot be pressed while idle.
    f->tick(0);
    QCOMPARE(state(), (SessionState { false, false, false, false, false }));
    click(PracticeEvent::Start);
    QCOMPARE(historyRows(), 0);
    f->tick(0);
    QCOMPARE(state(), kIdleWithStart);

    // Unticked during a session, it runs on blank; paused, Start stays as it is.
    click(PracticeEvent::Start);
    f->tick(0);
    QCOMPARE(state(), kRunning);
    QCOMPARE(historyRows(), 1);
    click(PracticeEvent::Pause);
    f->tick(0);
    f->tick(0);
    QCOMPARE(state(), kPaused);
    click(PracticeEvent::Start);
    practice().handle(PracticeEvent::NextQuestionTimer);
    QCOMPARE(f->view.questionCaptionText, QString());
    practice().handle(PracticeEvent::CountdownTick);
    QCOMPARE(countdownText(), QString("9 seconds remaining."));
}

void TestTiming::failedDrawLeavesTheSessionAsItWas()
{
    QVERIFY(f->start());
    f->database().close();
    QVERIFY(QFile::remove(f->dir.file("data_en.lgd")));
    click(PracticeEvent::Start);
    QCOMPARE(f->interaction.errors.size(), 1);
    QCOMPARE(state(), kIdleWithStart);
}

void TestTiming::timerDrawsOnItsOwn()
{
    QVERIFY(f->start());
    click(PracticeEvent::Start);
    // The timers' ticks reach their handlers: a tick of each, as the event loop would send it.
    emit f->timer1.timeout();
    QCOMPARE(historyRows(), 2);
    emit f->timer2.timeout();
    QCOMPARE(countdownText(), QString("9 seconds remaining."));
    QCOMPARE(f->interaction.errors, QStringList());
}

void TestTiming::timerRules()
{
    IntervalTimer t(1000);
    QVERIFY(!t.isEnabled() && !t.isTicking());
    t.setEnabled(true);
    QVERIFY(t.isTicking());
    // An interval of 0 stops the ticking but leaves the timer enabled, so a positive interval sets
    // it going again without another setEnabled.
    t.setInterval(0);
    QVERIFY(t.isEnabled() && !t.isTicking());
    t.setInterval(500);
    QVERIFY(t.isTicking());
    t.setEnabled(false);
    QVERIFY(!t.isTicking());
    // On a disabled timer the new interval is stored and nothing starts.
    t.setInterval(800);
    QVERIFY(!t.isTicking());
    QCOMPARE(t.interval(), 800);

    // Setting what the timer already has keeps its running period.
    t.setInterval(2000);
    t.setEnabled(true);
    QTest::qWait(300);
    t.setEnabled(true);
    t.setInterval(2000);
    // After 300 of 2000 milliseconds about 1700 are left, and the limit of 1800 allows for some
    // inaccuracy. A restarted period would show nearly 2000 and fail.
    QVERIFY2(t.remainingMs() <= 1800, qPrintable(QString::number(t.remainingMs())));
    t.setInterval(3000);
    // A different interval does begin a new period: nearly 3000 are left, clearly more than the
    // old period could have had.
    QVERIFY2(t.remainingMs() > 2000, qPrintable(QString::number(t.remainingMs())));
}

// The window needs a full application with widgets, unlike the storage tests.
QTEST_MAIN(TestTiming)
#include "test_timing.moc"
