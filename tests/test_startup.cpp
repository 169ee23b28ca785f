// Start-up: the six windows, the main window's controls, the configuration read at start-up
// and the general error report.
#include "app/MainWindow.h"
#include "app/ProgramWindows.h"
#include "support/ProgramDir.h"
#include "support/ScriptedInteraction.h"
#include "ui/CheckGroup.h"
#include "ui/IntervalTimer.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using Rows = ProgramDir::Rows;

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void createsSixWindowsWithTheMainOneShownOnly();
    void controlsOfTheMainWindow_data();
    void controlsOfTheMainWindow();
    void designStateWithEmptyConfiguration();
    void configurationRowsAreApplied();
    void startupValuesAreNotStoredAgain();
    void badNumberStopsStartupKeepingEarlierRows();
    void missingConfigurationIsCreatedWithDefaults();
    void configurationThatIsNotADatabaseIsReported();
    void quitInTheErrorReportEndsTheProgram();
    void buttonsOpenTheirWindowsModally();
    void exitClosesTheMainWindow();
};

void TestStartup::createsSixWindowsWithTheMainOneShownOnly()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    ScriptedInteraction interaction;
    ProgramWindows windows(dir.path(), interaction);
    QVERIFY(windows.startedOrContinued());
    QCOMPARE(windows.frmMain->objectName(), QString("frmMain"));
    const QStringList names = { "frmDatabase", "frmAddMulti", "frmSettings", "frmLanguageEdit", "frmAbout" };
    for (int i = 0; i < names.size(); ++i) {
        QWidget* window = windows.frmMain->findChild<QWidget*>(names.at(i));
        QVERIFY2(window, qPrintable(names.at(i)));
        QVERIFY(window->isWindow());
        QVERIFY(!window->isVisible());
    }
    QCOMPARE(windows.frmMain->windowTitle(), QString("Orvanta Parlavox v. 0.1"));
    QVERIFY(!windows.frmMain->windowIcon().isNull());
    QCOMPARE(interaction.errors, QStringList());
}

void TestStartup::controlsOfTheMainWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("btStart") << "btStart"
                             << "Start!"
                             << "Start a practice session" << false;
    QTest::newRow("btPause") << "btPause"
                             << "Pause"
                             << "Pause the current practice session" << false;
    QTest::newRow("btNext") << "btNext"
                            << "&Next >"
                            << "Show another random sentence" << false;
    QTest::newRow("btSettings") << "btSettings"
                                << "   Settings   "
                                << "Manage program settings" << true;
    QTest::newRow("btDatabase") << "btDatabase"
                                << "   Database   "
                                << "Manage languages and sentences" << true;
    QTest::newRow("btHelp") << "btHelp"
                            << "Help!"
                            << "" << true;
    QTest::newRow("btSentenceCopy") << "btSentenceCopy"
                                    << "Copy to Clipboard"
                                    << "Copy the current sentence to clipboard." << true;
    QTest::newRow("btAbout") << "btAbout"
                             << "About..."
                             << "" << true;
    QTest::newRow("btClose") << "btClose"
                             << "Exit"
                             << "" << true;
}

void TestStartup::controlsOfTheMainWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    ProgramDir dir;
    ScriptedInteraction interaction;
    MainWindow window(dir.path(), interaction);
    window.FormCreate();
    auto* button = window.findChild<QPushButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->toolTip(), hint);
    QCOMPARE(button->isEnabled(), enabled);
}

void TestStartup::designStateWithEmptyConfiguration()
{
    ProgramDir dir;
    dir.writeConfig({});
    ScriptedInteraction interaction;
    MainWindow window(dir.path(), interaction);
    const QFont designQuestionFont = window.lblQuestion()->font();
    QVERIFY(window.FormCreate());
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
    QCOMPARE(window.findChild<IntervalTimer*>("Timer1")->interval(), 10000);
    QCOMPARE(window.findChild<IntervalTimer*>("Timer2")->interval(), 1000);
    QVERIFY(!window.findChild<IntervalTimer*>("Timer1")->isEnabled());
    QVERIFY(!window.findChild<IntervalTimer*>("Timer2")->isEnabled());
    QVERIFY(window.ready());
    QCOMPARE(interaction.errors, QStringList());
}

void TestStartup::configurationRowsAreApplied()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "15" }, { "Interval", "99" }, { "languagelabelfont", "DejaVu Serif" },
        { "languagelabelsize", "20" }, { "sentencefont", "DejaVu Sans Mono" }, { "sentencesize", "30" },
        { "interval", "25" }, { "helpurl", "https://example.org/[TEXT]" } });
    ScriptedInteraction interaction;
    MainWindow window(dir.path(), interaction);
    QVERIFY(window.FormCreate());
    QCOMPARE(window.findChild<QSpinBox*>("seTime")->value(), 25);
    QCOMPARE(window.lblLanguage()->font().family(), QString("DejaVu Serif"));
    QCOMPARE(window.lblLanguage()->font().pointSize(), 20);
    QVERIFY(window.lblLanguage()->font().italic());
    QCOMPARE(window.lblQuestion()->font().family(), QString("DejaVu Sans Mono"));
    QCOMPARE(window.lblQuestion()->font().pointSize(), 30);
    QVERIFY(window.lblQuestion()->font().bold());
}

void TestStartup::startupValuesAreNotStoredAgain()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "30" }, { "interval", "40" } });
    ScriptedInteraction interaction;
    MainWindow window(dir.path(), interaction);
    QVERIFY(window.FormCreate());
    // Had the change handler run for the first row, both rows would now read 30 or 40.
    QCOMPARE(dir.rows("parlavox.sqlite", "config"), Rows({ { "interval", "30" }, { "interval", "40" } }));
}

void TestStartup::badNumberStopsStartupKeepingEarlierRows()
{
    ProgramDir dir;
    dir.writeConfig({ { "sentencesize", "33" }, { "interval", "ten" }, { "languagelabelsize", "40" } });
    dir.writeLanguage(
        "data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } }, { "Hi?" });
    ScriptedInteraction interaction;
    MainWindow window(dir.path(), interaction);
    QVERIFY(!window.FormCreate());
    QCOMPARE(interaction.errors.size(), 1);
    QVERIFY2(interaction.errors.first().contains("\"ten\"") && interaction.errors.first().contains("interval")
            && interaction.errors.first().contains(dir.file("parlavox.sqlite")),
        qPrintable(interaction.errors.first()));
    QCOMPARE(window.lblQuestion()->font().pointSize(), 33);
    QVERIFY(window.lblLanguage()->font().pointSize() != 40);
    QCOMPARE(window.lblQuestion()->text(), QString("How are you?"));
    QCOMPARE(window.lblLanguage()->text(), QString("[en - English] "));
    QCOMPARE(window.findChild<CheckGroup*>("cgLanguages")->count(), 0);
    QVERIFY(!window.findChild<QPushButton*>("btStart")->isEnabled());
    QVERIFY(window.ready());
    QVERIFY(!window.guard().quitRequested());
}

void TestStartup::missingConfigurationIsCreatedWithDefaults()
{
    ProgramDir dir;
    ScriptedInteraction interaction;
    {
        MainWindow window(dir.path(), interaction);
        QVERIFY(window.FormCreate());
        QCOMPARE(window.findChild<QSpinBox*>("seTime")->value(), 10);
        // The interval is remembered from now on.
        window.findChild<QSpinBox*>("seTime")->setValue(12);
    }
    QCOMPARE(interaction.errors, QStringList());
    QCOMPARE(dir.entries(), QStringList({ "parlavox.sqlite" }));
    QCOMPARE(dir.rows("parlavox.sqlite", "config"), Rows({ { "interval", "12" } }));
    MainWindow again(dir.path(), interaction);
    QVERIFY(again.FormCreate());
    QCOMPARE(again.findChild<QSpinBox*>("seTime")->value(), 12);
}

void TestStartup::configurationThatIsNotADatabaseIsReported()
{
    ProgramDir dir;
    const QByteArray junk = QByteArray("not a database").repeated(100);
    dir.writeBytes("parlavox.sqlite", junk);
    ScriptedInteraction interaction;
    MainWindow window(dir.path(), interaction);
    QVERIFY(!window.FormCreate());
    QCOMPARE(interaction.errors.size(), 1);
    QVERIFY(interaction.errors.first().startsWith("SQLite3Connection1 : file is not a database"));
    QVERIFY(interaction.errors.first().contains(dir.file("parlavox.sqlite")));
    QCOMPARE(dir.bytes("parlavox.sqlite"), junk);
}

void TestStartup::quitInTheErrorReportEndsTheProgram()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "x" } });
    ScriptedInteraction interaction;
    interaction.errorChoices.push_back(UserInteraction::ErrorChoice::Quit);
    ProgramWindows windows(dir.path(), interaction);
    QVERIFY(!windows.startedOrContinued());
}

void TestStartup::buttonsOpenTheirWindowsModally()
{
    ProgramDir dir;
    dir.writeConfig({});
    ScriptedInteraction interaction;
    ProgramWindows windows(dir.path(), interaction);
    for (const char* button : { "btDatabase", "btSettings", "btAbout" }) {
        interaction.modalScripts.push_back([](QDialog&) { return int(QDialog::Rejected); });
        QTest::mouseClick(windows.frmMain->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    QCOMPARE(interaction.modalsShown, QStringList({ "frmDatabase", "frmSettings", "frmAbout" }));
    QCOMPARE(interaction.errors, QStringList());
}

void TestStartup::exitClosesTheMainWindow()
{
    ProgramDir dir;
    dir.writeConfig({});
    // Also while a practice session runs.
    dir.writeLanguage("data_en.lgd", {{"name", "English"}, {"active", "1"}, {"selected", "1"}}, {"One?"});
    ScriptedInteraction interaction;
    ProgramWindows windows(dir.path(), interaction);
    windows.frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows.frmMain.get()));
    QTest::mouseClick(windows.frmMain->findChild<QPushButton*>("btStart"), Qt::LeftButton);
    QVERIFY(windows.frmMain->findChild<QPushButton*>("btPause")->isEnabled());
    QTest::mouseClick(windows.frmMain->findChild<QPushButton*>("btClose"), Qt::LeftButton);
    QVERIFY(!windows.frmMain->isVisible());
    QCOMPARE(interaction.questions.size(), 0);
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
