// The practice log (practice.sqlite) and the recordings clean-up that trusts only it: files the
// program did not record survive whatever their names, links are not followed out, and a
// damaged or unwritable log loses nothing.
#include "practice/AnswerLog.h"
#include "sound/RecordingFiles.h"
#include "storage/AnswerTotals.h"
#include "storage/PracticeLog.h"
#include "storage/StorageError.h"
#include "support/FileSizeLimit.h"
#include "support/PracticeFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <SQLiteCpp/Database.h>

#include <csignal>

#include <unistd.h>

namespace {

const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 15, 0), Qt::UTC);

PracticeLog::Answer answer(const QString& code, qint64 id, int daysAgo, const QString& recording = {})
{
    return { kNow.addDays(-daysAgo), code, id, QString("Question %1?").arg(id), 3500, recording };
}

bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("RIFF") == 4;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name);
}

} // namespace

class TestPracticeLog : public QObject {
    Q_OBJECT

private slots:
    void answersAreLoggedWithTheirSchema();
    void cleanUpDeletesOnlyLoggedRecordings();
    void cleanUpFollowsNoLinkOut();
    void logThatCannotBeTrustedIsSetAside_data();
    void logThatCannotBeTrustedIsSetAside();
    void logThatIsALinkIsLeftAlone();
    void answersWaitForALockedLog();
    void unwritableLogRaisesAndDeletesNothing();
    void startUpKeepsFilesTheProgramDidNotRecord();
    void removingALanguageRemovesOnlyItsLoggedRecordings();
    void recordingsLeftUnmeasuredAreMeasuredAtTheNextStart();
    void logOfTheFirstVersionIsBroughtUpToDate();
    void summaryFollowsEveryAnswerAndItsMeasures();
    void answersOutliveTheProgramKilled();
};

void TestPracticeLog::answersAreLoggedWithTheirSchema()
{
    ProgramDir dir;
    PracticeLog log(dir.path());
    const qint64 recorded = log.add(answer("de", 7, 0, "de-7-20261214-101500.wav"));
    const qint64 unrecorded = log.add(answer("fr", 3, 1));
    QVERIFY(recorded > 0 && unrecorded > recorded);
    QCOMPARE(dir.select("practice.sqlite", "PRAGMA user_version;"), QStringList({ "3" }));
    QCOMPARE(dir.select("practice.sqlite",
                 "SELECT shown_at, code, question_id, question, answer_ms, spoken_ms, syllables, pauses, "
                 "longest_pause_ms, recording, similarity FROM answers ORDER BY id;"),
        QStringList({ "2026-12-14T10:15:00.000Z|de|7|Question "
                      "7?|3500|NULL|NULL|NULL|NULL|de-7-20261214-101500.wav|NULL",
            "2026-12-13T10:15:00.000Z|fr|3|Question 3?|3500|NULL|NULL|NULL|NULL|NULL|NULL" }));
    // The measures of a recorded answer arrive after its row; the others' stay NULL.
    // So does the score of a repetition; an answer not scored keeps NULL.
    log.setMeasures(recorded, { 2900, 16, 1, 1020 });
    log.setSimilarity(recorded, 82);
    QCOMPARE(dir.select("practice.sqlite",
                 "SELECT id, spoken_ms, syllables, pauses, longest_pause_ms, similarity FROM answers ORDER "
                 "BY id;"),
        QStringList({ QString("%1|2900|16|1|1020|82").arg(recorded),
            QString("%1|NULL|NULL|NULL|NULL|NULL").arg(unrecorded) }));
    // A second log on the same folder (another window, another instance) adds to the same file,
    // measures and all.
    PracticeLog other(dir.path());
    PracticeLog::Answer measured = answer("de", 8, 0);
    measured.measures = PracticeLog::Measures { 3000, 12, 0, 0 };
    const qint64 third = other.add(measured);
    QCOMPARE(dir.select("practice.sqlite", "SELECT count(*) FROM answers;"), QStringList({ "3" }));
    QCOMPARE(dir.select("practice.sqlite",
                 QString("SELECT spoken_ms, syllables, pauses FROM answers WHERE id = %1;").arg(third)),
        QStringList({ "3000|12|0" }));
    // Speech heard in the second recorded before the answer began does not make the answer's
    // speaking time run over the answer itself (a steady sound was logged as 4 s of a 3.5 s answer).
    log.setMeasures(unrecorded, { 4000, 9, 0, 0 });
    QCOMPARE(dir.select("practice.sqlite",
                 QString("SELECT answer_ms, spoken_ms FROM answers WHERE id = %1;").arg(unrecorded)),
        QStringList({ "3500|3500" }));
}

void TestPracticeLog::cleanUpDeletesOnlyLoggedRecordings()
{
    ProgramDir dir;
    const QString recordings = dir.file("recordings/");
    QVERIFY(QDir().mkpath(recordings));
    // Named as the program names its recordings, and old by name and by file time: but the
    // program did not record them.
    const QStringList notOurs = { "interview-3-20200101-101010.wav", "my song-2024-20240101-000000.wav",
        "holiday-2019-20190101-000000.wav", "de-5-20200101-000000.wav", "notes.txt" };
    const QDateTime longAgo(QDate(2020, 1, 1), QTime(10, 10), Qt::UTC);
    for (const QString& name : notOurs) {
        QVERIFY(touch(recordings + name));
        QFile file(recordings + name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        QVERIFY(file.setFileTime(longAgo, QFileDevice::FileAccessTime));
    }
    const QStringList ours
        = { "de-7-20261101-090000.wav", "fr-3-20261101-090000.wav", "de-8-20261214-101500.wav" };
    for (const QString& name : ours)
        QVERIFY(touch(recordings + name));
    PracticeLog log(dir.path());
    log.add(answer("de", 7, 40, ours[0]));
    log.add(answer("fr", 3, 31, ours[1]));
    log.add(answer("de", 8, 0, ours[2]));
    log.add(answer("de", 9, 50, "de-9-20261025-090000.wav")); // deleted by the learner already
    log.add(answer("de", 10, 50)); // no recording

    QCOMPARE(RecordingFiles::removeOlderThan(dir.path(), log, 30, kNow), 2);
    QStringList expected = notOurs + QStringList { ours[2] };
    expected.sort();
    QCOMPARE(filesIn(recordings), expected);
    // The log forgets what is gone; its answers stay.
    QCOMPARE(dir.select("practice.sqlite", "SELECT question_id, recording FROM answers ORDER BY id;"),
        QStringList({ "7|NULL", "3|NULL", "8|de-8-20261214-101500.wav", "9|NULL", "10|NULL" }));
    QCOMPARE(RecordingFiles::removeOlderThan(dir.path(), log, 30, kNow), 0);
}

void TestPracticeLog::cleanUpFollowsNoLinkOut()
{
    ProgramDir dir;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("precious.wav");
    QVERIFY(touch(outside));
    QVERIFY(QDir().mkpath(dir.file("recordings")));
    // A logged name that has become a link to a file outside: the link is not followed.
    QVERIFY(QFile::link(outside, dir.file("recordings/de-1-20200101-000000.wav")));
    PracticeLog log(dir.path());
    log.add(answer("de", 1, 400, "de-1-20200101-000000.wav"));
    log.add(answer("de", 2, 400, "../parlavox.sqlite")); // not a plain name: never taken
    dir.writeConfig({ { "interval", "10" } });
    QCOMPARE(RecordingFiles::removeOlderThan(dir.path(), log, 30, kNow), 0);
    QVERIFY(QFile::exists(outside));
    QVERIFY(QFileInfo(dir.file("recordings/de-1-20200101-000000.wav")).isSymLink());
    QVERIFY(dir.exists("parlavox.sqlite"));

    // A recordings folder that is a link elsewhere: nothing is deleted through it, even under a
    // logged name, and the log keeps listing it.
    ProgramDir linked;
    QVERIFY(touch(elsewhere.filePath("de-4-20200101-000000.wav")));
    QVERIFY(QFile::link(elsewhere.path(), linked.file("recordings")));
    PracticeLog linkedLog(linked.path());
    linkedLog.add(answer("de", 4, 400, "de-4-20200101-000000.wav"));
    try {
        RecordingFiles::removeOlderThan(linked.path(), linkedLog, 30, kNow);
        QFAIL("a linked recordings folder was used");
    } catch (const StorageError& error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains("is a link"), error.what());
    }
    QCOMPARE(filesIn(elsewhere.path()), QStringList({ "de-4-20200101-000000.wav", "precious.wav" }));
    QCOMPARE(linked.select("practice.sqlite", "SELECT recording FROM answers;"),
        QStringList({ "de-4-20200101-000000.wav" }));
}

void TestPracticeLog::logThatCannotBeTrustedIsSetAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("rowsAside"); // what the set-aside file still holds (-1: not a database)
    QTest::newRow("not a database") << "text" << -1;
    QTest::newRow("cut short, header whole") << "truncate" << -1;
    QTest::newRow("a trigger") << "CREATE TRIGGER t AFTER INSERT ON answers BEGIN DELETE FROM answers "
                                  "WHERE id % 3 = 0; END;"
                               << 300;
    QTest::newRow("a view") << "CREATE VIEW v AS SELECT * FROM answers;" << 300;
}

void TestPracticeLog::logThatCannotBeTrustedIsSetAside()
{
    QFETCH(QString, damage);
    QFETCH(int, rowsAside);
    ProgramDir dir;
    {
        PracticeLog log(dir.path());
        PracticeLog::Answer long_ = answer("de", 1, 0);
        long_.question = QString(300, QLatin1Char('w'));
        for (int i = 0; i < 300; ++i)
            log.add(long_);
    }
    const QString path = dir.file("practice.sqlite");
    if (damage == "text") {
        dir.writeBytes("practice.sqlite", QByteArray("the learner's notes, not a database\n").repeated(50));
    } else if (damage == "truncate") {
        QFile file(path);
        QVERIFY(file.size() > 8192);
        QVERIFY(file.resize(file.size() / 2));
    } else {
        dir.exec("practice.sqlite", damage);
    }
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    PracticeLog log(dir.path());
    log.add(answer("fr", 7, 0));
    QVERIFY2(QFileInfo(log.setAsideFile()).fileName().startsWith("practice.sqlite.damaged-"),
        qPrintable(log.setAsideFile()));
    QFile aside(log.setAsideFile());
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), before); // kept as it was: never deleted, never run
    QCOMPARE(
        dir.select("practice.sqlite", "SELECT code, question_id FROM answers;"), QStringList({ "fr|7" }));
    if (rowsAside >= 0)
        QCOMPARE(dir.select(QFileInfo(log.setAsideFile()).fileName(), "SELECT count(*) FROM answers;"),
            QStringList({ QString::number(rowsAside) }));
    // A later run finds the new log sound.
    PracticeLog again(dir.path());
    again.add(answer("fr", 8, 0));
    QCOMPARE(again.setAsideFile(), QString());
}

void TestPracticeLog::logThatIsALinkIsLeftAlone()
{
    ProgramDir dir;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("other.sqlite");
    QVERIFY(touch(outside));
    QVERIFY(QFile::link(outside, dir.file("practice.sqlite")));
    PracticeLog log(dir.path());
    QVERIFY_THROWS_EXCEPTION(StorageError, log.add(answer("de", 1, 0)));
    QFile file(outside);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("RIFF"));
    QVERIFY(QFileInfo(dir.file("practice.sqlite")).isSymLink());
}

void TestPracticeLog::answersWaitForALockedLog()
{
    ProgramDir dir;
    {
        PracticeLog log(dir.path());
        log.add(answer("de", 1, 1));
    }
    AnswerLog answers(dir.path());
    QSignalSpy problems(&answers, &AnswerLog::problem);
    const auto ended = [](qint64 serial) {
        return AnswerEnded { { "de", 10 + serial, serial, QString("Frage %1?").arg(serial),
                                 QDateTime::currentDateTimeUtc() },
            1200, {} };
    };
    {
        // Another program holds the log for itself while three answers end.
        SQLite::Database holder(dir.file("practice.sqlite").toStdString(), SQLite::OPEN_READWRITE);
        holder.exec("BEGIN EXCLUSIVE");
        for (qint64 serial = 1; serial <= 3; ++serial)
            answers.answerEnded(ended(serial));
        answers.setSimilarity(2, 77);
        QCOMPARE(answers.waitingCount(), 3);
        answers.sessionEnds();
        QCOMPARE(problems.size(), 1); // said once, that they wait
        holder.exec("COMMIT");
    }
    // Written as soon as the log frees (tried again on a timer), in order, with what came since.
    QTRY_COMPARE_WITH_TIMEOUT(answers.waitingCount(), 0, 10000);
    QCOMPARE(
        dir.select("practice.sqlite", "SELECT question_id, answer_ms, similarity FROM answers ORDER BY id;"),
        QStringList({ "1|3500|NULL", "11|1200|NULL", "12|1200|77", "13|1200|NULL" }));
    QCOMPARE(problems.size(), 1);
}

void TestPracticeLog::unwritableLogRaisesAndDeletesNothing()
{
    ProgramDir dir;
    {
        PracticeLog log(dir.path());
        log.add(answer("de", 7, 40, "de-7-20261101-090000.wav"));
    }
    QVERIFY(QDir().mkpath(dir.file("recordings")));
    QVERIFY(touch(dir.file("recordings/de-7-20261101-090000.wav")));
    // No write reaches the disk (as on a full one; a read-only file would not stop root).
    const FileSizeLimit unwritable(0);
    PracticeLog log(dir.path());
    QVERIFY_THROWS_EXCEPTION(StorageError, log.add(answer("de", 8, 0)));
    // The recording cannot be forgotten by the log, so it is not deleted either.
    QVERIFY_THROWS_EXCEPTION(StorageError, RecordingFiles::removeOlderThan(dir.path(), log, 30, kNow));
    QVERIFY(dir.exists("recordings/de-7-20261101-090000.wav"));
}

void TestPracticeLog::startUpKeepsFilesTheProgramDidNotRecord()
{
    Practice f;
    f.dir.writeConfig({ { "interval", "10" }, { "keeprecordings", "1" } });
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?" });
    QVERIFY(QDir().mkpath(f.dir.file("recordings")));
    const QStringList strangers = { "interview-3-20200101-101010.wav", "my song-2024-20240101-000000.wav",
        "de-1-20200101-000000.wav" };
    for (const QString& name : strangers)
        QVERIFY(touch(f.dir.file("recordings/" + name)));
    {
        PracticeLog log(f.dir.path());
        log.add({ QDateTime::currentDateTimeUtc().addDays(-3), "de", 2, "Zwei?", 900,
            "de-2-20261211-090000.wav" });
    }
    QVERIFY(touch(f.dir.file("recordings/de-2-20261211-090000.wav")));
    QVERIFY(f.start());
    QStringList expected = strangers;
    expected.sort();
    QCOMPARE(filesIn(f.dir.file("recordings")), expected);
    QCOMPARE(f.interaction.errors, QStringList());
    QCOMPARE(f.interaction.messages, QStringList());
    QCOMPARE(f.said, QStringList());
}

void TestPracticeLog::removingALanguageRemovesOnlyItsLoggedRecordings()
{
    ProgramDir dir;
    QVERIFY(QDir().mkpath(dir.file("recordings")));
    for (const char* name :
        { "de-1-20261214-090000.wav", "de-2-20261214-090000.wav", "fr-1-20261214-090000.wav" })
        QVERIFY(touch(dir.file("recordings/") + name));
    PracticeLog log(dir.path());
    log.add(answer("de", 1, 0, "de-1-20261214-090000.wav"));
    log.add(answer("fr", 1, 0, "fr-1-20261214-090000.wav"));
    QCOMPARE(RecordingFiles::removeForLanguage(dir.path(), log, "de"), 1);
    QCOMPARE(filesIn(dir.file("recordings")),
        QStringList({ "de-2-20261214-090000.wav", "fr-1-20261214-090000.wav" }));
}

void TestPracticeLog::logOfTheFirstVersionIsBroughtUpToDate()
{
    // A log written before the review schedule: its answers stay, and the schedule is added.
    ProgramDir dir;
    {
        SQLite::Database old(
            dir.file("practice.sqlite").toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec("CREATE TABLE answers (id INTEGER PRIMARY KEY, shown_at TEXT NOT NULL, code TEXT NOT NULL, "
                 "question_id INTEGER NOT NULL, question TEXT NOT NULL, answer_ms INTEGER NOT NULL, "
                 "spoken_ms INTEGER, syllables INTEGER, pauses INTEGER, longest_pause_ms INTEGER, "
                 "recording TEXT, similarity INTEGER);"
                 "INSERT INTO answers (shown_at, code, question_id, question, answer_ms, spoken_ms) "
                 "VALUES ('2026-12-01T10:00:00.000Z', 'de', 4, 'Vier?', 5000, 4000);"
                 "PRAGMA user_version = 1;");
    }
    PracticeLog log(dir.path());
    const QDateTime due(QDate(2026, 12, 2), QTime(10, 0), QTimeZone::utc());
    log.putReview({ "de", 4, 2, due });
    QCOMPARE(dir.select("practice.sqlite", "PRAGMA user_version;"), QStringList({ "3" }));
    QCOMPARE(dir.select("practice.sqlite", "SELECT code, question_id, spoken_ms FROM answers;"),
        QStringList({ "de|4|4000" }));
    QCOMPARE(dir.select("practice.sqlite", "SELECT * FROM reviews;"),
        QStringList({ "de|4|2|2026-12-02T10:00:00.000Z" }));
    QCOMPARE(log.spokenMsBetween(due.addDays(-2), due), qint64(4000));
    QVERIFY(log.review("de", 4) && log.review("de", 4)->dueAt == due);
    QVERIFY(!log.review("de", 5));
    // Its summary is made from the answers it had.
    const qint64 quarter
        = AnswerTotals::quarterOf(QDateTime(QDate(2026, 12, 1), QTime(10, 0), QTimeZone::utc()));
    QCOMPARE(dir.select("practice.sqlite", "SELECT * FROM answer_totals;"),
        QStringList({ QString("%1|de|1|4000|0").arg(quarter) }));
}

void TestPracticeLog::summaryFollowsEveryAnswerAndItsMeasures()
{
    ProgramDir dir;
    PracticeLog log(dir.path());
    const auto at = [](int hour, int minute, int second) {
        return QDateTime(QDate(2026, 12, 14), QTime(hour, minute, second), QTimeZone::utc());
    };
    const auto add
        = [&](const QString& code, const QDateTime& shownAt, std::optional<PracticeLog::Measures> measures) {
              return log.add({ shownAt, code, 1, QStringLiteral("Frage?"), 3500, {}, measures });
          };
    const qint64 first = add("de", at(10, 15, 0), std::nullopt);
    add("fr", at(10, 16, 0), PracticeLog::Measures { 1000, 4, 0, 0 });
    add("de", at(10, 29, 59), PracticeLog::Measures { 2000, 9, 0, 0 }); // the same quarter
    add("de", at(10, 30, 0), PracticeLog::Measures { 3000, 11, 0, 0 }); // the next one
    // Measured once, and again: only what the row holds now counts, its speaking time cut to
    // the answer's own.
    log.setMeasures(first, { 1500, 6, 0, 0 });
    log.setMeasures(first, { 9000, 20, 1, 500 });
    const qint64 quarter = AnswerTotals::quarterOf(at(10, 15, 0));
    QCOMPARE(quarter * 900, at(10, 15, 0).toSecsSinceEpoch());
    const QStringList expected { QString("%1|de|2|5500|29").arg(quarter),
        QString("%1|fr|1|1000|4").arg(quarter), QString("%1|de|1|3000|11").arg(quarter + 1) };
    const QString totals = "SELECT quarter, code, answers, spoken_ms, syllables FROM answer_totals "
                           "ORDER BY quarter, code = 'fr';";
    QCOMPARE(dir.select("practice.sqlite", totals), expected);
    // A summary that lost a row (or was written by anything but the log) is made again from the
    // answers when the log is next opened.
    dir.exec("practice.sqlite", "DELETE FROM answer_totals WHERE code = 'fr';");
    PracticeLog reopened(dir.path());
    QCOMPARE(reopened.spokenMsBetween(at(0, 0, 0), at(23, 0, 0)), qint64(3500 + 1000 + 2000 + 3000));
    QCOMPARE(dir.select("practice.sqlite", totals), expected);
    // So is one dropped: answers are still logged.
    dir.exec("practice.sqlite", "DROP TABLE answer_totals;");
    PracticeLog again(dir.path());
    again.add({ at(11, 0, 0), "fr", 1, QStringLiteral("Question?"), 3500, {}, std::nullopt });
    QCOMPARE(dir.select("practice.sqlite", "SELECT sum(answers) FROM answer_totals;"), QStringList({ "5" }));
}

void TestPracticeLog::recordingsLeftUnmeasuredAreMeasuredAtTheNextStart()
{
    // A run that ended while its answers were being measured left rows with a recording and no
    // figures. The next start measures them behind the window; what is not its recording
    // (gone, a path out of the folder, a link) stays as it was.
    Practice f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?" });
    const QString folder = RecordingFiles::folder(f.dir.path());
    QVERIFY(QDir().mkpath(folder));
    const auto tone = [](const QString& path) {
        QProcess sox;
        sox.start("sox", { "-n", "-r", "44100", "-c", "1", "-b", "16", path, "synth", "1.5", "sine", "300" });
        return sox.waitForFinished(10000) && sox.exitCode() == 0;
    };
    QVERIFY(tone(folder + "/de-1-left.wav"));
    QVERIFY(tone(f.dir.file("outside.wav")));
    QVERIFY(QFile::link(folder + "/de-1-left.wav", folder + "/de-4-link.wav"));
    QVERIFY(tone(folder + "/de-5-measured.wav"));
    {
        PracticeLog log(f.dir.path());
        log.add(answer("de", 1, 0, "de-1-left.wav"));
        log.add(answer("de", 2, 0, "de-2-gone.wav"));
        log.add(answer("de", 3, 0, "../outside.wav"));
        log.add(answer("de", 4, 0, "de-4-link.wav"));
        const qint64 measured = log.add(answer("de", 5, 0, "de-5-measured.wav"));
        log.setMeasures(measured, { 1234, 5, 1, 300 });
        log.add(answer("de", 6, 0)); // nothing recorded
    }
    QVERIFY(f.start());
    f.session->measureLeftOver(); // as the window does once it is on the screen
    const QString figures = "SELECT question_id, spoken_ms IS NOT NULL FROM answers ORDER BY id;";
    QTRY_COMPARE_WITH_TIMEOUT(f.dir.select("practice.sqlite", figures).first(), QString("1|1"), 10000);
    QCOMPARE(
        f.dir.select("practice.sqlite", figures), QStringList({ "1|1", "2|0", "3|0", "4|0", "5|1", "6|0" }));
    QCOMPARE(
        f.dir.select("practice.sqlite", "SELECT spoken_ms, syllables FROM answers WHERE question_id = 5;"),
        QStringList({ "1234|5" }));
    QCOMPARE(f.interaction.errors, QStringList());

    // Measured once: what the next start finds left is only what it cannot measure.
    PracticeLog log(f.dir.path());
    QList<qint64> left;
    for (const PracticeLog::Unmeasured& row : log.unmeasured())
        left << row.id;
    QCOMPARE(left, QList<qint64>({ 2, 3, 4 }));
}

void TestPracticeLog::answersOutliveTheProgramKilled()
{
    // The log waits for no disk flush at each answer: what it committed is still there when the
    // program is killed right after, with no chance to close anything.
    ProgramDir dir;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PARLAVOX_KILLED_LOGGER", dir.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(dir.select("practice.sqlite", "PRAGMA journal_mode;"), QStringList({ "wal" }));
    QCOMPARE(dir.select("practice.sqlite", "SELECT question_id, spoken_ms FROM answers ORDER BY id;"),
        QStringList({ "1|2900", "2|NULL", "3|NULL" }));
}

namespace {

// answersOutliveTheProgramKilled's child: logs three answers, then dies by SIGKILL.
int logThenDie(const QString& directory)
{
    PracticeLog log(directory);
    const qint64 first = log.add(answer("de", 1, 0, "de-1.wav"));
    log.setMeasures(first, { 2900, 16, 1, 1020 });
    log.add(answer("de", 2, 0));
    log.add(answer("fr", 3, 0));
    ::kill(::getpid(), SIGKILL);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const QByteArray directory = qgetenv("PARLAVOX_KILLED_LOGGER"); !directory.isEmpty())
        return logThenDie(QString::fromLocal8Bit(directory));
    QApplication application(argc, argv);
    TestPracticeLog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_practice_log.moc"
