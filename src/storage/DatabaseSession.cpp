#include "DatabaseSession.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>

namespace {

void bindAll(SQLite::Statement& statement, std::initializer_list<Param> params)
{
    for (const Param& param : params) {
        if (const auto* text = std::get_if<QString>(&param.value))
            statement.bind(param.name, text->toStdString());
        else
            statement.bind(param.name, static_cast<int64_t>(std::get<qint64>(param.value)));
    }
}

} // namespace

QString Row::text(const char* column) const
{
    return text(columnIndex(column));
}

QString Row::text(int columnIndex) const
{
    const SQLite::Column column = statement_.getColumn(columnIndex);
    return QString::fromUtf8(column.getText(""), column.getBytes());
}

std::string_view Row::utf8(int columnIndex) const
{
    const SQLite::Column column = statement_.getColumn(columnIndex);
    return std::string_view(column.getText(""), static_cast<size_t>(column.getBytes()));
}

int Row::columnIndex(const char* column) const
{
    try {
        return statement_.getColumnIndex(column);
    } catch (const SQLite::Exception&) {
        throw SQLite::Exception(std::string("the result has no column \"") + column + "\"");
    }
}

DatabaseSession::DatabaseSession(int busyTimeoutMs) : busyTimeoutMs_(busyTimeoutMs) {}

DatabaseSession::~DatabaseSession()
{
    close();
}

void DatabaseSession::point(const QString& path, OpenMode mode)
{
    close();
    path_ = path;
    // SQLite would report a missing file only as "unable to open database file"; saying
    // that it does not exist is clearer, and it never opens (and so never creates) it.
    if (mode == OpenMode::ExistingOnly && !QFileInfo::exists(path))
        throw StorageError(QStringLiteral("%1 : the file does not exist (%2)")
                               .arg(QLatin1String(kConnectionName), path));
    int flags = SQLite::OPEN_READWRITE;
    if (mode == OpenMode::CreateIfMissing)
        flags |= SQLite::OPEN_CREATE;
    try {
        database_ = std::make_unique<SQLite::Database>(path.toStdString(), flags, busyTimeoutMs_);
    } catch (const std::exception& error) {
        fail(error);
    }
}

void DatabaseSession::close()
{
    if (!database_)
        return;
    if (inTransaction_)
        database_->tryExec("ROLLBACK");
    inTransaction_ = false;
    database_.reset();
}

SQLite::Database& DatabaseSession::database() const
{
    if (!database_)
        throw StorageError(QStringLiteral("%1 : the database is not open")
                               .arg(QLatin1String(kConnectionName)));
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
    try {
        SQLite::Database& db = database();
        SQLite::Statement statement(db, sql);
        bindAll(statement, params);
        beginIfNeeded();
        return statement.exec();
    } catch (const StorageError&) {
        throw;
    } catch (const std::exception& error) {
        fail(error);
    }
}

void DatabaseSession::runForEach(const char* sql, const char* paramName, const QStringList& values)
{
    try {
        SQLite::Statement statement(database(), sql);
        beginIfNeeded();
        for (const QString& value : values) {
            const std::string utf8 = value.toStdString();
            statement.bindNoCopy(paramName, utf8);
            statement.exec();
            statement.reset();
        }
    } catch (const StorageError&) {
        throw;
    } catch (const std::exception& error) {
        fail(error);
    }
}

void DatabaseSession::forEachRow(const char* sql, std::initializer_list<Param> params,
                                 const std::function<void(const Row&)>& onRow)
{
    try {
        SQLite::Statement statement(database(), sql);
        bindAll(statement, params);
        const Row row(statement);
        while (statement.executeStep())
            onRow(row);
    } catch (const StorageError&) {
        throw;
    } catch (const std::exception& error) {
        fail(error);
    }
}

void DatabaseSession::commit()
{
    if (!inTransaction_)
        return;
    try {
        database().exec("COMMIT");
        inTransaction_ = false;
    } catch (const std::exception& error) {
        fail(error);
    }
}

void DatabaseSession::fail(const std::exception& error) const
{
    throw StorageError(QStringLiteral("%1 : %2 (%3)")
                           .arg(QLatin1String(kConnectionName), QString::fromUtf8(error.what()),
                                path_));
}
