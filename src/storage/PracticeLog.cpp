#include "PracticeLog.h"

#include "AnswerTotals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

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
// The questions that come back (reviews): one row per question, by its language's code and
// id. Its time is in UTC text like `shown_at`, so that text order is time order.
constexpr const char* kCreateReviews = "CREATE TABLE IF NOT EXISTS reviews ("
                                       "code TEXT NOT NULL, "
                                       "question_id INTEGER NOT NULL, "
                                       "box INTEGER NOT NULL, "
                                       "due_at TEXT NOT NULL, "
                                       "PRIMARY KEY (code, question_id));";
constexpr const char* kCreateReviewsDue = "CREATE INDEX IF NOT EXISTS reviews_due ON reviews (due_at);";
// A day's speaking time is read after every measured answer, and day by day for the runs of days
// in Progress: a range of this index, which holds it, not a scan of the log.
constexpr const char* kCreateAnswersShown
    = "CREATE INDEX IF NOT EXISTS answers_shown ON answers (shown_at, spoken_ms);";
constexpr const char* kQuickCheck = "PRAGMA quick_check;";
// Each answer's row is its own short transaction, several a minute in hands-free practice. With
// a write-ahead log and NORMAL sync a commit waits for no disk flush: a commit survives the
// program's crash (it is in the write-ahead file), and only a power cut can take the last
// moments' answers. A file SQLite cannot put in that mode (on a file system without shared
// memory, say) keeps its rollback journal and full sync.
constexpr const char* kWriteAhead = "PRAGMA journal_mode = WAL;";
constexpr const char* kNormalSync = "PRAGMA synchronous = NORMAL;";
constexpr const char* kReadVersion = "PRAGMA user_version;";
constexpr const char* kWriteVersion = "PRAGMA user_version = 3;";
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
constexpr const char* kReviewOf
    = "SELECT box, due_at FROM reviews WHERE code = :code AND question_id = :question_id;";
constexpr const char* kPutReview = "INSERT OR REPLACE INTO reviews (code, question_id, box, due_at) "
                                   "VALUES (:code, :question_id, :box, :due_at);";
constexpr const char* kDropReview = "DELETE FROM reviews WHERE code = :code AND question_id = :question_id;";
// `:codes` is the ticked languages' codes between commas (",de,fr,"): a value, never SQL.
constexpr const char* kMostOverdue
    = "SELECT code, question_id, box, due_at FROM reviews WHERE due_at <= :now "
      "AND instr(:codes, ',' || code || ',') > 0 ORDER BY due_at, code, question_id LIMIT 1;";
constexpr const char* kDueByCode
    = "SELECT code, count(*) FROM reviews WHERE due_at <= :until GROUP BY code ORDER BY code;";
// The latest answers' rates, newest first, for the learner's usual pace in a language.
constexpr const char* kLatestRates
    = "SELECT syllables, spoken_ms FROM answers WHERE code = :code AND spoken_ms > 0 AND syllables > 0 "
      "ORDER BY id DESC LIMIT :most;";
constexpr const char* kSpokenBetween
    = "SELECT coalesce(sum(spoken_ms), 0) FROM answers WHERE shown_at >= :from AND shown_at < :to;";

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
        session_.forEachRow(kNormalSync, [](const Row&) {});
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
    session_.forEachRow(kWriteAhead, [](const Row&) {});
    session_.forEachRow(kNormalSync, [](const Row&) {});
    prepareSchema();
    keepTotalsInStep();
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
    // Version 0 is a new file; each later version adds its step to the one before, so a log
    // of any earlier version comes up to date with its answers kept.
    if (version < 1)
        session_.run(kCreateAnswers);
    if (version < 2) {
        session_.run(kCreateReviews);
        session_.run(kCreateReviewsDue);
        session_.run(kCreateAnswersShown);
    }
    if (version < 3)
        session_.run(AnswerTotals::kCreate);
    session_.run(kWriteVersion);
    session_.commit();
}

void PracticeLog::keepTotalsInStep()
{
    // Whole once a run, like the quick check before it: a summary that another writer left
    // behind the answers (a tool that added or removed rows, or dropped the table) is made
    // again from them.
    session_.run(AnswerTotals::kCreate);
    bool inStep = false;
    session_.forEachRow(AnswerTotals::kInStep, [&](const Row& row) { inStep = row.integer(0) != 0; });
    if (!inStep) {
        session_.run(AnswerTotals::kClear);
        session_.run(AnswerTotals::kRebuild);
    }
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
    session_.run(AnswerTotals::kAddAnswer, { { ":answers", 1 }, { ":sign", 1 }, { ":id", id } });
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
    // In the summary, the measures the row held go out and those it holds now come in.
    session_.run(AnswerTotals::kAddAnswer, { { ":answers", 0 }, { ":sign", -1 }, { ":id", id } });
    session_.run(kSetMeasures,
        { { ":spoken_ms", measures.spokenMs }, { ":syllables", measures.syllables },
            { ":pauses", measures.pauses }, { ":longest_pause_ms", measures.longestPauseMs },
            { ":id", id } });
    session_.run(AnswerTotals::kAddAnswer, { { ":answers", 0 }, { ":sign", 1 }, { ":id", id } });
}

QStringList PracticeLog::recordings(const char* sql, std::initializer_list<Param> params)
{
    // No log yet: no recording is known to be the program's. Asking makes no file.
    if (!existsOrOpen())
        return {};
    QStringList names;
    session_.forEachRow(sql, params, [&](const Row& row) { names << row.text(0); });
    session_.commit();
    return names;
}

std::vector<PracticeLog::Unmeasured> PracticeLog::unmeasured()
{
    if (!existsOrOpen())
        return {};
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

bool PracticeLog::existsOrOpen()
{
    if (!prepared_ && !QFileInfo::exists(path_))
        return false;
    open();
    return true;
}

std::optional<PracticeLog::Review> PracticeLog::review(const QString& code, qint64 questionId)
{
    if (!existsOrOpen())
        return std::nullopt;
    std::optional<Review> found;
    session_.forEachRow(
        kReviewOf, { { ":code", code }, { ":question_id", questionId } }, [&](const Row& row) {
            found = Review { code, questionId, int(row.integer(0)), timeOf(row.text(1)) };
        });
    session_.commit();
    return found;
}

void PracticeLog::putReview(const Review& review)
{
    open();
    session_.run(kPutReview,
        { { ":code", review.code }, { ":question_id", review.questionId }, { ":box", review.box },
            { ":due_at", timeText(review.dueAt) } });
    session_.commit();
}

void PracticeLog::dropReview(const QString& code, qint64 questionId)
{
    if (!existsOrOpen())
        return;
    session_.run(kDropReview, { { ":code", code }, { ":question_id", questionId } });
    session_.commit();
}

std::optional<PracticeLog::Review> PracticeLog::mostOverdue(const QStringList& codes, const QDateTime& now)
{
    if (codes.isEmpty() || !existsOrOpen())
        return std::nullopt;
    const QString list = QLatin1Char(',') + codes.join(QLatin1Char(',')) + QLatin1Char(',');
    std::optional<Review> found;
    session_.forEachRow(kMostOverdue, { { ":now", timeText(now) }, { ":codes", list } }, [&](const Row& row) {
        found = Review { row.text(0), row.integer(1), int(row.integer(2)), timeOf(row.text(3)) };
    });
    session_.commit();
    return found;
}

std::vector<std::pair<QString, int>> PracticeLog::reviewsDueBy(const QDateTime& until)
{
    std::vector<std::pair<QString, int>> counts;
    if (!existsOrOpen())
        return counts;
    session_.forEachRow(kDueByCode, { { ":until", timeText(until) } },
        [&](const Row& row) { counts.emplace_back(row.text(0), int(row.integer(1))); });
    session_.commit();
    return counts;
}

std::vector<double> PracticeLog::latestRates(const QString& code, int most)
{
    std::vector<double> rates;
    if (!existsOrOpen())
        return rates;
    session_.forEachRow(kLatestRates, { { ":code", code }, { ":most", most } },
        [&](const Row& row) { rates.push_back(double(row.integer(0)) * 1000.0 / double(row.integer(1))); });
    session_.commit();
    return rates;
}

qint64 PracticeLog::spokenMsBetween(const QDateTime& from, const QDateTime& to)
{
    if (!existsOrOpen())
        return 0;
    qint64 spoken = 0;
    session_.forEachRow(kSpokenBetween, { { ":from", timeText(from) }, { ":to", timeText(to) } },
        [&](const Row& row) { spoken = row.integer(0); });
    session_.commit();
    return spoken;
}

QDateTime PracticeLog::timeOf(const QString& text)
{
    QDateTime when = QDateTime::fromString(text, Qt::ISODateWithMs);
    when.setTimeZone(QTimeZone::utc());
    return when;
}
