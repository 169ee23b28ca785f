// The catalogue: which language files are listed, how their questions are counted, and the
// learner's ticks stored in them, driven through the practice session on its own. How the main
// window shows the languages is tested in test_language_boxes.
#include "practice/Catalogue.h"
#include "practice/PracticeSession.h"
#include "support/PracticeFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>

using Rows = ProgramDir::Rows;

// Each test fills a temporary program directory with language files, starts a practice session on
// it and compares the recorded view, the reported errors and the files as SQLite or the disk holds
// them. The fixture's start() runs the start-up through the error guard, so it returns false once
// an error is reported, even when other languages were listed. Files therefore have to be written
// before start(), or loadCatalogue() called after it. Ticks are addressed by position in the
// listing, which follows the file names, and they go through the same guard, so a failure shows up
// in interaction.errors and not as an exception.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void listsActiveLanguagesByFileName();
    void startFollowsTheSelectedLanguages();
    void fileWithoutTablesGetsAnEmptyInfoTable();
    void emptyFileIsReportedAndLeftAsItIs();
    void noFileIsMadeThroughALink();
    void countsTheQuestionsOfListedLanguages();
    // Qt Test pairs this slot with the test of the same name by its _data suffix and takes the
    // rows from it; it is not run as a test of its own.
    void unreadableFileDoesNotHideTheOthers_data();
    void unreadableFileDoesNotHideTheOthers();
    void loadingWritesNoTicks();
    void storedCommandsNeverRun();
    void damagedValueIsSaidOnceAndLocksNothing();
    void userTickIsStoredAsOneSelectedRow();
    void tickSurvivesARestart();
    void tickOfARemovedFileIsReportedWithoutCreatingIt();
    void tickThatCannotBeStoredLetsGoOfTheFile();
};

// Covers the listing's rules in one directory. The order ignores case, so DATA_PT.LGD comes
// between data_fr.lgd and french.lgd. Left out are a file whose active is "2", a name of blanks
// only, a hidden file, a folder and a .bak ending.
void TestCatalogue::listsActiveLanguagesByFileName()
{
    Practice f;
    f.dir.writeLanguage("data_fr.lgd", f.language("Français"), {});
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), {});
    f.dir.writeLanguage("data_it.lgd", f.language("Italiano", "2"), {});
    f.dir.writeLanguage("data_xx.lgd", f.language("   "), {});
    // Without a name row the label is cut from the file name, five characters off the front and
    // the ending off the back: data_en.lgd gives "en", and french.lgd below gives "h". A selected
    // value of "2" counts as not ticked.
    f.dir.writeLanguage("data_en.lgd", { { "active", "1" }, { "selected", "2" } }, {});
    f.dir.writeLanguage("french.lgd", { { "active", "1" } }, {});
    f.dir.writeLanguage("DATA_PT.LGD", f.language(" Português\t", "1", "0"), {});
    f.dir.writeLanguage(".data_hi.lgd", f.language("Hidden"), {});
    QDir(f.dir.path()).mkdir("data_dir.lgd");
    f.dir.writeLanguage("data_es.lgd.bak", f.language("Backup"), {});
    QVERIFY(f.start());
    QCOMPARE(
        f.catalogueItems(), QStringList({ "Deutsch[ ]", "en[ ]", "Français[x]", "Português[ ]", "h[ ]" }));
    QCOMPARE(f.session->listedFiles(),
        QStringList({ "data_de.lgd", "data_en.lgd", "data_fr.lgd", "DATA_PT.LGD", "french.lgd" }));
    // One ticked language, Français, is enough to enable Start; Pause and Next stay off because no
    // practice is running yet.
    QVERIFY(f.view.start);
    QVERIFY(!f.view.pause);
    QVERIFY(!f.view.next);
    QCOMPARE(f.interaction.errors, QStringList());
}

// Start needs at least one ticked language, not merely a listed one. The files are added while the
// session lives, so loadCatalogue() has to read the directory afresh each time.
void TestCatalogue::startFollowsTheSelectedLanguages()
{
    Practice f;
    QVERIFY(f.start());
    QCOMPARE(f.view.languages.size(), 0);
    QVERIFY(!f.view.start);

    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), {});
    f.session->loadCatalogue({});
    QCOMPARE(f.catalogueItems(), QStringList({ "Deutsch[ ]" }));
    QVERIFY(!f.view.start);

    f.dir.writeLanguage("data_en.lgd", f.language("English"), {});
    f.dir.writeLanguage("data_es.lgd", f.language("Español"), {});
    f.session->loadCatalogue({});
    QCOMPARE(f.catalogueItems(), QStringList({ "Deutsch[ ]", "English[x]", "Español[x]" }));
    QVERIFY(f.view.start);
}

void TestCatalogue::fileWithoutTablesGetsAnEmptyInfoTable()
{
    Practice f;
    // A database with nothing in it yet (a header and no table).
    f.dir.writeLanguage("data_nn.lgd", {}, {});
    // Dropping both tables keeps the SQLite header, which sets this file apart from the file of
    // zero bytes in the next test: this one is accepted without an error, that one is reported.
    f.dir.exec("data_nn.lgd", "DROP TABLE info;");
    f.dir.exec("data_nn.lgd", "DROP TABLE questions;");
    QVERIFY(f.dir.bytes("data_nn.lgd").startsWith("SQLite format 3"));
    QVERIFY(f.start());
    QCOMPARE(f.view.languages.size(), 0);
    QCOMPARE(f.dir.rows("data_nn.lgd", "info"), Rows());
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestCatalogue::emptyFileIsReportedAndLeftAsItIs()
{
    Practice f;
    f.dir.writeBytes("data_zz.lgd", QByteArray());
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    QVERIFY(!f.start());
    QCOMPARE(f.catalogueItems(), QStringList({ "English[x]" }));
    QCOMPARE(f.interaction.errors,
        QStringList({ "data_zz.lgd is empty, not a language file; it was left as it is." }));
    // An empty file is a valid new database to SQLite, so any write through it would make it grow;
    // size 0 shows that nothing was written.
    QCOMPARE(QFileInfo(f.dir.file("data_zz.lgd")).size(), 0);
}

void TestCatalogue::noFileIsMadeThroughALink()
{
    QTemporaryDir elsewhere;
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    // The link must be there before start(), which writes a configuration of its own only when the
    // name is neither present nor a link. SQLite follows links, so an open that may create files
    // would make the target in the other directory.
    QVERIFY(QFile::link(elsewhere.filePath("config.sqlite"), f.dir.file("parlavox.sqlite")));
    // The configuration is opened as the window opens it at start-up: refused, and said.
    QVERIFY(!f.start({}));
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY2(f.interaction.errors.first().contains("is a link to a file that does not exist"),
        qPrintable(f.interaction.errors.first()));
    QVERIFY(!QFile::exists(elsewhere.filePath("config.sqlite")));
    QVERIFY(QFileInfo(f.dir.file("parlavox.sqlite")).isSymLink());
}

void TestCatalogue::countsTheQuestionsOfListedLanguages()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?", "Two?", "Three?" });
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), { "Eins?", "Zwei?" });
    f.dir.writeLanguage("data_it.lgd", f.language("Italiano", "0"), { "Uno?" });
    f.dir.writeLanguage("data_nq.lgd", f.language("No questions"), {}, false);
    // The expected total is 3 English + 2 German + 0 from the file without a table = 5. German
    // counts although it is not ticked; the one Italian question does not, since that language is
    // inactive.
    QVERIFY(f.start());
    // Counted behind the listing, a slice at a time.
    QTRY_COMPARE_WITH_TIMEOUT(f.view.questionCount, QString("5 questions in the database."), 5000);
    // The file without a questions table is counted 0 and left without one.
    QVERIFY_THROWS_EXCEPTION(std::exception, f.dir.questions("data_nq.lgd"));
    QCOMPARE(f.interaction.errors, QStringList());
}

// An empty junk value selects the second way of spoiling the file: a proper database whose active
// value is not a number. Otherwise the bytes are written as the whole file and the active column
// is not used.
void TestCatalogue::unreadableFileDoesNotHideTheOthers_data()
{
    QTest::addColumn<QByteArray>("junk");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("expectedError");
    QTest::newRow("not a database") << QByteArray("plain text, no database").repeated(50) << QString()
                                    << "file is not a database";
    QTest::newRow("active is a word") << QByteArray() << "yes"
                                      << "\"yes\"";
}

// The bad file sorts between two good ones, so finding Cc in the list shows that the listing goes
// on after the failure and does not merely keep what came before it.
void TestCatalogue::unreadableFileDoesNotHideTheOthers()
{
    QFETCH(QByteArray, junk);
    QFETCH(QString, active);
    QFETCH(QString, expectedError);
    Practice f;
    f.dir.writeLanguage("data_aa.lgd", f.language("Aa"), {});
    if (!junk.isEmpty())
        f.dir.writeBytes("data_bb.lgd", junk);
    else
        f.dir.writeLanguage("data_bb.lgd", f.language("Bb", active), {});
    f.dir.writeLanguage("data_cc.lgd", f.language("Cc"), {});
    QVERIFY(!f.start());
    QCOMPARE(f.catalogueItems(), QStringList({ "Aa[x]", "Cc[x]" }));
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY2(f.interaction.errors.first().contains(expectedError)
            && f.interaction.errors.first().contains(f.dir.file("data_bb.lgd")),
        qPrintable(f.interaction.errors.first()));
    if (!junk.isEmpty())
        QCOMPARE(f.dir.bytes("data_bb.lgd"), junk);
    QVERIFY(f.view.start);
}

void TestCatalogue::loadingWritesNoTicks()
{
    Practice f;
    // The doubled selected row and the unusual order are deliberate: storing a tick leaves a
    // single selected row, so a load that wrote ticks back would change this list.
    const Rows rows = { { "name", "English" }, { "selected", "1" }, { "active", "1" }, { "selected", "1" } };
    f.dir.writeLanguage("data_en.lgd", rows, {});
    QVERIFY(f.start());
    QCOMPARE(f.dir.rows("data_en.lgd", "info"), rows);
}

void TestCatalogue::storedCommandsNeverRun()
{
    Practice f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?", "Zwei?" });
    // The trigger would add a "fired" row to info as soon as any question in this file was
    // updated, which makes an unwanted run visible afterwards.
    f.dir.exec("data_de.lgd",
        "CREATE TRIGGER t1 AFTER UPDATE ON questions BEGIN INSERT INTO info (key, val) VALUES ('fired', "
        "'1'); "
        "END;");
    f.dir.exec("data_de.lgd", "CREATE VIEW v1 AS SELECT * FROM questions;");
    f.dir.writeLanguage("data_fr.lgd", f.language("Français"), { "Un ?", "Deux ?" });
    // Taken after the trigger and the view are in, so later comparisons show only what the program
    // itself did to the file.
    const QByteArray before = f.dir.bytes("data_de.lgd");
    QVERIFY(!f.start());
    QCOMPARE(f.catalogueItems(), QStringList({ "Français[x]" }));
    QCOMPARE(f.interaction.errors,
        QStringList({ "data_de.lgd holds stored commands (trigger t1, view v1) and was not opened" }));
    // Only the two French questions are on offer, so four draws go round more than once and would
    // give a German file still in use the chance to be changed.
    for (int i = 0; i < 4; ++i)
        QVERIFY(f.draw());
    QCOMPARE(f.dir.bytes("data_de.lgd"), before);
    QCOMPARE(f.dir.values("data_de.lgd", "info", "fired"), QStringList());
    // The session refuses it whoever asks (the database window's actions, say).
    QVERIFY(!f.run([&] { f.database().point(f.dir.file("data_de.lgd")); }));
    QVERIFY(f.interaction.errors.last().contains("stored commands"));
    QCOMPARE(f.dir.bytes("data_de.lgd"), before);
}

void TestCatalogue::damagedValueIsSaidOnceAndLocksNothing()
{
    Practice f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "yes"), { "Eins?" });
    f.dir.writeLanguage("data_fr.lgd", f.language("Français"), { "Un ?" });
    QVERIFY(!f.start());
    QCOMPARE(f.catalogueItems(), QStringList({ "Français[x]" }));
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY(f.view.start);
    // Start draws the first question at once. The history holding just the French one shows that
    // the damaged German file neither blocks the practice nor takes part in it.
    QVERIFY(f.run([&] { f.session->handle(PracticeEvent::Start); }));
    QCOMPARE(f.historyTexts(), QStringList({ "(Français) Un ?" }));
    // Loading the catalogue again (after the database window) says nothing new.
    QVERIFY(f.run([&] { f.session->loadCatalogue({}); }));
    QCOMPARE(f.interaction.errors.size(), 1);
}

void TestCatalogue::userTickIsStoredAsOneSelectedRow()
{
    Practice f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), {});
    f.dir.writeLanguage("data_en.lgd",
        { { "selected", "1" }, { "name", "English" }, { "active", "1" }, { "selected", "1" } }, {});
    QVERIFY(f.start());
    QVERIFY(f.view.start);

    // Index 1 is English, as data_de.lgd sorts first. Its two selected rows must end as a single
    // "0"; updating only one of them would read back as "0" and "1".
    f.tick(1);
    QCOMPARE(f.dir.values("data_en.lgd", "info", "selected"), QStringList({ "0" }));
    QCOMPARE(f.dir.values("data_en.lgd", "info", "name"), QStringList({ "English" }));
    // While no session runs, Start follows the ticks at once.
    QVERIFY(!f.view.start);

    f.tick(0);
    QCOMPARE(f.dir.values("data_de.lgd", "info", "selected"), QStringList({ "1" }));
    QVERIFY(f.view.start);
    // The file is let go once the tick is stored.
    QVERIFY(!f.database().isOpen());
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestCatalogue::tickSurvivesARestart()
{
    Practice f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), {});
    QVERIFY(f.start());
    QVERIFY(!f.view.start);
    f.tick(0);
    QVERIFY(f.view.start);
    // The second start() builds new services and a new session over the same directory and leaves
    // the stored configuration alone, so the tick can only come back from the language file.
    QVERIFY(f.start());
    QCOMPARE(f.catalogueItems(), QStringList({ "Deutsch[x]" }));
    QVERIFY(f.view.start);
}

void TestCatalogue::tickOfARemovedFileIsReportedWithoutCreatingIt()
{
    Practice f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), {});
    QVERIFY(f.start());
    // Removed after the listing, so the view still offers the language. Storing the tick must open
    // the file without leave to create it, or an empty database would appear under the old name.
    QVERIFY(QFile::remove(f.dir.file("data_de.lgd")));
    f.tick(0);
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY(f.interaction.errors.first().contains(f.dir.file("data_de.lgd")));
    QVERIFY(!f.dir.exists("data_de.lgd"));
}

void TestCatalogue::tickThatCannotBeStoredLetsGoOfTheFile()
{
    Practice f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), {});
    QVERIFY(f.start());
    // Has to follow start(), which creates the database session. A short wait makes the tick below
    // fail after about 50 ms instead of holding up the test for the usual timeout.
    f.database().setBusyTimeout(50);
    {
        SQLite::Database other(f.dir.file("data_de.lgd").toStdString(), SQLite::OPEN_READWRITE);
        // EXCLUSIVE takes the lock at once, not at the first write, so the tick meets a locked
        // file. The rollback frees it before the checks below read it.
        other.exec("BEGIN EXCLUSIVE");
        f.tick(0);
        other.exec("ROLLBACK");
    }
    QCOMPARE(f.interaction.errors.size(), 1);
    // Nothing half done is left pending on the file, nor the file held open.
    QVERIFY(!f.database().isOpen());
    QCOMPARE(f.dir.values("data_de.lgd", "info", "selected"), QStringList({ "0" }));
    // Once the file is free the next ticks go in.
    f.tick(0);
    f.tick(0);
    // The box stays ticked after the failed store, so the two ticks that follow go ticked to
    // unticked, storing "0", and back to ticked, storing "1".
    QCOMPARE(f.dir.values("data_de.lgd", "info", "selected"), QStringList({ "1" }));
    QCOMPARE(f.interaction.errors.size(), 1);
}

// Runs the private slots in the order they are declared. The moc output is included after it
// because the Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
