/*
 * Reads and rewrites key/value rows with statement texts supplied by the caller.
 */
#include "KeyValueTable.h"

namespace KeyValueTable {

void forEachRow(DatabaseSession& session, const char* selectAll,
    const std::function<void(const QString& key, const QString& value)>& onRow)
{
    int keyColumn = -1;
    int valueColumn = -1;
    session.forEachRow(selectAll, [&](const Row& row) {
        // The positions are looked up once, at the first row; an empty result never asks for them,
        // so it raises no error over a missing column.
        if (keyColumn < 0) {
            keyColumn = row.columnIndex("key");
            valueColumn = row.columnIndex("val");
        }
        onRow(row.text(keyColumn), row.text(valueColumn));
    });
}

void replace(DatabaseSession& session, const std::vector<Replacement>& replacements)
{
    for (const Replacement& r : replacements)
        session.run(r.statements->deleteSql, { Param(r.statements->deleteKeyParam, r.key) });
    for (const Replacement& r : replacements) {
        // The 0 only selects a constructor; the next line puts in the real value, text or integer
        // as it came.
        Param value(r.statements->valueParam, qint64(0));
        value.value = r.value;
        session.run(r.statements->insertSql, { Param(r.statements->insertKeyParam, r.key), value });
    }
    session.commit();
}

} // namespace KeyValueTable
