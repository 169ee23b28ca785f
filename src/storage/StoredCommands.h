#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

// Files come from other people: the program never runs SQL it finds in one. Every connection
// is made defensive (no writes to the schema through the back door, no functions with side
// effects called from the schema), and a file whose schema holds triggers or views (the program
// makes none), which would run at the program's own reads and writes, is not opened at all.
namespace StoredCommands {

// Sets SQLite's defensive mode and turns trusted_schema off on a new connection.
void guard(sqlite3* db);
// The triggers and views of the connection's schema, as "trigger t1", "view v"; empty for a
// file that holds none. Raises nothing: a schema that cannot be read leaves the caller's own
// statements to fail and say why.
QStringList found(sqlite3* db);
// The words that refuse a file holding `commands`.
QString refusal(const QString& path, const QStringList& commands);

} // namespace StoredCommands
