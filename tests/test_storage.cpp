// The storage layer: the shared session, the key/value rules, the configuration store and the
// language file rules.
#include "storage/ConfigStore.h"
#include "storage/DataDirectory.h"
#include "storage/DatabaseSession.h"
#include "storage/InfoPrefetch.h"
#include "storage/KeyValueTable.h"
#include "storage/LanguageFile.h"
#include "storage/LanguageInfoCache.h"
#include "storage/SafeFiles.h"
#include "storage/StorageError.h"
#include "storage/StoredNumber.h"
#include "support/ProgramDir.h"

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

#include <unistd.h>

using Rows = ProgramDir::Rows;

namespace {

// Runs the work and gives back the message of what it threw, or an empty string when it threw
// nothing, so a test can compare with QString() to demand success. Only exceptions derived from
// std::exception are turned into text; another kind passes through to the caller.
QString errorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        // The text has to be copied here, because the pointer from what() is good only as long as
        // the exception object. It is read as UTF-8 since the messages carry file paths.
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

// The class has no fields: the slots build their own temporary folders and sessions, so one can be
// run alone or moved without upsetting another. Files are mostly prepared and checked through
// ProgramDir or a second connection rather than the session being tested, so a mistake in the
// session can't hide itself.
class TestStorage : public QObject {
    Q_OBJECT

private slots:
    void languageFilesAreListedByNameWhateverTheirCase();
    // QtTest pairs a slot with the one of the same name plus "_data" and runs it once for each row
    // added there. Renaming one of the two means renaming the other.
    void infoReadAheadStandsOnlyForUnchangedCleanFiles_data();
    void infoReadAheadStandsOnlyForUnchangedCleanFiles();
    void infoReadAheadLeavesTheRestUntilOneIsTaken();
    void keptInfoStandsOnlyWhileTheFileIsUnchanged();
    void missingFileIsNeverCreated();
    void createIfMissingMakesAnEmptyDatabase();
    void uncommittedWorkIsRolledBackWhenPointedElsewhere();
    void pointingAgainRollsBackAndSeesAReplacedFile();
    void engineErrorsNameTheFileInPlainWords();
    void engineErrorsSayTheirCause();
    void filesAreWrittenOnlyWhenPlainAndTheirOwn();
    void foldersMustBeRealAndInsideTheDataFolder();
    void fileThatIsNotADatabaseIsReportedAndLeftAlone();
    void briefLockIsWaitedFor();
    void lastingLockIsSaidInPlainWords();
    void parametersBindAsTextOrInteger();
    void readersTakeTheLastRowOfAnExactKey();
    void replacementLeavesOneRowPerKey();
    void failedReplacementKeepsTheOldRows();
    void startupCreatesMissingConfiguration();
    void startupReportsConfigurationThatIsNotADatabase();
    void intervalIsUpdatedInPlaceOrInsertedWhenMissing();
    void fontPairIsReplacedTogether();
    void helpUrlFallsBackAndLastRowWins();
    void languageCodeComesFromTheFileName_data();
    void languageCodeComesFromTheFileName();
    void trimmingRemovesControlCharactersOnly();
    void storedNumbers_data();
    void storedNumbers();
    void switchThatIsNotANumberFailsItsReaderOnly();
    void dataFolderIsChosenByHowTheProgramIsLaidOut();
    void dataFolderIsFilledOnceWithMissingStarterFilesOnly();
    void unusableDataFoldersAreRefusedByName();
};

// Pointing with the default open mode must fail on a missing path. The listing at the end also
// catches a side file, such as a journal, left behind by a failed open.
void TestStorage::missingFileIsNeverCreated()
{
    ProgramDir dir;
    DatabaseSession session;
    const QString error = errorOf([&] { session.point(dir.file("data_xx.lgd")); });
    QCOMPARE(error, QString("%1 does not exist.").arg(dir.file("data_xx.lgd")));
    QVERIFY(!dir.exists("data_xx.lgd"));
    QCOMPARE(dir.entries(), QStringList());
}

// Asking for CreateIfMissing is what allows a new file. Creating a table is part of a transaction
// in SQLite, so without the commit before the close the two tables would not be there to read
// back.
void TestStorage::createIfMissingMakesAnEmptyDatabase()
{
    ProgramDir dir;
    DatabaseSession session;
    session.point(dir.file("data_de.lgd"), OpenMode::CreateIfMissing);
    session.run(LanguageFile::kCreateInfo);
    session.run(LanguageFile::kCreateQuestions);
    session.commit();
    session.close();
    QCOMPARE(dir.rows("data_de.lgd", "info"), Rows());
    QCOMPARE(dir.questions("data_de.lgd").size(), 0);
}

// Two inserts stand on either side of a commit. Pointing at the second file must drop the later
// one ("lost") and keep the earlier one ("name"), so the first file ends with exactly one row.
void TestStorage::uncommittedWorkIsRolledBackWhenPointedElsewhere()
{
    ProgramDir dir;
    dir.writeLanguage("data_a.lgd", {}, {});
    dir.writeLanguage("data_b.lgd", {}, {});
    DatabaseSession session;
    session.point(dir.file("data_a.lgd"));
    session.run("insert into info (key, val) values (:k, :v);", { Param(":k", "name"), Param(":v", "A") });
    session.commit();
    session.run("insert into info (key, val) values (:k, :v);", { Param(":k", "lost"), Param(":v", "x") });
    // Guards the rest of the test: if run() had not left a transaction open, there would be
    // nothing to roll back and the last check would prove nothing about it.
    QVERIFY(session.inTransaction());
    session.point(dir.file("data_b.lgd"));
    QCOMPARE(dir.rows("data_a.lgd", "info"), Rows({ { "name", "A" } }));
}

// Pointing at the path the session already holds can't be skipped as a repeat. It has to end the
// open transaction and open the file anew, as the three stages here show: pending work, a replaced
// file and a removed file.
void TestStorage::pointingAgainRollsBackAndSeesAReplacedFile()
{
    ProgramDir dir;
    dir.writeLanguage("data_a.lgd", { { "name", "First" } }, {});
    DatabaseSession session;
    session.point(dir.file("data_a.lgd"));
    // Left uncommitted on purpose; the next point() has to throw it away.
    session.run("insert into info (key, val) values ('lost', 'x');");
    session.point(dir.file("data_a.lgd"));
    QVERIFY(!session.inTransaction());
    QCOMPARE(dir.rows("data_a.lgd", "info"), Rows({ { "name", "First" } }));

    // Another file put in its place is the one read next.
    QVERIFY(QFile::remove(dir.file("data_a.lgd")));
    // Same path, different file. A connection that stayed open would go on reading the removed
    // file and still answer "First".
    dir.writeLanguage("data_a.lgd", { { "name", "Second" } }, {});
    session.point(dir.file("data_a.lgd"));
    QCOMPARE(LanguageFile::readInfo(session).name, QString("Second"));

    // A file removed while the session held it is reported, not written to.
    QVERIFY(QFile::remove(dir.file("data_a.lgd")));
    // The default mode must hold even for a path this session had open a moment ago: the error
    // names the file, and no new empty one appears.
    QVERIFY(errorOf([&] { session.point(dir.file("data_a.lgd")); }).contains(dir.file("data_a.lgd")));
    QVERIFY(!dir.exists("data_a.lgd"));
}

// The last argument of writeLanguage leaves the questions table out, which gives the update
// something to fail on. The messages are compared whole, so a change of wording in the session has
// to be made here too.
void TestStorage::engineErrorsNameTheFileInPlainWords()
{
    ProgramDir dir;
    dir.writeLanguage("data_en.lgd", {}, {}, false);
    DatabaseSession session;
    session.point(dir.file("data_en.lgd"));
    const QString error = errorOf([&] { session.run("update questions set used = 0 WHERE 1;"); });
    QCOMPARE(error, QString("%1 could not be used: no such table: questions.").arg(dir.file("data_en.lgd")));
    // The failed update must not spoil the session: this insert works straight after it and is
    // committed further down.
    session.run("insert into info (key, val) values ('a', 'b');");
    // The error rises inside the row callback and has to come out through forEachRow with the
    // file's name in it, like an error from SQLite itself.
    const QString columnError = errorOf([&] {
        session.forEachRow("SELECT * FROM info WHERE 1;", [](const Row& row) { row.text("nothing"); });
    });
    QCOMPARE(columnError,
        QString("%1 could not be used: the result has no column \"nothing\".").arg(dir.file("data_en.lgd")));

    // A second statement in one text is refused, not silently left unrun.
    const QString twoStatements = errorOf([&] { session.run("delete from info; delete from questions;"); });
    QVERIFY2(twoStatements.contains("more than one statement"), qPrintable(twoStatements));
    session.commit();
    // The row is still there, so the first delete was not run either: the whole text is refused
    // before anything happens.
    QCOMPARE(dir.rows("data_en.lgd", "info"), Rows({ { "a", "b" } }));
}

// Provokes a lock, a damaged file, a trigger and a view in turn, and checks both the cause a
// caller can branch on and the words meant for a person.
void TestStorage::engineErrorsSayTheirCause()
{
    using Cause = StorageError::Cause;
    QStringList said;
    // Keeps the message for the loop at the end and returns the cause. When nothing is thrown it
    // answers Other, which none of the comparisons expects, so a missing error fails the test too.
    const auto causeOf = [&said](const std::function<void()>& work) {
        try {
            work();
        } catch (const StorageError& error) {
            said << QString::fromUtf8(error.what());
            return error.cause();
        }
        return Cause::Other;
    };
    ProgramDir dir;
    dir.writeLanguage("data_en.lgd", {}, { "One" });
    // A short wait for locks, so that the busy case is reached quickly.
    DatabaseSession session(50);
    {
        SQLite::Database other(dir.file("data_en.lgd").toStdString(), SQLite::OPEN_READWRITE);
        // The second connection holds the file for the whole block. Whether the session already
        // meets the lock while pointing or only at the update, the cause must come out as Busy.
        other.exec("BEGIN EXCLUSIVE");
        QCOMPARE(causeOf([&] {
            session.point(dir.file("data_en.lgd"));
            session.run("update questions set used = 1 WHERE 1;");
        }),
            Cause::Busy);
        other.exec("ROLLBACK");
    }
    session.close();
    // Large enough to hold a database header but without SQLite's signature. SQLite opens files
    // lazily, so the select below makes sure the content is really looked at.
    dir.writeBytes("data_xx.lgd", QByteArray(4096, 'x'));
    QCOMPARE(causeOf([&] {
        session.point(dir.file("data_xx.lgd"));
        session.forEachRow("SELECT count(*) FROM sqlite_master;", [](const Row&) {});
    }),
        Cause::Damaged);
    session.close();
    // An ordinary update of questions would set this trigger off and empty info. Pointing alone
    // must already refuse the file, before a caller can run a statement.
    dir.exec("data_en.lgd", "CREATE TRIGGER t AFTER UPDATE ON questions BEGIN DELETE FROM info; END;");
    QCOMPARE(causeOf([&] { session.point(dir.file("data_en.lgd")); }), Cause::StoredCommands);
    // The program's own files are held to the same rule: no stored command ever runs.
    dir.writeConfig({ { "interval", "10" } });
    dir.exec("parlavox.sqlite", "CREATE VIEW v AS SELECT * FROM config;");
    QCOMPARE(causeOf([&] { session.point(dir.file("parlavox.sqlite")); }), Cause::StoredCommands);
    // Words for the learner: the file, never the engine's connection name.
    QCOMPARE(said.size(), 4);
    for (const QString& text : said)
        QVERIFY2(!text.contains("SQLite3Connection1")
                && (text.contains("data_en.lgd") || text.contains("data_xx.lgd")
                    || text.contains("parlavox.sqlite")),
            qPrintable(text));
}

// Opening for writing empties a file, so it must not reach a file elsewhere through a link. New
// and stale plain files open; a symbolic link, a dangling one and a hard link are refused, and the
// file outside must keep its content.
void TestStorage::filesAreWrittenOnlyWhenPlainAndTheirOwn()
{
    ProgramDir dir;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("precious.txt");
    dir.writeBytes("stale.part", "old");
    {
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    QVERIFY(QFile::link(outside, dir.file("linked.part")));
    // Creating a file through a dangling link would make its target, here nothing-yet.txt in the
    // other folder. The final listing of that folder would show it.
    QVERIFY(QFile::link(elsewhere.filePath("nothing-yet.txt"), dir.file("dangling.part")));
    // QFile::link makes symbolic links on Unix, so the system call is needed for a hard link. Such
    // a name looks like a plain file but shares its content with precious.txt: emptying one
    // empties both. Both folders must be on the same file system for this call to work.
    QVERIFY(
        ::link(QFile::encodeName(outside).constData(), QFile::encodeName(dir.file("hard.part")).constData())
        == 0);

    struct Case {
        const char* name;
        bool opens;
    };
    for (const Case& c : { Case { "new.part", true }, Case { "stale.part", true },
             Case { "linked.part", false }, Case { "dangling.part", false }, Case { "hard.part", false } }) {
        QString why;
        const int fd = SafeFiles::openForWriting(dir.file(c.name), &why);
        // The name of the case is the failure message, since the loop would otherwise not tell
        // which file went wrong.
        QVERIFY2((fd >= 0) == c.opens, c.name);
        // A reason is given exactly when the opening is refused; on success the string stays
        // empty.
        QCOMPARE(why.isEmpty(), c.opens);
        if (fd >= 0)
            ::close(fd);
    }
    QCOMPARE(dir.bytes("stale.part"), QByteArray()); // emptied: the program's own name
    QFile kept(outside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList({ "precious.txt" }));
}

// An empty answer means the folder may be used. That includes one that does not exist yet, which
// is no problem in itself, while links, files and places outside the data folder each get their
// own words.
void TestStorage::foldersMustBeRealAndInsideTheDataFolder()
{
    ProgramDir dir;
    QTemporaryDir elsewhere;
    QVERIFY(QDir().mkpath(dir.file("real")));
    QVERIFY(QFile::link(elsewhere.path(), dir.file("linked")));
    QVERIFY(QFile::link(elsewhere.filePath("gone"), dir.file("dangling")));
    dir.writeBytes("afile", "x");
    QCOMPARE(SafeFiles::folderProblem(dir.file("real/"), dir.path()), QString());
    QCOMPARE(SafeFiles::folderProblem(dir.file("not-yet/"), dir.path()), QString());
    // The trailing slash matters: to the system "linked/" means the folder behind the link, so a
    // plain look at that path would find a real folder and miss the link.
    QVERIFY(SafeFiles::folderProblem(dir.file("linked/"), dir.path()).contains("is a link"));
    QVERIFY(SafeFiles::folderProblem(dir.file("dangling/"), dir.path()).contains("is a link"));
    QVERIFY(SafeFiles::folderProblem(dir.file("afile"), dir.path()).contains("is a file"));
    // A real and usable folder is still refused when it lies outside the root given as the second
    // argument.
    QVERIFY(SafeFiles::folderProblem(elsewhere.path(), dir.path()).contains("outside the data folder"));
    // The errno's words, never "Unknown error".
    QCOMPARE(SafeFiles::systemWords(ENOSPC), QString("No space left on device"));
    QCOMPARE(SafeFiles::systemWords(EFBIG), QString("File too large"));
}

// The create statement is included because SQLite may not read the header until the first
// statement runs. Wherever the failure comes, the file must keep its bytes and the message must
// name it.
void TestStorage::fileThatIsNotADatabaseIsReportedAndLeftAlone()
{
    ProgramDir dir;
    const QByteArray junk("This is a text file, not a database.\n");
    dir.writeBytes("data_en.lgd", junk);
    DatabaseSession session;
    const QString error = errorOf([&] {
        session.point(dir.file("data_en.lgd"));
        session.run(LanguageFile::kCreateInfo);
        session.commit();
    });
    session.close();
    QVERIFY2(error.contains("file is not a database") && error.contains(dir.file("data_en.lgd")),
        qPrintable(error));
    QCOMPARE(dir.bytes("data_en.lgd"), junk);
}

// The other connection lets go after 200 milliseconds while the session is willing to wait 5000,
// so the update must get through with no error. The wide gap keeps a slow machine from failing the
// test.
void TestStorage::briefLockIsWaitedFor()
{
    ProgramDir dir;
    dir.writeLanguage("data_en.lgd", {}, { "One" });
    SQLite::Database other(dir.file("data_en.lgd").toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    // The thread uses the other connection by reference, so it must be joined before that
    // connection is destroyed. From here until the join the main thread leaves the connection
    // alone.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.exec("COMMIT");
    });
    DatabaseSession session(5000);
    // Catching here also protects the join: an exception that left the function with the thread
    // still joinable would end the whole program through std::terminate.
    const QString error = errorOf([&] {
        session.point(dir.file("data_en.lgd"));
        session.run("update questions set used = 1 WHERE 1;");
        session.commit();
    });
    release.join();
    QCOMPARE(error, QString());
    QCOMPARE(dir.questions("data_en.lgd").first().used, 1);
}

// The counterpart of the brief lock: here it is never released in time, so the wait of 100 runs
// out and the message must say what the person can do, without SQLite's own wording.
void TestStorage::lastingLockIsSaidInPlainWords()
{
    ProgramDir dir;
    dir.writeLanguage("data_en.lgd", {}, { "One" });
    SQLite::Database other(dir.file("data_en.lgd").toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    DatabaseSession session(100);
    const QString error = errorOf([&] {
        session.point(dir.file("data_en.lgd"));
        session.run("update questions set used = 1 WHERE 1;");
    });
    other.exec("ROLLBACK");
    QCOMPARE(error,
        QString("%1 is in use by another program. Close it there, or wait until that program is done, and "
                "try again.")
            .arg(dir.file("data_en.lgd")));
}

// One statement text is used twice, once with a number and once with text. Both read back as
// strings from info, so the number 1 appears as "1".
void TestStorage::parametersBindAsTextOrInteger()
{
    ProgramDir dir;
    dir.writeLanguage("data_en.lgd", {}, {});
    DatabaseSession session;
    session.point(dir.file("data_en.lgd"));
    session.run("insert into info (key, val) values (:keyname, :selected);",
        { Param(":keyname", "selected"), Param(":selected", 1) });
    // Pasted into the statement, the quote would end the literal and the rest would be read as
    // SQL. Bound as a parameter it is plain data and comes back unchanged.
    session.run("insert into info (key, val) values (:keyname, :selected);",
        { Param(":keyname", "name"), Param(":selected", "Eng'lish; DROP TABLE info;") });
    session.commit();
    QCOMPARE(dir.rows("data_en.lgd", "info"),
        Rows({ { "selected", "1" }, { "name", "Eng'lish; DROP TABLE info;" } }));
}

// Rows may repeat a key, and readers go by the last one. Of First, Wrong case and Second the
// answer is Second: "Name" is a different key, and the later "name" row beats the earlier one. In
// the same way active reads 1, then 0, and ends as 0.
void TestStorage::readersTakeTheLastRowOfAnExactKey()
{
    ProgramDir dir;
    dir.writeLanguage("data_en.lgd",
        { { "name", "First" }, { "Name", "Wrong case" }, { "name", "Second" }, { "image", "x.png" },
            { "active", "1" }, { "active", "0" } },
        {});
    DatabaseSession session;
    session.point(dir.file("data_en.lgd"));
    const LanguageFile::Info info = LanguageFile::readInfo(session);
    QCOMPARE(info.name, QString("Second"));
    QCOMPARE(info.image, QString("x.png"));
    QCOMPARE(info.activeValue(dir.file("data_en.lgd")), 0);
    // A key without a row stays distinguishable from one set to 0: the field is empty, and only
    // selectedValue() turns that into 0.
    QVERIFY(!info.selected);
    QCOMPARE(info.selectedValue(dir.file("data_en.lgd")), 0);
    QCOMPARE(info.displayName("data_en.lgd"), QString("Second"));
    // Without a name, the code taken from the file name stands in: data_en.lgd gives "en".
    QCOMPARE(LanguageFile::Info {}.displayName("data_en.lgd"), QString("en"));
}

// Two "selected" rows must become one, with the new value, while the row of another key is left
// alone.
void TestStorage::replacementLeavesOneRowPerKey()
{
    ProgramDir dir;
    dir.writeLanguage("data_en.lgd", { { "selected", "1" }, { "name", "E" }, { "selected", "1" } }, {});
    DatabaseSession session;
    session.point(dir.file("data_en.lgd"));
    // Nothing here commits before the close, so the stored "0" also shows that replace() commits
    // its own work.
    KeyValueTable::replace(session, { { &LanguageFile::kWriteSelected, "selected", qint64(0) } });
    session.close();
    QCOMPARE(dir.values("data_en.lgd", "info", "selected"), QStringList({ "0" }));
    QCOMPARE(dir.values("data_en.lgd", "info", "name"), QStringList({ "E" }));
}

// Replacing is a delete followed by an insert, and both must stand or fall together. If the delete
// were kept after the insert failed, the old address would be lost.
void TestStorage::failedReplacementKeepsTheOldRows()
{
    ProgramDir dir;
    dir.writeConfig({ { "helpurl", "https://old.example/[TEXT]" } });
    // A table that takes no new address: the insert after the delete fails.
    dir.exec("parlavox.sqlite",
        "ALTER TABLE config RENAME TO kept; "
        "CREATE TABLE config (key text, val text CONSTRAINT refused CHECK (val NOT LIKE '%new%')); "
        "INSERT INTO config SELECT * FROM kept; DROP TABLE kept;");
    DatabaseSession session;
    ConfigStore config(session, dir.path());
    const QString error = errorOf([&] { config.storeHelpUrl("https://new.example/[TEXT]"); });
    QVERIFY2(error.contains("refused"), qPrintable(error));
    session.close();
    QCOMPARE(
        dir.values("parlavox.sqlite", "config", "helpurl"), QStringList({ "https://old.example/[TEXT]" }));
}

// Opening for startup makes the file and its table when missing, and the result is an empty
// configuration, not an error. The folder listing shows that nothing else is left beside it.
void TestStorage::startupCreatesMissingConfiguration()
{
    ProgramDir dir;
    DatabaseSession session;
    ConfigStore config(session, dir.path());
    config.openForStartup();
    int rows = 0;
    config.forEachSetting([&](const QString&, const QString&) { ++rows; });
    session.close();
    QCOMPARE(rows, 0);
    QCOMPARE(dir.entries(), QStringList({ "parlavox.sqlite" }));

    // A file without the table gets it too, and keeps what else it holds.
    ProgramDir other;
    // A language file written under the configuration's name: a valid database with an info table
    // but no config table.
    other.writeLanguage("parlavox.sqlite", { { "name", "x" } }, {});
    // The same session serves a second store. The folder belongs to the store and the connection
    // to the session, so stores can take turns on one session.
    ConfigStore otherConfig(session, other.path());
    otherConfig.openForStartup();
    session.close();
    QCOMPARE(other.rows("parlavox.sqlite", "config"), Rows());
    QCOMPARE(other.rows("parlavox.sqlite", "info"), Rows({ { "name", "x" } }));
}

// Missing is repaired at startup, unreadable is not: a file that is no database must be reported
// and keep its bytes, rather than be replaced by an empty configuration.
void TestStorage::startupReportsConfigurationThatIsNotADatabase()
{
    ProgramDir dir;
    const QByteArray junk(4096, 'x');
    dir.writeBytes("parlavox.sqlite", junk);
    DatabaseSession session;
    ConfigStore config(session, dir.path());
    const QString error = errorOf([&] { config.openForStartup(); });
    session.close();
    QVERIFY2(error.contains("file is not a database") && error.contains(dir.file("parlavox.sqlite")),
        qPrintable(error));
    QCOMPARE(dir.bytes("parlavox.sqlite"), junk);
}

// Both interval rows, 10 and 12, become 25 and keep their places around helpurl. This differs from
// the replacing writers, which delete the old rows and add new ones at the end.
void TestStorage::intervalIsUpdatedInPlaceOrInsertedWhenMissing()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" }, { "helpurl", "h" }, { "interval", "12" } });
    DatabaseSession session;
    ConfigStore config(session, dir.path());
    config.storeInterval(25);
    session.close();
    QCOMPARE(dir.rows("parlavox.sqlite", "config"),
        Rows({ { "interval", "25" }, { "helpurl", "h" }, { "interval", "25" } }));

    ProgramDir empty;
    empty.writeConfig({});
    ConfigStore emptyConfig(session, empty.path());
    // With no row to update, the value has to be inserted, or it would be lost without an error.
    emptyConfig.storeInterval(7);
    session.close();
    QCOMPARE(empty.rows("parlavox.sqlite", "config"), Rows({ { "interval", "7" } }));
}

// The two sentencefont rows and the sentencesize row go, and one new pair is added after the
// untouched interval row. Removing old rows for both keys keeps a new font from being read with an
// old size.
void TestStorage::fontPairIsReplacedTogether()
{
    ProgramDir dir;
    dir.writeConfig(
        { { "sentencefont", "A" }, { "sentencesize", "9" }, { "sentencefont", "B" }, { "interval", "5" } });
    DatabaseSession session;
    ConfigStore config(session, dir.path());
    config.storeFont(ConfigStore::kSentenceFont, ConfigStore::kSentenceSize, "DejaVu Serif", 14);
    // storeFont() leaves the session closed, so the file is not held between changes and the test
    // needs no close of its own.
    QVERIFY(!session.isOpen());
    QCOMPARE(dir.rows("parlavox.sqlite", "config"),
        Rows({ { "interval", "5" }, { "sentencefont", "DejaVu Serif" }, { "sentencesize", "14" } }));
}

// The fallback is for a missing row only. A row whose key differs in case does not count, while an
// empty value does.
void TestStorage::helpUrlFallsBackAndLastRowWins()
{
    ProgramDir dir;
    dir.writeConfig({ { "HelpURL", "wrong case" } });
    DatabaseSession session;
    ConfigStore config(session, dir.path());
    QCOMPARE(config.helpUrl("fallback"), QString("fallback"));
    dir.exec("parlavox.sqlite", "insert into config values ('helpurl', 'one'), ('helpurl', '');");
    // Of the rows 'one' and '', the last wins, and an empty address is a stored choice: the answer
    // is empty, not the fallback.
    QCOMPARE(config.helpUrl("fallback"), QString());
    config.storeHelpUrl("two");
    QCOMPARE(config.helpUrl("fallback"), QString("two"));
    QCOMPARE(dir.values("parlavox.sqlite", "config", "helpurl"), QStringList({ "two" }));
}

// The rows agree with one simple rule: leave out the first five characters, the length of "data_",
// and take what comes before the next dot. Nothing checks that those five characters really are
// the prefix.
void TestStorage::languageCodeComesFromTheFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("code");
    QTest::newRow("plain") << "data_en.lgd"
                           << "en";
    QTest::newRow("dotted code") << "data_pt.br.lgd"
                                 << "pt";
    // Without the prefix the same cut still applies: "french.lgd" loses "frenc", and "h" is left
    // before the dot.
    QTest::newRow("no prefix") << "french.lgd"
                               << "h";
    // The whole name is five characters long, so nothing remains and the code is empty, with no
    // error.
    QTest::newRow("short") << "a.lgd"
                           << "";
    // The letters keep their case; the code is not folded to lower case.
    QTest::newRow("upper-case mask") << "data_DE.LGD"
                                     << "DE";
    QTest::newRow("long code") << "data_deu.lgd"
                               << "deu";
}

void TestStorage::languageCodeComesFromTheFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, code);
    QCOMPARE(LanguageFile::languageCode(fileName), code);
}

// Unlike QString::trimmed(), this takes control characters such as 0x01 and 0x1f off the ends and
// leaves a no-break space (U+00A0) in place. The space inside "Hallo Welt" stays, as only the ends
// are touched.
void TestStorage::trimmingRemovesControlCharactersOnly()
{
    QCOMPARE(LanguageFile::trimmed(QString(" \t\r\n Hallo Welt \x01\x1f ")), QString("Hallo Welt"));
    const QString nbsp = QString(QChar(0x00A0)) + "x" + QChar(0x00A0);
    QCOMPARE(LanguageFile::trimmed(nbsp), nbsp);
    QCOMPARE(LanguageFile::trimmed("   "), QString());
}

// Stored values are text, and a number must fill the whole of it: a sign is allowed, but not a
// space, a fraction or an empty string. The value column of the refused rows is a filler that is
// not compared.
void TestStorage::storedNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("positive") << "14" << true << 14;
    QTest::newRow("negative") << "-1" << true << -1;
    QTest::newRow("plus") << "+2" << true << 2;
    QTest::newRow("word") << "yes" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("fraction") << "1.5" << false << 0;
    // Made of digits only, yet beyond the 2147483647 that a 32-bit int can hold, so it is refused
    // rather than cut short.
    QTest::newRow("too large") << "99999999999" << false << 0;
    QTest::newRow("spaces") << " 1" << false << 0;
}

void TestStorage::storedNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    int read = 0;
    // The key and the path serve the message only. No file is opened, so the path need not exist.
    const QString error = errorOf([&] { read = readStoredNumber(text, "interval", "/p/parlavox.sqlite"); });
    QCOMPARE(error.isEmpty(), valid);
    if (valid)
        QCOMPARE(read, value);
    else
        QVERIFY2(error.contains("interval") && error.contains("/p/parlavox.sqlite"), qPrintable(error));
}

// readInfo() keeps switches as the text it found, and the conversion waits until activeValue() is
// asked for. So "yes" in active does not stop the name from being read, and the error names the
// value, the key and the file.
void TestStorage::switchThatIsNotANumberFailsItsReaderOnly()
{
    ProgramDir dir;
    dir.writeLanguage("data_en.lgd", { { "name", "English" }, { "active", "yes" } }, {});
    DatabaseSession session;
    session.point(dir.file("data_en.lgd"));
    const LanguageFile::Info info = LanguageFile::readInfo(session);
    QCOMPARE(info.name, QString("English"));
    const QString error = errorOf([&] { info.activeValue(dir.file("data_en.lgd")); });
    QVERIFY2(error.contains("\"yes\"") && error.contains("active") && error.contains(dir.file("data_en.lgd")),
        qPrintable(error));
}

// Works on folders laid out like an installation and like a build tree. choose() settles the
// paths, with a slash at the end, and prepare() is the step that refuses a choice it can't use.
void TestStorage::dataFolderIsChosenByHowTheProgramIsLaidOut()
{
    QTemporaryDir root;
    const QString prefix = root.path() + "/usr/";
    QVERIFY(QDir().mkpath(prefix + "bin") && QDir().mkpath(prefix + "share/parlavox/starter"));
    QVERIFY(QDir().mkpath(root.path() + "/build/bin"));
    const QString home = root.path() + "/home/.local/share/parlavox";

    // A starter folder at ../share/parlavox/starter beside the program's folder marks an
    // installation. The data then goes to the user's folder, which need not exist yet.
    const auto installed = DataDirectory::choose(prefix + "bin/", std::nullopt, home);
    QVERIFY(installed.installed);
    QCOMPARE(installed.dataDirectory, home + "/");
    QCOMPARE(installed.starterDirectory, prefix + "share/parlavox/starter/");

    // No starter folder lies beside this one, so the program's own folder holds the data and there
    // is nothing to fill it from.
    const auto buildTree = DataDirectory::choose(root.path() + "/build/bin/", std::nullopt, home);
    QVERIFY(!buildTree.installed);
    QCOMPARE(buildTree.dataDirectory, root.path() + "/build/bin/");
    QCOMPARE(buildTree.starterDirectory, QString());

    // A folder named by the user wins over the usual place, but starter files still come from the
    // installation.
    const auto chosen = DataDirectory::choose(prefix + "bin/", root.path() + "/mine", home);
    QCOMPARE(chosen.dataDirectory, root.path() + "/mine/");
    QCOMPARE(chosen.starterDirectory, prefix + "share/parlavox/starter/");

    // No user data folder known: never the root or the working directory.
    const auto nowhere = DataDirectory::choose(prefix + "bin/", std::nullopt, QString());
    QVERIFY(errorOf([&] { DataDirectory::prepare(nowhere); }).contains("--data-dir"));
}

// Goes through a first start into a folder that already holds one file of the user's, a second
// start after deletions, and a start without starter files.
void TestStorage::dataFolderIsFilledOnceWithMissingStarterFilesOnly()
{
    QTemporaryDir root;
    const QString starter = root.path() + "/starter/";
    QVERIFY(QDir().mkpath(starter + "flags"));
    // QVERIFY inside a lambda leaves the lambda, not the test: a failed write is recorded, but the
    // lines after the call still run.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(starter + "parlavox.sqlite", "shipped configuration");
    write(starter + "data_en.lgd", "shipped English");
    write(starter + "flags/en.png", "shipped flag");
    QFile::setPermissions(starter + "data_en.lgd", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString data = root.path() + "/home/data/";
    QVERIFY(QDir().mkpath(data));
    // Has the same name as a starter file, so filling the folder must pass it over and copy just
    // what is missing.
    write(data + "data_en.lgd", "the user's own English");

    DataDirectory::Choice choice { data, starter, true };
    QVERIFY(DataDirectory::prepare(choice));
    // A file that can't be opened reads as empty, which matches none of the expected contents, so
    // a missing copy still fails.
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QCOMPARE(read(data + "parlavox.sqlite"), QByteArray("shipped configuration"));
    QCOMPARE(read(data + "data_en.lgd"), QByteArray("the user's own English"));
    QCOMPARE(read(data + "flags/en.png"), QByteArray("shipped flag"));
    QVERIFY(QFile::permissions(data + "parlavox.sqlite") & QFile::WriteOwner);
    // Folders and names beginning with a dot are not in this listing, so it speaks for the visible
    // files at the top level only.
    QCOMPARE(QDir(data).entryList(QDir::Files), QStringList({ "data_en.lgd", "parlavox.sqlite" }));

    // What the learner deletes later stays deleted: only the first start fills the folder.
    QVERIFY(QFile::remove(data + "data_en.lgd"));
    QVERIFY(QFile::remove(data + "flags/en.png"));
    // Calling again is allowed and still reports success, though nothing is copied this time.
    QVERIFY(DataDirectory::prepare(choice));
    QCOMPARE(QDir(data).entryList(QDir::Files), QStringList({ "parlavox.sqlite" }));
    QVERIFY(!QFile::exists(data + "flags/en.png"));

    // An installation whose starter folder is gone starts empty, and says so.
    choice.starterDirectory = root.path() + "/gone/";
    // Missing starter files are told by the return value, not by an exception, so the program can
    // still start.
    QVERIFY(!DataDirectory::prepare(choice));
}

// Neither a file nor a path leading through a file can serve as a data folder, and both messages
// must contain the path that was given.
void TestStorage::unusableDataFoldersAreRefusedByName()
{
    QTemporaryDir root;
    const QString file = root.path() + "/a-file";
    // Leaves an empty file behind: the temporary QFile creates it on opening and closes it at the
    // end of the statement.
    QFile(file).open(QIODevice::WriteOnly);
    for (const QString& path : { file, file + "/inner" }) {
        const QString error = errorOf([&] { DataDirectory::prepare({ path + "/", QString(), false }); });
        QVERIFY2(error.contains(path), qPrintable(error));
    }
    // A file given as the folder is said to be a file, not to be missing.
    const QString error = errorOf([&] { DataDirectory::prepare({ file + "/", QString(), false }); });
    QVERIFY2(error.contains("not a folder"), qPrintable(error));
    // The refusal must not have removed the file to make room for a folder.
    QVERIFY(QFileInfo(file).isFile());
}

// Makes a main() with a QCoreApplication and no window system, so the tests run without a display.
// The slots defined below are still included, as the class is already declared in full.
QTEST_GUILESS_MAIN(TestStorage)
// The folder's language files: no hidden file, folder, other suffix or dangling link, a link
// to a file included, by name whatever the case; what a listing by pattern found, in its order.
void TestStorage::languageFilesAreListedByNameWhateverTheirCase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto touch = [&](const QString& name) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    for (const char* name : { "data_b.lgd", "data_A.lgd", "data_c.LGD", "Data_a2.lgd", ".data_h.lgd",
             "notes.txt", "data_x.lgd.bak", "data_z.lgdx", "data_é.lgd" })
        touch(QString::fromUtf8(name));
    QVERIFY(QDir(dir.path()).mkdir("data_folder.lgd"));
    QVERIFY(QFile::link(dir.filePath("data_b.lgd"), dir.filePath("data_link.lgd")));
    QVERIFY(QFile::link(dir.filePath("missing.lgd"), dir.filePath("data_gone.lgd")));

    // Sorted without regard to case: data_A comes before Data_a2 because the dot sorts before the
    // 2, and "é" follows the plain letters by its code. The suffix counts in capitals too, as
    // data_c.LGD shows.
    const QStringList expected { "data_A.lgd", "Data_a2.lgd", "data_b.lgd", "data_c.LGD", "data_link.lgd",
        QString::fromUtf8("data_é.lgd") };
    QCOMPARE(LanguageFile::listFiles(dir.path()), expected);
    // The same folder is listed by QDir with the file mask and must give the same names in the
    // same order. This ties listFiles() to QDir's matching and sorting, so a change to one side
    // shows up here.
    QDir byPattern(dir.path());
    byPattern.setNameFilters({ QLatin1String(LanguageFile::kFileMask) });
    byPattern.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    byPattern.setSorting(QDir::Name | QDir::IgnoreCase);
    QCOMPARE(byPattern.entryList(), expected);
    // A folder that does not exist counts as one without language files, not as an error.
    QCOMPARE(LanguageFile::listFiles(dir.filePath("no such folder")), QStringList());
}

void TestStorage::infoReadAheadStandsOnlyForUnchangedCleanFiles_data()
{
    // However many readers this machine gets: one alone, or several sharing the files out.
    QTest::addColumn<int>("threads");
    QTest::newRow("one reader") << 1;
    QTest::newRow("readers taking every other file") << 2;
    QTest::newRow("more readers than files") << 8;
}

// One file is good, one is changed after reading, and three can't be read ahead: no info table, a
// trigger, no database. An empty answer from take() is not an error; it sends the caller to the
// ordinary reading.
void TestStorage::infoReadAheadStandsOnlyForUnchangedCleanFiles()
{
    QFETCH(int, threads);
    ProgramDir dir;
    dir.writeLanguage(
        "data_de.lgd", { { "name", "Deutsch" }, { "selected", "0" }, { "selected", "1" } }, { "Eins?" });
    dir.writeLanguage("data_fr.lgd", { { "name", "Français" } }, { "Un ?" });
    dir.writeLanguage("data_es.lgd", { { "name", "Español" } }, { "Uno?" });
    dir.exec("data_es.lgd", "DROP TABLE info;");
    dir.writeLanguage("data_it.lgd", { { "name", "Italiano" } }, { "Uno?" });
    dir.exec("data_it.lgd", "CREATE TRIGGER t AFTER INSERT ON questions BEGIN SELECT 1; END;");
    dir.writeBytes("data_xx.lgd",
        "not a database at all, but long enough to have a header of a hundred bytes "
        "so that only SQLite can tell it is damaged.......................");
    const QStringList names = { "data_de.lgd", "data_fr.lgd", "data_es.lgd", "data_it.lgd", "data_xx.lgd" };
    InfoPrefetch ahead(dir.path(), names, threads);
    // Read cleanly, with the key rules (the last row of a key wins).
    const std::optional<LanguageFile::Info> german = ahead.take("data_de.lgd");
    QVERIFY(german);
    QCOMPARE(german->name.value_or(QString()), QString("Deutsch"));
    QCOMPARE(german->selected.value_or(QString()), QString("1"));
    // Changed since it was read: left to the ordinary reading. (The files are read in turn
    // while the first are taken; this one is changed once it has surely been read.)
    ahead.waitUntilAllRead();
    dir.exec("data_fr.lgd", "UPDATE info SET val = 'Francais' WHERE key = 'name';");
    QVERIFY(!ahead.take("data_fr.lgd"));
    // No info table yet, stored commands, damage, a name not asked for: all left to the
    // ordinary reading, which makes the table or says what is wrong; nothing was written.
    for (const char* name : { "data_es.lgd", "data_it.lgd", "data_xx.lgd", "data_nl.lgd" })
        QVERIFY2(!ahead.take(name), name);
    // The info table is still missing, so reading ahead did not create it. SQLite itself keeps
    // sqlite_sequence for tables with AUTOINCREMENT.
    QCOMPARE(dir.schemaObjects("data_es.lgd"), QStringList({ "table:questions", "table:sqlite_sequence" }));
    // Each reading is taken once.
    QVERIFY(!ahead.take("data_de.lgd"));
}

// The fourth constructor argument says how many files are read at the start; the rest wait.
// Changing a file between two takes shows when it was read: a change made before the reading
// appears in the answer, one made after it makes the answer empty.
void TestStorage::infoReadAheadLeavesTheRestUntilOneIsTaken()
{
    ProgramDir dir;
    dir.writeLanguage("data_de.lgd", { { "name", "Deutsch" } }, { "Eins?" });
    dir.writeLanguage("data_fr.lgd", { { "name", "Français" } }, { "Un ?" });
    dir.writeLanguage("data_it.lgd", { { "name", "Italiano" } }, { "Uno?" });
    const QStringList names = { "data_de.lgd", "data_fr.lgd", "data_it.lgd" };
    // Gives a missing reading its own text, so that it can't be mistaken for a reading without a
    // name, which comes out empty.
    const auto nameIn = [](const std::optional<LanguageFile::Info>& info) {
        return info ? info->name.value_or(QString()) : QString("(not read ahead)");
    };
    const auto rename = [&dir](const char* file, const char* name) {
        dir.exec(file, QString("UPDATE info SET val = '%1' WHERE key = 'name';").arg(name));
    };
    {
        // One reader and one first file: once it is taken the reader would be at the second,
        // were it not waiting. So the second is read when taken, after a change made before.
        InfoPrefetch ahead(dir.path(), names, 1, 1);
        QCOMPARE(nameIn(ahead.take("data_de.lgd")), QString("Deutsch"));
        rename("data_fr.lgd", "Francais");
        // Had this file been read at the start, the change would have made the answer empty.
        // Getting the new name proves that it was read after the change.
        QCOMPARE(nameIn(ahead.take("data_fr.lgd")), QString("Francais"));
        // Taking the second file sets the rest going, and this one is unchanged, so it has to be
        // available.
        QCOMPARE(nameIn(ahead.take("data_it.lgd")), QString("Italiano"));
    }
    {
        // Given up with the rest unread and nobody waiting for it: it ends at once.
        InfoPrefetch ahead(dir.path(), names, 2, 1);
        QCOMPARE(nameIn(ahead.take("data_de.lgd")), QString("Deutsch"));
    }
    {
        // Waiting for every file reads the rest too: a change after it is not taken as read.
        InfoPrefetch ahead(dir.path(), names, 2, 0);
        ahead.waitUntilAllRead();
        rename("data_it.lgd", "Italian");
        // Read as "Italiano" during the wait and then renamed, so that reading no longer stands.
        QCOMPARE(nameIn(ahead.take("data_it.lgd")), QString("(not read ahead)"));
        QCOMPARE(nameIn(ahead.take("data_de.lgd")), QString("Deutsch"));
    }
}

// read() goes through the session and keeps what it found; find() works without a session and
// answers only while the kept entry still matches the file. The stages are a lock, a change, a
// replacement, a table made by the reading, and a removal.
void TestStorage::keptInfoStandsOnlyWhileTheFileIsUnchanged()
{
    ProgramDir dir;
    dir.writeLanguage("data_de.lgd", { { "name", "Deutsch" }, { "active", "1" } }, { "Eins?" });
    dir.writeLanguage("data_fr.lgd", { { "name", "Français" } }, { "Un ?" });
    dir.exec("data_fr.lgd", "DROP TABLE info;");
    DatabaseSession session;
    LanguageInfoCache kept;
    const QString german = dir.file("data_de.lgd");
    QCOMPARE(kept.read(session, german).name.value_or(QString()), QString("Deutsch"));
    QVERIFY(kept.find(german));
    // Held by another program (a write lock): what was kept is still true, and no wait.
    {
        SQLite::Database other(german.toStdString(), SQLite::OPEN_READWRITE);
        // Takes the write lock without changing anything, so the file is still the one that was
        // read. find() has to answer from what is kept and not count the lock as a change.
        other.exec("BEGIN IMMEDIATE");
        QCOMPARE(kept.find(german)->name.value_or(QString()), QString("Deutsch"));
        other.exec("ROLLBACK");
    }
    // Changed by another program, even to a value of the same length: read again.
    dir.exec("data_de.lgd", "UPDATE info SET val = 'Deutsh' WHERE key = 'name';");
    QVERIFY(!kept.find(german));
    QCOMPARE(kept.read(session, german).name.value_or(QString()), QString("Deutsh"));
    // Replaced by another file: read again.
    session.close();
    // The session was closed first, so no open connection still holds the old file when the new
    // one takes its name.
    QVERIFY(QFile::remove(german));
    dir.writeLanguage("data_de.lgd", { { "name", "Neu" } }, {});
    QCOMPARE(kept.read(session, german).name.value_or(QString()), QString("Neu"));
    // A file whose info table the reading made is read as the ordinary reading reads it.
    const QString french = dir.file("data_fr.lgd");
    // The table was dropped, so the reading has to make it first. The new table has no name row,
    // and the field is therefore absent rather than an empty string.
    QCOMPARE(kept.read(session, french).name, std::optional<QString>());
    QVERIFY(dir.schemaObjects("data_fr.lgd").contains("table:info"));
    // Gone: nothing kept stands for it.
    session.close();
    QVERIFY(QFile::remove(french));
    QVERIFY(!kept.find(french));
    // For a missing file there is neither a kept answer nor a fresh one: read() throws instead of
    // returning an empty Info that would look like a file without settings.
    QVERIFY_THROWS_EXCEPTION(std::exception, kept.read(session, french));
}

#include "test_storage.moc"
