#include "BenchData.h"

#include "storage/LanguageFile.h"

#include <stdexcept>
#include <string>

namespace BenchData {

namespace {

const char* const kWords[] = { "How", "are", "you", "today", "and", "what", "did", "your", "friends", "say",
    "about", "the", "weather", "in", "town", "yesterday" };

} // namespace

QString questionText(qint64 i)
{
    QString text = QStringLiteral("Question %1:").arg(i);
    for (int w = 0; w < 6; ++w)
        text += QLatin1Char(' ') + QLatin1String(kWords[(i * 7 + w * 3) % 16]);
    return text + QLatin1Char('?');
}

sqlite3* open(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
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
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(std::string(sql) + ": " + message);
    }
}

void writeConfig(const QString& directory)
{
    sqlite3* db = open(directory + QStringLiteral("/parlavox.sqlite"));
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
    sqlite3_finalize(insert);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

} // namespace BenchData
