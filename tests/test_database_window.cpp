// The database window: its lists, the active tick, and adding, editing and removing languages.
#include "storage/PracticeLog.h"
#include "support/DatabaseWindowFixture.h"
#include "support/FileSizeLimit.h"
#include "ui/CheckGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>

using Rows = ProgramDir::Rows;

// Tests build a fixture of their own with a fresh program folder, so no language file carries over
// from one to the next. Files are written before start(), which reads the folder. Answers to
// prompts, file choices and modal scripts are queued before the click that uses them. Results are
// then read in three places: the widgets, the rows in the language files, and the messages and
// errors the interaction has collected.
class TestDatabaseWindow : public QObject {
    Q_OBJECT

private slots:
    void layoutOfTheWindow();
    void listsEveryLanguageFileWithItsActiveTick();
    void unreadableFileIsReportedAndTheOthersListed();
    void clickStoresTheTickAndListsTheQuestions();
    void questionsTableIsCreatedWhenMissing();
    void closingReloadsTheMainCatalogue();
    void reopeningStartsWithNothingHighlighted();
    void spaceStoresTheTickLikeAClick();
    void addLanguage();
    void addLanguageRefusals_data();
    void addLanguageRefusals();
    void addLanguageGivesANamelessFileItsName();
    void failedAddLeavesNoFileBehind();
    void addLanguageMakesNothingThroughALink();
    void editLanguageWritesItsKeysTogether();
    void editLanguageShowsTheStoredValues();
    void editLanguageCancelWritesNothing();
    void editLanguageOkNeedsAName();
    void choosingAPicture();
    void storedPicturePaths_data();
    void storedPicturePaths();
    void removeLanguage();
    void questionActionsKeepToTheListedLanguage();
};

void TestDatabaseWindow::layoutOfTheWindow()
{
    // No language file is written, so this is the empty state. The count reads "0 sentences."
    // here; the word "found" is added once a language's questions have been listed, which other
    // tests rely on to tell the two apart.
    DatabaseWindowFixture f;
    f.start();
    QCOMPARE(f.db->windowTitle(), QString("Database"));
    QCOMPARE(f.sentenceCount(), QString("0 sentences."));
    QVERIFY(!f.db->findChild<QPushButton*>("btLanguageRemove")->isEnabled());
    QTest::keyClick(f.db, Qt::Key_Escape);
    QVERIFY(!f.db->isVisible());
}

void TestDatabaseWindow::listsEveryLanguageFileWithItsActiveTick()
{
    DatabaseWindowFixture f;
    // The blanks around the name are kept in the list. English is written before Deutsch but
    // listed after it, because rows follow the file names and not the order of creation.
    f.dir.writeLanguage("data_en.lgd", f.language("  English "), {});
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "0"), {});
    // A file without a name is listed by the part of its file name between "data_" and ".lgd",
    // here "fr". The value 2 counts as ticked, and so does the -1 below; "0" and a missing row do
    // not.
    f.dir.writeLanguage("data_fr.lgd", { { "active", "2" } }, {});
    f.dir.writeLanguage("data_es.lgd", f.language("Español", "-1"), {});
    f.dir.writeLanguage("data_it.lgd", { { "name", "Italiano" } }, {});
    // With neither a name row nor a "data_" prefix nothing is left to show, so the row has an
    // empty text, yet it still takes its place in both lists.
    f.dir.writeLanguage("x.lgd", {}, {});
    f.start();
    QCOMPARE(f.languageItems(),
        QStringList({ "Deutsch[ ]", "  English [x]", "Español[x]", "fr[x]", "Italiano[ ]", "[ ]" }));
    // This list runs parallel to the visible rows: the file at index i belongs to the item at
    // index i. A change that sorts or filters one of them has to do the same to the other.
    QCOMPARE(f.db->lstLanguagesCode(),
        QStringList({ "data_de.lgd", "data_en.lgd", "data_es.lgd", "data_fr.lgd", "data_it.lgd", "x.lgd" }));
    QCOMPARE(f.languages()->currentRow(), -1);
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestDatabaseWindow::unreadableFileIsReportedAndTheOthersListed()
{
    DatabaseWindowFixture f;
    f.dir.writeLanguage("data_aa.lgd", f.language("Aa"), {});
    // 1200 bytes without an SQLite header. An empty file would not serve, since SQLite accepts
    // that as an empty database.
    f.dir.writeBytes("data_bb.lgd", QByteArray("junk").repeated(300));
    f.dir.writeLanguage("data_cc.lgd", f.language("Cc"), {});
    f.start();
    for (int opening = 0; opening < 2; ++opening) {
        // One script answers one opening, so it is queued afresh in each pass. It rejects at once:
        // the openings matter here only for the reloading they cause.
        f.interaction.modalScripts.push_back([](QDialog&) { return int(QDialog::Rejected); });
        QTest::mouseClick(f.windows->frmMain->findChild<QPushButton*>("btDatabase"), Qt::LeftButton);
        QCOMPARE(f.languageItems(), QStringList({ "Aa[x]", "Cc[x]" }));
    }
    // Shows that the window really opened twice. Without this, the single error below could also
    // mean that the button did nothing.
    QCOMPARE(f.interaction.modalsShown, QStringList({ "frmDatabase", "frmDatabase" }));
    // Said once, at start-up: not again at each opening of the window or loading of the catalogue.
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY(f.interaction.errors.first().contains(f.dir.file("data_bb.lgd")));
}

void TestDatabaseWindow::clickStoresTheTickAndListsTheQuestions()
{
    DatabaseWindowFixture f;
    // The active row is stored twice. After the click a single row is expected, so storing a tick
    // replaces all rows of that key, even when the value stays the same.
    f.dir.writeLanguage("data_de.lgd", { { "active", "1" }, { "name", "Deutsch" }, { "active", "1" } },
        { "Eins?", "Zwei?", "Drei?" });
    f.dir.writeLanguage("data_en.lgd", f.language("English", "0"), { "One?" });
    f.start();
    f.clickLanguage(0); // on the text: highlights, stores the unchanged tick
    QCOMPARE(f.languages()->currentRow(), 0);
    QCOMPARE(f.dir.values("data_de.lgd", "info", "active"), QStringList({ "1" }));
    QCOMPARE(f.sentenceTexts(), QStringList({ "Eins?", "Zwei?", "Drei?" }));
    // Questions written by the fixture get ids from 1 upwards, so row 2, the third one, has id 3.
    QCOMPARE(f.db->sentences().id(2), 3);
    QCOMPARE(f.sentenceCount(), QString("3 sentences found."));

    f.clickLanguage(1, true); // on the box: toggles, then stores the new tick
    QCOMPARE(f.languageItems(), QStringList({ "Deutsch[x]", "English[x]" }));
    QCOMPARE(f.dir.values("data_en.lgd", "info", "active"), QStringList({ "1" }));
    QCOMPARE(f.sentenceTexts(), QStringList({ "One?" }));
    // A second click on the box takes the tick off again, and the file must follow from "1" back
    // to "0".
    f.clickLanguage(1, true);
    QCOMPARE(f.dir.values("data_en.lgd", "info", "active"), QStringList({ "0" }));
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestDatabaseWindow::questionsTableIsCreatedWhenMissing()
{
    DatabaseWindowFixture f;
    // The last argument leaves the questions table out of the file, so the click meets a language
    // with an info table alone.
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), {}, false);
    f.start();
    f.clickLanguage(0);
    // "Found" shows that the listing ran to its end on the missing table and did not stop in the
    // starting state, whose text is "0 sentences."
    QCOMPARE(f.sentenceCount(), QString("0 sentences found."));
    QCOMPARE(f.dir.questions("data_de.lgd").size(), 0);
}

void TestDatabaseWindow::reopeningStartsWithNothingHighlighted()
{
    DatabaseWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?" });
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?", "Two?" });
    f.start();
    // Qt gives keyboard focus to a widget only in an active window, so the setFocus() below would
    // have no effect yet without this wait.
    QVERIFY(QTest::qWaitForWindowActive(f.db));
    f.clickLanguage(1);
    // Leaves the focus on the list when the window closes. On reopening the list can get it back,
    // and a Qt item view that gains focus with no current row may make its first row current. That
    // is the case the test guards.
    f.languages()->setFocus();
    QCOMPARE(f.sentenceCount(), QString("2 sentences found."));
    f.click("btClose");
    QVERIFY(!f.db->isVisible());

    // Opened again as the Database button does; the state is read while it is shown.
    int currentRow = 0;
    // The starting values differ from the expected ones, 0 against -1 and -1 against 0, so the
    // checks fail if the script never runs.
    int selectedItems = -1;
    QStringList listed { "not read" };
    QString count;
    f.interaction.modalScripts.push_back([&](QDialog& dialog) {
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog))
            qWarning("the database window was not activated");
        // Lets the events that come with activation, focus changes among them, take effect before
        // the state is read.
        QApplication::processEvents();
        currentRow = f.languages()->currentRow();
        selectedItems = int(f.languages()->selectedItems().size());
        listed = f.sentenceTexts();
        count = f.sentenceCount();
        // With nothing highlighted, adding a question must stop at the message. The German file
        // keeps its one question, so no earlier choice is used in its place.
        f.click("btSentenceAdd");
        dialog.reject();
        return int(QDialog::Rejected);
    });
    f.windows->frmMain->btDatabaseClick();
    QCOMPARE(currentRow, -1);
    QCOMPARE(selectedItems, 0);
    QCOMPARE(listed, QStringList());
    QCOMPARE(count, QString("0 sentences."));
    QCOMPARE(f.interaction.messages, QStringList({ "You must first select a language!" }));
    QCOMPARE(f.dir.questions("data_de.lgd").size(), 1);
}

void TestDatabaseWindow::spaceStoresTheTickLikeAClick()
{
    DatabaseWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "0"), { "Eins?" });
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    f.start();
    f.languages()->setFocus();
    // Moving with the keyboard highlights a row but leaves its tick alone, so the file still says
    // "0" afterwards.
    QTest::keyClick(f.languages(), Qt::Key_Home);
    QCOMPARE(f.languages()->currentRow(), 0);
    QCOMPARE(f.dir.values("data_de.lgd", "info", "active"), QStringList({ "0" }));
    // Space toggles the current row's box, and the new state goes to the file at once, from "0" to
    // "1". The second press brings it back to "0".
    QTest::keyClick(f.languages(), Qt::Key_Space);
    QCOMPARE(f.languageItems(), QStringList({ "Deutsch[x]", "English[x]" }));
    QCOMPARE(f.dir.values("data_de.lgd", "info", "active"), QStringList({ "1" }));
    QTest::keyClick(f.languages(), Qt::Key_Space);
    QCOMPARE(f.dir.values("data_de.lgd", "info", "active"), QStringList({ "0" }));
    // The other language must keep its own tick: the store goes to the current row's file alone.
    QCOMPARE(f.dir.values("data_en.lgd", "info", "active"), QStringList({ "1" }));
    QCOMPARE(f.sentenceTexts(), QStringList({ "Eins?" }));
}

void TestDatabaseWindow::closingReloadsTheMainCatalogue()
{
    DatabaseWindowFixture f;
    // The file is marked selected but has no active row, so Start is disabled at first. Ticking
    // the language in the database window adds what is missing.
    f.dir.writeLanguage("data_de.lgd", { { "name", "Deutsch" }, { "selected", "1" } }, { "Eins?" });
    f.start();
    auto* start = f.windows->frmMain->findChild<QPushButton*>("btStart");
    QVERIFY(!start->isEnabled());
    // The dialog ends as rejected, yet the tick counts: it was stored when it was clicked, and the
    // main window reloads its catalogue whatever the result code.
    f.interaction.modalScripts.push_back([&f](QDialog& dialog) {
        f.clickLanguage(0, true);
        dialog.reject();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(f.windows->frmMain->findChild<QPushButton*>("btDatabase"), Qt::LeftButton);
    QVERIFY(start->isEnabled());
    QCOMPARE(f.windows->frmMain->findChild<CheckGroup*>("cgLanguages")->itemText(0), QString("Deutsch"));
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestDatabaseWindow::addLanguage()
{
    DatabaseWindowFixture f;
    f.start();
    // Both answers are trimmed, and the code is put in lower case before it becomes part of the
    // file name: " DE " leads to data_de.lgd.
    f.interaction.textAnswers = { QString("  German \t"), QString(" DE ") };
    f.click("btLanguageAdd");
    QCOMPARE(f.interaction.prompts.size(), 2);
    QCOMPARE(f.interaction.prompts.at(0).caption, QString("New language name"));
    QCOMPARE(f.interaction.prompts.at(0).prompt, QString("New language name:"));
    QCOMPARE(f.interaction.prompts.at(1).caption, QString("New language two-letter code"));
    QCOMPARE(f.interaction.prompts.at(1).prompt, QString("New language code:"));
    // Only the name is written. With no active row the new language is listed without a tick, and
    // it has an empty questions table.
    QCOMPARE(f.dir.rows("data_de.lgd", "info"), Rows({ { "name", "German" } }));
    QCOMPARE(f.dir.questions("data_de.lgd").size(), 0);
    QCOMPARE(f.languageItems(), QStringList({ "German[ ]" }));
    QCOMPARE(f.interaction.messages, QStringList());

    // The caption speaks of two letters, but three are accepted. data_deu.lgd sorts after
    // data_de.lgd, so the new language comes second.
    f.interaction.textAnswers = { QString("Deutsch (Österreich)"), QString("deu") };
    f.click("btLanguageAdd");
    QCOMPARE(f.languageItems(), QStringList({ "German[ ]", "Deutsch (Österreich)[ ]" }));
}

void TestDatabaseWindow::addLanguageRefusals_data()
{
    // An empty optional stands for a cancelled prompt, which differs from an answer that is blank;
    // both kinds are covered for each prompt.
    QTest::addColumn<QList<std::optional<QString>>>("answers");
    QTest::addColumn<QStringList>("messages");
    // The stored name is " English ", while the message shows it without the blanks around it.
    const QString taken
        = "The language English is already using this code.\r\nPlease choose another language code";
    using Answers = QList<std::optional<QString>>;
    // A cancelled or blank name ends the action without a word. Once a name has been given, a
    // cancelled or blank code brings up a message instead.
    QTest::newRow("name cancelled") << Answers { std::nullopt } << QStringList();
    QTest::newRow("name blank") << Answers { QString("   ") } << QStringList();
    QTest::newRow("code cancelled") << Answers { QString("German"), std::nullopt }
                                    << QStringList({ "Not a valid name!" });
    QTest::newRow("code blank") << Answers { QString("German"), QString(" ") }
                                << QStringList({ "Not a valid name!" });
    // The code becomes part of a file name, so a separator in it could lead out of the program
    // folder. Both kinds of slash are refused, whatever the platform.
    QTest::newRow("code with slash") << Answers { QString("Evil"), QString("../../etc/x") }
                                     << QStringList({ "Not a valid name!" });
    QTest::newRow("code with backslash")
        << Answers { QString("Evil"), QString("..\\x") } << QStringList({ "Not a valid name!" });
    // The escape takes exactly four hex digits, so the string is "a", the control character U+0001
    // and "b".
    QTest::newRow("code with control")
        << Answers { QString("Evil"), QString("a\u0001b") } << QStringList({ "Not a valid name!" });
    // Names are compared without regard to case or outer blanks: "ENGLISH" matches " English ".
    // This is decided before the code counts as taken, hence the different message.
    QTest::newRow("installed") << Answers { QString("ENGLISH"), QString("en") }
                               << QStringList({ "This language is already installed." });
    // "EN" is brought to lower case first and so meets data_en.lgd, although the name Spanish is
    // new.
    QTest::newRow("code taken") << Answers { QString("Spanish"), QString("EN") } << QStringList({ taken });
}

void TestDatabaseWindow::addLanguageRefusals()
{
    QFETCH(QList<std::optional<QString>>, answers);
    QFETCH(QStringList, messages);
    DatabaseWindowFixture f;
    const Rows english = { { "name", " English " }, { "active", "1" }, { "selected", "1" } };
    f.dir.writeLanguage("data_en.lgd", english, { "One?" });
    f.start();
    // The folder's contents before the refused add. Comparing the whole list afterwards also
    // catches a file made under an unexpected name.
    const QStringList before = f.dir.entries();
    f.interaction.textAnswers.assign(answers.begin(), answers.end());
    f.click("btLanguageAdd");
    QCOMPARE(f.interaction.messages, messages);
    QCOMPARE(f.dir.entries(), before);
    QCOMPARE(f.dir.rows("data_en.lgd", "info"), english);
    QCOMPARE(f.dir.questions("data_en.lgd").size(), 1);
    QCOMPARE(f.interaction.unexpected, QStringList());
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestDatabaseWindow::addLanguageGivesANamelessFileItsName()
{
    DatabaseWindowFixture f;
    // A file exists for this code but has no name. Adding the language then fills in the name and
    // is not refused as a taken code.
    f.dir.writeLanguage(
        "data_en.lgd", { { "active", "1" }, { "selected", "1" }, { "image", "./en.png" } }, { "One?" });
    f.start();
    f.interaction.textAnswers = { QString("English"), QString("en") };
    f.click("btLanguageAdd");
    // The image and the question are kept, while the active and selected rows go, so the language
    // starts unticked like a newly added one.
    QCOMPARE(f.dir.rows("data_en.lgd", "info"), Rows({ { "image", "./en.png" }, { "name", "English" } }));
    QCOMPARE(f.dir.questions("data_en.lgd").size(), 1);
    QCOMPARE(f.languageItems(), QStringList({ "English[ ]" }));
}

void TestDatabaseWindow::failedAddLeavesNoFileBehind()
{
    DatabaseWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?" });
    f.start();
    const QStringList before = f.dir.entries();
    f.interaction.textAnswers = { QString("Français"), QString("fr") };
    {
        // The limit lasts as long as this object, so the block holds only the click. The checks
        // and the reload below have to run without it.
        const FileSizeLimit fullDisk(0);
        f.click("btLanguageAdd");
    }
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY(f.interaction.errors.first().contains(f.dir.file("data_fr.lgd")));
    QCOMPARE(f.dir.entries(), before);
    // A reload would list a file left half made, so the list is checked as well as the folder.
    f.run([&] { f.db->load(); });
    QCOMPARE(f.languageItems(), QStringList({ "Deutsch[x]" }));
}

void TestDatabaseWindow::addLanguageMakesNothingThroughALink()
{
    DatabaseWindowFixture f;
    f.start();
    QTemporaryDir elsewhere;
    // A link can be made although its target does not exist. Creating a database through it would
    // put a file at the target, outside the program folder.
    QVERIFY(QFile::link(elsewhere.filePath("target.lgd"), f.dir.file("data_qq.lgd")));
    // The code "qq" leads to data_qq.lgd, the very path of the link.
    f.interaction.textAnswers = { QString("Qq"), QString("qq") };
    f.click("btLanguageAdd");
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY2(f.interaction.errors.first().contains("is a link to a file that does not exist"),
        qPrintable(f.interaction.errors.first()));
    QVERIFY(!QFile::exists(elsewhere.filePath("target.lgd")));
    // The link is the user's: it stays.
    QVERIFY(QFileInfo(f.dir.file("data_qq.lgd")).isSymLink());
}

void TestDatabaseWindow::editLanguageWritesItsKeysTogether()
{
    DatabaseWindowFixture f;
    // With two name rows the last one counts, so the dialog must show "Deutsch2". The key "other"
    // is not one the edit window writes and has to survive the save.
    f.dir.writeLanguage("data_de.lgd",
        { { "name", "Deutsch" }, { "name", "Deutsch2" }, { "other", "kept" }, { "voice", "German+Gone" },
            { "voicerate", "0.3" } },
        { "Eins?" });
    f.start();
    // Highlights the row without a click, so no tick is stored before the dialog opens.
    f.languages()->setCurrentRow(0);
    // The test macros return without a value and so cannot be used in this lambda, which returns
    // an int. A wrong value rejects the dialog instead, nothing is saved, and the row check below
    // fails.
    f.interaction.modalScripts.push_back([](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("txtLanguageName");
        if (name->text() != "Deutsch2")
            return int(QDialog::Rejected);
        name->setText("  Deutsch  ");
        dialog.findChild<QCheckBox*>("cbActive")->setChecked(true);
        // No voice is installed here: the stored one is kept, shown as missing; the speed moves.
        auto* voice = dialog.findChild<QComboBox*>("cbVoice");
        if (voice->currentText() != "German+Gone (not installed)" || voice->itemText(0) != "Automatic")
            return int(QDialog::Rejected);
        // The slider works in tenths of the stored rate: 0.3 is shown as 3, and -5 is stored as
        // "-0.5".
        auto* speed = dialog.findChild<QSlider*>("slSpeed");
        if (speed->value() != 3)
            return int(QDialog::Rejected);
        speed->setValue(-5);
        return int(QDialog::Accepted);
    });
    f.click("btLanguageEdit");
    QCOMPARE(f.interaction.modalsShown, QStringList({ "frmLanguageEdit" }));
    // The window's six keys are removed and written again as one row each, in this order, so they
    // come after "other". Missing ones are added too: image as an empty text and selected as "0".
    QCOMPARE(f.dir.rows("data_de.lgd", "info"),
        Rows({ { "other", "kept" }, { "name", "Deutsch" }, { "image", "" }, { "active", "1" },
            { "selected", "0" }, { "voice", "German+Gone" }, { "voicerate", "-0.5" } }));
    QCOMPARE(f.languageItems(), QStringList({ "Deutsch[x]" }));
    // Saving reloads the list, which takes the highlight away; a cancelled edit keeps it.
    QCOMPARE(f.languages()->currentRow(), -1);
}

void TestDatabaseWindow::editLanguageShowsTheStoredValues()
{
    DatabaseWindowFixture f;
    f.dir.writeLanguage("data_a.lgd", { { "active", "2" }, { "selected", "-1" } }, {});
    f.dir.writeLanguage("data_b.lgd", { { "active", "yes" } }, {});
    f.start();
    // Starting may already have reported the damaged switch in the second file. Clearing the list
    // lets the last check speak for the edit window alone.
    f.interaction.errors.clear();
    LanguageEditWindow* edit = f.windows->languageEdit();
    // The window is loaded without being shown. An active value of 2 reads as on, while a selected
    // value of -1 reads as off.
    QVERIFY(f.run([&] { edit->load("data_a.lgd"); }));
    QCOMPARE(edit->languageName(), QString("a"));
    QVERIFY(edit->isActive());
    QVERIFY(!edit->isSelected());
    QCOMPARE(edit->picturePath(), QString());

    // A switch that is not a number: the language is listed, marked, and the edit window shows
    // it unticked, so OK mends it.
    QCOMPARE(f.db->lstLanguagesCode(), QStringList({ "data_a.lgd", "data_b.lgd" }));
    QCOMPARE(f.languageItems(), QStringList({ "a[x]", "b (damaged: active is not a number)[ ]" }));
    QVERIFY(f.run([&] { edit->load("data_b.lgd"); }));
    QVERIFY(!edit->isActive());
    QVERIFY(!edit->isSelected());
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestDatabaseWindow::editLanguageCancelWritesNothing()
{
    DatabaseWindowFixture f;
    // Two rows for the same key: a save would reduce them to one, so finding both shows that
    // nothing was written, not even the old values.
    const Rows rows = { { "name", "Deutsch" }, { "name", "Again" } };
    f.dir.writeLanguage("data_de.lgd", rows, {});
    f.start();
    f.languages()->setCurrentRow(0);
    f.interaction.modalScripts.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("txtLanguageName")->setText("Changed");
        return int(QDialog::Rejected);
    });
    f.click("btLanguageEdit");
    QCOMPARE(f.dir.rows("data_de.lgd", "info"), rows);
    QCOMPARE(f.languages()->currentRow(), 0);
}

void TestDatabaseWindow::editLanguageOkNeedsAName()
{
    DatabaseWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", {}, {});
    f.start();
    LanguageEditWindow* edit = f.windows->languageEdit();
    QVERIFY(f.run([&] { edit->load("data_de.lgd"); }));
    auto* ok = edit->findChild<QPushButton*>("btOK");
    // The file has no name, so the field is filled with the code from its file name. That is
    // enough for OK to be enabled from the start.
    QCOMPARE(edit->languageName(), QString("de"));
    QVERIFY(ok->isEnabled());
    // Blanks and tabs alone count as no name, and OK follows the field at every change.
    edit->findChild<QLineEdit*>("txtLanguageName")->setText(" \t ");
    QVERIFY(!ok->isEnabled());
    edit->findChild<QLineEdit*>("txtLanguageName")->setText("x");
    QVERIFY(ok->isEnabled());
}

void TestDatabaseWindow::choosingAPicture()
{
    DatabaseWindowFixture f;
    QVERIFY(f.dir.writePicture("Flags/DE.png", QSize(20, 10)));
    f.dir.writeBytes("broken.png", "not a picture");
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), {});
    f.start();
    f.languages()->setCurrentRow(0);
    f.interaction.fileAnswers = { f.dir.file("Flags/DE.png") };
    // Button2 takes the queued file answer. The dialog is accepted only if the preview holds a
    // picture, so a failed preview stores nothing and the check below fails.
    f.interaction.modalScripts.push_back([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("Button2"), Qt::LeftButton);
        const bool previewed = !dialog.findChild<QLabel*>("imgImage")->pixmap().isNull();
        return int(previewed ? QDialog::Accepted : QDialog::Rejected);
    });
    f.click("btLanguageEdit");
    // A picture inside the program folder is stored relative to it, with "./" in front and its
    // upper and lower case kept.
    QCOMPARE(f.dir.values("data_de.lgd", "info", "image"), QStringList({ "./Flags/DE.png" }));

    // The stored picture is previewed next time; a damaged one is reported but kept.
    f.languages()->setCurrentRow(0);
    f.interaction.fileAnswers = { f.dir.file("broken.png") };
    f.interaction.modalScripts.push_back([](QDialog& dialog) {
        // Read before another file is chosen, so this preview can only come from the path saved by
        // the first edit.
        if (dialog.findChild<QLabel*>("imgImage")->pixmap().isNull())
            return int(QDialog::Rejected);
        QTest::mouseClick(dialog.findChild<QPushButton*>("Button2"), Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    f.click("btLanguageEdit");
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY(f.interaction.errors.first().contains(f.dir.file("broken.png")));
    QCOMPARE(f.dir.values("data_de.lgd", "info", "image"), QStringList({ "./broken.png" }));

    // A stored picture that is damaged: reported, and the window does not open.
    f.languages()->setCurrentRow(0);
    // The list of shown windows only grows, so its size before the click is kept for comparison.
    // No script is queued, since the load fails before the window opens.
    const int shown = f.interaction.modalsShown.size();
    f.click("btLanguageEdit");
    QCOMPARE(f.interaction.modalsShown.size(), shown);
    QCOMPARE(f.interaction.errors.size(), 2);

    // Clearing the picture stores an empty path.
    f.dir.exec("data_de.lgd", "update info set val = './Flags/DE.png' where key = 'image';");
    f.languages()->setCurrentRow(0);
    // Button1 clears the picture. The key stays in the file with an empty value; its row is not
    // deleted.
    f.interaction.modalScripts.push_back([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    f.click("btLanguageEdit");
    QCOMPARE(f.dir.values("data_de.lgd", "info", "image"), QStringList({ "" }));
}

void TestDatabaseWindow::storedPicturePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");
    QTest::newRow("inside") << "/opt/Parlavox/Flags/EN.png"
                            << "./Flags/EN.png";
    QTest::newRow("elsewhere") << "/home/Me/Pics/De.PNG"
                               << "/home/Me/Pics/De.PNG";
    // Folders are compared with regard to case, so a path that differs in case alone stays
    // absolute.
    QTest::newRow("other case is elsewhere") << "/opt/parlavox/flags/en.png"
                                             << "/opt/parlavox/flags/en.png";
    QTest::newRow("empty") << ""
                           << "";
    // The path is trimmed first, so blanks alone are stored as an empty path, the same as no
    // picture.
    QTest::newRow("blanks") << "  "
                            << "";
}

void TestDatabaseWindow::storedPicturePaths()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);
    // The folder is passed with its closing slash. What follows it is kept behind "./", so
    // "Flags/EN.png" becomes "./Flags/EN.png".
    QCOMPARE(DatabaseWindow::storedPicturePath(path, "/opt/Parlavox/"), stored);
}

void TestDatabaseWindow::removeLanguage()
{
    DatabaseWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?" });
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    f.start();
    f.clickLanguage(1);
    QCOMPARE(f.sentenceTexts(), QStringList({ "One?" }));
    // A language file is open in the main window's session at this point, so the removal is tried
    // with a connection in use.
    QVERIFY(f.windows->frmMain->database().isOpen());

    // The answer No comes first: the file and the listed questions must stay as they were.
    f.interaction.yesNoAnswers = { false };
    QVERIFY(f.run([&] { f.db->btLanguageRemoveClick(); }));
    QCOMPARE(f.interaction.questions.last().caption, QString("Confirm Remove"));
    QCOMPARE(f.interaction.questions.last().text,
        QString("Are you sure you want to remove the language English?"));
    QVERIFY(f.dir.exists("data_en.lgd"));
    QCOMPARE(f.sentenceTexts(), QStringList({ "One?" }));

    // The language's recorded answers go with it, as the practice log lists them; nothing else
    // in their folder does, however it is named.
    const QStringList recordings = { "en-1-20261201-101010.wav", "en-2-20261201-101010.wav",
        "de-1-20261201-101010.wav", "notes.txt", "en-song.wav" };
    QVERIFY(QDir().mkpath(f.dir.file("recordings")));
    for (const QString& name : recordings)
        f.dir.writeBytes("recordings/" + name, "RIFF");
    {
        // The log lives in a block of its own and is gone before the removal reads the same
        // folder. It names en-1 but not en-2, so en-2 has to stay although its name has the same
        // pattern.
        PracticeLog log(f.dir.path());
        log.add({ QDateTime::currentDateTimeUtc(), "en", 1, "One?", 900, "en-1-20261201-101010.wav" });
        log.add({ QDateTime::currentDateTimeUtc(), "de", 1, "Eins?", 900, "de-1-20261201-101010.wav" });
    }
    f.interaction.yesNoAnswers = { true };
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    // The program runs from another folder here. A relative path in the removal would miss the
    // files, so they have to be found through the program folder.
    QDir::setCurrent(elsewhere.path());
    const bool removed = f.run([&] { f.db->btLanguageRemoveClick(); });
    // Restored before the checks, because a failed check returns at once and would leave later
    // tests in the wrong folder.
    QDir::setCurrent(previous);
    QVERIFY(removed);
    QVERIFY(!f.dir.exists("data_en.lgd"));
    QVERIFY(f.dir.exists("data_de.lgd"));
    // QDir sorts by name, so the expected order differs from the order of writing. Only the logged
    // English recording is gone.
    QCOMPARE(QDir(f.dir.file("recordings")).entryList(QDir::Files),
        QStringList({ "de-1-20261201-101010.wav", "en-2-20261201-101010.wav", "en-song.wav", "notes.txt" }));
    QCOMPARE(f.languageItems(), QStringList({ "Deutsch[x]" }));
    QCOMPARE(f.languages()->currentRow(), -1);
    QCOMPARE(f.sentenceTexts(), QStringList());
}

void TestDatabaseWindow::questionActionsKeepToTheListedLanguage()
{
    DatabaseWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?", "Zwei?" });
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    f.start();
    f.clickLanguage(0);
    QCOMPARE(f.sentenceTexts(), QStringList({ "Eins?", "Zwei?" }));
    // English goes behind the program's back; highlighting it lists nothing.
    QVERIFY(QFile::remove(f.dir.file("data_en.lgd")));
    // The German questions must leave the list as well. Otherwise the actions below would work on
    // one language while another is highlighted.
    f.clickLanguage(1);
    QCOMPARE(f.sentenceTexts(), QStringList());
    QVERIFY(!f.interaction.errors.isEmpty());
    QVERIFY(f.interaction.errors.last().contains(f.dir.file("data_en.lgd")));
    // Save as Text then saves nothing: an earlier export is not replaced by an empty file.
    const QString target = f.dir.file("export.txt");
    f.dir.writeBytes("export.txt", "Eins?\r\nZwei?\r\n");
    f.interaction.fileAnswers = { target };
    f.click("btSaveAsText");
    QCOMPARE(f.dir.bytes("export.txt"), QByteArray("Eins?\r\nZwei?\r\n"));
    // Nor do the other question actions reach the highlighted, unlisted language.
    f.interaction.textAnswers = { QString("Drei?") };
    f.click("btSentenceAdd");
    // Opening the file for writing must not bring it back, and the German file, listed last
    // without trouble, must not receive the question either.
    QVERIFY(!f.dir.exists("data_en.lgd"));
    QCOMPARE(f.dir.questions("data_de.lgd").size(), 2);
}

// The macro makes the QApplication that widgets need and runs the private slots. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDatabaseWindow)
#include "test_database_window.moc"
