// Drawing a question: the language pick, the unused question, the used marks, the display
// and the history entry.
#include "practice/PracticeSession.h"
#include "practice/UnusedQuestions.h"
#include "storage/DatabaseSession.h"
#include "support/PracticeFixture.h"
#include "ui/IntervalTimer.h"
#include "ui/ShownText.h"

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <set>

using Rows = ProgramDir::Rows;

namespace {

// Adds up the used column, which equals the number of used questions as long as the marks are 0 or
// 1.
int usedCount(const ProgramDir& dir, const QString& file)
{
    int used = 0;
    for (const auto& q : dir.questions(file))
        used += q.used;
    return used;
}

} // namespace

// Most of the tests go through a Practice fixture: they write language files, start a session,
// draw, and compare the view, the history and the marks in the files. Those for the late part of a
// cycle use UnusedDraws, which runs the picking alone on its own connection. Random picks are
// checked with fixed seeds, so a statistical result is the same in each run.
class TestDraw : public QObject {
    Q_OBJECT

private slots:
    void worksThroughALanguageThenStartsOver();
    void showsLanguageQuestionHintAndHistory();
    void languageWithoutNameShowsItsCode();
    void historyIsNewestFirstWithParallelIdsAndFiles();
    void ticksOnScreenChooseTheLanguage();
    void languagePickIsUniform();
    void questionPickIsUniform_data();
    void questionPickIsUniform();
    void lateInTheCycleTheUnusedIdsAreDrawnFromMemoryUniformly();
    void wholeCycleShowsEachQuestionOnceAndAddsNothingToTheFile();
    void changeByAnotherProgramIsNoticedLateInTheCycle();
    void idsFarApartAreDrawnToo();
    void noTickedLanguageBlanksTheDisplayOnly();
    void flagIsFoundWhereverTheProgramWasStarted();
    void missingFlagIsNoError();
    void damagedFlagEndsTheDrawBeforeTheHistory();
    void removedLanguageFileIsReportedAndNotCreated();
    void lockedFileIsGivenUpOnSoon();
    void drawWaitsWhileAnImportHoldsTheFiles();
    void timedDrawOnALockedFileIsSaidAndPracticeGoesOn();
    void fileWithoutQuestionsTableIsReportedAndTheNextDrawWorks();
    void emptyLanguageGivesAnEmptyQuestion();
    void veryLongQuestionIsShownCutShortAndKeptWhole();
    void readingSpeedIsTheLanguagesAndIsStoredInIt();
};

void TestDraw::worksThroughALanguageThenStartsOver()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?", "Two?", "Three?" });
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), { "Eins?", "Zwei?" });
    // One German question is marked beforehand. The language is not selected, so this mark must
    // outlast the moment when English starts over, which shows that only the drawn language is
    // reset.
    f.dir.exec("data_de.lgd", "update questions set used = 1 where id = 1;");
    QVERIFY(f.start());
    std::set<QString> shown;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(f.draw());
        shown.insert(f.view.questionCaptionText);
        // The mark is in the file after each draw, readable from outside the session, so it has
        // been committed by then.
        QCOMPARE(usedCount(f.dir, "data_en.lgd"), i + 1);
    }
    QCOMPARE(shown, std::set<QString>({ "One?", "Two?", "Three?" }));
    // The fourth draw finds nothing unused: the language starts over.
    QVERIFY(f.draw());
    QVERIFY(shown.count(f.view.questionCaptionText));
    // All three marks were cleared, then the newly drawn question was marked, which leaves one.
    QCOMPARE(usedCount(f.dir, "data_en.lgd"), 1);
    QCOMPARE(f.dir.questions("data_de.lgd").first().used, 1);
    QCOMPARE(f.dir.questions("data_de.lgd").last().used, 0);
    // Starting a language over does not touch the history: all four draws are in it.
    QCOMPARE(f.session->historyLength(), 4);
    QVERIFY(f.session->isReadyToDraw());
    // A transaction left open would go on locking the language file for other connections.
    QVERIFY(!f.database().inTransaction());
}

void TestDraw::showsLanguageQuestionHintAndHistory()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", { { "name", "  English " }, { "active", "1" }, { "selected", "1" } },
        { "How are you?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    // The caption is the stored name, blanks included, plus two blanks: " " after the name becomes
    // three. The history line uses the trimmed name instead.
    QCOMPARE(f.view.languageCaptionText, QString("  English   "));
    QCOMPARE(f.view.questionCaptionText, QString("How are you?"));
    QCOMPARE(f.view.questionHintText, QString("  English   \r\nHow are you?"));
    QCOMPARE(f.historyTexts(), QStringList({ "(English) How are you?" }));
    QCOMPARE(f.session->historyEntry(0).id, 1);
    QCOMPARE(f.session->historyEntry(0).fileName, QString("data_en.lgd"));
}

void TestDraw::languageWithoutNameShowsItsCode()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", { { "active", "1" }, { "selected", "1" } }, { "Hello?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    // Without a name row the code from the file name takes its place, with the same two blanks
    // behind it.
    QCOMPARE(f.view.languageCaptionText, QString("en  "));
    QCOMPARE(f.historyTexts(), QStringList({ "(en) Hello?" }));
}

void TestDraw::historyIsNewestFirstWithParallelIdsAndFiles()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "A?" });
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), { "B?", "C?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    // The items are in file name order, so Deutsch is 0 and English 1, although English was
    // written first.
    f.tick(1); // English off
    f.tick(0); // Deutsch on
    QVERIFY(f.draw());
    QVERIFY(f.draw());
    const QStringList texts = f.historyTexts();
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts.last(), QString("(English) A?"));
    // The two German questions may come in either order, so they are compared as a set; only the
    // English entry has a fixed place, the last.
    QCOMPARE(QSet<QString>({ texts.at(0), texts.at(1) }), QSet<QString>({ "(Deutsch) B?", "(Deutsch) C?" }));
    for (int k = 0; k < 3; ++k) {
        const HistoryModel::Entry& entry = f.session->historyEntry(k);
        const QString expectedFile = k < 2 ? "data_de.lgd" : "data_en.lgd";
        QCOMPARE(entry.fileName, expectedFile);
        const auto questions = f.dir.questions(expectedFile);
        // Looks the entry's id up in the entry's own file. The text must end with that question's
        // content, so text, id and file are shown to belong together.
        const auto match = std::find_if(
            questions.begin(), questions.end(), [&](const auto& q) { return q.id == entry.id; });
        QVERIFY(match != questions.end());
        QVERIFY(entry.text.endsWith(match->content));
    }
}

void TestDraw::ticksOnScreenChooseTheLanguage()
{
    Practice f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?", "Zwei?", "Drei?" });
    f.dir.writeLanguage("data_en.lgd", f.language("English", "1", "0"), { "One?", "Two?", "Three?" });
    QVERIFY(f.start());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(f.draw());
        QVERIFY(f.historyTexts().first().startsWith("(Deutsch) "));
    }
    // Only the ticks in the view change; the files still say that German is selected. The next
    // draw must go by the view.
    f.view.languages[0].ticked = false;
    f.view.languages[1].ticked = true;
    QVERIFY(f.draw());
    QVERIFY(f.historyTexts().first().startsWith("(English) "));
}

void TestDraw::languagePickIsUniform()
{
    Practice f;
    // Four questions a language are far fewer than the draws it gets, so each one starts over many
    // times, and that must not shift the choice between languages.
    const QStringList questions = { "q1?", "q2?", "q3?", "q4?" };
    for (const char* code : { "aa", "bb", "cc" })
        f.dir.writeLanguage(QString("data_%1.lgd").arg(code), f.language(code), questions);
    // The last argument seeds the random numbers, which makes the counts the same in each run.
    QVERIFY(f.start({}, nullptr, 20261214));
    std::map<QString, int> picks;
    const int draws = 600;
    for (int i = 0; i < draws; ++i) {
        QVERIFY(f.draw());
        ++picks[f.session->historyEntry(0).fileName];
    }
    // Chi-square with 2 degrees of freedom; 13.8 is the 0.1% critical value.
    double chiSquare = 0;
    // Each language is expected 200 times. Counts of 220, 200 and 180 would give 2 + 0 + 2 = 4,
    // well below the limit.
    for (const auto& [file, count] : picks) {
        const double expected = draws / 3.0;
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    // A language that was never drawn has no entry in the map and so no term in the sum; the size
    // check catches it.
    QCOMPARE(picks.size(), size_t(3));
    QVERIFY2(chiSquare < 13.8, qPrintable(QString::number(chiSquare)));
}

void TestDraw::questionPickIsUniform_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<QList<int>>("unusedIds");
    QTest::addColumn<double>("criticalValue"); // chi-square at 0.1%, one degree of freedom fewer than ids
    // Many unused among gaps in the ids, and a few unused among many used.
    QTest::newRow("many unused, gaps") << 12 << QList<int>({ 1, 4, 6, 8, 11, 12 }) << 20.5;
    QTest::newRow("few unused") << 200 << QList<int>({ 3, 77, 150, 200 }) << 16.3;
}

void TestDraw::questionPickIsUniform()
{
    QFETCH(int, questions);
    QFETCH(QList<int>, unusedIds);
    QFETCH(double, criticalValue);
    Practice f;
    QStringList texts;
    for (int i = 1; i <= questions; ++i)
        texts << QString("Q%1?").arg(i);
    f.dir.writeLanguage("data_en.lgd", f.language("English"), texts);
    QStringList unused;
    for (int id : unusedIds)
        unused << QString::number(id);
    // The second condition is a switch: it reads "12 = 12" in the first data row, where the three
    // ids go, and "200 = 12" in the other, where nothing is deleted.
    f.dir.exec("data_en.lgd",
        "delete from questions where id in (2, 5, 9) and " + QString::number(questions) + " = 12;");
    f.dir.exec("data_en.lgd", "update questions set used = 1 where id not in (" + unused.join(',') + ");");
    QVERIFY(f.start({}, nullptr, 7));
    std::map<qint64, int> picks;
    // A fair pick gives 100 draws for each unused id, the number used in the sum below.
    const int draws = 100 * unusedIds.size();
    for (int i = 0; i < draws; ++i) {
        QVERIFY(f.draw());
        const qint64 id = f.session->historyEntry(0).id;
        ++picks[id];
        // The session's connection is closed before another one writes to the file. The mark is
        // then taken back, so each draw chooses from the same set of unused ids.
        f.database().close();
        f.dir.exec("data_en.lgd", QString("update questions set used = 0 where id = %1;").arg(id));
    }
    double chiSquare = 0;
    for (int id : unusedIds) {
        // An id never drawn gets an entry of 0 here and adds 100 to the sum, which is over either
        // limit. The size check then finds the opposite case, a drawn id that was not among the
        // unused ones.
        const double observed = picks[id];
        chiSquare += (observed - 100) * (observed - 100) / 100;
    }
    QCOMPARE(picks.size(), size_t(unusedIds.size()));
    QVERIFY2(chiSquare < criticalValue, qPrintable(QString::number(chiSquare)));
}

namespace {

// The number in a text matches the id the question gets in a new file: "Q1?" has id 1. A count of
// zero gives an empty list.
QStringList numberedQuestions(int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << QString("Q%1?").arg(i);
    return texts;
}

// Everything the file's schema holds, by type and name.
// Draws with the late-cycle memory on a session of its own, marking each drawn question used
// as the practice does.
struct UnusedDraws {
    // The session and the memory live as long as one object, so a new object starts with nothing
    // gathered. The fixed seed can be replaced from outside before the first draw.
    DatabaseSession session;
    UnusedQuestions unused;
    std::mt19937 random { 11 };
    QString path;

    explicit UnusedDraws(const QString& file) : path(file) { }
    // Gives the id drawn, or nothing once no question is unused. Unlike the practice it does not
    // start the language over, so a test can see exactly where a cycle ends.
    std::optional<qint64> next()
    {
        session.point(path);
        const auto question = unused.draw(session, path, random);
        if (!question)
            return std::nullopt;
        // The mark is committed first and the memory told afterwards. In the other order, a failed
        // commit would leave the memory without a question that is still unused in the file.
        session.run("update questions set used = 1 WHERE id = :id;", { Param(":id", question->id) });
        session.commit();
        unused.markedUsed(path, question->id);
        return question->id;
    }
};

} // namespace

void TestDraw::lateInTheCycleTheUnusedIdsAreDrawnFromMemoryUniformly()
{
    // 2,000 questions of which ten are unused: the id range finds them too rarely, so they
    // are gathered and drawn from memory. Each round starts from the same ten and shows each
    // once; the first of a round must not favour any of them.
    ProgramDir dir;
    dir.writeLanguage("data_en.lgd", { { "name", "English" } }, numberedQuestions(2000));
    const QList<int> unusedIds { 5, 180, 333, 999, 1000, 1001, 1500, 1777, 1999, 2000 };
    QStringList listed;
    for (int id : unusedIds)
        listed << QString::number(id);
    std::map<qint64, std::map<int, int>> placeOfId; // id: how often it came at each place in a round
    for (int round = 0; round < 100; ++round) {
        // The condition itself is the value: 1 for all ids outside the list and 0 for the ten in
        // it, so one statement sets up the whole round.
        dir.exec("data_en.lgd", "update questions set used = (id not in (" + listed.join(',') + "));");
        UnusedDraws draws(dir.file("data_en.lgd"));
        // Each round has its own fixed seed. With the same seed throughout, all rounds would give
        // the same order and the counts would say nothing.
        draws.random.seed(std::uint32_t(round + 1));
        for (int place = 0; place < unusedIds.size(); ++place) {
            const std::optional<qint64> id = draws.next();
            QVERIFY(id);
            QVERIFY(unusedIds.contains(int(*id)));
            ++placeOfId[*id][place];
        }
        // After ten draws the ids must have been gathered. The memory still counts as complete
        // when it has run empty, which is how it can tell that nothing is left.
        QVERIFY(draws.unused.holdsAllUnused(draws.path));
        QVERIFY(!draws.next()); // all ten shown: none unused is left
    }
    // The first place of a round: 100 rounds over ten ids, 10 expected each.
    double chiSquare = 0;
    for (int id : unusedIds) {
        // Only the first place is tested, since each id comes once a round anyway. An id that came
        // first 14 times adds 16 / 10 = 1.6 to the sum.
        const double observed = placeOfId[id][0];
        chiSquare += (observed - 10) * (observed - 10) / 10;
    }
    QVERIFY2(chiSquare < 27.9, qPrintable(QString::number(chiSquare))); // 0.1%, nine degrees of freedom
}

void TestDraw::wholeCycleShowsEachQuestionOnceAndAddsNothingToTheFile()
{
    // Ids with gaps, and a file that already carries an index an older version made: it is
    // used as it is, and nothing else appears.
    ProgramDir dir;
    dir.writeLanguage("data_en.lgd", { { "name", "English" } }, numberedQuestions(1200));
    // Removes 3, 10, 17 and so on up to 1200, which is 172 ids, and leaves 1028 questions with
    // regular gaps.
    dir.exec("data_en.lgd", "delete from questions where id % 7 = 3;");
    dir.exec("data_en.lgd", "CREATE INDEX questions_unused ON questions (id) WHERE used = 0;");
    const QStringList schemaBefore = dir.schemaObjects("data_en.lgd");
    const int total = dir.questions("data_en.lgd").size();
    UnusedDraws draws(dir.file("data_en.lgd"));
    std::set<qint64> shown;
    for (int i = 0; i < total; ++i) {
        const std::optional<qint64> id = draws.next();
        QVERIFY(id);
        // insert() reports false for an id already in the set, so a repeat fails at the draw where
        // it happens.
        QVERIFY2(shown.insert(*id).second, "a question came twice in one cycle");
    }
    QVERIFY(draws.unused.holdsAllUnused(draws.path));
    QVERIFY(!draws.next());
    // The connection is closed before the file is read from outside.
    draws.session.close();
    QCOMPARE(int(shown.size()), total);
    QCOMPARE(usedCount(dir, "data_en.lgd"), total);
    QCOMPARE(dir.schemaObjects("data_en.lgd"), schemaBefore);

    // Through the program: the draw starts the language over, and the file still holds
    // nothing new.
    ProgramDir program;
    // Nothing is drawn from this folder. It supplies the schema of an untouched file, to be
    // compared with the one the practice has worked on.
    program.writeLanguage(
        "data_en.lgd", { { "name", "English" }, { "active", "1" } }, numberedQuestions(120));
    const QStringList programSchema = program.schemaObjects("data_en.lgd");
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), numberedQuestions(120));
    QVERIFY(f.start());
    // 120 draws use up all questions and the next one starts over, so a single mark is left at the
    // end.
    for (int i = 0; i < 121; ++i)
        QVERIFY(f.draw());
    f.database().close();
    QCOMPARE(usedCount(f.dir, "data_en.lgd"), 1);
    QCOMPARE(f.dir.schemaObjects("data_en.lgd"), programSchema);
}

void TestDraw::changeByAnotherProgramIsNoticedLateInTheCycle()
{
    ProgramDir dir;
    dir.writeLanguage("data_en.lgd", { { "name", "English" } }, numberedQuestions(500));
    dir.exec("data_en.lgd", "update questions set used = (id not in (10, 20, 30, 40, 50));");
    UnusedDraws draws(dir.file("data_en.lgd"));
    // A draw may still find one through the id range; soon the unused ids are gathered.
    for (int i = 0; i < 4 && !draws.unused.holdsAllUnused(draws.path); ++i)
        QVERIFY(draws.next());
    QVERIFY(draws.unused.holdsAllUnused(draws.path));
    draws.session.close();
    // Another program marks every gathered id used and frees one the memory never saw.
    dir.exec("data_en.lgd", "update questions set used = (id <> 250);");
    // The remembered ids are all out of date now. The draw has to notice the change in the file
    // and gather again, or it would show a used question and miss 250.
    const std::optional<qint64> id = draws.next();
    QVERIFY(id);
    QCOMPARE(*id, 250);
    QVERIFY(!draws.next());
}

void TestDraw::idsFarApartAreDrawnToo()
{
    // Too wide a range to gather: the unused are counted and taken by position.
    ProgramDir dir;
    dir.writeLanguage("data_en.lgd", { { "name", "English" } }, numberedQuestions(5));
    // Ids 2 to 5 become 2 to 5 million million, which fits the 64-bit id. Five rows then span a
    // range in which a random id would almost never hit one.
    dir.exec("data_en.lgd", "update questions set id = id * 1000000000000 where id > 1;");
    // Id 1 is used up, so the four distant ids are the whole choice.
    dir.exec("data_en.lgd", "update questions set used = 1 where id = 1;");
    UnusedDraws draws(dir.file("data_en.lgd"));
    std::set<qint64> shown;
    for (int i = 0; i < 4; ++i) {
        const std::optional<qint64> id = draws.next();
        QVERIFY(id);
        shown.insert(*id);
    }
    QCOMPARE(shown, std::set<qint64>({ 2000000000000, 3000000000000, 4000000000000, 5000000000000 }));
    QVERIFY(!draws.next());
}

void TestDraw::noTickedLanguageBlanksTheDisplayOnly()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    f.tick(0);
    // Closed beforehand so that the check below can tell whether the draw opened a file. It must
    // not, as there is nothing to read.
    f.database().close();
    const QStringList before = f.dir.entries();
    // A draw without a ticked language still succeeds: it empties the three texts, adds no history
    // entry and reports nothing.
    QVERIFY(f.draw());
    QCOMPARE(f.view.questionCaptionText, QString());
    QCOMPARE(f.view.questionHintText, QString());
    QCOMPARE(f.view.languageCaptionText, QString());
    QCOMPARE(f.session->historyLength(), 1);
    QVERIFY(!f.database().isOpen());
    QCOMPARE(f.dir.entries(), before);
}

void TestDraw::flagIsFoundWhereverTheProgramWasStarted()
{
    Practice f;
    QVERIFY(f.dir.writePicture("flags/en.png", QSize(48, 33)));
    Rows info = f.language("English");
    // The stored path mixes both kinds of slash. It has to be resolved against the program folder,
    // with the backslash read as a separator.
    info.append(qMakePair(QString("image"), QString("./flags\\en.png")));
    f.dir.writeLanguage("data_en.lgd", info, { "One?" });
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    // The working directory is an empty folder elsewhere, so a path taken relative to it would not
    // find the flag.
    QDir::setCurrent(elsewhere.path());
    QVERIFY(f.start());
    const bool drawn = f.draw();
    // Put back before the result is checked, since a failed check ends the test at once.
    QDir::setCurrent(previous);
    QVERIFY(drawn);
    QCOMPARE(f.view.flag.size(), QSize(48, 33));
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestDraw::missingFlagIsNoError()
{
    Practice f;
    Rows info = f.language("English");
    info.append(qMakePair(QString("image"), QString("./flags/none.png")));
    f.dir.writeLanguage("data_en.lgd", info, { "One?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    // A flag that does not exist leaves the picture empty and the draw goes on to the history,
    // unlike a file that exists but cannot be read as a picture.
    QVERIFY(f.view.flag.isNull());
    QCOMPARE(f.session->historyLength(), 1);
}

void TestDraw::damagedFlagEndsTheDrawBeforeTheHistory()
{
    Practice f;
    // The file exists and begins like a PNG, but no picture can be decoded from it.
    f.dir.writeBytes("broken.png", "\x89PNG but not really");
    Rows info = f.language("English");
    info.append(qMakePair(QString("image"), QString("./broken.png")));
    f.dir.writeLanguage("data_en.lgd", info, { "One?", "Two?" });
    QVERIFY(f.start());
    QVERIFY(!f.draw());
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY(f.interaction.errors.first().contains(f.dir.file("broken.png")));
    QCOMPARE(f.session->historyLength(), 0);
    // The draw stopped halfway, so the session is not ready. The next complete draw makes it ready
    // again, as the end of the test shows.
    QVERIFY(!f.session->isReadyToDraw());
    // The used mark was committed before the picture failed.
    QCOMPARE(usedCount(f.dir, "data_en.lgd"), 1);
    QVERIFY(!f.view.questionCaptionText.isEmpty());

    // Without the image row the next draw has no picture to load. It takes the second question, as
    // the first is already marked.
    f.dir.exec("data_en.lgd", "delete from info where key = 'image';");
    QVERIFY(f.draw());
    QVERIFY(f.session->isReadyToDraw());
    QCOMPARE(f.session->historyLength(), 1);
}

void TestDraw::removedLanguageFileIsReportedAndNotCreated()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    QVERIFY(f.start());
    // The connection is closed first, so that the next draw has to open the missing file and
    // cannot go on with an old handle.
    f.database().close();
    QVERIFY(QFile::remove(f.dir.file("data_en.lgd")));
    QVERIFY(!f.draw());
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY(f.interaction.errors.first().contains(f.dir.file("data_en.lgd")));
    // SQLite can create a missing file on opening. Here that would leave an empty language in the
    // folder in place of the removed one.
    QVERIFY(!f.dir.exists("data_en.lgd"));
    QCOMPARE(f.view.questionCaptionText, QString());
}

void TestDraw::drawWaitsWhileAnImportHoldsTheFiles()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?", "Two?" });
    QVERIFY(f.start());
    {
        // The work lasts as long as this object, so the block decides when drawing is possible
        // again.
        const LanguageFolder::LongWork importing(f.services->folder());
        // The draw reports success without drawing: no history entry, no mark in the file and no
        // error. Waiting is not a failure.
        QVERIFY(f.draw());
        QCOMPARE(f.session->historyLength(), 0);
        QCOMPARE(f.dir.select("data_en.lgd", "SELECT count(*) FROM questions WHERE used = 1;"),
            QStringList({ "0" }));
    }
    QVERIFY(f.draw());
    QCOMPARE(f.session->historyLength(), 1);
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestDraw::lockedFileIsGivenUpOnSoon()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?", "Two?" });
    QVERIFY(f.start());
    // A second connection plays the other program. Its exclusive transaction makes the draw's
    // access fail as busy until the rollback.
    SQLite::Database other(f.dir.file("data_en.lgd").toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    QElapsedTimer waited;
    waited.start();
    QVERIFY(!f.draw());
    const qint64 ms = waited.elapsed();
    // Released before the checks, so the time measured covers the draw alone and the lock is gone
    // for the second one.
    other.exec("ROLLBACK");
    // Half a second, where other work waits two: the window cannot paint while a draw waits.
    QVERIFY2(ms >= 400 && ms < 1500, qPrintable(QString::number(ms)));
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY2(f.interaction.errors.first().contains("is in use by another program"),
        qPrintable(f.interaction.errors.first()));
    // The short wait holds for the draw alone. The connection must be back at two seconds for the
    // work that comes after it.
    QCOMPARE(f.database().busyTimeout(), 2000);
    QVERIFY(f.draw());
    QCOMPARE(f.interaction.errors.size(), 1);
}

void TestDraw::timedDrawOnALockedFileIsSaidAndPracticeGoesOn()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?", "Two?", "Three?" });
    QVERIFY(f.start());
    // Starting draws the first question at once, before any interval has passed, so the history
    // already has one entry.
    f.session->handle(PracticeEvent::Start);
    QCOMPARE(f.session->historyLength(), 1);
    // The test emits the timer's signal itself, so the ends of the intervals come exactly when it
    // wants them and without waiting.
    IntervalTimer* nextTimer = &f.timer1;
    QVERIFY(nextTimer);
    {
        SQLite::Database other(f.dir.file("data_en.lgd").toStdString(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN EXCLUSIVE");
        // The interval ends twice while another program holds the file: no box waits for a
        // click, the status line says it once, and the session runs on.
        emit nextTimer->timeout();
        emit nextTimer->timeout();
        other.exec("ROLLBACK");
    }
    QCOMPARE(f.interaction.errors, QStringList());
    QCOMPARE(f.interaction.messages, QStringList());
    // Two intervals failed but one line was said: the repeat of the same trouble is kept quiet.
    QCOMPARE(f.said.size(), 1);
    QVERIFY2(f.said.first().contains("is in use by another program"), qPrintable(f.said.first()));
    QCOMPARE(f.view.status, f.said.first());
    QVERIFY(f.view.pause);
    // The lock is gone, so this interval draws as usual. The two failed ones added nothing, which
    // leaves two entries in all.
    emit nextTimer->timeout();
    QCOMPARE(f.session->historyLength(), 2);
    QCOMPARE(f.interaction.errors, QStringList());
    // A new session clears the line and would say it again.
    f.session->handle(PracticeEvent::Pause);
    f.session->handle(PracticeEvent::Start);
    QCOMPARE(f.view.status, QString());
}

void TestDraw::fileWithoutQuestionsTableIsReportedAndTheNextDrawWorks()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    // Has an info table but no questions table. It is therefore listed and ticked like any other
    // language, and the trouble shows only when it is drawn.
    f.dir.writeLanguage("data_nq.lgd", f.language("No questions"), {}, false);
    QVERIFY(f.start());
    QCOMPARE(f.catalogueItems(), QStringList({ "English[x]", "No questions[x]" }));
    // Takes the tick off English, so that the draw has to choose the file without questions.
    f.tick(0);
    QVERIFY(!f.draw());
    QVERIFY(f.interaction.errors.first().contains("no such table: questions"));
    // The language is put on display before its question is read, so its name stands there
    // although the draw failed.
    QCOMPARE(f.view.languageCaptionText, QString("No questions  "));
    f.tick(0);
    f.tick(1);
    QVERIFY(f.draw());
    QCOMPARE(f.view.questionCaptionText, QString("One?"));
}

void TestDraw::emptyLanguageGivesAnEmptyQuestion()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), {});
    QVERIFY(f.start());
    // An existing but empty questions table is no error. The draw succeeds with an empty question,
    // the hint stays empty too, and the history gets a line with the language alone.
    QVERIFY(f.draw());
    QCOMPARE(f.view.languageCaptionText, QString("English  "));
    QCOMPARE(f.view.questionCaptionText, QString());
    QCOMPARE(f.view.questionHintText, QString());
    QCOMPARE(f.historyTexts(), QStringList({ "(English) " }));
}

void TestDraw::veryLongQuestionIsShownCutShortAndKeptWhole()
{
    Practice f;
    // 18 characters repeated 60,000 times make 1,080,000.
    const QString question = QString("Warum ist das so? ").repeated(60000); // about 1 MB
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { question });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    QApplication::processEvents(); // lays the labels out; this took minutes with the whole text
    const QString shown = f.view.questionCaptionText;
    // The one character beyond the limit is the ellipsis, which replaces everything that was cut
    // off.
    QCOMPARE(shown.size(), kMaxShownCharacters + 1);
    QVERIFY(question.startsWith(shown.chopped(1)));
    QCOMPARE(shown.back(), QChar(0x2026));
    // The hint also holds the language caption and a line break. "Deutsch" with two blanks, the
    // break and the ellipsis are 12 characters, so 20 leave room.
    QVERIFY(f.view.questionHintText.size() < kMaxShownCharacters + 20);
    const QModelIndex entry = f.session->historyLines().index(0, 0);
    // The history cuts the text only for display; the entry behind the line keeps all of it.
    QCOMPARE(entry.data(Qt::DisplayRole).toString().size(), kMaxShownCharacters + 1);
    QCOMPARE(f.session->historyEntry(0).text, "(Deutsch) " + question);
    // The text itself stays whole: copied whole, stored whole.
    f.session->copyQuestion();
    QCOMPARE(f.interaction.clipboardTexts, QStringList({ question }));
    QCOMPARE(f.dir.questions("data_de.lgd").first().content, question);
}

void TestDraw::readingSpeedIsTheLanguagesAndIsStoredInIt()
{
    Practice f;
    // The stored rate runs in tenths of what the view shows: 0.5 is shown as 5, and a speed of -3
    // is stored as "-0.3".
    f.dir.writeLanguage("data_de.lgd",
        { { "name", "Deutsch" }, { "active", "1" }, { "selected", "1" }, { "voicerate", "0.5" } },
        { "Eins?" });
    QVERIFY(f.start());
    QCOMPARE(f.view.readingSpeed, std::nullopt); // nothing on display: nothing to set
    QVERIFY(f.draw());
    QCOMPARE(f.view.readingSpeed, std::optional<int>(5));
    // Moved, it is stored as the language's speed, in its own key, and read at from now on.
    QVERIFY(f.run([&] { f.session->setReadingSpeed(-3); }));
    QCOMPARE(f.dir.values("data_de.lgd", "info", "voicerate"), QStringList({ "-0.3" }));
    QCOMPARE(f.dir.values("data_de.lgd", "info", "name"), QStringList({ "Deutsch" }));
    QCOMPARE(f.view.readingSpeed, std::optional<int>(-3));
    // The only question is used, so this draw starts the language over. The speed must come
    // through that unchanged.
    QVERIFY(f.draw());
    QCOMPARE(f.view.readingSpeed, std::optional<int>(-3));
    // Out of range, it is held to the slowest.
    QVERIFY(f.run([&] { f.session->setReadingSpeed(-40); }));
    // -40 would be a rate of -4. It is held to the lowest rate, and a whole number is written
    // without decimals: "-1".
    QCOMPARE(f.dir.values("data_de.lgd", "info", "voicerate"), QStringList({ "-1" }));
}

// Makes the application object and runs the private slots one after the other. The include that
// follows brings in the code moc generates for the class in this source file.
QTEST_MAIN(TestDraw)
#include "test_draw.moc"
