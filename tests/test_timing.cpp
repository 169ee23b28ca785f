// The practice session: Start, Pause and Next, the two timers, the countdown and the interval.
#include "practice/PracticeSession.h"
#include "practice/SessionTiming.h"
#include "support/MainWindowFixture.h"
#include "ui/IntervalTimer.h"

#include <QLabel>
#include <QSpinBox>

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

// Most steps send events straight to the session instead of waiting for real ticks, so the tests
// are quick and their counts exact.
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
    // Reads the buttons and timers themselves, so the tests check what the learner can press and
    // not what the session believes.
    SessionState state() const;
    IntervalTimer* timer(const char* name) const { return f->find<IntervalTimer>(name); }
    QString countdownText() const { return f->find<QLabel>("lblTimer")->text(); }
    SessionTiming& timing() const { return f->window->practice().timing(); }
    PracticeSession& practice() const { return f->window->practice(); }

    // Held by pointer so that init can build a new window for each test and cleanup can destroy it
    // at a fixed time.
    std::unique_ptr<MainWindowFixture> f;
};

// Runs before each test. It writes the language file but does not start the program, so a test can
// still write its own configuration before it calls start.
void TestTiming::init()
{
    f = std::make_unique<MainWindowFixture>();
    f->dir.writeLanguage("data_en.lgd", f->language("English"), { "One?", "Two?", "Three?", "Four?" });
}

void TestTiming::cleanup()
{
    f.reset();
}

SessionState TestTiming::state() const
{
    return { f->button("btStart")->isEnabled(), f->button("btPause")->isEnabled(),
        f->button("btNext")->isEnabled(), timer("Timer1")->isEnabled(), timer("Timer2")->isEnabled() };
}

void TestTiming::startPauseNextFollowTheStateTable()
{
    QVERIFY(f->start());
    QCOMPARE(state(), kIdleWithStart);

    f->click("btStart");
    QCOMPARE(state(), kRunning);
    // Start draws the first question at once and does not wait for the first tick.
    QCOMPARE(f->window->practice().history().rowCount(), 1);
    // The timer counts in milliseconds and the setting in seconds: 10 * 1000 = 10000.
    QCOMPARE(timer("Timer1")->interval(), 10000);
    QVERIFY(timer("Timer1")->isTicking());
    QCOMPARE(timing().countdown(), 10);

    f->click("btNext");
    QCOMPARE(state(), kRunning);
    QCOMPARE(f->window->practice().history().rowCount(), 2);

    practice().handle(PracticeEvent::CountdownTick);
    QCOMPARE(countdownText(), QString("9 seconds remaining."));
    f->click("btPause");
    QCOMPARE(state(), kPaused);
    // Pausing clears the countdown text but leaves the question on screen, so the learner can go
    // on thinking about it.
    QCOMPARE(countdownText(), QString());
    QVERIFY(!timer("Timer1")->isTicking());
    QCOMPARE(f->find<QLabel>("lblQuestion")->text().isEmpty(), false);

    // Next still draws while paused; the new countdown is not shown.
    f->click("btNext");
    QCOMPARE(state(), kPaused);
    QCOMPARE(f->window->practice().history().rowCount(), 3);
    // The countdown stood at 9 before the pause. Drawing sets it back to the full interval even
    // though the label stays empty.
    QCOMPARE(timing().countdown(), 10);
    QCOMPARE(countdownText(), QString());

    f->click("btStart");
    QCOMPARE(state(), kRunning);
    // Start after a pause draws a new question, the fourth, and does not resume the old one.
    QCOMPARE(f->window->practice().history().rowCount(), 4);

    // Help pauses a running session.
    f->click("btHelp");
    QCOMPARE(state(), kPaused);
    QCOMPARE(f->interaction.errors, QStringList());
}

void TestTiming::countdownNeverShowsANegativeNumber()
{
    // The configuration has to be written before the start, which is when it is read.
    f->dir.writeConfig({ { "interval", "3" } });
    QVERIFY(f->start());
    f->click("btStart");
    QStringList texts;
    // Five ticks on an interval of 3 go two past the end: 2, 1, 0, and then 0 twice more.
    for (int i = 0; i < 5; ++i) {
        practice().handle(PracticeEvent::CountdownTick);
        texts << countdownText();
    }
    // A tick that comes before the next question (the two timers are not in step) shows 0.
    QCOMPARE(texts,
        QStringList({ "2 seconds remaining.", "1 seconds remaining.", "0 seconds remaining.",
            "0 seconds remaining.", "0 seconds remaining." }));
    QCOMPARE(timing().countdown(), 0);

    // The interval shortened while the session runs: the question drawn on the old schedule
    // counts down from the new value, never below 0.
    f->find<QSpinBox>("seTime")->setValue(6);
    practice().handle(PracticeEvent::NextQuestionTimer);
    f->find<QSpinBox>("seTime")->setValue(3);
    texts.clear();
    // Eight ticks are more than either interval, 6 or 3, so the countdown passes its end whichever
    // one it began from.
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
    f->click("btStart");
    f->find<QSpinBox>("seTime")->setValue(20);
    // The change reaches the timer at its next tick, not before.
    QCOMPARE(timer("Timer1")->interval(), 10000);
    practice().handle(PracticeEvent::CountdownTick);
    // The timer's own tick draws the second question and takes over the new interval: 20 * 1000 =
    // 20000. The countdown starts again from 20, whatever the tick before it had left.
    practice().handle(PracticeEvent::NextQuestionTimer);
    QCOMPARE(timer("Timer1")->interval(), 20000);
    QCOMPARE(timing().countdown(), 20);
    QCOMPARE(f->window->practice().history().rowCount(), 2);
    QCOMPARE(state(), kRunning);
}

void TestTiming::intervalZeroNeverDrawsByItself()
{
    f->dir.writeConfig({ { "interval", "0" } });
    QVERIFY(f->start());
    f->click("btStart");
    // Timer1 counts as switched on in this state although it does not tick. Being enabled and
    // ticking are two different things, and the state table shows the first.
    QCOMPARE(state(), kRunning);
    QVERIFY(!timer("Timer1")->isTicking());
    QVERIFY(timer("Timer2")->isTicking());
    practice().handle(PracticeEvent::CountdownTick);
    // With an interval of 0 the countdown is not held at 0: one tick takes it from 0 to -1. The
    // lower limit shown in the countdown test applies to positive intervals.
    QCOMPARE(countdownText(), QString("-1 seconds remaining."));
    f->click("btNext");
    QCOMPARE(f->window->practice().history().rowCount(), 2);
    QVERIFY(!timer("Timer1")->isTicking());
}

void TestTiming::everyIntervalChangeIsStored()
{
    f->dir.writeConfig({ { "interval", "10" }, { "helpurl", "x" } });
    QVERIFY(f->start());
    f->find<QSpinBox>("seTime")->setValue(11);
    // The value is in the file straight after the change, with no need to close the window or
    // press a button.
    QCOMPARE(f->dir.values("parlavox.sqlite", "config", "interval"), QStringList({ "11" }));
    f->click("btStart");
    f->find<QSpinBox>("seTime")->setValue(0);
    QCOMPARE(f->dir.values("parlavox.sqlite", "config", "interval"), QStringList({ "0" }));
    QCOMPARE(state(), kRunning);
}

void TestTiming::startWithNoTickedLanguageRunsBlank()
{
    QVERIFY(f->start());
    // With no language ticked, Start cannot be pressed while idle.
    f->tick(0);
    QCOMPARE(state(), (SessionState { false, false, false, false, false }));
    f->click("btStart");
    QCOMPARE(f->window->practice().history().rowCount(), 0);
    f->tick(0);
    QCOMPARE(state(), kIdleWithStart);

    // Unticked during a session, it runs on blank; paused, Start stays as it is.
    f->click("btStart");
    f->tick(0);
    QCOMPARE(state(), kRunning);
    // Unticking draws nothing: the one row is from Start.
    QCOMPARE(f->window->practice().history().rowCount(), 1);
    f->click("btPause");
    // Two switches bring the box back to unticked, so the Start below runs without a language.
    // Neither of them changes the paused state.
    f->tick(0);
    f->tick(0);
    QCOMPARE(state(), kPaused);
    f->click("btStart");
    practice().handle(PracticeEvent::NextQuestionTimer);
    QCOMPARE(f->find<QLabel>("lblQuestion")->text(), QString());
    practice().handle(PracticeEvent::CountdownTick);
    // The countdown runs on as usual, 10 to 9, although there is no question to show.
    QCOMPARE(countdownText(), QString("9 seconds remaining."));
}

void TestTiming::failedDrawLeavesTheSessionAsItWas()
{
    QVERIFY(f->start());
    // The session is closed first so that Start has to open the file again and finds it missing.
    f->session().close();
    QVERIFY(QFile::remove(f->dir.file("data_en.lgd")));
    f->click("btStart");
    QCOMPARE(f->interaction.errors.size(), 1);
    // The draw comes before the switch to running. If the state changed first, the timers would
    // keep running into the same error.
    QCOMPARE(state(), kIdleWithStart);
}

void TestTiming::timerDrawsOnItsOwn()
{
    QVERIFY(f->start());
    f->click("btStart");
    // The timers' ticks reach their handlers: a tick of each, as the event loop would send it.
    emit timer("Timer1")->timeout();
    QCOMPARE(f->window->practice().history().rowCount(), 2);
    emit timer("Timer2")->timeout();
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
