/*
 * Fills SQLite files and a WAV file with made-up benchmark data. Row contents come from the loop
 * index by modular arithmetic, so two runs give the same rows; only the time stamps, counted from
 * the current time, differ. Each database writer opens its own connection and closes it at the
 * end, and the bulk writers reuse one prepared statement inside one transaction. The configuration
 * and the practice log must be written before rows are added to them, because the adding functions
 * create no tables.
 */
#include "BenchData.h"

#include "storage/LanguageFile.h"
#include "storage/PracticeLog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <string>

namespace BenchData {

namespace {

// Sixteen words, matching the % 16 in questionText; change both together.
const char* const kWords[] = { "How", "are", "you", "today", "and", "what", "did", "your", "friends", "say",
    "about", "the", "weather", "in", "town", "yesterday" };

} // namespace

QString questionText(qint64 i)
{
    QString text = QStringLiteral("Question %1:").arg(i);
    // Steps of 3 never repeat a word within six, as 3 and 16 share no factor. For i = 1 the
    // indexes are 7, 10, 13, 0, 3, 6. A negative i would index before the array.
    for (int w = 0; w < 6; ++w)
        text += QLatin1Char(' ') + QLatin1String(kWords[(i * 7 + w * 3) % 16]);
    return text + QLatin1Char('?');
}

// The caller owns the returned connection and must close it.
sqlite3* open(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and the message belongs to that
        // handle, so it is copied before the close.
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path.toStdString() + ": " + message);
    }
    return db;
}

void exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The text was allocated by SQLite: copied first, then released with sqlite3_free.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(std::string(sql) + ": " + message);
    }
}

void writeConfig(const QString& directory)
{
    sqlite3* db = open(directory + QStringLiteral("/parlavox.sqlite"));
    // The DELETE leaves just the interval row when the directory is used again.
    exec(db,
        "CREATE TABLE IF NOT EXISTS config (key text, val text); DELETE FROM config;"
        "INSERT INTO config VALUES ('interval', '10');");
    sqlite3_close(db);
}

void setConfigValue(const QString& directory, const char* key, const char* value)
{
    sqlite3* db = open(directory + QStringLiteral("/parlavox.sqlite"));
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO config VALUES (?1, ?2);", -1, &insert, nullptr);
    sqlite3_bind_text(insert, 1, key, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, value, -1, SQLITE_TRANSIENT);
    sqlite3_step(insert);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

void writeLanguage(const QString& path, const QString& name, qint64 questions, bool active, bool selected)
{
    sqlite3* db = open(path);
    exec(db, LanguageFile::kCreateInfo);
    exec(db, LanguageFile::kCreateQuestions);
    // Without the transaction every INSERT would be committed, and synced to disk, on its own.
    exec(db, "BEGIN");
    const std::string info = "INSERT INTO info (key, val) VALUES ('name', '" + name.toStdString()
        + "'), ('active', '" + (active ? "1" : "0") + "'), ('selected', '" + (selected ? "1" : "0") + "');";
    exec(db, info.c_str());
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO questions (content) VALUES (?);", -1, &insert, nullptr);
    for (qint64 i = 1; i <= questions; ++i) {
        const QByteArray text = questionText(i).toUtf8();
        sqlite3_bind_text(insert, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    // Finalized before the close: sqlite3_close refuses a connection that still has statements.
    sqlite3_finalize(insert);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

void writePracticeLog(const QString& path, qint64 answers, int days)
{
    sqlite3* db = open(path);
    exec(db,
        "CREATE TABLE IF NOT EXISTS answers (id INTEGER PRIMARY KEY, shown_at TEXT NOT NULL, code TEXT NOT "
        "NULL, "
        "question_id INTEGER NOT NULL, question TEXT NOT NULL, answer_ms INTEGER NOT NULL, spoken_ms "
        "INTEGER, "
        "syllables INTEGER, pauses INTEGER, longest_pause_ms INTEGER, recording TEXT, similarity INTEGER);");
    // As the program keeps it: with the review schedule and the answers' time index.
    exec(db,
        "CREATE TABLE IF NOT EXISTS reviews (code TEXT NOT NULL, question_id INTEGER NOT NULL, box INTEGER "
        "NOT NULL, due_at TEXT NOT NULL, PRIMARY KEY (code, question_id));");
    exec(db, "CREATE INDEX IF NOT EXISTS reviews_due ON reviews (due_at);");
    exec(db, "CREATE INDEX IF NOT EXISTS answers_shown ON answers (shown_at, spoken_ms);");
    exec(db, "PRAGMA user_version = 2;");
    exec(db, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
        "INSERT INTO answers (shown_at, code, question_id, question, answer_ms, spoken_ms, syllables, "
        "pauses, "
        "longest_pause_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);",
        -1, &insert, nullptr);
    const char* codes[] = { "de", "fr", "es", "it", "en" };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Widened before multiplying: 25 days are already 2,160,000,000 ms, too many for a 32-bit int.
    const qint64 span = qint64(days) * 86400000;
    for (qint64 i = 0; i < answers; ++i) {
        // Evenly spaced, oldest first: 4 answers over 10 days fall 10, 7.5, 5 and 2.5 days ago.
        const QByteArray when
            = now.addMSecs(-span + span * i / qMax<qint64>(1, answers)).toString(Qt::ISODateWithMs).toUtf8();
        const QByteArray question = questionText(i + 1).toUtf8();
        sqlite3_bind_text(insert, 1, when.constData(), int(when.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, codes[i % 5], -1, SQLITE_STATIC);
        sqlite3_bind_int64(insert, 3, i + 1);
        sqlite3_bind_text(insert, 4, question.constData(), int(question.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 5, 10000);
        for (int column = 6; column <= 9; ++column) {
            // Every third answer has NULL in all four measurement columns. Otherwise, for i = 4:
            // 4004 ms spoken, 16 syllables, 1 pause, longest pause 1 ms.
            if (i % 3 == 2)
                sqlite3_bind_null(insert, column);
            else
                sqlite3_bind_int64(insert, column,
                    column == 6       ? 4000 + i % 3000
                        : column == 7 ? 12 + i % 9
                                      : i % 3);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    exec(db, "COMMIT");
    // Closed here so that this connection is gone before PracticeLog is given the directory.
    sqlite3_close(db);
    // Opened once by the program's own log, as at the program's next start: it brings the
    // version-2 file up to date and makes its summary of the answers.
    PracticeLog(QFileInfo(path).absolutePath() + QLatin1Char('/')).unmeasured();
}

void writeReviews(const QString& path, const char* code, qint64 reviews, qint64 questions)
{
    sqlite3* db = open(path);
    exec(db, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    // The key is code and question id, so a repeated id replaces its earlier row: more reviews
    // than questions cannot add rows beyond the number of questions.
    sqlite3_prepare_v2(db,
        "INSERT OR REPLACE INTO reviews (code, question_id, box, due_at) VALUES (?, ?, ?, ?);", -1, &insert,
        nullptr);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (qint64 i = 0; i < reviews; ++i) {
        // From one hour ahead to just under three weeks and an hour: i = 1 gives 11519 seconds.
        const QByteArray due
            = now.addSecs(3600 + (i * 7919) % (21 * 86400)).toString(Qt::ISODateWithMs).toUtf8();
        sqlite3_bind_text(insert, 1, code, -1, SQLITE_STATIC);
        // Scatters the ids over 1 to questions: with 1000 questions they run 1, 730, 459.
        sqlite3_bind_int64(insert, 2, 1 + (i * 104729) % qMax<qint64>(1, questions));
        sqlite3_bind_int(insert, 3, 1 + int(i % 5));
        sqlite3_bind_text(insert, 4, due.constData(), int(due.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

void writeWave(const QString& path, const QByteArray& pcm, int sampleRate)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    QByteArray header;
    // Writes the low byte first, as WAV requires: 44100 (0xAC44) in four bytes becomes 44 AC 00
    // 00.
    const auto put = [&header](quint32 value, int bytes) {
        for (int b = 0; b < bytes; ++b)
            header.append(char((value >> (8 * b)) & 0xff));
    };
    header.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8, plus the samples.
    put(quint32(36 + pcm.size()), 4);
    header.append("WAVEfmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(quint32(sampleRate), 4);
    // Bytes per second, two per mono sample: 16000 Hz gives 32000. It must agree with the block
    // size and bit depth that follow.
    put(quint32(sampleRate * 2), 4);
    put(2, 2);
    put(16, 2);
    header.append("data");
    put(quint32(pcm.size()), 4);
    file.write(header);
    file.write(pcm);
}

} // namespace BenchData
