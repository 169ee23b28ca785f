// Whole sentence collections in the database window: the question list read on demand, the
// find field, and Import.
#include "database/ImportWindow.h"
#include "storage/QuestionPages.h"
#include "storage/TextLines.h"
#include "storage/TextMatch.h"
#include "support/DatabaseWindowFixture.h"
#include "support/FileSizeLimit.h"
#include "ui/UniformListView.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

// Counting starts at 1, so the text at index i carries the number i + 1: numbered("Q%1", 3) gives
// Q1, Q2, Q3. In a file freshly written from it, list row 1200 therefore shows number 1201, and
// the row and text pairs in the tests below rest on that offset.
QStringList numbered(const QString& pattern, int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << pattern.arg(i);
    return texts;
}

// Reads the stored questions from the file rather than through the window, so a test can compare
// what was saved with what the list shows.
QStringList contents(const ProgramDir& dir, const QString& file)
{
    QStringList texts;
    for (const auto& q : dir.questions(file))
        texts << q.content;
    return texts;
}

// Accepts the import window, choosing a code and the duplicate rule first when given.
std::function<int(QDialog&)> acceptImport(std::optional<QString> code = {}, bool skipDuplicates = true,
    QString* offered = nullptr, QString* preselected = nullptr)
{
    // Captures by value because the script runs later, when the dialog opens and acceptImport()
    // has long returned. The two pointers are copied too, so the strings they point at must
    // outlive the dialog.
    return [=](QDialog& dialog) {
        auto* codes = dialog.findChild<QComboBox*>("cbImportCode");
        if (offered) {
            QStringList items;
            for (int i = 0; i < codes->count(); ++i)
                items << codes->itemText(i);
            *offered = items.join(" | ");
        }
        // Read before a code is chosen below, so the caller learns what the dialog proposed by
        // itself.
        if (preselected)
            *preselected = codes->currentData().toString();
        // findData() gives -1 for a code that is not in the box, which would leave nothing
        // selected. Pass only codes the file holds.
        if (code)
            codes->setCurrentIndex(codes->findData(*code));
        // Set on each run, whatever the box held, so no test leans on its default state.
        dialog.findChild<QCheckBox*>("cbSkipDuplicates")->setChecked(skipDuplicates);
        return int(QDialog::Accepted);
    };
}

} // namespace

// Qt Test runs the private slots as tests, each fed by the slot of the same name with _data where
// there is one. init() and cleanup() run around each data row, so every row starts with a new
// fixture and new language files.
class TestCollections : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void positionsTurnIntoIdsWhateverTheGaps_data();
    void positionsTurnIntoIdsWhateverTheGaps();
    void listHoldsEveryRowAndEndReachesTheLast();
    void largeLanguageShowsItsFirstRowsThenItsCount();
    void removeKeepsTheScrollAndSelectsNothing();
    void editShowsTheNewTextInPlace();
    void matchingIgnoresCaseInEveryScript_data();
    void matchingIgnoresCaseInEveryScript();
    void findFiltersTheListAndEscClearsIt();
    void findTakesEveryCharacterLiterally();
    void actionsWorkOnTheFoundQuestions();
    void utf8Validation_data();
    void utf8Validation();
    void importPlainLines();
    void importSkipsDuplicatesUnlessToldNot();
    void importTabbedCollectionTakesOneCode();
    void importTabbedFileWithoutTheChosenCodeAddsNothing();
    void importOfAPartlyTabbedFileIsPlainText_data();
    void importOfAPartlyTabbedFileIsPlainText();
    void importLeavesOutLinesWithControlCharacters();
    void importOfNothing_data();
    void importOfNothing();
    void importCancelAddsNothing();
    void importStopsAtInvalidUtf8();
    void importFailuresAddNothing_data();
    void importFailuresAddNothing();
    void importOnAFullDiskAddsNothing();
    void importKeepsAVeryLongLineWhole();

private:
    // The row is that of the language list: 0 is Deutsch and 1 is English from init(), and a
    // language added by a test comes at 2.
    void highlight(int row);
    void importFile(
        const QString& name, const QByteArray& bytes, std::function<int(QDialog&)> answer = acceptImport());
    void waitForSearch();

    // Holds a fixture only between init() and cleanup(). The tests share nothing else.
    std::unique_ptr<DatabaseWindowFixture> f;
};

void TestCollections::init()
{
    // The language files are written before start(). A test that adds one later calls load() so
    // that the window lists it.
    f = std::make_unique<DatabaseWindowFixture>();
    f->dir.writeLanguage("data_de.lgd", f->language("Deutsch"), { "Eins?", "Zwei?", "Drei?" });
    f->dir.writeLanguage("data_en.lgd", f->language("English"), numbered("Question %1?", 3000));
    f->start();
}

void TestCollections::cleanup()
{
    // Qt Test calls cleanup() after a failed test too, so the pointer is checked first. A test
    // that provokes an error must clear interaction.errors itself, or it fails here although its
    // own checks passed.
    if (f) {
        QCOMPARE(f->interaction.unexpected, QStringList());
        QCOMPARE(f->interaction.errors, QStringList());
    }
    f.reset();
}

void TestCollections::highlight(int row)
{
    f->clickLanguage(row);
    // A failed check marks the test as failed but returns from this helper only; the calling test
    // goes on.
    QCOMPARE(f->languages()->currentRow(), row);
}

void TestCollections::waitForSearch()
{
    // Runs the event loop while it polls. It returns at once when no search is under way, so the
    // search must have been started before the call.
    QTRY_VERIFY_WITH_TIMEOUT(!f->db->isSearching(), 10000);
}

void TestCollections::importFile(
    const QString& name, const QByteArray& bytes, std::function<int(QDialog&)> answer)
{
    f->dir.writeBytes(name, bytes);
    // The answers are queued before the click because the file dialog and the import window open
    // while the click is being handled. Tests read the messages straight after this call, so the
    // import has ended by then.
    f->interaction.fileAnswers.push_back(f->dir.file(name));
    if (answer)
        f->interaction.modalScripts.push_back(std::move(answer));
    f->click("btImport");
}

void TestCollections::positionsTurnIntoIdsWhateverTheGaps_data()
{
    // Each value is the condition of an SQL DELETE. "0" is false for every row and so deletes
    // nothing.
    QTest::addColumn<QString>("removal"); // which of ids 1..400 are deleted
    QTest::newRow("none") << QString("0");
    QTest::newRow("first and last") << QString("id in (1, 400)");
    // Of 400 ids this removes 51 in the run 10 to 60, 10 above 390, and 37 single ones outside
    // those two ranges, which leaves 302.
    QTest::newRow("runs and singles") << QString("id between 10 and 60 or id % 9 = 4 or id > 390");
    // Keeps 7, 57, 107 and so on up to 357: eight rows with 49 missing ids between neighbours.
    QTest::newRow("nearly all: ids far apart") << QString("id % 50 <> 7");
}

void TestCollections::positionsTurnIntoIdsWhateverTheGaps()
{
    QFETCH(QString, removal);
    f->dir.writeLanguage("data_xx.lgd", {}, numbered("Q%1", 400));
    f->dir.exec("data_xx.lgd", "delete from questions where " + removal + ";");
    // Read after the deletion, so the index in this list is the row and its id is the answer that
    // QuestionPages must give for that row.
    const auto expected = f->dir.questions("data_xx.lgd");
    QuestionPages pages;
    pages.open(f->dir.file("data_xx.lgd"));
    // Opening reads the first page only; the rest is learnt apart.
    const qint64 firstPage = std::min<qint64>(expected.size(), QuestionPages::kPageRows);
    // A first page that comes back short proves the file has ended, so nothing is left to learn. A
    // page that is exactly full proves nothing, hence "<" and not "<=".
    QCOMPARE(pages.shapeKnown(), expected.size() < QuestionPages::kPageRows);
    QCOMPARE(pages.count(), firstPage);
    for (int row = 0; row < firstPage; ++row)
        QCOMPARE(pages.textAt(row), expected[row].content);
    // The flag stays false, so the reading runs to its end and the result can be dereferenced
    // below.
    const std::atomic<bool> never { false };
    pages.adopt(*QuestionPages::readShape(f->dir.file("data_xx.lgd"), never));
    QCOMPARE(pages.count(), qint64(expected.size()));
    for (int row = 0; row < expected.size(); ++row) {
        // Checks both directions for each row: idAt() and rowOf() must undo each other, also
        // across the gaps.
        QCOMPARE(pages.idAt(row), expected[row].id);
        QCOMPARE(pages.rowOf(expected[row].id), qint64(row));
        QCOMPARE(pages.textAt(row), expected[row].content);
    }
    // Ids just outside the stored range. -1 stands for "no such row", since 0 is a real row.
    QCOMPARE(pages.rowOf(0), qint64(-1));
    QCOMPARE(pages.rowOf(401), qint64(-1));
    // Removing a row moves the later ones up.
    if (expected.size() > 2) {
        // With no gaps, ids 1, 2, 3 sit in rows 0, 1, 2. Once row 1 is removed it holds id 3, and
        // id 2 has no row any more. The size check above makes sure that expected[2] exists.
        pages.removeRow(1);
        QCOMPARE(pages.count(), qint64(expected.size() - 1));
        QCOMPARE(pages.idAt(1), expected[2].id);
        QCOMPARE(pages.textAt(1), expected[2].content);
        QCOMPARE(pages.rowOf(expected[1].id), qint64(-1));
    }
}

void TestCollections::listHoldsEveryRowAndEndReachesTheLast()
{
    SentenceListModel& model = f->db->sentences();
    UniformListView* list = f->db->lstSentences();
    // Nine of every ten ids stay, so row r holds id r + r/9 + 1 in whole numbers: row 8 is 9, row
    // 9 is 11, row 1500 is 1500 + 166 + 1 = 1667, and the last row, 2699, is 2999. The deletion
    // comes before the click so that the model opens a file with gaps.
    f->dir.exec("data_en.lgd", "delete from questions where id % 10 = 0;");
    highlight(1);
    // A small file is counted with the click: every row is the view's at once.
    QVERIFY(model.isComplete());
    QCOMPARE(model.rowCount(), 2700);
    QCOMPARE(f->sentenceCount(), QString("2700 sentences found."));
    // One End press selects the last question and shows it.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentIndex().row(), 2699);
    QCOMPARE(list->currentIndex().data().toString(), QString("Question 2999?"));
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
    // visualRect() and indexAt() must agree, or a click would pick another row than the one drawn
    // there.
    QCOMPARE(list->indexAt(list->visualRect(list->currentIndex()).center()), list->currentIndex());
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(list->visualRect(list->currentIndex()).top() >= 0);
    QTest::keyClick(list, Qt::Key_PageDown);
    const int page = list->currentIndex().row();
    // Bounds are loose because the length of a page depends on the window height and the font.
    QVERIFY2(page > 1 && page < 100, qPrintable(QString::number(page)));
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
    // A click selects the row under it.
    const QModelIndex third = model.index(2, 0);
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // list widget around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(third).center());
    QCOMPARE(list->currentIndex(), third);
    QVERIFY(list->selectionModel()->isSelected(third));
    // Rows far apart read their own pages.
    for (const auto& [row, text] : { std::pair { 0, "Question 1?" }, { 8, "Question 9?" },
             { 9, "Question 11?" }, { 1500, "Question 1667?" }, { 2699, "Question 2999?" } })
        QCOMPARE(model.index(row, 0).data().toString(), QString(text));
    QCOMPARE(f->sentenceTexts().size(), 2700);
    // Screen readers meet it as a list of every question, with its caption.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::List);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Questions"));
    QVERIFY(accessible->tableInterface());
    QCOMPARE(accessible->tableInterface()->rowCount(), 2700);
    // Asks for the last cell, which is far from the rows on screen, so the name has to come from
    // the model and not from what is painted.
    QCOMPARE(
        accessible->tableInterface()->cellAt(2699, 0)->text(QAccessible::Name), QString("Question 2999?"));
}

void TestCollections::largeLanguageShowsItsFirstRowsThenItsCount()
{
    SentenceListModel& model = f->db->sentences();
    // Every file counts as large here: it is counted on a thread of its own.
    model.setCountAtOnceUpTo(0);
    // Leaves 2900 rows. Rows 0 to 98 are ids 1 to 99, row 99 is id 200, and row 2899 is id 3000.
    f->dir.exec("data_en.lgd", "delete from questions where id between 100 and 199;");
    // Created before the click, so that no signal can be missed. One emission is expected for the
    // whole listing.
    QSignalSpy listed(&model, &SentenceListModel::listed);
    highlight(1);
    // The click shows the first page at once; the count follows (it is handed over through
    // the event loop, which has not run since the click).
    QVERIFY(!model.isComplete());
    // Nothing between the click and this line may run the event loop, or the count could arrive
    // and the row count would no longer be one page.
    QCOMPARE(model.rowCount(), QuestionPages::kPageRows);
    QCOMPARE(f->sentenceCount(), QString("Counting sentences\u2026"));
    QCOMPARE(model.index(0, 0).data().toString(), QString("Question 1?"));
    QTRY_VERIFY_WITH_TIMEOUT(model.isComplete(), 10000);
    QCOMPARE(listed.size(), 1);
    QCOMPARE(model.rowCount(), 2900);
    QCOMPARE(f->sentenceCount(), QString("2900 sentences found."));
    QCOMPARE(model.index(99, 0).data().toString(), QString("Question 200?"));
    QCOMPARE(model.index(2899, 0).data().toString(), QString("Question 3000?"));
    // Another language chosen before the count ends: the count is called off, not shown.
    highlight(0);
    highlight(1);
    highlight(0);
    // There is no event to wait for when something must not happen, so a fixed pause gives a stale
    // count of the English file time to arrive and overwrite the German one.
    QTest::qWait(200);
    QCOMPARE(f->sentenceCount(), QString("3 sentences found."));
    QCOMPARE(model.rowCount(), 3);
    // A question added to a language still being counted is scrolled to once it is listed.
    highlight(1);
    // The answer must be in place before the click, which asks for the text of the question.
    f->interaction.textAnswers = { QString("A new question?") };
    f->click("btSentenceAdd");
    QTRY_VERIFY_WITH_TIMEOUT(model.isComplete(), 10000);
    QCOMPARE(model.rowCount(), 2901);
    // The 2900 rows from before fill 0 to 2899, so the new question is row 2900. Scrolling is
    // polled separately because it may come after the model is complete.
    QTRY_VERIFY_WITH_TIMEOUT(f->db->lstSentences()->viewport()->rect().contains(
                                 f->db->lstSentences()->visualRect(model.index(2900, 0))),
        5000);
    QCOMPARE(f->interaction.errors, QStringList());
}

void TestCollections::removeKeepsTheScrollAndSelectsNothing()
{
    highlight(1);
    QListView* list = f->db->lstSentences();
    f->selectSentence(1200);
    // Centred, so that a jump of the list in either direction would change the scroll value.
    list->scrollTo(list->currentIndex(), QAbstractItemView::PositionAtCenter);
    // Lets pending layout and scrolling finish before the value is noted.
    QApplication::processEvents();
    const int scrolled = list->verticalScrollBar()->value();
    // At the very top the later comparison would hold even if the list had jumped back to its
    // start.
    QVERIFY(scrolled > 0);
    f->interaction.yesNoAnswers = { true };
    f->click("btSentenceRemove");
    QCOMPARE(f->interaction.questions.last().text,
        QString("Are you sure you want to remove the sentence \"Question 1201?\" from English?"));
    QCOMPARE(list->verticalScrollBar()->value(), scrolled);
    // Row 1200 showed Question 1201, and the next question has moved up into it.
    QCOMPARE(list->model()->index(1200, 0).data().toString(), QString("Question 1202?"));
    QCOMPARE(f->sentenceCount(), QString("2999 sentences found."));
    QCOMPARE(f->dir.questions("data_en.lgd").size(), 2999);
    // Nothing is selected: a second x removes nothing and asks nothing.
    QVERIFY(!list->currentIndex().isValid());
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    // The number of questions asked so far. It must not grow with the second click.
    const qsizetype asked = f->interaction.questions.size();
    f->click("btSentenceRemove");
    QCOMPARE(f->interaction.questions.size(), asked);
    QCOMPARE(f->dir.questions("data_en.lgd").size(), 2999);
}

void TestCollections::editShowsTheNewTextInPlace()
{
    highlight(1);
    QListView* list = f->db->lstSentences();
    f->selectSentence(2000);
    list->scrollTo(list->currentIndex(), QAbstractItemView::PositionAtCenter);
    QApplication::processEvents();
    const int scrolled = list->verticalScrollBar()->value();
    f->interaction.textAnswers = { QString("Frage 2001?") };
    f->click("btSentenceEdit");
    QCOMPARE(f->interaction.prompts.last().proposed, QString("Question 2001?"));
    // Unlike removing, editing keeps the row selected.
    QCOMPARE(list->currentIndex().row(), 2000);
    QCOMPARE(list->currentIndex().data().toString(), QString("Frage 2001?"));
    QCOMPARE(list->verticalScrollBar()->value(), scrolled);
    // The file still has the question at index 2000, so the text was changed in its row rather
    // than deleted and added again at the end.
    QCOMPARE(f->dir.questions("data_en.lgd").at(2000).content, QString("Frage 2001?"));
}

void TestCollections::matchingIgnoresCaseInEveryScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("found");
    QTest::newRow("ascii") << "Where is the STATION?"
                           << "station" << true;
    QTest::newRow("ascii, not there") << "Where is the station?"
                                      << "stations" << false;
    QTest::newRow("accents") << "Où est la GARE ? L'ÉTÉ"
                             << "l'été" << true;
    // Only case is ignored. An accented letter stays different from the plain one.
    QTest::newRow("accent differs") << "Il a été"
                                    << "ete" << false;
    QTest::newRow("greek") << "ΠΟΥ ΕΙΝΑΙ Ο ΣΤΑΘΜΟΣ;"
                           << "σταθμος" << true;
    QTest::newRow("cyrillic") << "Где ВОКЗАЛ?"
                              << "вокзал" << true;
    // Greek has two small sigmas, one of them for word ends, and case folding brings both and the
    // capital to the same letter.
    QTest::newRow("final sigma") << "ΟΔΟΣ"
                                 << "οδος" << true;
    // Folding can change the length: one sharp s becomes two letters, so positions in the text and
    // in the folded text need not agree.
    QTest::newRow("sharp s folds to ss") << "Größe"
                                         << "GRÖSSE" << true;
    QTest::newRow("ss finds the sharp s") << "Straße"
                                          << "STRASSE" << true;
    // The text is pure ASCII while the needle is not, so a needle with other characters must not
    // be ruled out for ASCII text before it is folded.
    QTest::newRow("sharp s finds ss in ascii text") << "Strasse" << QString::fromUtf8("ß") << true;
    QTest::newRow("dotted capital I")
        << QString::fromUtf8("İstanbul") << QString::fromUtf8("i̇stanbul") << true;
    // The capital folds to i followed by a combining dot. That dot stands between i and s, so the
    // plain spelling is not found as a run of characters.
    QTest::newRow("dotted capital I, plain i") << QString::fromUtf8("İstanbul") << "istanbul" << false;
    QTest::newRow("kelvin sign folds to k") << "ok" << QString(QChar(0x212A)) << true;
    QTest::newRow("chinese") << "火车站在哪里？"
                             << "车站" << true;
    // An empty needle matches, in line with the empty find field that shows the whole list.
    QTest::newRow("empty needle") << "anything"
                                  << "" << true;
}

void TestCollections::matchingIgnoresCaseInEveryScript()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(bool, found);
    const QByteArray utf8 = text.toUtf8();
    // The two overloads take UTF-8 bytes and UTF-16 text and must give the same answer. The view
    // points into utf8, which therefore has to stay alive during the call.
    QCOMPARE(TextMatch(needle).foundIn(std::string_view(utf8.constData(), size_t(utf8.size()))), found);
    QCOMPARE(TextMatch(needle).foundIn(QStringView(text)), found);
}

void TestCollections::findFiltersTheListAndEscClearsIt()
{
    f->dir.writeLanguage(
        "data_fr.lgd", f->language("Français"), { "Où est la GARE ?", "Quelle heure est-il ?", "la gare" });
    // Makes the window list the new file, which comes third, at row 2.
    f->run([&] { f->db->load(); });
    highlight(2);
    QLineEdit* find = f->db->txtFind();
    QCOMPARE(find->placeholderText(), QString("Find questions"));
    // Ctrl+F goes to the field from anywhere in the window.
    f->db->lstSentences()->setFocus();
    QTest::keyClick(f->db->lstSentences(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(find->hasFocus());
    QTest::keyClicks(find, "GARE");
    waitForSearch();
    // Polled, because typing may start the search only after a moment, and then waitForSearch()
    // can return before it has begun.
    QTRY_COMPARE_WITH_TIMEOUT(f->sentenceCount(), QString("2 sentences found."), 5000);
    QCOMPARE(f->sentenceTexts(), QStringList({ "Où est la GARE ?", "la gare" }));
    // Another language keeps the find text.
    highlight(1);
    waitForSearch();
    // No English question holds the find text, so zero rows show that the text was applied to the
    // new language too.
    QCOMPARE(f->sentenceCount(), QString("0 sentences found."));
    highlight(2);
    waitForSearch();
    QCOMPARE(f->sentenceCount(), QString("2 sentences found."));
    // Esc empties the field (and the window stays open); the whole list comes back.
    QTest::keyClick(find, Qt::Key_Escape);
    QVERIFY(f->db->isVisible());
    QCOMPARE(find->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(f->sentenceCount(), QString("3 sentences found."), 5000);
    QCOMPARE(f->sentenceTexts().size(), 3);
}

void TestCollections::findTakesEveryCharacterLiterally()
{
    // Characters with a meaning in SQL LIKE patterns, in regular expressions, or in quoted SQL and
    // escaped strings. Each text must find itself and nothing else.
    const QStringList odd { "50% off", "a_b", "c:\\path\\file", "say \"hi\"", "it's", "(a+b)*[c]?", "x.y",
        "^$|{}" };
    // The last text is a trap: with "_" taken as a wildcard, "a_b" would find "aXb" as well.
    f->dir.writeLanguage("data_xx.lgd", {}, odd + QStringList { "plain 50 text", "aXb" });
    f->run([&] { f->db->load(); });
    highlight(2);
    for (const QString& text : odd) {
        f->db->txtFind()->setText(text);
        // findNow() gets the search under way before waitForSearch() looks; otherwise the wait
        // could end before the search began.
        f->run([&] { f->db->findNow(); });
        waitForSearch();
        QCOMPARE(f->sentenceTexts(), QStringList({ text }));
    }
    // As a wildcard this would list all ten questions. Taken literally it finds the one with a
    // percent sign.
    f->db->txtFind()->setText("%");
    f->run([&] { f->db->findNow(); });
    waitForSearch();
    QCOMPARE(f->sentenceTexts(), QStringList({ "50% off" }));
}

void TestCollections::actionsWorkOnTheFoundQuestions()
{
    highlight(1);
    f->db->txtFind()->setText("question 12");
    f->run([&] { f->db->findNow(); });
    waitForSearch();
    // 12, 120-129, 1200-1299
    QCOMPARE(f->sentenceCount(), QString("111 sentences found."));
    // Row numbers count within the found questions: row 1 is Question 120 here, though it is row
    // 119 of the whole file. Removing must therefore go by the question behind the row and not by
    // its position.
    f->selectSentence(1);
    QCOMPARE(f->db->lstSentences()->currentIndex().data().toString(), QString("Question 120?"));
    f->interaction.yesNoAnswers = { true };
    f->click("btSentenceRemove");
    QCOMPARE(f->sentenceCount(), QString("110 sentences found."));
    QCOMPARE(f->db->lstSentences()->model()->index(1, 0).data().toString(), QString("Question 121?"));
    QVERIFY(!contents(f->dir, "data_en.lgd").contains("Question 120?"));
    QCOMPARE(contents(f->dir, "data_en.lgd").size(), 2999);
    // Save as Text writes what the list shows, and its dialog says so.
    const QString target = f->dir.file("found.txt");
    f->interaction.fileAnswers = { target };
    f->click("btSaveAsText");
    QCOMPARE(f->interaction.saveCaptions.last(), QString("Save the 110 questions found"));
    const QByteArray saved = f->dir.bytes("found.txt");
    // One CR LF for each of the 110 questions, so the last line is ended too.
    QCOMPARE(saved.count("\r\n"), 110);
    // Question 120 was removed above, so 121 follows 12.
    QVERIFY(saved.startsWith("Question 12?\r\nQuestion 121?\r\n"));
}

void TestCollections::utf8Validation_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ascii") << QByteArray("plain text, long enough to take the eight-byte path") << true;
    QTest::newRow("two, three, four bytes") << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80") << true;
    QTest::newRow("lone continuation") << QByteArray("abc\x80") << false;
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("overlong three") << QByteArray("\xE0\x80\xAF") << false;
    // These bytes would give U+D800, half of a UTF-16 pair, which UTF-8 does not allow.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    // Would give U+110000, one past the last code point.
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    // Eight plain bytes come first, then two bytes of a three-byte character, so the check must
    // not read past the end for the third.
    QTest::newRow("cut short at the end") << QByteArray("abcdefgh\xE2\x82") << false;
    QTest::newRow("latin-1") << QByteArray("caf\xE9") << false;
}

void TestCollections::utf8Validation()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    // The length is passed along, so the check does not depend on a closing NUL.
    QCOMPARE(Utf8::isValid(std::string_view(bytes.constData(), size_t(bytes.size()))), valid);
}

void TestCollections::importPlainLines()
{
    highlight(0);
    QCOMPARE(f->db->findChild<QPushButton*>("btImport")->accessibleDescription(),
        QString("Add questions from a text file"));
    // Noted before the import, to show afterwards that it left no table or index of its own in the
    // language file.
    const QStringList schema = f->dir.schemaObjects("data_de.lgd");
    // A byte order mark, CR LF and LF mixed, blank lines, blanks around, no final line end.
    importFile("neu.txt",
        "\xEF\xBB\xBF  Wie geht's?\r\n\r\n\tGuten Tag!  \n   \nBis bald\xE2\x80\xA8morgen\nTsch\xC3\xBCss");
    // Six lines were read. The two blank ones count neither as added nor as skipped.
    QCOMPARE(f->interaction.messages, QStringList({ "4 questions added, 0 skipped." }));
    // Blanks at both ends are trimmed, the byte order mark is gone, and the Unicode line separator
    // inside "Bis bald morgen" has become a space instead of splitting the question.
    QCOMPARE(contents(f->dir, "data_de.lgd"),
        QStringList(
            { "Eins?", "Zwei?", "Drei?", "Wie geht's?", "Guten Tag!", "Bis bald morgen", "Tschüss" }));
    QCOMPARE(f->sentenceCount(), QString("7 sentences found."));
    QCOMPARE(f->sentenceTexts().last(), QString("Tschüss"));
    QCOMPARE(f->dir.schemaObjects("data_de.lgd"), schema);
    QVERIFY(!f->windows->frmMain->database().inTransaction());
    QVERIFY(f->interaction.progressShown.size() >= 1);
    QVERIFY(!f->dir.exists("data_de.lgd-journal"));
}

void TestCollections::importSkipsDuplicatesUnlessToldNot()
{
    highlight(0);
    // Zwei? is in the file already, and so is Eins? once its blanks are trimmed. The second Vier?
    // repeats a line of this same import. zwei? counts as new, since duplicates are compared with
    // case. That makes 2 added and 3 skipped.
    const QByteArray lines = "Zwei?\n  Eins?  \nVier?\nVier?\nzwei?\n";
    importFile("a.txt", lines);
    QCOMPARE(f->interaction.messages.last(), QString("2 questions added, 3 skipped."));
    QCOMPARE(contents(f->dir, "data_de.lgd"), QStringList({ "Eins?", "Zwei?", "Drei?", "Vier?", "zwei?" }));
    importFile("a.txt", lines, acceptImport({}, false));
    QCOMPARE(f->interaction.messages.last(), QString("5 questions added, 0 skipped."));
    QCOMPARE(contents(f->dir, "data_de.lgd").size(), 10);

    // Ids too large for the compact table are still found; and a file whose sampled lines
    // are long while most are short outgrows the table sized for it on the way.
    f->dir.exec("data_de.lgd", "INSERT INTO questions (id, content) VALUES (5000000000, 'Weit weg?');");
    // (Long lines at the start, the middle and the end: the file looks like a few lines.)
    QByteArray many = QByteArray(17000, 'x') + "\nWeit weg?\n";
    // 10000 lines but only 7500 different numbers, 0 to 7499, so 2500 of them are duplicates.
    for (int i = 0; i < 10000; ++i)
        many += QByteArray::number(i % 7500) + "\n";
    many += QByteArray(40000, 'y') + "\n";
    // The same pattern shifted by 7500, so it shares no number with the first block: again 7500
    // new and 2500 repeated.
    for (int i = 10000; i < 20000; ++i)
        many += QByteArray::number(i % 7500 + 7500) + "\n";
    for (int i = 0; i < 5000; ++i)
        many += "n" + QByteArray::number(i) + "\n";
    many += QByteArray(17000, 'z') + "\n";
    importFile("b.txt", many);
    // New are 7500 + 7500 numbers, 5000 lines with "n" and 3 long lines, 20003 in all. Skipped are
    // 2500 + 2500 repeats and "Weit weg?", 5001.
    QCOMPARE(f->interaction.messages.last(), QString("20003 questions added, 5001 skipped."));
}

void TestCollections::importTabbedCollectionTakesOneCode()
{
    highlight(0);
    const QByteArray collection = "1\teng\tWhere is the station?\n"
                                  "2\tdeu\tWo ist der Bahnhof?\n"
                                  "3\tfra\tOù est la gare ?\n"
                                  "4\tdeu\tWie sp\xC3\xA4t ist es?\n"
                                  "5\tdeu\tEins?\n"
                                  "6\teng\tWhat time is it?\n"
                                  "7\t\\N\tunknown language\n"
                                  "8\teng\tGood night.\n";
    QString offered;
    QString preselected;
    importFile("sentences.csv", collection, acceptImport({}, true, &offered, &preselected));
    QCOMPARE(preselected, QString("deu"));
    // Larger counts come first, and equal counts are in order of the code. A code with no known
    // name is shown bare.
    QCOMPARE(offered,
        QString("deu German (3 lines) | eng English (3 lines) | \\N (1 lines) | fra French (1 lines)"));
    // Of the three German lines one, "Eins?", is stored already. The other five of the eight lines
    // carry another code.
    QCOMPARE(f->interaction.messages.last(),
        QString("2 questions added, 1 skipped. 5 lines were of another language."));
    QCOMPARE(contents(f->dir, "data_de.lgd"),
        QStringList({ "Eins?", "Zwei?", "Drei?", "Wo ist der Bahnhof?", "Wie spät ist es?" }));

    // Another code may be chosen.
    importFile("sentences.csv", collection, acceptImport(QString("fra")));
    QCOMPARE(f->interaction.messages.last(),
        QString("1 questions added, 0 skipped. 7 lines were of another language."));
    QCOMPARE(contents(f->dir, "data_de.lgd").last(), QString("Où est la gare ?"));

    // Two-letter file codes find their three-letter names.
    const QList<QuestionImport::CodeCount> codes { { "eng", 1 }, { "por", 1 }, { "deu", 1 } };
    QCOMPARE(ImportWindow::matchingCode(codes, "en"), 0);
    // The part after the dot does not hinder the match: pt finds por at index 1.
    QCOMPARE(ImportWindow::matchingCode(codes, "pt.br"), 1);
    QCOMPARE(ImportWindow::matchingCode(codes, "de"), 2);
    // -1 means no match, both for an unknown code and for an empty one.
    QCOMPARE(ImportWindow::matchingCode(codes, "xx"), -1);
    QCOMPARE(ImportWindow::matchingCode(codes, ""), -1);
}

void TestCollections::importTabbedFileWithoutTheChosenCodeAddsNothing()
{
    highlight(0);
    QString preselected;
    importFile("en.tsv", "1\teng\tOne.\n2\teng\tTwo.\n", acceptImport({}, true, nullptr, &preselected));
    // Nothing matches German: the first code is offered, and the user picks it or not.
    QCOMPARE(preselected, QString("eng"));
    QCOMPARE(f->interaction.messages.last(), QString("2 questions added, 0 skipped."));
    f->dir.writeBytes("mixed.tsv", "1\teng\tOne.\n2\tfra\tDeux.\n");
    f->interaction.fileAnswers.push_back(f->dir.file("mixed.tsv"));
    f->interaction.modalScripts.push_back([](QDialog& dialog) {
        auto* codes = dialog.findChild<QComboBox*>("cbImportCode");
        // Changes the value behind the selected entry. acceptImport() cannot do this, because it
        // can only select codes that the box offers.
        codes->setItemData(codes->currentIndex(), QString("spa")); // a code with no line
        return int(QDialog::Accepted);
    });
    f->click("btImport");
    QCOMPARE(f->interaction.messages.last(),
        QString("0 questions added, 0 skipped. 2 lines were of another language."));
    // Three from init() and two from the first import; the second added none.
    QCOMPARE(contents(f->dir, "data_de.lgd").size(), 5);
}

void TestCollections::importOfAPartlyTabbedFileIsPlainText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lookedTabbed");
    // One plain line anywhere, even after the lines a quick look would judge by.
    QTest::newRow("plain line 3") << QByteArray("1\teng\tHello\n2\teng\tBye\nGuten Tag\n3\teng\tYes\n") << 3;
    QByteArray late;
    // Twenty proper lines come before the broken one, so the file is seen to be plain text only
    // when it is read to its end.
    for (int i = 1; i <= 20; ++i)
        late += QByteArray::number(i) + "\tdeu\tFrage " + QByteArray::number(i) + "?\n";
    late += "9\tdeu\n"; // one line cut short, at the end
    QTest::newRow("broken last line") << late << 20;
}

void TestCollections::importOfAPartlyTabbedFileIsPlainText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lookedTabbed);
    highlight(0);
    QString said;
    // Starts as true, so the check below fails if the script never ran.
    bool codeOffered = true;
    // Capturing by reference is fine here, since the dialog opens and closes within importFile().
    importFile("mixed.tsv", bytes, [&](QDialog& dialog) {
        said = dialog.findChild<QLabel*>("lblImportFile")->text();
        // isHidden() tells whether the box itself was hidden, whether or not the dialog is on
        // screen at that moment.
        codeOffered = !dialog.findChild<QComboBox*>("cbImportCode")->isHidden();
        return int(QDialog::Accepted);
    });
    QVERIFY(!codeOffered);
    QVERIFY2(said.contains(QString("%1 lines look like \"id, language code, text\"").arg(lookedTabbed)),
        qPrintable(said));
    // Every line whole, as it stands: nothing is cut out of a line the file did not say was tabbed.
    const QStringList lines = QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts);
    // The first three questions are those from init(). SkipEmptyParts drops the empty piece after
    // the last line end.
    QCOMPARE(contents(f->dir, "data_de.lgd").mid(3), lines);
}

void TestCollections::importLeavesOutLinesWithControlCharacters()
{
    highlight(0);
    // The length is given because a NUL would otherwise end the text after "vor". The four lines
    // have 9, 11, 16 and 6 bytes, 42 in all; change the number along with the text.
    importFile("controls.txt", QByteArray("vor\0nach\nbell\x07 here\nfine\twith a tab\nVier?\n", 42));
    QCOMPARE(f->interaction.messages.last(),
        QString("2 questions added, 2 skipped. 2 of the skipped lines held control characters (such as NUL), "
                "which a question cannot hold."));
    const QStringList stored = contents(f->dir, "data_de.lgd");
    // A tab inside a line is kept, unlike NUL and the bell character.
    QCOMPARE(stored.mid(3), QStringList({ "fine\twith a tab", "Vier?" }));
    for (const QString& question : stored)
        QVERIFY(!question.contains(QChar(0)));
}

void TestCollections::importOfNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("blank lines only") << QByteArray("\n\r\n   \n\t\n");
    QTest::newRow("byte order mark only") << QByteArray("\xEF\xBB\xBF");
}

void TestCollections::importOfNothing()
{
    QFETCH(QByteArray, bytes);
    highlight(0);
    importFile("nothing.txt", bytes);
    // An import without questions ends with the normal message, not with an error.
    QCOMPARE(f->interaction.messages, QStringList({ "0 questions added, 0 skipped." }));
    QCOMPARE(contents(f->dir, "data_de.lgd").size(), 3);
}

void TestCollections::importCancelAddsNothing()
{
    highlight(1);
    QByteArray lines;
    // Enough lines for the import to report progress at least six times, which the cancelling
    // below depends on.
    for (int i = 0; i < 60000; ++i)
        lines += "Another rather long question to fill the file, number " + QByteArray::number(i) + "?\n";
    // The whole file is compared byte by byte, which is stricter than counting the questions.
    const QByteArray before = f->dir.bytes("data_en.lgd");
    // Cancelled in the middle of adding, while the window goes on answering.
    int answered = 0;
    f->interaction.duringProgress = [&] { ++answered; };
    f->interaction.cancelProgressAt = 6;
    importFile("long.txt", lines);
    QVERIFY(answered >= 6);
    // A cancelled import reports neither a success nor an error.
    QCOMPARE(f->interaction.messages, QStringList());
    QCOMPARE(f->dir.bytes("data_en.lgd"), before);
    QCOMPARE(f->sentenceCount(), QString("3000 sentences found."));
    QVERIFY(!f->dir.exists("data_en.lgd-journal"));
}

void TestCollections::importStopsAtInvalidUtf8()
{
    highlight(0);
    const QByteArray before = f->dir.bytes("data_de.lgd");
    // Two good lines stand before the bad one, so the test would notice if they stayed in the
    // file.
    f->dir.writeBytes("bad.txt", "Gut?\nAuch gut?\nSchlecht: caf\xE9?\nNie erreicht?\n");
    f->interaction.fileAnswers.push_back(f->dir.file("bad.txt"));
    f->interaction.modalScripts.push_back(acceptImport());
    f->click("btImport");
    QCOMPARE(f->interaction.errors.size(), 1);
    QVERIFY2(f->interaction.errors.first().contains(f->dir.file("bad.txt") + " is not UTF-8 text at line 3"),
        qPrintable(f->interaction.errors.first()));
    // This error was expected. Left in place it would fail the check in cleanup().
    f->interaction.errors.clear();
    QCOMPARE(f->dir.bytes("data_de.lgd"), before);
    QCOMPARE(f->sentenceCount(), QString("3 sentences found."));

    // A binary file stops at its first invalid byte too.
    QByteArray binary;
    // 37 is odd, so the bytes run through all 256 values before they repeat. The first five are 0,
    // 37, 74, 111 and 148, and 148 can only continue a character, so the text is invalid from
    // there.
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 37) & 0xFF);
    f->dir.writeBytes("binary.bin", binary);
    f->interaction.fileAnswers.push_back(f->dir.file("binary.bin"));
    f->interaction.modalScripts.push_back(acceptImport());
    f->click("btImport");
    QCOMPARE(f->interaction.errors.size(), 1);
    QVERIFY(f->interaction.errors.first().contains("is not UTF-8 text at line"));
    f->interaction.errors.clear();
    QCOMPARE(f->dir.bytes("data_de.lgd"), before);
}

void TestCollections::importFailuresAddNothing_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("said");
    QTest::newRow("file gone") << "gone"
                               << "could not be read";
    QTest::newRow("language file locked") << "locked"
                                          << "is in use by another program";
}

void TestCollections::importFailuresAddNothing()
{
    QFETCH(QString, failure);
    QFETCH(QString, said);
    highlight(0);
    f->dir.writeBytes("list.txt", "Vier?\nFünf?\n");
    std::unique_ptr<SQLite::Database> holder;
    // For "gone" no script is queued, since the import window is not expected to open for a file
    // that cannot be read.
    if (failure == "gone") {
        // The file goes away between the file dialog and the reading.
        f->interaction.fileAnswers.push_back(f->dir.file("missing.txt"));
    } else {
        f->interaction.fileAnswers.push_back(f->dir.file("list.txt"));
        f->interaction.modalScripts.push_back(acceptImport());
        // A second connection to the same file, opened after the window has listed the language,
        // so that the lock meets the import and not the listing.
        holder = std::make_unique<SQLite::Database>(
            f->dir.file("data_de.lgd").toStdString(), SQLite::OPEN_READWRITE);
        holder->exec("BEGIN EXCLUSIVE");
    }
    f->click("btImport");
    // Closing the connection rolls back its open transaction and frees the lock. This has to
    // happen before the file is read again below.
    holder.reset();
    QCOMPARE(f->interaction.errors.size(), 1);
    QVERIFY2(f->interaction.errors.first().contains(said), qPrintable(f->interaction.errors.first()));
    f->interaction.errors.clear();
    QCOMPARE(contents(f->dir, "data_de.lgd"), QStringList({ "Eins?", "Zwei?", "Drei?" }));
    // Once the file is free again, the list shows it as it is.
    highlight(1);
    highlight(0);
    QCOMPARE(f->sentenceTexts(), QStringList({ "Eins?", "Zwei?", "Drei?" }));
}

void TestCollections::importOnAFullDiskAddsNothing()
{
    highlight(0);
    QByteArray lines;
    // Each line has at least 41 bytes, so the text comes to more than 800000 bytes, far beyond the
    // 65536 allowed below.
    for (int i = 0; i < 20000; ++i)
        lines += "Eine Frage, die Platz braucht, Nummer " + QByteArray::number(i) + "?\n";
    f->dir.writeBytes("viel.txt", lines);
    const QByteArray before = f->dir.bytes("data_de.lgd");
    f->interaction.fileAnswers.push_back(f->dir.file("viel.txt"));
    f->interaction.modalScripts.push_back(acceptImport());
    {
        // The limit is set from the present size of the file, so writing can begin and fails on
        // the way. The block keeps it to the click alone.
        const FileSizeLimit full(before.size() + 64 * 1024);
        f->click("btImport");
    }
    QCOMPARE(f->interaction.errors.size(), 1);
    f->interaction.errors.clear();
    QCOMPARE(f->interaction.messages, QStringList());
    // What was written before the failure must be undone completely, down to the size of the file.
    QCOMPARE(f->dir.bytes("data_de.lgd"), before);
    QCOMPARE(contents(f->dir, "data_de.lgd").size(), 3);
}

void TestCollections::importKeepsAVeryLongLineWhole()
{
    highlight(0);
    // The 17 characters repeated 6000 times make 102000, cut to 100000. The cut falls after "Sehr
    // l", so the line does not end in a blank and trimming takes nothing off.
    const QByteArray longLine = QByteArray("Sehr lange Frage ").repeated(6000).left(100000);
    importFile("lang.txt", "kurz?\n" + longLine + "\nauch kurz?\n");
    QCOMPARE(f->interaction.messages.last(), QString("3 questions added, 0 skipped."));
    const QStringList stored = contents(f->dir, "data_de.lgd");
    // Index 4: three questions from init(), then "kurz?", then the long one.
    QCOMPARE(stored.at(4).size(), QString::fromUtf8(longLine).trimmed().size());
    // The model must hand out the full text as well, not a shortened one for display.
    QCOMPARE(f->db->sentences().text(4), stored.at(4));
}

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestCollections)
#include "test_collections.moc"
