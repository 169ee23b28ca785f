#include "PracticeLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr const char* kCreateAnswers = "CREATE TABLE IF NOT EXISTS answers ("
                                       "id INTEGER PRIMARY KEY, "
                                       "shown_at TEXT NOT NULL, "
                                       "code TEXT NOT NULL, "
                                       "question_id INTEGER NOT NULL, "
                                       "question TEXT NOT NULL, "
                                       "answer_ms INTEGER NOT NULL, "
                                       "spoken_ms INTEGER, "
                                       "syllables INTEGER, "
                                       "pauses INTEGER, "
                                       "longest_pause_ms INTEGER, "
                                       "recording TEXT, "
                                       "similarity INTEGER);";
constexpr const char* kQuickCheck = "PRAGMA quick_check;";
constexpr const char* kReadVersion = "PRAGMA user_version;";
constexpr const char* kWriteVersion = "PRAGMA user_version = 1;";
constexpr const char* kInsert
    = "INSERT INTO answers (shown_at, code, question_id, question, answer_ms, recording) "
      "VALUES (:shown_at, :code, :question_id, :question, :answer_ms, NULLIF(:recording, ''));";
constexpr const char* kLastId = "SELECT last_insert_rowid();";
// The recording begins a second before the answer (the room's noise is heard in it): speech in
// that second is not part of the answer, and its speaking time never runs over the answer's own.
constexpr const char* kSetMeasures
    = "UPDATE answers SET spoken_ms = MIN(:spoken_ms, answer_ms), syllables = :syllables, pauses = :pauses, "
      "longest_pause_ms = :longest_pause_ms WHERE id = :id;";
constexpr const char* kSetSimilarity = "UPDATE answers SET similarity = :similarity WHERE id = :id;";
constexpr const char* kRecordingsBefore
    = "SELECT recording FROM answers WHERE recording IS NOT NULL AND shown_at < :limit;";
// Only the latest rows are looked at (a range of the primary key, not a scan of the whole log).
constexpr const char* kUnmeasured
    = "SELECT id, recording FROM answers WHERE id > (SELECT coalesce(max(id), 0) FROM answers) - :back "
      "AND recording IS NOT NULL AND recording <> '' AND spoken_ms IS NULL ORDER BY id;";
constexpr const char* kRecordingsOf
    = "SELECT recording FROM answers WHERE recording IS NOT NULL AND code = :code;";
constexpr const char* kForget = "UPDATE answers SET recording = NULL WHERE recording = :recording;";

// A file that SQLite would refuse as "not a database": not empty, and without its header.
bool looksDamaged(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    return file.read(16) != QByteArray("SQLite format 3", 16);
}

} // namespace

PracticeLog::PracticeLog(const QString& dataDirectory)
    : path_(dataDirectory + QLatin1String(kFileName)), session_(250)
{
}

QString PracticeLog::timeText(const QDateTime& when)
{
    return when.toUTC().toString(Qt::ISODateWithMs);
}

void PracticeLog::open()
{
    if (prepared_) {
        session_.point(path_);
        return;
    }
    // The log is the program's own file: a link in its place is someone else's, left alone.
    if (QFileInfo(path_).isSymLink())
        throw StorageError(QCoreApplication::translate("PracticeLog",
            "The practice log %1 is a link; answers are not logged through it. Remove the link to "
            "begin a new log.")
                               .arg(QDir::toNativeSeparators(path_)));
    try {
        openChecked();
    } catch (const StorageError& error) {
        // A log that cannot be trusted is kept for the learner under another name, never
        // deleted and never run; practice goes on with a new one.
        const auto cause = error.cause();
        if (cause != StorageError::Cause::Damaged && cause != StorageError::Cause::StoredCommands)
            throw;
        session_.close();
        setAside();
        openChecked();
    }
    prepared_ = true;
}

void PracticeLog::openChecked()
{
    if (looksDamaged(path_))
        throw StorageError(QString(), StorageError::Cause::Damaged);
    session_.point(path_, OpenMode::CreateIfMissing);
    // A log cut short keeps a valid header and fails only at the rows it lost: looked at whole
    // once a run, before anything is added to it.
    session_.forEachRow(kQuickCheck, [](const Row& row) {
        if (row.text(0) != QLatin1String("ok"))
            throw StorageError(row.text(0), StorageError::Cause::Damaged);
    });
    prepareSchema();
}

void PracticeLog::setAside()
{
    const QString aside = path_ + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink() || !QFile::rename(path_, aside))
        throw StorageError(QCoreApplication::translate(
            "PracticeLog", "The practice log %1 is damaged and could not be set aside.")
                               .arg(QDir::toNativeSeparators(path_)));
    // Its journal belongs to the damaged file; left beside the new one it would be replayed
    // into it.
    for (const char* suffix : { "-journal", "-wal", "-shm" }) {
        const QString companion = path_ + QLatin1String(suffix);
        if (QFileInfo(companion).isFile() && !QFileInfo(companion).isSymLink())
            QFile::rename(companion, aside + QLatin1String(suffix));
    }
    setAside_ = aside;
}

void PracticeLog::prepareSchema()
{
    qint64 version = 0;
    session_.forEachRow(kReadVersion, [&](const Row& row) { version = row.integer(0); });
    if (version > kSchemaVersion)
        throw StorageError(QCoreApplication::translate(
            "PracticeLog", "The practice log %1 was written by a newer Parlavox (version %2).")
                               .arg(path_)
                               .arg(version));
    if (version == kSchemaVersion)
        return;
    // Version 0 is a new file; later versions add their steps here, each from the one before.
    session_.run(kCreateAnswers);
    session_.run(kWriteVersion);
    session_.commit();
}

qint64 PracticeLog::add(const Answer& answer)
{
    open();
    session_.run(kInsert,
        { { ":shown_at", timeText(answer.shownAt) }, { ":code", answer.code },
            { ":question_id", answer.questionId }, { ":question", answer.question },
            { ":answer_ms", answer.answerMs }, { ":recording", answer.recording } });
    qint64 id = 0;
    session_.forEachRow(kLastId, [&](const Row& row) { id = row.integer(0); });
    if (answer.measures)
        writeMeasures(id, *answer.measures);
    session_.commit();
    return id;
}

void PracticeLog::setMeasures(qint64 id, const Measures& measures)
{
    open();
    writeMeasures(id, measures);
    session_.commit();
}

void PracticeLog::setSimilarity(qint64 id, int similarity)
{
    open();
    session_.run(kSetSimilarity, { { ":similarity", similarity }, { ":id", id } });
    session_.commit();
}

void PracticeLog::writeMeasures(qint64 id, const Measures& measures)
{
    session_.run(kSetMeasures,
        { { ":spoken_ms", measures.spokenMs }, { ":syllables", measures.syllables },
            { ":pauses", measures.pauses }, { ":longest_pause_ms", measures.longestPauseMs },
            { ":id", id } });
}

QStringList PracticeLog::recordings(const char* sql, std::initializer_list<Param> params)
{
    // No log yet: no recording is known to be the program's. Asking makes no file.
    if (!prepared_ && !QFileInfo::exists(path_))
        return {};
    open();
    QStringList names;
    session_.forEachRow(sql, params, [&](const Row& row) { names << row.text(0); });
    session_.commit();
    return names;
}

std::vector<PracticeLog::Unmeasured> PracticeLog::unmeasured()
{
    if (!prepared_ && !QFileInfo::exists(path_))
        return {};
    open();
    std::vector<Unmeasured> found;
    session_.forEachRow(kUnmeasured, { { ":back", kUnmeasuredLookBack } }, [&](const Row& row) {
        found.push_back({ row.integer(0), row.text(1) });
    });
    session_.commit();
    return found;
}

QStringList PracticeLog::recordingsBefore(const QDateTime& limit)
{
    return recordings(kRecordingsBefore, { { ":limit", timeText(limit) } });
}

QStringList PracticeLog::recordingsOf(const QString& code)
{
    return recordings(kRecordingsOf, { { ":code", code } });
}

void PracticeLog::forgetRecordings(const QStringList& names)
{
    if (names.isEmpty())
        return;
    open();
    session_.runForEach(kForget, ":recording", names);
    session_.commit();
}
