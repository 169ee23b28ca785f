#pragma once

#include "StorageError.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}
struct sqlite3_stmt;

// A named statement parameter (written with its colon, ":id") bound as text or as integer.
struct Param {
    const char* name;
    std::variant<QString, qint64> value;

    Param(const char* n, const QString& text) : name(n), value(text) { }
    Param(const char* n, const char* text) : name(n), value(QString::fromUtf8(text)) { }
    Param(const char* n, int number) : name(n), value(qint64(number)) { }
    Param(const char* n, qint64 number) : name(n), value(number) { }
};

// One row of a result, read by column name or by position.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) { }
    // The column's value as text; integers come back as their decimal text, NULL as empty.
    QString text(const char* column) const;
    QString text(int columnIndex) const;
    // The column's text as the engine holds it (UTF-8), valid until the next row.
    std::string_view utf8(int columnIndex) const;
    qint64 integer(int columnIndex) const;
    // Raises an error when the result has no such column.
    int columnIndex(const char* column) const;

private:
    sqlite3_stmt* statement_;
};

enum class OpenMode {
    ExistingOnly, // a missing file is an error; nothing is created
    CreateIfMissing, // only where the program means to make a new file
};

// The one database session that every window shares. It is aimed at one file at a time:
// every unit of storage work points it at its own file, runs its statements and commits.
// The first write after opening or after a commit begins a transaction; work that was not
// committed is rolled back when the session is pointed elsewhere or closed.
class DatabaseSession {
    class Statement;

public:
    static constexpr const char* kConnectionName = "SQLite3Connection1";

    explicit DatabaseSession(int busyTimeoutMs = 2000);
    ~DatabaseSession();
    DatabaseSession(const DatabaseSession&) = delete;
    DatabaseSession& operator=(const DatabaseSession&) = delete;

    void point(const QString& path, OpenMode mode = OpenMode::ExistingOnly);
    // How long a statement waits for a file another program holds locked, from now on (also
    // for connections opened later) until it is set again.
    void setBusyTimeout(int ms);
    int busyTimeout() const { return busyTimeoutMs_; }

    // A shorter wait for as long as it lives: work the window waits for gives up sooner.
    class ShortWait {
    public:
        ShortWait(DatabaseSession& session, int ms) : session_(session), saved_(session.busyTimeout())
        {
            session_.setBusyTimeout(ms);
        }
        ~ShortWait() { session_.setBusyTimeout(saved_); }
        ShortWait(const ShortWait&) = delete;
        ShortWait& operator=(const ShortWait&) = delete;

    private:
        DatabaseSession& session_;
        int saved_;
    };
    void close();
    // Gives the open connection a larger page cache than the default 2 MiB (16 MiB unless
    // said), for work that reads or writes a whole language.
    void useLargeCache(int kib = 16384);
    // Whether the open file has a table of this name; asked of the schema SQLite has read,
    // without a statement to prepare.
    bool hasTable(const char* name);

    // Runs one statement that returns no rows; returns the number of rows it changed.
    int run(const char* sql, std::initializer_list<Param> params = {});
    // Runs one statement once per value, prepared once, binding the value to `paramName`.
    void runForEach(const char* sql, const char* paramName, const QStringList& values);
    void forEachRow(
        const char* sql, std::initializer_list<Param> params, const std::function<void(const Row&)>& onRow);
    void forEachRow(const char* sql, const std::function<void(const Row&)>& onRow)
    {
        forEachRow(sql, {}, onRow);
    }
    void commit();

    // A statement run many times in one unit of work (an import's insert, say): text bound
    // by parameter name, stepped, and reset for the next row.
    class Repeated {
    public:
        Repeated(DatabaseSession& session, const char* sql);
        ~Repeated();
        Repeated(const Repeated&) = delete;
        Repeated& operator=(const Repeated&) = delete;
        // The text is not copied: it must stay alive until the next run.
        void bindText(const char* name, std::string_view utf8);
        void bindInteger(const char* name, qint64 value);
        // Runs the statement once and makes it ready for the next; the rows it changed.
        int run();
        // Runs a query for its first row; nothing when it has none.
        void firstRow(const std::function<void(const Row&)>& onRow);

    private:
        DatabaseSession& session_;
        std::unique_ptr<Statement> statement_;
    };

    // The rowid of the last row inserted on this connection.
    qint64 lastInsertId() const;

    bool isOpen() const { return database_ != nullptr; }
    bool inTransaction() const { return inTransaction_; }
    const QString& path() const { return path_; }

private:
    SQLite::Database& database() const;
    // Statements stay prepared for as long as the connection is open: the draw runs the same
    // few statements every few seconds, and preparing them again each time costs more than
    // running them. One that is in use (a nested run of the same text) is prepared afresh.
    struct CachedStatement;
    CachedStatement* cachedEntry(const char* sql);
    void beginIfNeeded();
    void rollbackPending();
    [[noreturn]] void fail(const std::exception& error) const;
    // What an engine error means for the learner, by its result code, and its cause.
    static std::pair<QString, StorageError::Cause> plainWords(
        int code, const QString& engineText, const QString& path, int systemError);
    // Runs engine work; any error it raises becomes a StorageError naming the connection
    // and the file. The one place where engine errors are translated.
    template <typename Work> auto translated(Work&& work) -> decltype(work());

    std::vector<std::unique_ptr<CachedStatement>> statements_;
    std::unique_ptr<SQLite::Database> database_;
    QString path_;
    std::optional<std::pair<quint64, quint64>> openedIdentity_;
    bool inTransaction_ = false;
    int busyTimeoutMs_;
};
