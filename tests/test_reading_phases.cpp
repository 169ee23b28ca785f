// Hands-free practice with reading aloud: while a question is read no timer runs, and the
// answer that follows gets the whole interval; a question drawn before the speech engine is
// ready waits for it, and goes on unread (said once) when the engine will not come.
#include "practice/PracticeSession.h"
#include "practice/SessionTiming.h"
#include "speech/Speaker.h"
#include "support/MainWindowFixture.h"
#include "ui/IntervalTimer.h"

#include <QLabel>

namespace {

// A speaker whose readings last until the test ends them.
class ScriptedSpeaker : public Speaker {
public:
    bool engineReady = true;
    bool engineLoading = false;
    int loads = 0; // engines asked for
    QStringList said;

    void load(const QString&) override
    {
        ++loads;
        if (!engineReady)
            engineLoading = true;
    }
    int stops = 0;

    bool isReady() const override { return engineReady; }
    bool isLoading() const override { return engineLoading; }
    bool hasVoiceFor(const QString&) const override { return engineReady; }
    bool say(const QString& text, const QString&, const QString&, double) override
    {
        if (!engineReady)
            return false;
        Speaker::stop();
        said << text;
        markSpeaking(true);
        return true;
    }
    void stop() override
    {
        ++stops;
        markSpeaking(false);
    }
    void finishReading() { markSpeaking(false); }
    void becomeReady()
    {
        engineReady = true;
        engineLoading = false;
        emit ready();
    }
    void neverComes(const QString& why)
    {
        engineLoading = false;
        emit unavailable(why);
    }
};

} // namespace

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
    void startWindow(const QString& speak = "1");
    IntervalTimer* timer(const char* name) const { return f->find<IntervalTimer>(name); }
    bool timersRun() const { return timer("Timer1")->isEnabled() || timer("Timer2")->isEnabled(); }
    QString countdownText() const { return f->find<QLabel>("lblTimer")->text(); }
    int shown() const { return f->window->practice().history().rowCount(); }

    std::unique_ptr<MainWindowFixture> f;
    std::unique_ptr<ScriptedSpeaker> speaker;
};

void TestReadingPhases::init()
{
    f = std::make_unique<MainWindowFixture>();
    speaker = std::make_unique<ScriptedSpeaker>();
    f->dir.writeLanguage(
        "data_de.lgd", f->language("Deutsch"), { "Eins?", "Zwei?", "Drei?", "Vier?", "Fünf?", "Sechs?" });
}

void TestReadingPhases::cleanup()
{
    f.reset();
    speaker.reset();
}

void TestReadingPhases::startWindow(const QString& speak)
{
    f->dir.writeConfig({ { "interval", "1" }, { "speak", speak } });
    f->services = std::make_unique<AppServices>(f->dir.path(), f->interaction, 1);
    f->window = std::make_unique<MainWindow>(f->services->context(), nullptr, speaker.get());
    f->listenToTheSession();
    QVERIFY(f->window->FormCreate());
    f->window->show();
}

void TestReadingPhases::readingLongerThanTheIntervalIsNeverCutOff()
{
    startWindow();
    f->click("btStart");
    QCOMPARE(speaker->said.size(), 1);
    QCOMPARE(shown(), 1);
    QVERIFY(!timersRun());
    QCOMPARE(countdownText(), QString("Reading\u2026"));
    QVERIFY(f->button("btPause")->isEnabled());

    // The reading outlasts the one-second interval: no question comes meanwhile.
    QTest::qWait(1800);
    QCOMPARE(shown(), 1);
    QCOMPARE(countdownText(), QString("Reading\u2026"));

    speaker->finishReading();
    QVERIFY(timer("Timer1")->isTicking());
    QVERIFY(timer("Timer2")->isEnabled());
    QCOMPARE(timer("Timer1")->interval(), 1000);
    QCOMPARE(f->window->practice().timing().countdown(), 1);
    QCOMPARE(countdownText(), QString("1 seconds remaining."));

    // The whole interval later the next question comes, and is read before its interval.
    QTRY_COMPARE_WITH_TIMEOUT(shown(), 2, 5000);
    QCOMPARE(speaker->said.size(), 2);
    QVERIFY(!timersRun());
    QCOMPARE(countdownText(), QString("Reading\u2026"));
    QCOMPARE(f->interaction.errors, QStringList());
}

void TestReadingPhases::nextAndPauseEndTheReadingPhase()
{
    startWindow();
    f->click("btStart");
    const int stopsBefore = speaker->stops;
    f->click("btNext");
    QVERIFY(speaker->stops > stopsBefore); // the first reading ended at once
    QCOMPARE(speaker->said.size(), 2);
    QCOMPARE(shown(), 2);
    QVERIFY(!timersRun());

    f->click("btPause");
    QVERIFY(!speaker->isSpeaking());
    QVERIFY(!timersRun());
    QCOMPARE(countdownText(), QString());
    QTest::qWait(1500);
    QCOMPARE(shown(), 2);
    // The reading stopped by Pause does not start an interval of its own afterwards.
    speaker->finishReading();
    QVERIFY(!timersRun());

    f->click("btStart");
    QCOMPARE(speaker->said.size(), 3);
    QVERIFY(!timersRun());
    speaker->finishReading();
    QVERIFY(timer("Timer1")->isTicking());
}

void TestReadingPhases::engineIsMadeOnlyOnceOnTheScreenAndWanted()
{
    // Reading aloud off: the window comes up and nothing starts the speech service.
    speaker->engineReady = false;
    startWindow("0");
    QCOMPARE(speaker->loads, 0);
    QTest::qWait(300);
    QCOMPARE(speaker->loads, 0);
    // Pointing at Listen makes it, so that it is ready by the click.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f->button("btListen"), &enter);
    QCOMPARE(speaker->loads, 1);
    QApplication::sendEvent(f->button("btListen"), &enter);
    QCOMPARE(speaker->loads, 1);

    // Reading aloud on: made once the window is on the screen, not while it is built.
    f.reset();
    f = std::make_unique<MainWindowFixture>();
    speaker = std::make_unique<ScriptedSpeaker>();
    speaker->engineReady = false;
    f->dir.writeLanguage("data_de.lgd", f->language("Deutsch"), { "Eins?" });
    startWindow("1");
    QCOMPARE(speaker->loads, 0);
    QTRY_COMPARE_WITH_TIMEOUT(speaker->loads, 1, 5000);
}

void TestReadingPhases::firstListenMakesTheEngineAndReadsWhenReady()
{
    speaker->engineReady = false;
    startWindow("0");
    f->click("btStart");
    QPushButton* listen = f->button("btListen");
    // Not made yet, Listen is there to be pressed; pressing it makes the engine.
    QVERIFY(listen->isEnabled());
    f->click("btListen");
    QCOMPARE(speaker->loads, 1);
    QVERIFY(!listen->isEnabled());
    QCOMPARE(listen->toolTip(), QString("Reading aloud is getting ready"));
    speaker->becomeReady();
    QCOMPARE(speaker->said, QStringList({ f->find<QLabel>("lblQuestion")->text() }));
    QVERIFY(listen->isEnabled());
}

void TestReadingPhases::firstQuestionWaitsForTheEngine()
{
    speaker->engineReady = false;
    speaker->engineLoading = true;
    startWindow();
    f->click("btStart");
    QCOMPARE(speaker->said, QStringList());
    QCOMPARE(countdownText(), QString("Reading\u2026"));
    QVERIFY(!timersRun());
    QTest::qWait(1500);
    QCOMPARE(shown(), 1);

    speaker->becomeReady();
    QCOMPARE(speaker->said.size(), 1);
    QCOMPARE(speaker->said.first(), f->find<QLabel>("lblQuestion")->text());
    QVERIFY(!timersRun());
    speaker->finishReading();
    QVERIFY(timer("Timer1")->isTicking());
    QCOMPARE(f->said, QStringList());
}

void TestReadingPhases::engineThatNeverComesIsSaidOnceAndPracticeGoesOn()
{
    speaker->engineReady = false;
    speaker->engineLoading = true;
    startWindow();
    f->click("btStart");
    QVERIFY(!timersRun());
    const QString why
        = "The speech service did not answer within 20 seconds, so reading aloud is not available.";
    speaker->neverComes(why);
    QVERIFY(timer("Timer1")->isTicking());
    QCOMPARE(countdownText(), QString("1 seconds remaining."));
    QCOMPARE(f->said, QStringList({ why }));
    QCOMPARE(f->button("btListen")->toolTip(), why);
    // The next questions go on unread, without saying it again.
    QTRY_VERIFY_WITH_TIMEOUT(shown() >= 3, 5000);
    QVERIFY(timer("Timer1")->isEnabled());
    QCOMPARE(f->said.size(), 1);
    QCOMPARE(speaker->said, QStringList());
}

void TestReadingPhases::withoutReadingAloudTheIntervalRunsAtOnce()
{
    startWindow("0");
    f->click("btStart");
    QCOMPARE(speaker->said, QStringList());
    QVERIFY(timer("Timer1")->isTicking());
    QVERIFY(timer("Timer2")->isEnabled());
    QCOMPARE(f->window->practice().timing().countdown(), 1);
}

QTEST_MAIN(TestReadingPhases)
#include "test_reading_phases.moc"
