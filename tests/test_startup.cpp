// Start-up: the six windows, the main window's controls, the configuration read at start-up
// and the general error report.
#include "app/MainWindow.h"
#include "app/ProgramDirectory.h"
#include "app/ProgramWindows.h"
#include "database/AddMultiWindow.h"
#include "database/DatabaseWindow.h"
#include "database/LanguageEditWindow.h"
#include "practice/PracticeSession.h"
#include "practice/QuestionDraw.h"
#include "practice/SessionTiming.h"
#include "progress/ProgressWindow.h"
#include "settings/AboutWindow.h"
#include "settings/SettingsWindow.h"
#include "support/MainWindowFixture.h"
#include "support/ProgramDir.h"
#include "support/ScriptedInteraction.h"
#include "ui/AppServices.h"
#include "ui/CheckGroup.h"
#include "ui/IntervalTimer.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <cmath>

using Rows = ProgramDir::Rows;

// Runs the program's start-up over a temporary program directory and reads the result back from
// the widgets, found by object name, and from the files on disk. Some tests build the whole
// ProgramWindows, others a MainWindow alone, and ScriptedInteraction stands in for the user: it
// collects error reports and plays back answers queued beforehand. The directory has to be filled,
// and the answers queued, before ProgramWindows is constructed or startUp() is called, because the
// configuration is read there. The tests share nothing but the process itself, that is, its loaded
// libraries and the application palette.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Has to stay the first slot: Qt Test runs slots in the order of their declaration, and a
    // library that an earlier test brought in could still be mapped when this one checks that it
    // is absent.
    void makesTheOtherWindowsWhenFirstAskedFor();
    void designStateWithEmptyConfiguration();
    void configurationRowsAreApplied();
    void startupValuesAreNotStoredAgain();
    void badNumberStopsStartupKeepingEarlierRows();
    void missingConfigurationIsCreatedWithDefaults();
    void configurationThatIsNotADatabaseIsReported();
    void quitInTheErrorReportEndsTheProgram();
    void buttonsOpenTheirWindowsModally();
    void startAndPauseAreNeverEnabledTogether();
    void exitClosesTheMainWindow();
    void mainWindowOpensCentred();
    void mainWindowOnItsOwnOpensNothing();
    void nothingOverlapsAtTheMinimumSize();
    void fullScreenKeepsTheCountdownUnderTheQuestion();
    void storedDisplayValuesCannotPushTheWindowOffScreen();
    void darkDesktopIsFollowed();
    void programDirectoryFromTheExecutablePath_data();
    void programDirectoryFromTheExecutablePath();
};

void TestStartup::makesTheOtherWindowsWhenFirstAskedFor()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    ScriptedInteraction interaction;
    ProgramWindows windows(dir.path(), interaction);
    QVERIFY(windows.startedOrContinued());
    QCOMPARE(windows.frmMain->objectName(), QString("frmMain"));
    // Only the main window is made at the start; the others when first asked for, once.
    const QStringList names
        = { "frmDatabase", "frmAddMulti", "frmSettings", "frmLanguageEdit", "frmAbout", "frmProgress" };
    for (const QString& name : names)
        QVERIFY2(!windows.frmMain->findChild<QWidget*>(name), qPrintable(name));
    // Nor are the sound analysis library (with FFmpeg behind it, a hundred libraries) and the
    // speech library the repetitions' models are spoken with.
    QFile maps("/proc/self/maps");
    QVERIFY(maps.open(QIODevice::ReadOnly));
    // A /proc file reports no size, so it is read to its end. The names are searched without a
    // version, so "libaubio" also finds a file such as libaubio.so.5.
    const QByteArray loaded = maps.readAll();
    QVERIFY(!loaded.contains("libaubio") && !loaded.contains("libavcodec") && !loaded.contains("libespeak"));
    // Nor Qt's heavy modules: they come with the program's own modules at their first use.
    for (const char* heavy : { "libQt6Multimedia", "libQt6Charts", "libQt6TextToSpeech", "libQt6Network",
             "libpulse", "libsndfile", "libparlavox_" })
        QVERIFY2(!loaded.contains(heavy), heavy);
    // The order must be that of names above, since the two lists are compared index by index
    // below. Calling these accessors is what makes the windows.
    const QList<QWidget*> made = { windows.database(), windows.addMulti(), windows.settings(),
        windows.languageEdit(), windows.about(), windows.progress() };
    // Progress brings its charts' module, from the build tree's module folder, and Qt Charts.
    QFile mapsNow("/proc/self/maps");
    // The bytes read earlier are a snapshot and do not grow as libraries are loaded, so the map is
    // opened and read a second time.
    QVERIFY(mapsNow.open(QIODevice::ReadOnly));
    const QByteArray loadedNow = mapsNow.readAll();
    QVERIFY(loadedNow.contains("/libparlavox_progress_charts.so") && loadedNow.contains("libQt6Charts"));
    for (int i = 0; i < names.size(); ++i) {
        // Being found here shows that each window is a descendant of frmMain although it is a
        // top-level window; the search by name before the accessors ran found none of them.
        QWidget* window = windows.frmMain->findChild<QWidget*>(names.at(i));
        QCOMPARE(window, made.at(i));
        QVERIFY(window->isWindow());
        QVERIFY(!window->isVisible());
    }
    // Asking again must give the same object, not a second window.
    QCOMPARE(static_cast<QWidget*>(windows.database()), made.at(0));
    QCOMPARE(static_cast<QWidget*>(windows.settings()), made.at(2));
    QCOMPARE(windows.frmMain->windowTitle(), QString("Orvanta Parlavox v. 0.1"));
    // The icon comes with the window's first frame on the screen.
    windows.frmMain->show();
    QTRY_VERIFY_WITH_TIMEOUT(!windows.frmMain->windowIcon().isNull(), 5000);
    QCOMPARE(interaction.errors, QStringList());
}

// The configuration exists here but has no rows, unlike in
// missingConfigurationIsCreatedWithDefaults, where there is no file. What the window shows is
// therefore its built-in state.
void TestStartup::designStateWithEmptyConfiguration()
{
    ProgramDir dir;
    dir.writeConfig({});
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction);
    MainWindow window(services);
    // Taken before startUp(), which is where fonts from the configuration are applied; the
    // comparison below then shows that an empty configuration leaves the font alone.
    const QFont designQuestionFont = window.lblQuestion()->font();
    QVERIFY(window.startUp());
    QCOMPARE(window.findChild<QSpinBox*>("seTime")->value(), 10);
    QCOMPARE(window.findChild<QSpinBox*>("seTime")->minimum(), 0);
    QCOMPARE(window.findChild<QSpinBox*>("seTime")->maximum(), 100);
    QCOMPARE(window.lblQuestion()->font(), designQuestionFont);
    QCOMPARE(window.lblQuestion()->text(), QString());
    QCOMPARE(window.lblLanguage()->text(), QString());
    QCOMPARE(window.findChild<CheckGroup*>("cgLanguages")->count(), 0);
    QCOMPARE(window.findChild<CheckGroup*>("cgLanguages")->title(), QString("Language(s) to Practice:"));
    QCOMPARE(window.findChild<QGroupBox*>("gbTimer")->title(), QString("Time between Questions:"));
    QCOMPARE(window.findChild<QGroupBox*>("gbHistory")->title(), QString("History"));
    QCOMPARE(window.findChild<QLabel*>("lblSentenceCount")->text(), QString("0 questions in the database."));
    QCOMPARE(window.findChild<QLabel*>("lblSeconds")->text(), QString(" seconds"));
    // The spin box counts seconds and the timer milliseconds, so the 10 in seTime appears here as
    // 10000.
    QCOMPARE(window.findChild<IntervalTimer*>("Timer1")->interval(), 10000);
    QCOMPARE(window.findChild<IntervalTimer*>("Timer2")->interval(), 1000);
    QVERIFY(!window.findChild<IntervalTimer*>("Timer1")->isEnabled());
    QVERIFY(!window.findChild<IntervalTimer*>("Timer2")->isEnabled());
    QVERIFY(window.practice().isReadyToDraw());
    QCOMPARE(interaction.errors, QStringList());
}

void TestStartup::configurationRowsAreApplied()
{
    ProgramDir dir;
    // A key may occur more than once and the later row wins: interval is 15 in the first row and
    // 25 further down, and 25 is what the spin box ends with.
    dir.writeConfig({ { "interval", "15" }, { "Interval", "99" }, { "languagelabelfont", "DejaVu Serif" },
        { "languagelabelsize", "20" }, { "sentencefont", "DejaVu Sans Mono" }, { "sentencesize", "30" },
        { "interval", "25" }, { "helpurl", "https://example.org/[TEXT]" } });
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction);
    MainWindow window(services);
    QVERIFY(window.startUp());
    QCOMPARE(window.findChild<QSpinBox*>("seTime")->value(), 25);
    QCOMPARE(window.lblLanguage()->font().family(), QString("DejaVu Serif"));
    QCOMPARE(window.lblLanguage()->font().pointSize(), 20);
    // No row asks for italic or bold. Both belong to the labels' own fonts and must survive when
    // the family and size are replaced.
    QVERIFY(window.lblLanguage()->font().italic());
    QCOMPARE(window.lblQuestion()->font().family(), QString("DejaVu Sans Mono"));
    QCOMPARE(window.lblQuestion()->font().pointSize(), 30);
    QVERIFY(window.lblQuestion()->font().bold());
}

void TestStartup::startupValuesAreNotStoredAgain()
{
    ProgramDir dir;
    // Two different values under one key make a rewrite visible; a single row of 30 stored again
    // as 30 would look untouched.
    dir.writeConfig({ { "interval", "30" }, { "interval", "40" } });
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction);
    MainWindow window(services);
    QVERIFY(window.startUp());
    // Had the change handler run for the first row, both rows would now read 30 or 40.
    QCOMPARE(dir.rows("parlavox.sqlite", "config"), Rows({ { "interval", "30" }, { "interval", "40" } }));
}

void TestStartup::badNumberStopsStartupKeepingEarlierRows()
{
    ProgramDir dir;
    // The place of the bad row matters: sentencesize stands before it and is applied,
    // languagelabelsize stands after it and is not. The checks on 33 and 40 below rest on this
    // order.
    dir.writeConfig({ { "sentencesize", "33" }, { "interval", "ten" }, { "languagelabelsize", "40" } });
    dir.writeLanguage(
        "data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } }, { "Hi?" });
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction);
    MainWindow window(services);
    QVERIFY(!window.startUp());
    QCOMPARE(interaction.errors.size(), 1);
    // The report has to let the user find the row, so it names the value, the key and the full
    // path of the file.
    QVERIFY2(interaction.errors.first().contains("\"ten\"") && interaction.errors.first().contains("interval")
            && interaction.errors.first().contains(dir.file("parlavox.sqlite")),
        qPrintable(interaction.errors.first()));
    QCOMPARE(window.lblQuestion()->font().pointSize(), 33);
    QVERIFY(window.lblLanguage()->font().pointSize() != 40);
    // These captions do not come from the language file, whose only question is "Hi?". A start-up
    // that succeeds leaves both labels empty, as designStateWithEmptyConfiguration checks, so they
    // also show that it stopped early.
    QCOMPARE(window.lblQuestion()->text(), QString("How are you?"));
    QCOMPARE(window.lblLanguage()->text(), QString("[en - English] "));
    // The English file is active and selected, yet no language is listed: after the bad row the
    // languages are not offered, and Start stays disabled.
    QCOMPARE(window.findChild<CheckGroup*>("cgLanguages")->count(), 0);
    QVERIFY(!window.findChild<QPushButton*>("btStart")->isEnabled());
    QVERIFY(window.practice().isReadyToDraw());
    // No answer was queued for the report, and the scripted user then carries on instead of
    // quitting.
    QVERIFY(!window.guard().quitRequested());
}

// Covers two starts over one folder: the first makes the file and stores a changed interval, the
// second must read that interval back.
void TestStartup::missingConfigurationIsCreatedWithDefaults()
{
    ProgramDir dir;
    ScriptedInteraction interaction;
    {
        // The inner block destroys the first window and its services before the folder is listed.
        // SQLite can keep a journal beside a database in use, and the list of entries below must
        // hold the one file only.
        AppServices services(dir.path(), interaction);
        MainWindow window(services);
        QVERIFY(window.startUp());
        QCOMPARE(window.findChild<QSpinBox*>("seTime")->value(), 10);
        // The interval is remembered from now on.
        window.findChild<QSpinBox*>("seTime")->setValue(12);
    }
    QCOMPARE(interaction.errors, QStringList());
    QCOMPARE(dir.entries(), QStringList({ "parlavox.sqlite" }));
    // One row with the new value: storing 12 must not leave a second row with the default of 10
    // beside it.
    QCOMPARE(dir.rows("parlavox.sqlite", "config"), Rows({ { "interval", "12" } }));
    AppServices againServices(dir.path(), interaction);
    MainWindow again(againServices);
    QVERIFY(again.startUp());
    QCOMPARE(again.findChild<QSpinBox*>("seTime")->value(), 12);
}

void TestStartup::configurationThatIsNotADatabaseIsReported()
{
    ProgramDir dir;
    // The text is 14 bytes long, so the file has 1400 bytes and no SQLite header. SQLite opens
    // such a file without complaint and reports it at the first read, with the words "file is not
    // a database" checked below.
    const QByteArray junk = QByteArray("not a database").repeated(100);
    dir.writeBytes("parlavox.sqlite", junk);
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction);
    MainWindow window(services);
    QVERIFY(!window.startUp());
    QCOMPARE(interaction.errors.size(), 1);
    QVERIFY2(interaction.errors.first().startsWith(dir.file("parlavox.sqlite") + " is damaged"),
        qPrintable(interaction.errors.first()));
    QVERIFY(interaction.errors.first().contains("file is not a database"));
    // A damaged file is left byte for byte as it was. Only a missing one is replaced by a new
    // configuration, otherwise the user would lose whatever could still be recovered.
    QCOMPARE(dir.bytes("parlavox.sqlite"), junk);
}

void TestStartup::quitInTheErrorReportEndsTheProgram()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "x" } });
    ScriptedInteraction interaction;
    // Queued before ProgramWindows is made, because its constructor already runs the start-up that
    // reports the bad interval.
    interaction.errorChoices.push_back(UserInteraction::ErrorChoice::Quit);
    ProgramWindows windows(dir.path(), interaction);
    QVERIFY(!windows.startedOrContinued());

    // Continued past the same report, the window has no question to look up: Help is disabled.
    ScriptedInteraction continuing;
    // The same folder and so the same error, but without a queued Quit: this time
    // startedOrContinued() is true although start-up failed.
    ProgramWindows continued(dir.path(), continuing);
    QVERIFY(continued.startedOrContinued());
    QCOMPARE(continuing.errors.size(), 1);
    QVERIFY(!continued.frmMain->findChild<QPushButton*>("btHelp")->isEnabled());

    // Once the program runs, Quit in a report ends its event loop with status 1.
    ProgramDir good;
    good.writeConfig({ { "interval", "10" } });
    ScriptedInteraction running;
    running.errorChoices.push_back(UserInteraction::ErrorChoice::Quit);
    ProgramWindows program(good.path(), running);
    QVERIFY(program.startedOrContinued());
    // A delay of 0 runs the report as soon as exec() has started its loop. Reported before that,
    // the exit would be lost, since QCoreApplication::exit() has no effect without a running loop.
    QTimer::singleShot(0, [&] { program.frmMain->guard().report("a failure while running"); });
    // Ends the loop if the report does not. The status 99 cannot be mistaken for the expected 1,
    // so a hang shows up as a failed comparison.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); }); // deadline
    QCOMPARE(QCoreApplication::exec(), 1);
    QCOMPARE(running.errors, QStringList({ "a failure while running" }));
}

void TestStartup::buttonsOpenTheirWindowsModally()
{
    ProgramDir dir;
    dir.writeConfig({});
    ScriptedInteraction interaction;
    ProgramWindows windows(dir.path(), interaction);
    for (const char* button : { "btDatabase", "btSettings", "btAbout" }) {
        // The script is queued before the click, since a modal window is shown and answered while
        // the click is still being handled. Each click gets a script of its own.
        interaction.modalScripts.push_back([](QDialog&) { return int(QDialog::Rejected); });
        QTest::mouseClick(windows.frmMain->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    QCOMPARE(interaction.modalsShown, QStringList({ "frmDatabase", "frmSettings", "frmAbout" }));
    QCOMPARE(interaction.errors, QStringList());
}

void TestStartup::startAndPauseAreNeverEnabledTogether()
{
    ProgramDir dir;
    dir.writeConfig({});
    dir.writeLanguage(
        "data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } }, { "One?", "Two?" });
    ScriptedInteraction interaction;
    ProgramWindows windows(dir.path(), interaction);
    auto* start = windows.frmMain->findChild<QPushButton*>("btStart");
    auto* pause = windows.frmMain->findChild<QPushButton*>("btPause");
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(pause->isEnabled());
    // The database window closes during the session: the catalogue is loaded again.
    interaction.modalScripts.push_back([](QDialog&) { return int(QDialog::Rejected); });
    QTest::mouseClick(windows.frmMain->findChild<QPushButton*>("btDatabase"), Qt::LeftButton);
    QVERIFY(pause->isEnabled());
    // There are questions to draw after the reload, but that alone must not enable Start while a
    // session runs; only Pause brings it back.
    QVERIFY(!start->isEnabled());
    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(start->isEnabled());
    QVERIFY(!pause->isEnabled());
    QCOMPARE(interaction.errors, QStringList());
}

void TestStartup::exitClosesTheMainWindow()
{
    ProgramDir dir;
    dir.writeConfig({});
    // Also while a practice session runs.
    dir.writeLanguage(
        "data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } }, { "One?" });
    ScriptedInteraction interaction;
    ProgramWindows windows(dir.path(), interaction);
    // Shown first, because the check at the end would also hold for a window that had never been
    // visible.
    windows.frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows.frmMain.get()));
    QTest::mouseClick(windows.frmMain->findChild<QPushButton*>("btStart"), Qt::LeftButton);
    QVERIFY(windows.frmMain->findChild<QPushButton*>("btPause")->isEnabled());
    QTest::mouseClick(windows.frmMain->findChild<QPushButton*>("btClose"), Qt::LeftButton);
    QVERIFY(!windows.frmMain->isVisible());
    QCOMPARE(interaction.questions.size(), 0);
}

void TestStartup::nothingOverlapsAtTheMinimumSize()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    MainWindow& window = *f.window;
    // Qt does not let a window become smaller than its minimum, so asking for 1 by 1 gives exactly
    // the smallest size a user can reach.
    window.resize(1, 1);
    QApplication::processEvents();
    QCOMPARE(window.size(), MainWindow::kMinimumSize);
    // Every visible control lies inside the window, at least as large as it needs to be, and
    // the controls of one bar do not overlap.
    QList<QRect> bottomBar;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || control->isWindow() || control->objectName().isEmpty())
            continue;
        // A widget's own position is relative to its parent. Mapped to the window, controls from
        // different panels can be compared with the window's rectangle and with each other.
        const QRect placed(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (placed.isEmpty())
            continue; // a flag label with no flag, say
        QVERIFY2(window.rect().contains(placed), qPrintable(control->objectName()));
        if (qobject_cast<QPushButton*>(control)) {
            QVERIFY2(
                control->width() >= control->minimumSizeHint().width(), qPrintable(control->objectName()));
            if (control->parentWidget()->objectName() == "pnlBottom")
                bottomBar.append(placed);
        }
    }
    // Fixes the count so that the loop below cannot pass by having nothing to compare: 7 buttons
    // give 21 pairs. A button added to this bar needs the number changed.
    QCOMPARE(bottomBar.size(), 7);
    for (int i = 0; i < bottomBar.size(); ++i)
        for (int j = i + 1; j < bottomBar.size(); ++j)
            QVERIFY(!bottomBar.at(i).intersects(bottomBar.at(j)));
    QVERIFY(window.findChild<QWidget*>("pnlSentence")->height() > 100);

    // The longest captions are not cut: every button's text, and the longest countdown.
    window.setCountdownText("99 seconds remaining.");
    QApplication::processEvents();
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        // The ampersand marks the shortcut key and takes up no width. text() returns a copy, so
        // removing it here does not change the button.
        const int needed = button->fontMetrics().horizontalAdvance(button->text().remove('&'));
        QVERIFY2(needed <= button->contentsRect().width() - 4,
            qPrintable(QString("%1: %2 of %3")
                           .arg(button->objectName())
                           .arg(needed)
                           .arg(button->contentsRect().width())));
    }
    auto* countdown = window.findChild<QLabel*>("lblTimer");
    QVERIFY2(
        countdown->fontMetrics().horizontalAdvance(countdown->text()) <= countdown->contentsRect().width(),
        qPrintable(QString::number(countdown->contentsRect().width())));
}

void TestStartup::fullScreenKeepsTheCountdownUnderTheQuestion()
{
    MainWindowFixture f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    QVERIFY(f.start());
    f.click("btStart");
    f.window->setPracticeFullScreen(true);
    // The window system may carry out the change of state later, so the test waits for it in both
    // directions.
    QTRY_VERIFY_WITH_TIMEOUT(f.window->isFullScreen(), 5000);
    // The tick is handed over directly instead of waiting a second for the timer; one tick brings
    // the count to 9.
    f.window->practice().handle(PracticeEvent::CountdownTick);
    auto* countdown = f.window->findChild<QLabel*>("lblTimer");
    QVERIFY(countdown->isVisible());
    QCOMPARE(countdown->text(), QString("9 seconds remaining."));
    auto* question = f.window->findChild<QLabel*>("lblQuestion");
    // Both positions are mapped to the window, so the labels may have different parents. One pixel
    // of overlap is allowed: if the question ends at 340, the countdown may begin at 339 or lower.
    QVERIFY(countdown->mapTo(f.window.get(), QPoint(0, 0)).y()
        >= question->mapTo(f.window.get(), QPoint(0, question->height())).y() - 1);
    f.window->setPracticeFullScreen(false);
    QTRY_VERIFY_WITH_TIMEOUT(!f.window->isFullScreen(), 5000);
    QVERIFY(countdown->isVisible());
}

// The buttons are the same as in buttonsOpenTheirWindowsModally, but without ProgramWindows around
// the main window a click must pass without a window and without an error.
void TestStartup::mainWindowOnItsOwnOpensNothing()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    for (const char* name : { "btDatabase", "btSettings", "btAbout" })
        f.click(name);
    QCOMPARE(f.interaction.modalsShown, QStringList());
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestStartup::mainWindowOpensCentred()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction);
    MainWindow window(services);
    QVERIFY(window.startUp());
    // Small enough for the test screen, so it can be centred whole.
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The available area leaves out panels and docks, and frameGeometry() takes in the title bar,
    // so it is the window as the user sees it that has to be centred.
    const QRect free = window.screen()->availableGeometry();
    QVERIFY(window.frameGeometry().width() < free.width());
    // QRect::center() rounds to whole pixels, hence the tolerance of one. On a free width of 1024
    // the centre is 511; a frame 400 wide at 312 runs to 711, and its centre is also 511.
    QVERIFY2(qAbs(window.frameGeometry().center().x() - free.center().x()) <= 1
            && qAbs(window.frameGeometry().center().y() - free.center().y()) <= 1,
        qPrintable(QString("window at %1,%2 on a screen of %3x%4")
                       .arg(window.x())
                       .arg(window.y())
                       .arg(free.width())
                       .arg(free.height())));
}

void TestStartup::storedDisplayValuesCannotPushTheWindowOffScreen()
{
    ProgramDir dir;
    const Rows config
        = { { "interval", "10" }, { "languagelabelsize", "10000" }, { "sentencesize", "10000" } };
    dir.writeConfig(config);
    // 27 characters eight times over make 216, far wider than a screen at a large size. The label
    // must keep the whole name without passing its width on to the window.
    const QString longName = QString("Ein sehr langer Sprachname ").repeated(8);
    dir.writeLanguage(
        "data_de.lgd", { { "name", longName }, { "active", "1" }, { "selected", "1" } }, { "Wie geht's?" });
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction, 1);
    MainWindow window(services);
    QVERIFY(window.startUp());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.guard().run([&] { window.practice().drawQuestion(); }));
    QApplication::processEvents();
    QCOMPARE(window.lblLanguage()->text(), longName + "  ");
    // The stored 10000 is limited to 144 when it is applied. The rows themselves stay as they
    // were, which the comparison with config at the end checks.
    QCOMPARE(window.lblLanguage()->font().pointSize(), 144);
    QCOMPARE(window.lblQuestion()->font().pointSize(), 144);
    // The layout does not let the window shrink below this hint, so if it grew with the label
    // texts or fonts, the window would be forced past the screen's edge.
    const QSize least = window.minimumSizeHint();
    QVERIFY2(least.width() <= 892 && least.height() <= 776,
        qPrintable(QString("%1x%2").arg(least.width()).arg(least.height())));
    QVERIFY(window.width() <= 892);
    // Exit is still inside the window.
    auto* exit = window.findChild<QPushButton*>("btClose");
    QVERIFY(window.rect().contains(QRect(exit->mapTo(&window, QPoint(0, 0)), exit->size())));
    QCOMPARE(dir.rows("parlavox.sqlite", "config"), config);
    QCOMPARE(interaction.errors, QStringList());
}

void TestStartup::programDirectoryFromTheExecutablePath_data()
{
    // The path is a byte array because a Linux file name is plain bytes and need not be valid
    // UTF-8. An accepted directory ends with a slash.
    QTest::addColumn<QByteArray>("executable");
    QTest::addColumn<QString>("directory"); // empty: refused
    QTest::newRow("plain") << QByteArray("/opt/parlavox/parlavox") << "/opt/parlavox/";
    // C3 A9 is é in UTF-8. The literal is split before the "a" because a hex escape takes in every
    // hex digit that follows, and "a" is one.
    QTest::newRow("UTF-8 name") << QByteArray("/home/l\xC3\xA9"
                                              "a/parlavox/parlavox")
                                << QString::fromUtf8("/home/l\xC3\xA9"
                                                     "a/parlavox/");
    // E9 is é in Latin-1. In UTF-8 it would begin a sequence of three bytes, which the "a" after
    // it cannot continue.
    QTest::newRow("not UTF-8") << QByteArray("/home/l\xE9"
                                             "a/parlavox/parlavox")
                               << "";
    // C3 announces a second byte, and the slash after it is not a valid one.
    QTest::newRow("cut UTF-8") << QByteArray("/home/l\xC3/parlavox") << "";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("no folder") << QByteArray("parlavox") << "";
    // A relative path would mean a different folder depending on the working directory, so it is
    // refused like a bare name.
    QTest::newRow("relative") << QByteArray("bin/parlavox") << "";
}

void TestStartup::programDirectoryFromTheExecutablePath()
{
    QFETCH(QByteArray, executable);
    QFETCH(QString, directory);
    const std::optional<QString> found = ProgramDirectory::fromExecutablePath(executable);
    // A refusal holds no value and becomes an empty string here, which compares equal to the empty
    // entry in the table.
    QCOMPARE(found.value_or(QString()), directory);
}

namespace {

// The relative luminance of a colour, as the contrast rules of WCAG define it.
double luminance(QRgb colour)
{
    // Undoes the gamma curve of sRGB for one channel of 0 to 255: 32 becomes about 0.014 and 230
    // about 0.79.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour))
        + 0.0722 * channel(qBlue(colour));
}

struct Contrast {
    double background = 0; // the luminance of the commonest colour
    // Starts at 1, the ratio of a colour to itself; black against white reaches 21.
    double ratio = 1; // between it and the pixel that differs most from it
};

// Takes the commonest colour for the background, as text covers fewer pixels than what lies behind
// it, and then looks for the pixel furthest from it. An image without pixels gives background 0
// and ratio 1, so the caller's check on the ratio fails.
Contrast contrastOf(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    Contrast contrast;
    contrast.background = luminance(commonest);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The lighter of the two goes on top of the fraction, so light on dark and dark on light
        // are measured alike. The 0.05 also keeps a black background from dividing by zero.
        const double a = std::max(contrast.background, luminance(it.key()));
        const double b = std::min(contrast.background, luminance(it.key()));
        contrast.ratio = std::max(contrast.ratio, (a + 0.05) / (b + 0.05));
    }
    return contrast;
}

} // namespace

// On a dark desktop the question, the countdown and the history are light on dark, as the
// desktop's palette has them: nothing is drawn in colours of the program's own.
void TestStartup::darkDesktopIsFollowed()
{
    const QPalette saved = QApplication::palette();
    // A failed QVERIFY returns from the function at once, and the guard restores the palette on
    // that way out too. Being declared before the fixture, it runs after the window has been
    // destroyed.
    const auto restore = qScopeGuard([&saved] { QApplication::setPalette(saved); });
    QPalette dark;
    for (auto [role, colour] : { std::pair { QPalette::Window, QColor(32, 32, 36) },
             std::pair { QPalette::WindowText, QColor(230, 230, 230) },
             std::pair { QPalette::Base, QColor(24, 24, 28) },
             std::pair { QPalette::AlternateBase, QColor(40, 40, 44) },
             std::pair { QPalette::Text, QColor(230, 230, 230) },
             std::pair { QPalette::Button, QColor(48, 48, 52) },
             std::pair { QPalette::ButtonText, QColor(230, 230, 230) },
             std::pair { QPalette::Highlight, QColor(60, 110, 180) },
             std::pair { QPalette::HighlightedText, QColor(255, 255, 255) } })
        dark.setColor(role, colour);
    // Set before the window is made, so that colours picked up during construction are the dark
    // ones as well.
    QApplication::setPalette(dark);

    MainWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Wie geht es dir?", "Was machst du?" });
    QVERIFY(f.start());
    f.click("btStart");
    f.click("btNext");
    f.window->practice().handle(PracticeEvent::CountdownTick); // the countdown's first second
    // An empty label would be plain background with a ratio of 1, and the contrast check below
    // would fail for the wrong reason.
    QVERIFY(!f.find<QLabel>("lblTimer")->text().isEmpty());
    QApplication::processEvents();
    auto* history = f.find<QListView>("lstHistory");
    // The list paints its lines on its viewport, so that is measured, without the frame and scroll
    // bars around it.
    for (auto [name, widget] :
        { std::pair { "lblQuestion", static_cast<QWidget*>(f.find<QLabel>("lblQuestion")) },
            std::pair { "lblTimer", static_cast<QWidget*>(f.find<QLabel>("lblTimer")) },
            std::pair { "lstHistory", history->viewport() } }) {
        const Contrast contrast = contrastOf(widget->grab().toImage());
        // The palette's window colour has a luminance of about 0.015, well under the limit, while
        // a white background would have 1.
        QVERIFY2(contrast.background < 0.05, name);
        // 4.5 is the WCAG minimum for text of normal size. The palette's text on its window colour
        // gives about 0.84 / 0.065, or 13, so a failure points to a colour that does not come from
        // the palette.
        QVERIFY2(contrast.ratio >= 4.5, qPrintable(QString("%1: %2").arg(name).arg(contrast.ratio)));
    }
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
