/*
 * Reads and writes the key/value rows of the configuration database through the shared session.
 * Start-up and the interval's write point the session and commit by themselves; lookups and the
 * other writes hold a StorageWork on the same path for the length of the call. The row walk does
 * neither, so the session must already be pointed at this file.
 */
#include "ConfigStore.h"

#include "KeyValueTable.h"
#include "StorageWork.h"

namespace {

constexpr const char* kSelectAll = "SELECT * FROM config WHERE 1;";
// No uniqueness on key: a key may have several rows, which readers and writers must allow for.
constexpr const char* kCreateTable = "CREATE TABLE if not exists config (key text, val text);";
constexpr const char* kUpdateInterval = "update config set val = :val WHERE key = :key;";
constexpr const char* kInsertValue = "insert into config (key, val) values (:key, :val);";
constexpr const char* kInsertFontName = "insert into config (key, val) values (:key, :fontname);";
constexpr const char* kInsertFontSize = "insert into config (key, val) values (:key, :fontsize);";
constexpr const char* kDeleteKey = "delete from config where key = :key;";

constexpr KeyValueTable::WriteStatements kValueWrite { kDeleteKey, ":key", kInsertValue, ":key", ":val" };
constexpr KeyValueTable::WriteStatements kFontNameWrite { kDeleteKey, ":key", kInsertFontName, ":key",
    ":fontname" };
constexpr KeyValueTable::WriteStatements kFontSizeWrite { kDeleteKey, ":key", kInsertFontSize, ":key",
    ":fontsize" };

} // namespace

ConfigStore::ConfigStore(DatabaseSession& session, const QString& programDirectory)
    : session_(session), path_(programDirectory + QLatin1String(kFileName))
{
}

void ConfigStore::open()
{
    session_.point(path_);
}

void ConfigStore::openForStartup()
{
    session_.point(path_, OpenMode::CreateIfMissing);
    session_.run(kCreateTable);
    // Running the CREATE began a transaction; left uncommitted, a new table would be rolled back
    // when the session is next pointed or closed.
    session_.commit();
}

void ConfigStore::forEachSetting(const std::function<void(const QString& key, const QString& value)>& onRow)
{
    KeyValueTable::forEachRow(session_, kSelectAll, onRow);
}

void ConfigStore::storeInterval(int seconds)
{
    open();
    // The number is bound as an integer, but the column's text affinity stores 30 as "30".
    const int changed = session_.run(kUpdateInterval, { Param(":val", seconds), Param(":key", kInterval) });
    // SQLite counts matched rows even when the value stays the same, so 0 means the key has no
    // row: storing 30 over 30 gives 1 and inserts no duplicate.
    if (changed == 0)
        session_.run(kInsertValue, { Param(":key", kInterval), Param(":val", seconds) });
    session_.commit();
}

QString ConfigStore::value(const char* key, const QString& fallback)
{
    // The fallback stands in only for an absent key; a stored empty text is returned as it is.
    // Each call reads the whole table, so values() suits several keys better.
    return values().value(QLatin1String(key), fallback);
}

QHash<QString, QString> ConfigStore::values()
{
    const StorageWork work(session_, path_);
    QHash<QString, QString> found;
    // Rows come in the table's order, so a later row of a key replaces an earlier one.
    forEachSetting([&](const QString& rowKey, const QString& rowValue) { found.insert(rowKey, rowValue); });
    return found;
}

void ConfigStore::storeValue(const char* key, const QString& value)
{
    const StorageWork work(session_, path_);
    KeyValueTable::replace(session_, { { &kValueWrite, key, value } });
}

void ConfigStore::storeFont(const char* fontKey, const char* sizeKey, const QString& family, int points)
{
    const StorageWork work(session_, path_);
    KeyValueTable::replace(session_,
        { { &kFontNameWrite, fontKey, family }, { &kFontSizeWrite, sizeKey, QString::number(points) } });
}
