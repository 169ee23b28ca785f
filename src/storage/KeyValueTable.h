#pragma once

#include "DatabaseSession.h"

#include <QString>

#include <functional>
#include <variant>
#include <vector>

// The rules every setting row follows, in the configuration database and in language files:
// readers walk all rows in the order returned, compare keys exactly (letter case counts) and
// let the last row with a key win; writers replace a key by deleting its rows and inserting
// one new row. Statement texts differ per table and per caller, so they are passed in.
namespace KeyValueTable {

// Calls `onRow` with the key and value of every row, in the order the database returns them.
void forEachRow(DatabaseSession& session, const char* selectAll,
    const std::function<void(const QString& key, const QString& value)>& onRow);

// The statements one writer uses: a delete binding the key, and an insert binding the key
// and the value under the parameter names the statement text gives them.
struct WriteStatements {
    const char* deleteSql;
    const char* deleteKeyParam;
    const char* insertSql;
    const char* insertKeyParam;
    const char* valueParam;
};

struct Replacement {
    const WriteStatements* statements;
    QString key;
    std::variant<QString, qint64> value;
};

// Replaces each key by one row holding its new value: first every delete, then every insert,
// then one commit, so a failure never leaves a key without its row.
void replace(DatabaseSession& session, const std::vector<Replacement>& replacements);

} // namespace KeyValueTable
