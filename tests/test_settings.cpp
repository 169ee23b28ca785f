// The settings window (help address and display fonts) and the about window.
#include "practice/HardQuestions.h"
#include "practice/PracticeSession.h"
#include "practice/ReadAloud.h"
#include "settings/AboutWindow.h"
#include "settings/SettingsWindow.h"
#include "storage/PracticeLog.h"
#include "support/DatabaseWindowFixture.h"
#include "ui/ClickableLabel.h"
#include "ui/IntervalTimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>

using Rows = ProgramDir::Rows;

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots through the meta-object and runs them in the order declared, so a
    // new test has to be listed in this section to run at all.
    void helpAddressIsShownAndStoredTrimmed();
    void blankHelpAddressStoresNothing();
    void unreadableConfigurationKeepsTheWindowClosed();
    void fontSamplesAreShownWhole();
    void choosingAFontStoresAndAppliesNameAndSize();
    void fontDialogGetsTheSampleAndOnlyNameAndSizeCount();
    void cancelledFontDialogChangesNothing();
    void failedFontStoreLeavesTheMainLabel();
    void fontChangeDuringPracticeKeepsItRunning();
    void speakEachQuestionIsStoredAndApplied();
    void speechEngineIsStoredForTheNextStart();
    void recordingOptionsAreStored();
    void reviewAndDailyGoalAreStoredAndApplied();
    void aboutTexts();
    void aboutKeys();
    void aboutStartsOnOkAtEveryOpening();
    void aboutLinks();

private:
    // Queues a script and then clicks btSettings. The script has run and the window has closed by
    // the time this returns, so callers can read locals that whileOpen captured by reference.
    // Without a function the window just opens and closes.
    static void openSettings(DatabaseWindowFixture& f, std::function<void(SettingsWindow&)> whileOpen = {});
    // Looks the label up by object name and gives null when nothing matches. The main window owns
    // the label, so the pointer is good only while the fixture lives.
    static QLabel* mainLabel(DatabaseWindowFixture& f, const char* name)
    {
        return f.windows->frmMain->findChild<QLabel*>(name);
    }
};

void TestSettings::openSettings(DatabaseWindowFixture& f, std::function<void(SettingsWindow&)> whileOpen)
{
    // whileOpen is captured by value because the queue keeps the lambda beyond this statement. The
    // cast inside is unchecked, so the next modal dialog shown must be the settings window.
    f.interaction.modalScripts.push_back([whileOpen](QDialog& dialog) {
        if (whileOpen)
            whileOpen(static_cast<SettingsWindow&>(dialog));
        // The dialog ends as rejected, yet the tests expect their changes in the database: storing
        // does not depend on an accepted result.
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(f.windows->frmMain->findChild<QPushButton*>("btSettings"), Qt::LeftButton);
}

void TestSettings::helpAddressIsShownAndStoredTrimmed()
{
    DatabaseWindowFixture f;
    // No helpurl row is seeded, so the address shown below is the program's default.
    f.dir.writeConfig({ { "interval", "10" } });
    f.start();
    QString shown;
    openSettings(f, [&](SettingsWindow& w) { shown = w.txtHelpURL()->text(); });
    QCOMPARE(shown, QString("https://translate.google.com/#auto/en/[TEXT]"));
    // Closing without a change stores the address shown.
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "helpurl"), QStringList({ shown }));

    // With the default stored at the first closing, the table now has three helpurl rows plus one
    // whose key differs only in case. The last helpurl row, b.example, is the one to be shown.
    // Storing then has to leave a single helpurl row and keep HelpURL at 'x', so keys are matched
    // with regard to case.
    f.dir.exec("parlavox.sqlite",
        "insert into config values ('helpurl', 'https://a.example/[TEXT]'), "
        "('HelpURL', 'x'), ('helpurl', 'https://b.example/[TEXT]');");
    openSettings(f, [&](SettingsWindow& w) {
        shown = w.txtHelpURL()->text();
        // The tab and the spaces around the address must be gone from the stored row, while the
        // [TEXT] placeholder stays as typed.
        w.txtHelpURL()->setText("  \thttps://c.example/?q=[TEXT]  ");
    });
    QCOMPARE(shown, QString("https://b.example/[TEXT]"));
    QCOMPARE(
        f.dir.values("parlavox.sqlite", "config", "helpurl"), QStringList({ "https://c.example/?q=[TEXT]" }));
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "HelpURL"), QStringList({ "x" }));
    openSettings(f, [&](SettingsWindow& w) { shown = w.txtHelpURL()->text(); });
    QCOMPARE(shown, QString("https://c.example/?q=[TEXT]"));
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestSettings::blankHelpAddressStoresNothing()
{
    DatabaseWindowFixture f;
    f.dir.writeConfig({ { "helpurl", "https://kept.example/[TEXT]" } });
    f.start();
    // Three spaces trim to nothing. Such an input must neither overwrite nor delete the stored
    // address, which the second opening shows again.
    openSettings(f, [](SettingsWindow& w) { w.txtHelpURL()->setText("   "); });
    QCOMPARE(
        f.dir.values("parlavox.sqlite", "config", "helpurl"), QStringList({ "https://kept.example/[TEXT]" }));
    QString shown;
    openSettings(f, [&](SettingsWindow& w) { shown = w.txtHelpURL()->text(); });
    QCOMPARE(shown, QString("https://kept.example/[TEXT]"));
}

void TestSettings::unreadableConfigurationKeepsTheWindowClosed()
{
    DatabaseWindowFixture f;
    f.start();
    // The main window's connection is closed before the file is replaced, so the click has to open
    // the damaged file instead of going on with a handle to the old one.
    f.windows->frmMain->database().close();
    // This makes 7 * 200 = 1400 bytes that do not begin with SQLite's header. An empty file would
    // not do, as SQLite takes it for a new, empty database.
    f.dir.writeBytes("parlavox.sqlite", QByteArray("garbage").repeated(200));
    // Clearing the list lets the count of one below stand for the click alone.
    f.interaction.errors.clear();
    // The button is clicked directly because openSettings would queue a script that no dialog
    // takes up.
    QTest::mouseClick(f.windows->frmMain->findChild<QPushButton*>("btSettings"), Qt::LeftButton);
    QCOMPARE(f.interaction.modalsShown, QStringList());
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY(f.interaction.errors.first().contains(f.dir.file("parlavox.sqlite")));
}

void TestSettings::fontSamplesAreShownWhole()
{
    DatabaseWindowFixture f;
    f.dir.writeConfig({ { "sentencesize", "40" } });
    f.start();
    QFont larger("DejaVu Serif");
    larger.setPointSize(60);
    f.interaction.fontAnswers = { larger };
    // A sample counts as whole when it is at least as high as its text needs at its present width,
    // and also has room for two lines of its font. With a line height of 90 pixels, for example,
    // the label must be 180 or higher.
    const auto whole = [](QLabel* sample) {
        return sample->height() >= sample->heightForWidth(sample->width())
            && sample->fontMetrics().height() * 2 <= sample->height();
    };
    openSettings(f, [&](SettingsWindow& w) {
        // A failing QVERIFY in this lambda returns from the lambda only; the failure is recorded
        // and the window still closes normally.
        QVERIFY(whole(w.lblSentenceDisplay()));
        QTest::mouseClick(w.lblSentenceDisplay(), Qt::LeftButton);
        // The sample now has the 60 point font in place of 40. The check follows the click without
        // any wait, so the label must have grown by the time the click returns.
        QVERIFY(whole(w.lblSentenceDisplay()));
    });
}

void TestSettings::choosingAFontStoresAndAppliesNameAndSize()
{
    DatabaseWindowFixture f;
    // The duplicate sentencefont rows are deliberate: after the choice only one row may be left,
    // with the new family.
    f.dir.writeConfig({ { "sentencefont", "Old" }, { "sentencesize", "20" }, { "sentencefont", "Older" } });
    f.start();
    QFont chosen("DejaVu Serif");
    chosen.setPointSize(14);
    f.interaction.fontAnswers = { chosen };
    openSettings(f, [](SettingsWindow& w) { QTest::mouseClick(w.lblSentenceDisplay(), Qt::LeftButton); });
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "sentencefont"), QStringList({ "DejaVu Serif" }));
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "sentencesize"), QStringList({ "14" }));
    QLabel* question = mainLabel(f, "lblQuestion");
    QCOMPARE(question->font().family(), QString("DejaVu Serif"));
    QCOMPARE(question->font().pointSize(), 14);
    // The chosen font is not bold, so the bold seen here is the label's own, kept while family and
    // size change.
    QVERIFY(question->font().bold());

    // The language label's font, by keyboard this time; its rows are created.
    QFont other("DejaVu Sans Mono");
    other.setPointSize(22);
    f.interaction.fontAnswers = { other };
    openSettings(f, [](SettingsWindow& w) {
        // The key press needs the label to take the focus and to treat Space like a click.
        w.lblLanguageLabel()->setFocus();
        QTest::keyClick(w.lblLanguageLabel(), Qt::Key_Space);
    });
    QCOMPARE(
        f.dir.values("parlavox.sqlite", "config", "languagelabelfont"), QStringList({ "DejaVu Sans Mono" }));
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "languagelabelsize"), QStringList({ "22" }));
    QCOMPARE(mainLabel(f, "lblLanguage")->font().pointSize(), 22);
    QVERIFY(mainLabel(f, "lblLanguage")->font().italic());

    // The next start applies them.
    DatabaseWindowFixture again;
    // These windows are built on the first fixture's directory, so they read the rows stored
    // above. The second fixture is never started and only lends its interaction object.
    ProgramWindows restarted(f.dir.path(), again.interaction);
    QCOMPARE(restarted.frmMain->lblQuestion()->font().family(), QString("DejaVu Serif"));
    QCOMPARE(restarted.frmMain->lblQuestion()->font().pointSize(), 14);
}

void TestSettings::fontDialogGetsTheSampleAndOnlyNameAndSizeCount()
{
    DatabaseWindowFixture f;
    f.dir.writeConfig({ { "languagelabelfont", "DejaVu Sans" }, { "languagelabelsize", "18" } });
    f.start();
    QFont boldOnly;
    f.interaction.modalScripts.push_back([&](QDialog& dialog) {
        auto& w = static_cast<SettingsWindow&>(dialog);
        // The answer is derived from the sample's own font, so family and size stay the same and
        // only bold and underline differ.
        boldOnly = w.lblLanguageLabel()->font();
        boldOnly.setBold(true);
        boldOnly.setUnderline(true);
        // The answer must be in place before the click, since the font dialog is answered during
        // it.
        f.interaction.fontAnswers = { boldOnly };
        QTest::mouseClick(w.lblLanguageLabel(), Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(f.windows->frmMain->findChild<QPushButton*>("btSettings"), Qt::LeftButton);
    // One entry means one font dialog, and its initial font is the sample's: the stored family at
    // 18 points.
    QCOMPARE(f.interaction.fontDialogInitials.size(), 1);
    QCOMPARE(f.interaction.fontDialogInitials.first().family(), QString("DejaVu Sans"));
    QCOMPARE(f.interaction.fontDialogInitials.first().pointSize(), 18);
    QLabel* language = mainLabel(f, "lblLanguage");
    QVERIFY(!language->font().bold());
    QVERIFY(!language->font().underline());
    QVERIFY(language->font().italic());
    // The whole table is compared, so an extra row for bold or underline would fail the test. The
    // helpurl row comes from closing the window.
    QCOMPARE(f.dir.rows("parlavox.sqlite", "config"),
        Rows({ { "languagelabelfont", "DejaVu Sans" }, { "languagelabelsize", "18" },
            { "helpurl", "https://translate.google.com/#auto/en/[TEXT]" } }));
}

void TestSettings::cancelledFontDialogChangesNothing()
{
    DatabaseWindowFixture f;
    f.dir.writeConfig({ { "sentencesize", "30" } });
    f.start();
    const QFont before = mainLabel(f, "lblQuestion")->font();
    // An empty optional stands for a font dialog that was cancelled.
    f.interaction.fontAnswers = { std::nullopt };
    openSettings(f, [](SettingsWindow& w) { QTest::mouseClick(w.lblSentenceDisplay(), Qt::LeftButton); });
    QCOMPARE(mainLabel(f, "lblQuestion")->font(), before);
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "sentencesize"), QStringList({ "30" }));
    // Only the size was seeded, so a cancelled choice must not create a family row either.
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "sentencefont"), QStringList());
}

void TestSettings::failedFontStoreLeavesTheMainLabel()
{
    DatabaseWindowFixture f;
    f.dir.writeConfig({ { "sentencefont", "DejaVu Sans" }, { "sentencesize", "30" } });
    f.start();
    // A table that refuses the new size: the pair's second insert fails.
    f.dir.exec("parlavox.sqlite",
        "ALTER TABLE config RENAME TO kept; "
        "CREATE TABLE config (key text, val text, "
        "CONSTRAINT \"read-only\" CHECK (key <> 'sentencesize' OR val <> '12')); "
        "INSERT INTO config SELECT * FROM kept; DROP TABLE kept;");
    const QFont before = mainLabel(f, "lblQuestion")->font();
    QFont chosen("DejaVu Serif");
    // Size 12 is the one value the rebuilt table's CHECK refuses for sentencesize. The old 30
    // passes, which is why the existing rows could be copied over.
    chosen.setPointSize(12);
    f.interaction.fontAnswers = { chosen };
    QFont sample;
    openSettings(f, [&](SettingsWindow& w) {
        QTest::mouseClick(w.lblSentenceDisplay(), Qt::LeftButton);
        sample = w.lblSentenceDisplay()->font();
        // A blank address is not stored at closing. Without this a helpurl row would be added and
        // the comparison of the whole table below would fail.
        w.txtHelpURL()->clear();
    });
    QCOMPARE(f.interaction.errors.size(), 1);
    // SQLite puts the name of the violated constraint in its message, so finding "read-only" shows
    // that the database's own reason reaches the user.
    QVERIFY(f.interaction.errors.first().contains("read-only"));
    // The sample in the window already has the new font although the store failed; the main label,
    // checked next, changes only after a successful store.
    QCOMPARE(sample.pointSize(), 12);
    QCOMPARE(mainLabel(f, "lblQuestion")->font(), before);
    // The family is still DejaVu Sans, although its insert came before the refused one. Family and
    // size are therefore stored together or not at all.
    QCOMPARE(f.dir.rows("parlavox.sqlite", "config"),
        Rows({ { "sentencefont", "DejaVu Sans" }, { "sentencesize", "30" } }));
}

void TestSettings::fontChangeDuringPracticeKeepsItRunning()
{
    DatabaseWindowFixture f;
    // Practice needs something to ask, so one active and selected language with a single question
    // is written before the start.
    f.dir.writeLanguage(
        "data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } }, { "One?" });
    f.start();
    QTest::mouseClick(f.windows->frmMain->findChild<QPushButton*>("btStart"), Qt::LeftButton);
    QFont chosen("DejaVu Serif");
    chosen.setPointSize(40);
    f.interaction.fontAnswers = { chosen };
    openSettings(f, [](SettingsWindow& w) { QTest::mouseClick(w.lblSentenceDisplay(), Qt::LeftButton); });
    QCOMPARE(mainLabel(f, "lblQuestion")->font().pointSize(), 40);
    // Both timers must still be enabled after the modal window has opened, changed the font and
    // closed.
    QVERIFY(f.windows->frmMain->findChild<IntervalTimer*>("Timer1")->isEnabled());
    QVERIFY(f.windows->frmMain->findChild<IntervalTimer*>("Timer2")->isEnabled());
}

void TestSettings::speakEachQuestionIsStoredAndApplied()
{
    DatabaseWindowFixture f;
    f.start();
    QVERIFY(!f.windows->frmMain->practice().speaksEachQuestion());
    QList<bool> shownTicked;
    // The same script serves both openings. The first finds the box unticked and turns it on,
    // storing 1; the second finds it ticked and stores 0. That gives the recorded sequence false,
    // true.
    const auto toggle = [&](QDialog& dialog) {
        auto& window = static_cast<SettingsWindow&>(dialog);
        shownTicked << window.cbSpeak()->isChecked();
        QTest::mouseClick(window.cbSpeak(), Qt::LeftButton);
        return int(QDialog::Rejected);
    };
    auto* settings = f.windows->frmMain->findChild<QPushButton*>("btSettings");
    f.interaction.modalScripts.push_back(toggle);
    QTest::mouseClick(settings, Qt::LeftButton);
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "speak"), QStringList({ "1" }));
    QVERIFY(f.windows->frmMain->practice().speaksEachQuestion());
    f.interaction.modalScripts.push_back(toggle);
    QTest::mouseClick(settings, Qt::LeftButton);
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "speak"), QStringList({ "0" }));
    QVERIFY(!f.windows->frmMain->practice().speaksEachQuestion());
    QCOMPARE(shownTicked, QList<bool>({ false, true }));

    // Stored on, it is on at the next start; a value that is no number is reported like the others.
    DatabaseWindowFixture again;
    again.dir.writeConfig({ { "interval", "10" }, { "speak", "1" } });
    again.start();
    QVERIFY(again.windows->frmMain->practice().speaksEachQuestion());
    DatabaseWindowFixture broken;
    // "yes" cannot be read as a number. The start must report this once, with the key in quotes so
    // the user can find the row.
    broken.dir.writeConfig({ { "interval", "10" }, { "speak", "yes" } });
    broken.start();
    QCOMPARE(broken.interaction.errors.size(), 1);
    QVERIFY(broken.interaction.errors.first().contains("\"speak\""));
}

void TestSettings::speechEngineIsStoredForTheNextStart()
{
    DatabaseWindowFixture f;
    f.dir.writeConfig({ { "interval", "10" }, { "speechengine", "desktop" } });
    f.start();
    QString shown;
    QStringList offered;
    openSettings(f, [&](SettingsWindow& w) {
        QComboBox* box = w.cbSpeech();
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i) + "=" + box->itemData(i).toString();
        shown = box->currentData().toString();
        // QComboBox does not emit activated when the index is set from code, so the signal is sent
        // by hand. The index has to be set first because the signal carries it.
        box->setCurrentIndex(box->findData("builtin"));
        emit box->activated(box->currentIndex());
    });
    // Each entry is checked as label=data. The data part is what the config row holds, so labels
    // can be reworded without touching stored settings.
    QCOMPARE(offered, QStringList({ "Built-in=builtin", "Desktop speech service=desktop" }));
    QCOMPARE(shown, QString("desktop"));
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "speechengine"), QStringList({ "builtin" }));
    // Nothing stored: the program's own engine.
    f.dir.exec("parlavox.sqlite", "DELETE FROM config WHERE key = 'speechengine';");
    openSettings(f, [&](SettingsWindow& w) { shown = w.cbSpeech()->currentData().toString(); });
    QCOMPARE(shown, QString("builtin"));
}

void TestSettings::reviewAndDailyGoalAreStoredAndApplied()
{
    DatabaseWindowFixture f;
    f.dir.writeConfig({ { "interval", "10" }, { "dailygoal", "12" } });
    // A minute and a half spoken today already.
    PracticeLog(f.dir.path())
        .add({ QDateTime::currentDateTimeUtc(), "de", 1, "Eins?", 90000, {},
            PracticeLog::Measures { 90000, 300, 0, 0 } });
    // The log entry is written before the start, so it counts as time practised before this
    // session.
    f.start();
    MainWindow& main = *f.windows->frmMain;
    auto* bar = main.findChild<QProgressBar*>("pbGoal");
    QVERIFY(!main.practice().bringsBackHardQuestions()); // off unless the learner says so
    QString shownGoal;
    // Starts as true, the opposite of the expected value, so the check below also fails if the
    // script never runs.
    bool shownReview = true;
    // Today's minutes are read once the window is on the screen.
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The bar stays hidden until the minutes have been read, which may finish after the window
    // appears; hence the polling for up to five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!bar->isHidden(), 5000);
    const QString goalBefore = bar->text();
    const QString reachedBefore = main.findChild<QLabel*>("lbGoal")->text();
    openSettings(f, [&](SettingsWindow& w) {
        shownGoal = w.spGoal()->text();
        shownReview = w.cbReview()->isChecked();
        QTest::mouseClick(w.cbReview(), Qt::LeftButton);
        w.spGoal()->setValue(1);
        // Setting the value from code does not emit editingFinished, so it is sent by hand to make
        // the window store and apply the goal.
        emit w.spGoal()->editingFinished();
    });
    QCOMPARE(shownGoal, QString("12 minutes"));
    // 90000 ms are 1.5 minutes, shown as 1: only full minutes count. With a goal of 12 the message
    // label stays empty.
    QCOMPARE(goalBefore, QString("1 of 12 minutes today"));
    QCOMPARE(reachedBefore, QString());
    QVERIFY(!shownReview);
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "review"), QStringList({ "1" }));
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "dailygoal"), QStringList({ "1" }));
    QVERIFY(main.practice().bringsBackHardQuestions());
    QCOMPARE(main.practice().dailyGoal(), 1);
    QVERIFY(!bar->isHidden());
    // Lowering the goal to 1 takes effect without a restart: the same full minute now meets it,
    // and the message appears.
    QCOMPARE(bar->text(), QString("1 of 1 minutes today"));
    QCOMPARE(main.findChild<QLabel*>("lbGoal")->text(), QString("Today's goal is reached!"));
    // No goal: no bar.
    openSettings(f, [&](SettingsWindow& w) {
        // Zero is shown as "None" instead of a number of minutes. The text is read after the value
        // is set, so it belongs to the new value.
        w.spGoal()->setValue(0);
        shownGoal = w.spGoal()->text();
        emit w.spGoal()->editingFinished();
    });
    QCOMPARE(shownGoal, QString("None"));
    QVERIFY(bar->isHidden());

    // Stored, both hold at the next start; nothing stored, the goal is ten minutes.
    DatabaseWindowFixture again;
    again.dir.writeConfig({ { "interval", "10" }, { "review", "1" } });
    again.start();
    QVERIFY(again.windows->frmMain->practice().bringsBackHardQuestions());
    // No dailygoal row is seeded here, so the ten comes from the program's default.
    QCOMPARE(again.windows->frmMain->practice().dailyGoal(), 10);
    DatabaseWindowFixture broken;
    broken.dir.writeConfig({ { "interval", "10" }, { "dailygoal", "ten" } });
    broken.start();
    QCOMPARE(broken.interaction.errors.size(), 1);
    QVERIFY(broken.interaction.errors.first().contains("\"dailygoal\""));
}

void TestSettings::recordingOptionsAreStored()
{
    DatabaseWindowFixture f;
    f.dir.writeConfig(
        { { "interval", "10" }, { "keeprecordings", "7" }, { "microphone", "A microphone gone" } });
    f.start();
    QString firstMicrophone;
    // Stays 0 when the script leaves early because another microphone is selected, so the
    // comparison with 7 then fails.
    int shownDays = 0;
    f.interaction.modalScripts.push_back([&](QDialog& dialog) {
        auto& window = static_cast<SettingsWindow&>(dialog);
        firstMicrophone = window.cbMicrophone()->itemText(0);
        // A microphone no longer there shows as the system default.
        if (window.cbMicrophone()->currentIndex() != 0)
            return int(QDialog::Rejected);
        shownDays = window.seKeepDays()->value();
        window.seKeepDays()->setValue(45);
        emit window.seKeepDays()->editingFinished();
        // Index 0 is already current, but QComboBox also emits activated when the user picks the
        // same entry again, and this signal stands for that choice.
        emit window.cbMicrophone()->activated(0);
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(f.windows->frmMain->findChild<QPushButton*>("btSettings"), Qt::LeftButton);
    QCOMPARE(firstMicrophone, QString("System default"));
    QCOMPARE(shownDays, 7);
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "keeprecordings"), QStringList({ "45" }));
    QCOMPARE(f.dir.values("parlavox.sqlite", "config", "microphone"), QStringList({ "" }));
}

void TestSettings::aboutTexts()
{
    DatabaseWindowFixture f;
    f.start();
    AboutWindow* about = f.windows->about();
    QCOMPARE(about->windowTitle(), QString("About Orvanta Parlavox"));
    QCOMPARE(about->findChild<QLabel*>("lblTitle")->text(), QString("Orvanta Parlavox"));
    QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(), QString("v. 0.2 (2015-06-05)"));
    QVERIFY(
        about->findChild<QLabel*>("lblAbout")->text().startsWith("Practice makes perfect. Orvanta Parlavox"));
    // The expected text is read from the system's licence directory, so this test needs a machine
    // that has the file; without it the test stops at the next check.
    QFile cc0("/usr/share/common-licenses/CC0-1.0");
    QVERIFY(cc0.open(QIODevice::ReadOnly));
    QCOMPARE(about->licence()->toPlainText(), QString::fromUtf8(cc0.readAll()));
    // The licence box accepts typing, which is why the tests below watch where a Return key ends
    // up.
    QVERIFY(!about->licence()->isReadOnly());
}

void TestSettings::aboutKeys()
{
    DatabaseWindowFixture f;
    f.start();
    AboutWindow* about = f.windows->about();
    for (const Qt::Key key : { Qt::Key_Escape, Qt::Key_Return }) {
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // Focus is moved to the button so that it is not in the licence box, where Return makes a
        // new line instead of closing the window.
        about->findChild<QPushButton*>("Button1")->setFocus();
        QTest::keyClick(about, key);
        // The key code is printed on failure to tell which pass of the loop broke.
        QVERIFY2(!about->isVisible(), qPrintable(QString::number(key)));
    }
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    about->licence()->setFocus();
    const int lines = about->licence()->blockCount();
    QTest::keyClick(about->licence(), Qt::Key_Return);
    QVERIFY(about->isVisible());
    // Return typed into the licence adds one text block and must not close the window.
    QCOMPARE(about->licence()->blockCount(), lines + 1);
    about->hide();
}

void TestSettings::aboutStartsOnOkAtEveryOpening()
{
    DatabaseWindowFixture f;
    f.start();
    AboutWindow* about = f.windows->about();
    auto* ok = about->findChild<QPushButton*>("Button1");
    auto* link = about->findChild<QLabel*>("Label3");
    // Compared at the end: an unchanged count shows that no Return from the loop landed in the
    // editable licence.
    const int lines = about->licence()->blockCount();
    // First opening; then one that follows a link activated from the keyboard.
    for (int opening = 0; opening < 2; ++opening) {
        about->show();
        // Waiting for an active window, not merely an exposed one, matters because the focus is
        // checked next.
        QVERIFY(QTest::qWaitForWindowActive(about));
        // In the second pass the window was last hidden with the focus on the link, so the button
        // has it here only if opening resets it.
        QCOMPARE(about->focusWidget(), ok);
        // Tall enough for every credit in the fonts it has (worked out at the first showing).
        QVERIFY(about->height() >= 578);
        // The layout is asked for the height it needs at the window's actual width, because
        // wrapped text gets taller as the window gets narrower.
        QVERIFY(about->height() >= about->layout()->totalHeightForWidth(about->width()));
        QTest::keyClick(about->focusWidget(), Qt::Key_Return);
        QVERIFY(!about->isVisible());
        about->show();
        QVERIFY(QTest::qWaitForWindowActive(about));
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Return);
        about->hide();
    }
    QCOMPARE(about->licence()->blockCount(), lines);
    // Each of the two passes activates the link once; the Return on the button opens nothing.
    QCOMPARE(f.interaction.openedUrls.size(), 2);
}

void TestSettings::aboutLinks()
{
    DatabaseWindowFixture f;
    f.start();
    AboutWindow* about = f.windows->about();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QTest::mouseClick(about->findChild<QLabel*>("Label1"), Qt::LeftButton);
    // Label1 is not a link, so clicking it must leave the list empty. This also lets the next
    // comparison cover the full list.
    QCOMPARE(f.interaction.openedUrls.size(), 0);
    for (const char* name : { "Label2", "Label3", "Label7" })
        QTest::mouseClick(about->findChild<ClickableLabel*>(name), Qt::LeftButton);
    QCOMPARE(f.interaction.openedUrls,
        QList<QUrl>({ QUrl("https://www.qt.io/"), QUrl("https://tatoeba.org/"),
            QUrl("https://creativecommons.org/licenses/by/2.0/fr/") }));

    // The folder that holds the user's data is named, and opens.
    auto* dataFolder = about->findChild<ClickableLabel*>("lblDataFolder");
    // The path is compared in the platform's own notation, after a line break that puts it on a
    // line of its own.
    QVERIFY(dataFolder->text().endsWith("\n" + QDir::toNativeSeparators(f.dir.path())));
    // On a line of its own, never broken at a slash.
    QVERIFY(!dataFolder->wordWrap());
    // With wrapping off, a label narrower than the path would cut it off, so its width is measured
    // against the path in the label's font.
    QVERIFY(dataFolder->width()
        >= dataFolder->fontMetrics().horizontalAdvance(QDir::toNativeSeparators(f.dir.path())));
    QTest::mouseClick(dataFolder, Qt::LeftButton);
    // The folder is opened as a file URL made from the plain path, not from the label's text with
    // its native separators.
    QCOMPARE(f.interaction.openedUrls.last(), QUrl::fromLocalFile(f.dir.path()));
    about->hide();
}

// Supplies main() with a QApplication and runs the slots. The moc include after it is needed
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestSettings)
#include "test_settings.moc"
