#include "DatabaseSession.h"

#include "SafeFiles.h"
#include "StoredCommands.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cctype>
#include <cerrno>
#include <mutex>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Owns one prepared statement of the session's connection. Parameters are bound by name
// (with their colon); every failure raises the engine's message.
class DatabaseSession::Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db)
    {
        const char* rest = nullptr;
        if (const int result = sqlite3_prepare_v2(db, sql, -1, &statement_, &rest); result != SQLITE_OK)
            throw SQLite::Exception(db, result);
        // One statement at a time: text after the first would silently not run.
        while (rest && *rest && std::isspace(static_cast<unsigned char>(*rest)))
            ++rest;
        if (rest && *rest) {
            sqlite3_finalize(statement_);
            throw SQLite::Exception(std::string("more than one statement in \"") + sql + "\"");
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(const Param& param)
    {
        const int index = sqlite3_bind_parameter_index(statement_, param.name);
        if (index == 0)
            throw SQLite::Exception(std::string("the statement has no parameter ") + param.name);
        int result = SQLITE_OK;
        if (const auto* text = std::get_if<QString>(&param.value)) {
            const QByteArray utf8 = text->toUtf8();
            result
                = sqlite3_bind_text(statement_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        } else {
            result = sqlite3_bind_int64(statement_, index, std::get<qint64>(param.value));
        }
        check(result);
    }
    // Binds UTF-8 text without copying it: it must stay alive until the statement is reset.
    // The parameter's index is looked up again only when the name changes.
    void bindText(const char* name, std::string_view utf8)
    {
        if (name != lastName_) {
            lastIndex_ = sqlite3_bind_parameter_index(statement_, name);
            lastName_ = name;
        }
        if (lastIndex_ == 0)
            throw SQLite::Exception(std::string("the statement has no parameter ") + name);
        check(sqlite3_bind_text(statement_, lastIndex_, utf8.data(), int(utf8.size()), SQLITE_STATIC));
    }
    void bindAll(std::initializer_list<Param> params)
    {
        for (const Param& param : params)
            bind(param);
    }
    // Steps once; true while there is a row.
    bool step()
    {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            throw SQLite::Exception(db_, result);
        return false;
    }
    // Ends the run, letting go of any lock it held, and forgets the values bound.
    void reset()
    {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    sqlite3_stmt* handle() const { return statement_; }

private:
    void check(int result) const
    {
        if (result != SQLITE_OK)
            throw SQLite::Exception(db_, result);
    }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    const char* lastName_ = nullptr;
    int lastIndex_ = 0;
};

struct DatabaseSession::CachedStatement {
    std::string sql;
    std::unique_ptr<Statement> statement;
    bool inUse = false;
};

namespace {

// One use of a statement: the session's prepared copy, marked in use until the use ends, when
// it is reset, or a copy of its own when the prepared one is already in use further up.
template <typename Statement, typename Cached> class StatementUse {
public:
    StatementUse(sqlite3* db, const char* sql, Cached* cached)
    {
        if (cached && !cached->inUse) {
            cached_ = cached;
            cached_->inUse = true;
        } else {
            own_ = std::make_unique<Statement>(db, sql);
        }
    }
    ~StatementUse()
    {
        if (cached_) {
            cached_->statement->reset();
            cached_->inUse = false;
        }
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    Statement& operator*() const { return cached_ ? *cached_->statement : *own_; }
    Statement* operator->() const { return &**this; }

private:
    Cached* cached_ = nullptr;
    std::unique_ptr<Statement> own_;
};

} // namespace

DatabaseSession::CachedStatement* DatabaseSession::cachedEntry(const char* sql)
{
    for (const auto& entry : statements_) {
        if (entry->sql == sql)
            return entry.get();
    }
    auto entry = std::make_unique<CachedStatement>();
    entry->statement = std::make_unique<Statement>(database().getHandle(), sql);
    entry->sql = sql;
    statements_.push_back(std::move(entry));
    return statements_.back().get();
}

QString Row::text(const char* column) const
{
    return text(columnIndex(column));
}

QString Row::text(int columnIndex) const
{
    const std::string_view value = utf8(columnIndex);
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

std::string_view Row::utf8(int columnIndex) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, columnIndex));
    if (!text)
        return {};
    return std::string_view(text, size_t(sqlite3_column_bytes(statement_, columnIndex)));
}

qint64 Row::integer(int columnIndex) const
{
    return sqlite3_column_int64(statement_, columnIndex);
}

int Row::columnIndex(const char* column) const
{
    const int count = sqlite3_column_count(statement_);
    for (int i = 0; i < count; ++i) {
        if (qstrcmp(sqlite3_column_name(statement_, i), column) == 0)
            return i;
    }
    throw SQLite::Exception(std::string("the result has no column \"") + column + "\"");
}

template <typename Work> auto DatabaseSession::translated(Work&& work) -> decltype(work())
{
    try {
        return work();
    } catch (const StorageError&) {
        throw;
    } catch (const std::exception& error) {
        fail(error);
    }
}

namespace {

// SQLite keeps figures of its memory use behind one lock for the whole process, taken at every
// allocation: sessions on several threads (the languages read at start-up) then spend more time
// waiting for it than reading. The program never asks for those figures. Set before SQLite
// starts, so only the first session does it.
void configureLibraryOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

} // namespace

DatabaseSession::DatabaseSession(int busyTimeoutMs) : busyTimeoutMs_(busyTimeoutMs)
{
    configureLibraryOnce();
}

void DatabaseSession::setBusyTimeout(int ms)
{
    busyTimeoutMs_ = ms;
    if (database_)
        database_->setBusyTimeout(ms);
}

DatabaseSession::~DatabaseSession()
{
    close();
}

namespace {

// Which file a path names now: device and inode, or nothing when there is none.
std::optional<std::pair<quint64, quint64>> fileIdentity(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return std::make_pair(quint64(info.st_dev), quint64(info.st_ino));
#else
    Q_UNUSED(path);
    return std::nullopt;
#endif
}

} // namespace

void DatabaseSession::point(const QString& path, OpenMode mode)
{
    // Pointing again at the file that is open, and still the same file on disk, keeps the
    // connection and only ends the work that was not committed: reopening costs more than
    // the draw it serves. A file removed or replaced since is opened afresh (or reported).
    if (database_ && path == path_ && openedIdentity_ && fileIdentity(path) == openedIdentity_) {
        rollbackPending();
        return;
    }
    close();
    path_ = path;
    // SQLite would report a missing file only as "unable to open database file"; saying
    // that it does not exist is clearer, and it never opens (and so never creates) it.
    if (mode == OpenMode::ExistingOnly && !QFileInfo::exists(path))
        throw StorageError(QCoreApplication::translate("DatabaseSession", "%1 does not exist.")
                               .arg(QDir::toNativeSeparators(path)));
    // A file is never made through a link: it would land wherever the link points.
    const QFileInfo file(path);
    if (mode == OpenMode::CreateIfMissing && file.isSymLink() && !file.exists())
        throw StorageError(QCoreApplication::translate(
            "DatabaseSession", "%1 is a link to a file that does not exist, so nothing was made there.")
                               .arg(path));
    // An empty language file is no language: writing its tables into it would make it one.
    if (path.endsWith(QLatin1String(".lgd"), Qt::CaseInsensitive) && file.isFile() && file.size() == 0)
        throw StorageError(QCoreApplication::translate(
            "DatabaseSession", "%1 is empty, not a language file; it was left as it is.")
                               .arg(file.fileName()));
    // The session lives on the user-interface thread alone: SQLite need not lock for it.
    int flags = SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX;
    if (mode == OpenMode::CreateIfMissing)
        flags |= SQLite::OPEN_CREATE;
    translated([&] {
        database_ = std::make_unique<SQLite::Database>(path.toStdString(), flags, busyTimeoutMs_);
        openedIdentity_ = fileIdentity(path);
    });
    StoredCommands::guard(database_->getHandle());
    // The program makes no trigger or view in any of its files: one found was put there by
    // someone else, and would run at the program's own writes.
    const QStringList commands = StoredCommands::found(database_->getHandle());
    if (!commands.isEmpty()) {
        close();
        throw StorageError(StoredCommands::refusal(path, commands), StorageError::Cause::StoredCommands);
    }
}

void DatabaseSession::useLargeCache(int kib)
{
    translated([&] { database().exec("PRAGMA cache_size = -" + std::to_string(kib) + ";"); });
}

bool DatabaseSession::hasTable(const char* name)
{
    return sqlite3_table_column_metadata(
               database().getHandle(), "main", name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

void DatabaseSession::rollbackPending()
{
    if (inTransaction_)
        database_->tryExec("ROLLBACK");
    inTransaction_ = false;
}

void DatabaseSession::close()
{
    if (!database_)
        return;
    rollbackPending();
    // Every statement is finalized before its connection closes, or the close would fail.
    statements_.clear();
    database_.reset();
    openedIdentity_.reset();
}

SQLite::Database& DatabaseSession::database() const
{
    if (!database_)
        throw StorageError(QCoreApplication::translate("DatabaseSession", "No file is open for this work."));
    return *database_;
}

void DatabaseSession::beginIfNeeded()
{
    if (inTransaction_)
        return;
    database().exec("BEGIN");
    inTransaction_ = true;
}

int DatabaseSession::run(const char* sql, std::initializer_list<Param> params)
{
    return translated([&] {
        sqlite3* db = database().getHandle();
        const StatementUse<Statement, CachedStatement> statement(db, sql, cachedEntry(sql));
        statement->bindAll(params);
        beginIfNeeded();
        statement->step();
        return sqlite3_changes(db);
    });
}

void DatabaseSession::runForEach(const char* sql, const char* paramName, const QStringList& values)
{
    Repeated statement(*this, sql);
    for (const QString& value : values) {
        const QByteArray utf8 = value.toUtf8();
        statement.bindText(paramName, std::string_view(utf8.constData(), size_t(utf8.size())));
        statement.run();
    }
}

void DatabaseSession::forEachRow(
    const char* sql, std::initializer_list<Param> params, const std::function<void(const Row&)>& onRow)
{
    translated([&] {
        const StatementUse<Statement, CachedStatement> statement(
            database().getHandle(), sql, cachedEntry(sql));
        statement->bindAll(params);
        const Row row(statement->handle());
        while (statement->step())
            onRow(row);
    });
}

DatabaseSession::Repeated::Repeated(DatabaseSession& session, const char* sql) : session_(session)
{
    session_.translated([&] {
        statement_ = std::make_unique<Statement>(session_.database().getHandle(), sql);
        session_.beginIfNeeded();
    });
}

DatabaseSession::Repeated::~Repeated() = default;

void DatabaseSession::Repeated::bindText(const char* name, std::string_view utf8)
{
    session_.translated([&] { statement_->bindText(name, utf8); });
}

void DatabaseSession::Repeated::bindInteger(const char* name, qint64 value)
{
    session_.translated([&] { statement_->bind(Param(name, value)); });
}

int DatabaseSession::Repeated::run()
{
    return session_.translated([&] {
        statement_->step();
        sqlite3_reset(statement_->handle());
        return sqlite3_changes(session_.database().getHandle());
    });
}

void DatabaseSession::Repeated::firstRow(const std::function<void(const Row&)>& onRow)
{
    session_.translated([&] {
        const bool found = statement_->step();
        if (found)
            onRow(Row(statement_->handle()));
        sqlite3_reset(statement_->handle());
    });
}

qint64 DatabaseSession::lastInsertId() const
{
    return sqlite3_last_insert_rowid(database().getHandle());
}

void DatabaseSession::commit()
{
    if (!inTransaction_)
        return;
    translated([&] {
        database().exec("COMMIT");
        inTransaction_ = false;
    });
}

void DatabaseSession::fail(const std::exception& error) const
{
    const auto* engine = dynamic_cast<const SQLite::Exception*>(&error);
    const int code = engine && engine->getErrorCode() > 0 ? engine->getErrorCode() & 0xff : -1;
    const int systemError = database_ ? sqlite3_system_errno(database_->getHandle()) : 0;
    const auto [text, cause] = plainWords(code, QString::fromUtf8(error.what()), path_, systemError);
    throw StorageError(text, cause);
}

std::pair<QString, StorageError::Cause> DatabaseSession::plainWords(
    int code, const QString& engineText, const QString& path, int systemError)
{
    using Cause = StorageError::Cause;
    const QString file = QDir::toNativeSeparators(path);
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return { QCoreApplication::translate("DatabaseSession",
                     "%1 is in use by another program. Close it there, or wait until that program is "
                     "done, and try again.")
                     .arg(file),
            Cause::Busy };
    case SQLITE_FULL:
        return { QCoreApplication::translate("DatabaseSession",
                     "There is no room left on the disk for %1. Free some space and try again.")
                     .arg(file),
            Cause::Full };
    case SQLITE_READONLY:
        return { QCoreApplication::translate("DatabaseSession",
                     "%1 cannot be written: it or its folder is read-only. Allow writing to it and try "
                     "again.")
                     .arg(file),
            Cause::ReadOnly };
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return { QCoreApplication::translate("DatabaseSession",
                     "%1 is damaged: it cannot be read as a database (%2). Restore it from a copy, or "
                     "move it out of the folder.")
                     .arg(file, engineText),
            Cause::Damaged };
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
        // The system's own reason says more than the engine's "disk I/O error".
        if (systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT)
            return { QCoreApplication::translate("DatabaseSession",
                         "There is no room left on the disk for %1 (%2). Free some space and try again.")
                         .arg(file, SafeFiles::systemWords(systemError)),
                Cause::Full };
        return { QCoreApplication::translate("DatabaseSession", "%1 could not be read or written: %2.")
                     .arg(file, systemError ? SafeFiles::systemWords(systemError) : engineText),
            Cause::Other };
    default:
        return {
            QCoreApplication::translate("DatabaseSession", "%1 could not be used: %2.").arg(file, engineText),
            Cause::Other
        };
    }
}
