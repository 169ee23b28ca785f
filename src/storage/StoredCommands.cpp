/*
 * Hardens a SQLite connection, lists the triggers and views its schema holds, and words the
 * refusal of a file that has some; acting on the list is left to the caller.
 */
#include "StoredCommands.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace StoredCommands {

void guard(sqlite3* db)
{
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

QStringList found(sqlite3* db)
{
    QStringList commands;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db,
            "SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view') ORDER BY type, name;", -1,
            &statement, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(statement);
        return commands;
    }
    // An error ends the loop as the last row does, and the names read so far are returned.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        commands << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + u' '
                + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    }
    sqlite3_finalize(statement);
    return commands;
}

QString refusal(const QString& path, const QStringList& commands)
{
    // Both values go in through one arg call, so a "%2" inside the file name stays plain text.
    return QCoreApplication::translate("StoredCommands", "%1 holds stored commands (%2) and was not opened")
        .arg(QFileInfo(path).fileName(), commands.join(QStringLiteral(", ")));
}

} // namespace StoredCommands
