// The question toolbar of the database window and the bulk entry window.
#include "support/DatabaseWindowFixture.h"
#include "support/FileSizeLimit.h"

#include <QAbstractItemModelTester>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextCursor>

using Rows = ProgramDir::Rows;

namespace {

// Both reset confirmations open with this text, and each test appends its own ending. The closing
// CR LF puts that ending on a second line. The quoted word opens with a backtick and closes with
// U+00B4, so the literal goes through fromUtf8() to keep that character intact.
const QString kResetFirstLine
    = QString::fromUtf8("Are you sure you want to reset (i.e. mark as `unused\u00B4)\r\n");

} // namespace

// Qt Test runs each private slot as a test, apart from init() and cleanup(), which wrap every test
// and every data row, and the slots ending in _data, which supply the rows. The tests queue the
// user's answers in f->interaction, click buttons by object name, then check what was asked, what
// the window shows and what the language files hold.
class TestSentences : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingHighlighted();
    void addQuestion();
    void addNothing_data();
    void addNothing();
    void editQuestion();
    void removeQuestion();
    void questionActionsFollowTheHighlight_data();
    void questionActionsFollowTheHighlight();
    void resetOneLanguage();
    void resetEverything();
    void saveAsText();
    void saveToAFolderThatIsGone();
    void saveOnAFullDiskKeepsTheOldFile();
    void lineBreaksInAQuestionBecomeSpaces_data();
    void lineBreaksInAQuestionBecomeSpaces();
    void languageFileRemovedBehindTheProgram();
    void bulkEntryStoresEveryNonBlankLine();
    void bulkEntryCancelStoresNothing();
    void bulkEntryFailureStoresNothing();
    void questionsOnly();
    void removeText();
    void questionListKeepsTheModelRules();

private:
    // Plain private methods are not slots, so Qt Test does not run these helpers as tests.
    void highlightGerman();
    int usedCount(const QString& file) const;

    // Created anew by init() and released by cleanup(), so no answers, windows or files carry over
    // from one test or data row to the next.
    std::unique_ptr<DatabaseWindowFixture> f;
};

// Both language files must be complete before start(). German ends up in row 0 of the language
// list and English in row 1. All five questions are marked as used, so a reset is visible and a
// newly added question, stored with 0, can be told from the old ones. The German file gets no
// language name, which is why the expected texts call it "de" while the other one appears as
// "English".
void TestSentences::init()
{
    f = std::make_unique<DatabaseWindowFixture>();
    f->dir.writeLanguage("data_de.lgd", { { "active", "1" } }, { "Eins?", "Zwei?", "Drei?" });
    f->dir.writeLanguage("data_en.lgd", f->language("English"), { "One?", "Two?" });
    f->dir.exec("data_de.lgd", "update questions set used = 1;");
    f->dir.exec("data_en.lgd", "update questions set used = 1;");
    f->start();
}

// Every test also fails here if a dialog turned up that it had not prepared for, so a test that
// expects silence need not check for that itself.
void TestSentences::cleanup()
{
    if (f)
        QCOMPARE(f->interaction.unexpected, QStringList());
    f.reset();
}

// Most tests start here. Comparing the list right after the click proves that the three German
// questions are loaded, so that row numbers used later mean what the test expects.
void TestSentences::highlightGerman()
{
    f->clickLanguage(0);
    QCOMPARE(f->sentenceTexts(), QStringList({ "Eins?", "Zwei?", "Drei?" }));
}

// Adds up the used column as stored in the file, not as shown in the window. With values of 0 and
// 1 the sum is the number of used questions: 3 for the untouched German file, 2 for the English
// one.
int TestSentences::usedCount(const QString& file) const
{
    int used = 0;
    for (const auto& q : f->dir.questions(file))
        used += q.used;
    return used;
}

void TestSentences::nothingHighlighted()
{
    // The whole file is compared byte for byte at the end of this part, so even a write that
    // leaves the questions alike would be noticed.
    const QByteArray de = f->dir.bytes("data_de.lgd");
    f->click("btSentenceAdd");
    f->click("btAddMulti");
    QCOMPARE(f->interaction.messages,
        QStringList({ "You must first select a language!", "You must first select a language!" }));
    // Unlike the two add buttons, these four stay silent without a language: no message, no
    // prompt, no confirmation and no window.
    for (const char* button : { "btSentenceEdit", "btSentenceRemove", "btReset", "btSaveAsText" })
        f->click(button);
    QCOMPARE(f->interaction.prompts.size(), 0);
    QCOMPARE(f->interaction.questions.size(), 0);
    QCOMPARE(f->interaction.modalsShown, QStringList());
    QCOMPARE(f->dir.bytes("data_de.lgd"), de);

    // A language highlighted but no question selected: edit and remove do nothing.
    highlightGerman();
    f->click("btSentenceEdit");
    f->click("btSentenceRemove");
    QCOMPARE(f->interaction.prompts.size(), 0);
    QCOMPARE(f->interaction.questions.size(), 0);
}

void TestSentences::addQuestion()
{
    highlightGerman();
    // Answers are used up in order, one for each prompt. The first shows that blanks and tabs at
    // both ends are cut off, the second that a question already in the list may be added again.
    f->interaction.textAnswers = { QString("  Wie spät ist es?\t "), QString("Eins?") };
    f->click("btSentenceAdd");
    f->click("btSentenceAdd");
    QCOMPARE(f->interaction.prompts.first().caption, QString("New Question"));
    QCOMPARE(f->interaction.prompts.first().prompt, QString("Enter a new question"));
    QCOMPARE(f->interaction.prompts.first().proposed, QString());
    QCOMPARE(f->sentenceTexts(), QStringList({ "Eins?", "Zwei?", "Drei?", "Wie spät ist es?", "Eins?" }));
    QCOMPARE(f->sentenceCount(), QString("5 sentences found."));
    const auto questions = f->dir.questions("data_de.lgd");
    QCOMPARE(questions.at(3).content, QString("Wie spät ist es?"));
    QCOMPARE(questions.at(3).used, 0);
    // The file starts with ids 1 to 3, so the two additions get 4 and 5.
    QCOMPARE(questions.at(4).id, 5);
    // An add must not leave a transaction open on the connection that the main window shares with
    // the other actions.
    QVERIFY(!f->windows->frmMain->database().inTransaction());
    // Nothing is selected afterwards, so x asks about nothing.
    QVERIFY(!f->db->lstSentences()->currentIndex().isValid());
    f->click("btSentenceRemove");
    QCOMPARE(f->interaction.questions.size(), 0);
}

void TestSentences::addNothing_data()
{
    // An optional keeps two cases apart: no value means the prompt was cancelled, while an empty
    // string means it was confirmed with nothing typed. Neither may store a question, and a text
    // of blanks counts as empty.
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::newRow("cancel") << std::optional<QString>();
    QTest::newRow("empty") << std::optional<QString>(QString());
    QTest::newRow("blanks") << std::optional<QString>(QString(" \t "));
}

void TestSentences::addNothing()
{
    QFETCH(std::optional<QString>, answer);
    highlightGerman();
    f->interaction.textAnswers = { answer };
    f->click("btSentenceAdd");
    QCOMPARE(f->dir.questions("data_de.lgd").size(), 3);
}

// The first answer is blank and must leave the question alone; the second is trimmed and stored.
// The row is selected only once, so the second click also shows that the selection survives a
// refused edit. An edit changes the content in place: id 2, the row and the used mark stay as they
// were.
void TestSentences::editQuestion()
{
    highlightGerman();
    f->selectSentence(1);
    f->interaction.textAnswers = { QString("   "), QString(" Zwo? ") };
    f->click("btSentenceEdit");
    QCOMPARE(f->dir.questions("data_de.lgd").at(1).content, QString("Zwei?"));
    f->click("btSentenceEdit");
    QCOMPARE(f->interaction.prompts.last().caption, QString("Edit sentence"));
    QCOMPARE(f->interaction.prompts.last().prompt, QString("Edit sentence:"));
    // The second prompt still proposes the old text, which shows that the blank answer did not
    // reach the list either.
    QCOMPARE(f->interaction.prompts.last().proposed, QString("Zwei?"));
    QCOMPARE(f->sentenceTexts(), QStringList({ "Eins?", "Zwo?", "Drei?" }));
    QCOMPARE(f->db->lstSentences()->currentIndex().row(), 1);
    const auto questions = f->dir.questions("data_de.lgd");
    QCOMPARE(questions.at(1).id, 2);
    QCOMPARE(questions.at(1).content, QString("Zwo?"));
    QCOMPARE(questions.at(1).used, 1);
}

void TestSentences::removeQuestion()
{
    highlightGerman();
    f->selectSentence(0);
    // The first click is answered with No and must keep all three questions. The second, on the
    // same selection, is answered with Yes.
    f->interaction.yesNoAnswers = { false, true };
    f->click("btSentenceRemove");
    QCOMPARE(f->interaction.questions.first().caption, QString("Confirm Remove"));
    QCOMPARE(f->interaction.questions.first().text,
        QString("Are you sure you want to remove the sentence \"Eins?\" from de?"));
    QCOMPARE(f->dir.questions("data_de.lgd").size(), 3);
    f->click("btSentenceRemove");
    QCOMPARE(f->sentenceTexts(), QStringList({ "Zwei?", "Drei?" }));
    // Removing a question does not renumber the rest: the first one left keeps id 2.
    QCOMPARE(f->dir.questions("data_de.lgd").first().id, 2);
    QCOMPARE(f->sentenceCount(), QString("2 sentences found."));
}

// Each row moves the highlight from German to English without a mouse click on the entry. With two
// languages, Down and End both lead to row 1, and typing E finds "English" because the other entry
// is shown as "de".
void TestSentences::questionActionsFollowTheHighlight_data()
{
    QTest::addColumn<std::function<void(QListWidget*)>>("move");
    QTest::newRow("down") << std::function<void(QListWidget*)>(
        [](QListWidget* list) { QTest::keyClick(list, Qt::Key_Down); });
    QTest::newRow("end") << std::function<void(QListWidget*)>(
        [](QListWidget* list) { QTest::keyClick(list, Qt::Key_End); });
    QTest::newRow("typed letter") << std::function<void(QListWidget*)>(
        [](QListWidget* list) { QTest::keyClicks(list, "E"); });
    // A drag over the list moves the current row the same way.
    QTest::newRow("drag") << std::function<void(QListWidget*)>(
        [](QListWidget* list) { list->setCurrentRow(1); });
}

void TestSentences::questionActionsFollowTheHighlight()
{
    QFETCH(std::function<void(QListWidget*)>, move);
    highlightGerman();
    f->languages()->setFocus();
    move(f->languages());
    QCOMPARE(f->languages()->currentRow(), 1);
    QCOMPARE(f->sentenceTexts(), QStringList({ "One?", "Two?" }));
    QCOMPARE(f->sentenceCount(), QString("2 sentences found."));
    // Moving the highlight stores no tick.
    QCOMPARE(f->dir.values("data_en.lgd", "info", "active"), QStringList({ "1" }));

    // Edit and remove must now act on the English file. The rows used here, 0 and 1, exist in
    // German too, so an action still tied to the earlier language would damage "Eins?" or "Zwei?"
    // and be caught by the checks on the German file below.
    f->selectSentence(0);
    f->interaction.textAnswers = { QString("One, edited?") };
    f->click("btSentenceEdit");
    f->selectSentence(1);
    f->interaction.yesNoAnswers = { true };
    f->click("btSentenceRemove");
    QCOMPARE(f->interaction.questions.last().text,
        QString("Are you sure you want to remove the sentence \"Two?\" from English?"));
    // The program's own connection is closed first, so the comparisons rest on what has really
    // been stored in the two files.
    f->windows->frmMain->database().close();
    const auto english = f->dir.questions("data_en.lgd");
    QCOMPARE(english.size(), 1);
    QCOMPARE(english.first().content, QString("One, edited?"));
    const auto german = f->dir.questions("data_de.lgd");
    QCOMPARE(german.size(), 3);
    QCOMPARE(german.at(0).content, QString("Eins?"));
    QCOMPARE(german.at(1).content, QString("Zwei?"));
}

void TestSentences::resetOneLanguage()
{
    highlightGerman();
    // No must leave all three German questions used; Yes then clears them. English keeps its 2, so
    // the reset is limited to the highlighted language.
    f->interaction.yesNoAnswers = { false, true };
    f->click("btReset");
    QCOMPARE(f->interaction.questions.first().caption, QString("Confirm Reset"));
    QCOMPARE(f->interaction.questions.first().text, kResetFirstLine + "all the sentences in de?");
    QCOMPARE(usedCount("data_de.lgd"), 3);
    f->click("btReset");
    QCOMPARE(usedCount("data_de.lgd"), 0);
    QCOMPARE(usedCount("data_en.lgd"), 2);
    QVERIFY(!f->windows->frmMain->database().isOpen());
}

void TestSentences::resetEverything()
{
    // No language is highlighted in this test: resetting everything does not depend on the
    // highlight.
    f->interaction.yesNoAnswers = { true };
    f->click("btResetAll");
    QCOMPARE(
        f->interaction.questions.first().text, kResetFirstLine + "ALL the sentences in ALL the languages?");
    // Enter alone says No to resetting every language.
    QCOMPARE(f->interaction.questions.first().defaultAnswer, UserInteraction::DefaultAnswer::No);
    QCOMPARE(usedCount("data_de.lgd"), 0);
    QCOMPARE(usedCount("data_en.lgd"), 0);
}

void TestSentences::saveAsText()
{
    highlightGerman();
    f->selectSentence(0);
    // The edit brings in a character outside ASCII, so that the encoding of the export can be
    // checked.
    f->interaction.textAnswers = { QString("Eins? Ça va?") };
    f->click("btSentenceEdit");
    const QString target = f->dir.file("export.txt");
    // The old file has 48 bytes and the new text only 29, so an export that wrote over the start
    // without cutting the file would leave a visible tail.
    f->dir.writeBytes("export.txt", QByteArray("old content that is much longer than the new one"));
    f->interaction.fileAnswers = { target, std::nullopt };
    f->click("btSaveAsText");
    // The export is UTF-8 without a byte order mark, and every line ends in CR LF, the last one
    // included. The literal is split after \x87 because a hex escape takes in every hex digit that
    // follows, and the "a" of "a va?" is one.
    QCOMPARE(f->dir.bytes("export.txt"),
        QByteArray("Eins? \xC3\x87"
                   "a va?\r\nZwei?\r\nDrei?\r\n"));
    // The name chosen last is offered again.
    f->click("btSaveAsText");
    QCOMPARE(f->interaction.fileDialogProposals, QStringList({ "", target }));

    // An empty language gives an empty file.
    f->interaction.textAnswers = { QString("Leer"), QString("xx") };
    // The new language becomes the third row and has no questions yet. Its export must still
    // create the file, with no bytes and no lone line break.
    f->click("btLanguageAdd");
    f->clickLanguage(2);
    f->interaction.fileAnswers = { f->dir.file("empty.txt") };
    f->click("btSaveAsText");
    QVERIFY(f->dir.exists("empty.txt"));
    QCOMPARE(f->dir.bytes("empty.txt"), QByteArray());
}

// Saving does not create the missing folder. It reports exactly one error, which names the full
// path.
void TestSentences::saveToAFolderThatIsGone()
{
    highlightGerman();
    f->interaction.fileAnswers = { f->dir.file("gone/export.txt") };
    f->click("btSaveAsText");
    QCOMPARE(f->interaction.errors.size(), 1);
    QVERIFY(f->interaction.errors.first().contains(f->dir.file("gone/export.txt")));
    QVERIFY(!f->dir.exists("gone"));
}

void TestSentences::saveOnAFullDiskKeepsTheOldFile()
{
    highlightGerman();
    // The script plays the user inside the modal window, and its return value is the result of the
    // dialog. The cast holds because btAddMulti, clicked next, opens an AddMultiWindow.
    f->interaction.modalScripts.push_back([](QDialog& dialog) {
        static_cast<AddMultiWindow&>(dialog).setText(QString("Eine recht lange Frage?\n").repeated(60));
        return int(QDialog::Accepted);
    });
    f->click("btAddMulti");
    const QByteArray old("the export from last week\r\n");
    f->dir.writeBytes("export.txt", old);
    f->interaction.fileAnswers = { f->dir.file("export.txt") };
    {
        // The export needs 3 lines of 7 bytes and 60 lines of 25 bytes, 1521 in all, which is more
        // than the 1000 given here. The limit has its own block so that it is gone again before
        // the files are checked.
        const FileSizeLimit fullDisk(1000);
        f->click("btSaveAsText");
    }
    // The old export must survive a save that fails part of the way, so the target may only be
    // replaced once the new content is completely written.
    QCOMPARE(f->dir.bytes("export.txt"), old);
    QCOMPARE(f->interaction.errors.size(), 1);
    QVERIFY(f->interaction.errors.first().contains(f->dir.file("export.txt")));
    // No temporary file is left beside it.
    QCOMPARE(f->dir.entries().filter("export"), QStringList({ "export.txt" }));
}

void TestSentences::lineBreaksInAQuestionBecomeSpaces_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("LF") << "Wie\ngeht's?"
                        << "Wie geht's?";
    // CR LF counts as one break and gives one space, not two.
    QTest::newRow("CR LF") << "Wie\r\ngeht's?"
                           << "Wie geht's?";
    QTest::newRow("CR") << "Wie\rgeht's?"
                        << "Wie geht's?";
    QTest::newRow("separators") << QString("Wie") + QChar(QChar::LineSeparator) + "geht"
            + QChar(QChar::ParagraphSeparator) + "es?"
                                << "Wie geht es?";
    // Breaks at the ends are trimmed away with the blanks next to them and leave no space behind.
    QTest::newRow("at the ends") << "\n Wie geht's?\r\n"
                                 << "Wie geht's?";
}

void TestSentences::lineBreaksInAQuestionBecomeSpaces()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    highlightGerman();
    // The same text is typed twice, once for a new question and once for an edit, since both ways
    // must clean it alike. The edited question is then the first in the file and the added one the
    // last.
    f->interaction.textAnswers = { typed, typed };
    f->click("btSentenceAdd");
    f->selectSentence(0);
    f->click("btSentenceEdit");
    f->windows->frmMain->database().close();
    const auto questions = f->dir.questions("data_de.lgd");
    QCOMPARE(questions.first().content, stored);
    QCOMPARE(questions.last().content, stored);

    const QString target = f->dir.file("export.txt");
    f->interaction.fileAnswers = { target };
    f->click("btSaveAsText");
    // Four questions, each ended by CR LF, split into five parts, the last of them empty. A CR LF
    // left inside a question would give more.
    QCOMPARE(QString::fromUtf8(f->dir.bytes("export.txt")).split("\r\n").size(), 4 + 1);
}

void TestSentences::languageFileRemovedBehindTheProgram()
{
    highlightGerman();
    // The connection is closed before the file is deleted, because an open database file cannot be
    // deleted on every platform.
    f->windows->frmMain->database().close();
    QVERIFY(QFile::remove(f->dir.file("data_de.lgd")));
    f->interaction.textAnswers = { QString("Neu?") };
    f->click("btSentenceAdd");
    f->interaction.yesNoAnswers = { true };
    f->click("btResetAll");
    QCOMPARE(f->interaction.errors.size(), 2);
    QVERIFY(f->interaction.errors.at(0).contains(f->dir.file("data_de.lgd")));
    QVERIFY(f->interaction.errors.at(1).contains(f->dir.file("data_de.lgd")));
    // SQLite by default creates a missing file when it opens a database, so this makes sure that
    // neither the add nor the reset brought back an empty language file.
    QVERIFY(!f->dir.exists("data_de.lgd"));
    // Reset Everything stopped at the missing file, before English.
    QCOMPARE(usedCount("data_en.lgd"), 2);
}

void TestSentences::bulkEntryStoresEveryNonBlankLine()
{
    highlightGerman();
    // 40 times 17 characters and the question mark make a line of 681 characters, which must be
    // stored whole, neither cut nor split.
    const QString longLine = QString("Sehr lange Frage ").repeated(40) + "?";
    f->interaction.modalScripts.push_back([&](QDialog& dialog) {
        auto* window = static_cast<AddMultiWindow*>(&dialog);
        // With a wrong title or text left in the window the script cancels. Nothing is stored
        // then, and the comparison of the list below fails.
        if (window->windowTitle() != "Add multiple sentences to de" || !window->text().isEmpty())
            return int(QDialog::Rejected);
        // Mixes CR LF and LF, blanks around the text and a line of nothing but blanks. Four
        // questions remain, so the file grows from 3 to 7, and "Eins?" is stored although it is
        // there already.
        window->setText("  Erste Frage?\r\n \t \r\n\tZweite Frage?  \n" + longLine + "\nEins?\n");
        return int(QDialog::Accepted);
    });
    f->click("btAddMulti");
    QCOMPARE(f->sentenceTexts(),
        QStringList({ "Eins?", "Zwei?", "Drei?", "Erste Frage?", "Zweite Frage?", longLine, "Eins?" }));
    QCOMPARE(f->dir.questions("data_de.lgd").size(), 7);
    QCOMPARE(f->dir.questions("data_de.lgd").last().used, 0);
}

// Text typed into the window must not reach the file when the window is cancelled.
void TestSentences::bulkEntryCancelStoresNothing()
{
    highlightGerman();
    f->interaction.modalScripts.push_back([](QDialog& dialog) {
        static_cast<AddMultiWindow&>(dialog).setText("Frage?\n");
        return int(QDialog::Rejected);
    });
    f->click("btAddMulti");
    QCOMPARE(f->dir.questions("data_de.lgd").size(), 3);
    // The window starts empty next time.
    f->interaction.modalScripts.push_back([](QDialog& dialog) {
        return static_cast<AddMultiWindow&>(dialog).text().isEmpty() ? int(QDialog::Accepted)
                                                                     : int(QDialog::Rejected);
    });
    f->click("btAddMulti");
    QCOMPARE(f->dir.questions("data_de.lgd").size(), 3);
    QCOMPARE(f->sentenceCount(), QString("3 sentences found."));
}

void TestSentences::bulkEntryFailureStoresNothing()
{
    highlightGerman();
    // The trigger makes SQLite refuse the second of the three lines. "Gut?" has been accepted by
    // then, so a count that is still 3 proves that the bulk entry is stored completely or not at
    // all.
    f->dir.exec("data_de.lgd",
        "CREATE TRIGGER refuse BEFORE INSERT ON questions WHEN NEW.content = 'Bad?' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    f->interaction.modalScripts.push_back([](QDialog& dialog) {
        static_cast<AddMultiWindow&>(dialog).setText("Gut?\nBad?\nAuch gut?\n");
        return int(QDialog::Accepted);
    });
    f->click("btAddMulti");
    QCOMPARE(f->interaction.errors.size(), 1);
    // The database's own message, here the text raised by the trigger, must be passed on to the
    // user.
    QVERIFY(f->interaction.errors.first().contains("refused"));
    f->windows->frmMain->database().close();
    QCOMPARE(f->dir.questions("data_de.lgd").size(), 3);
}

void TestSentences::questionsOnly()
{
    AddMultiWindow* window = f->windows->addMulti();
    // A line is kept if it has an ASCII question mark anywhere, so "Das ist gut. Oder? Ja." stays
    // whole although it ends in a full stop. The opening mark in "¿Qué" and the full-width mark in
    // the last line do not count. Lines that stay are trimmed and each is ended by a line feed.
    window->setText("Wie alt bist du?\nIch bin zehn.\n\n  Wo? \nDas ist gut. Oder? Ja.\n¿Qué\nFull－width？");
    QTest::mouseClick(window->findChild<QPushButton*>("btQuestionsOnly"), Qt::LeftButton);
    QCOMPARE(window->text(), QString("Wie alt bist du?\nWo?\nDas ist gut. Oder? Ja.\n"));
    // With no question among the lines the text becomes truly empty, without a leftover line feed.
    window->setText("Keine Frage.\nAuch keine.");
    window->btQuestionsOnlyClick();
    QCOMPARE(window->text(), QString());
}

void TestSentences::removeText()
{
    AddMultiWindow* window = f->windows->addMulti();
    window->setText("Tom: Hallo?\nAnna: Tom: ja?\ntom: nein");
    // One answer for each of the next four removals: a real string, Cancel, an empty string and
    // "aa".
    f->interaction.textAnswers = { QString("Tom: "), std::nullopt, QString(), QString("aa") };
    window->btRemoveClick();
    QCOMPARE(f->interaction.prompts.last().caption, QString("Text to Remove"));
    QCOMPARE(f->interaction.prompts.last().prompt, QString("Remove all occurrences of the string: "));
    // All occurrences go, also in the middle of a line: "Anna: Tom: ja?" becomes "Anna: ja?". Case
    // matters, so "tom: nein" stays.
    QCOMPARE(window->text(), QString("Hallo?\nAnna: ja?\ntom: nein"));

    // The selection is proposed; Cancel changes nothing even then.
    QTextCursor cursor = window->txtSentences()->textCursor();
    cursor.setPosition(0);
    // Positions 0 to 5 select "Hallo", and that selection is what the prompt must offer.
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    window->txtSentences()->setTextCursor(cursor);
    window->btRemoveClick();
    QCOMPARE(f->interaction.prompts.last().proposed, QString("Hallo"));
    QCOMPARE(window->text(), QString("Hallo?\nAnna: ja?\ntom: nein"));
    // This click receives the empty answer, which changes nothing, just like Cancel.
    window->btRemoveClick();
    QCOMPARE(window->text(), QString("Hallo?\nAnna: ja?\ntom: nein"));

    // Occurrences are removed in a single pass from the left and do not overlap: "aa" is taken
    // from "aaa" once and one "a" stays.
    window->setText("aaa");
    window->btRemoveClick();
    QCOMPARE(window->text(), QString("a"));

    // Only the removed string changes: no-break spaces stay.
    const QString french
        = QString("Tom: Comment vas-tu") + QChar(0x00A0) + "?\nTom: Et toi" + QChar(0x00A0) + "?";
    // Qt's toPlainText() turns no-break spaces into ordinary ones, so text read from the editor
    // that way would fail the next comparisons.
    window->setText(french);
    f->interaction.textAnswers = { QString("Tom: ") };
    window->btRemoveClick();
    // QString::remove() changes the string it is called on, hence the copy of the constant.
    QCOMPARE(window->text(), QString(french).remove("Tom: "));
    QCOMPARE(window->lines().first(), QString("Comment vas-tu") + QChar(0x00A0) + "?");
}

void TestSentences::questionListKeepsTheModelRules()
{
    SentenceListModel& model = f->db->sentences();
    // The tester and both spies are attached before the first language is loaded, so they see
    // every change from then on. The tester checks the model at each signal and reports a broken
    // rule as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    highlightGerman();
    QVERIFY(reset.size() >= 1);
    f->selectSentence(1);
    f->interaction.textAnswers = { QString("Zwo?") };
    f->click("btSentenceEdit");
    // An edit must announce just the changed row. A reset here would make the view lose its
    // current row, which editQuestion() relies on.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(model.index(1, 0).data().toString(), QString("Zwo?"));
    f->clickLanguage(1);
    QCOMPARE(model.rowCount(), 2);
    f->run([&] { f->db->load(); });
    // Loading the database window again leaves no questions of the previous language in the list.
    QCOMPARE(model.rowCount(), 0);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because a class with Q_OBJECT that is defined in a .cpp file needs it in the same translation
// unit.
QTEST_MAIN(TestSentences)
#include "test_sentences.moc"
