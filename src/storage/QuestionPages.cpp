/*
 * Gives a list access by row number to the questions table in id order. open() reads the first
 * page and takes its ids as the shape for the time being; readShape() works out the whole table's
 * shape on a separate connection, and adopt() installs it. idAt() and rowOf() then translate
 * between rows and ids, and textAt() fetches texts page by page into a bounded cache keyed by page
 * number. A change to which id a row means must therefore clear that cache. The static readers
 * touch no member state, which lets them run beside an open object.
 */
#include "QuestionPages.h"

#include "StoredCommands.h"

#include "StorageError.h"
#include "TextMatch.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

namespace {

constexpr const char* kCount = "SELECT count(*) FROM questions;";
// Two subqueries let SQLite fetch each end straight from the key; min and max in one plain SELECT
// would scan the whole table.
constexpr const char* kIdRange = "SELECT (SELECT min(id) FROM questions), (SELECT max(id) FROM questions);";
constexpr const char* kAllIds = "SELECT id FROM questions ORDER BY id;";
constexpr const char* kFirstPage = "SELECT id, content FROM questions ORDER BY id LIMIT ?1;";
constexpr const char* kPageFrom = "SELECT id, content FROM questions WHERE id >= ?1 ORDER BY id LIMIT ?2;";
constexpr const char* kOne = "SELECT content FROM questions WHERE id = ?1;";
constexpr const char* kEvery = "SELECT id, content FROM questions ORDER BY id;";
constexpr const char* kSearch = "SELECT id FROM questions WHERE contains_folded(content, ?1) ORDER BY id;";

StorageError errorOf(sqlite3* db, const QString& path)
{
    return StorageError(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(sqlite3_errmsg(db)), path));
}

// One read of the file, reset (so its lock is let go) when it ends.
class Query {
public:
    // Keeps a reference to the path, not a copy, so the string must outlive the query. When
    // preparing fails, SQLite leaves the statement null, so throwing here leaks nothing.
    Query(sqlite3* db, const QString& path, const char* sql) : db_(db), path_(path)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw errorOf(db, path);
    }
    ~Query() { sqlite3_finalize(statement_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void bind(int index, qint64 value) { sqlite3_bind_int64(statement_, index, value); }
    void bind(int index, const QByteArray& utf8)
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary such as needle.toUtf8() may
        // be passed.
        sqlite3_bind_text(statement_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    // True means a row is ready, false that the rows have run out. An interrupted read also lands
    // in the throw, so callers that can be cancelled check their flag to tell a cancellation from
    // a real failure.
    bool step()
    {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            throw errorOf(db_, path_);
        return false;
    }
    void reset() { sqlite3_reset(statement_); }
    qint64 integer(int column) const { return sqlite3_column_int64(statement_, column); }
    // The view points into memory SQLite owns and dies with the next step, reset or finalize. The
    // text is asked for before its byte count so that the count is that of the UTF-8 form. A NULL
    // column gives an empty view.
    std::string_view utf8(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string_view(text, size_t(sqlite3_column_bytes(statement_, column)))
                    : std::string_view();
    }
    QString text(int column) const
    {
        const std::string_view value = utf8(column);
        return QString::fromUtf8(value.data(), qsizetype(value.size()));
    }

private:
    sqlite3* db_;
    const QString& path_;
    sqlite3_stmt* statement_ = nullptr;
};

// A read-only connection that never creates the file it is pointed at.
sqlite3* openForReading(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw StorageError(
            QCoreApplication::translate("QuestionPages", "the file does not exist (%1)").arg(path));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(
            QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message is copied out of
        // it first, since closing frees it.
        const StorageError error = errorOf(db, path);
        sqlite3_close(db);
        throw error;
    }
    sqlite3_busy_timeout(db, 2000);
    StoredCommands::guard(db);
    return db;
}

// Reads on `db` end as soon as `cancelled` becomes true (it is polled every few thousand steps
// of the engine): work no longer wanted does not run to its end.
void callOffWhen(sqlite3* db, const std::atomic<bool>& cancelled)
{
    // The connection keeps only the flag's address, so the flag must outlive the reads on it. A
    // non-zero return makes the running step fail as interrupted.
    sqlite3_progress_handler(
        db, 4096, [](void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; },
        const_cast<std::atomic<bool>*>(&cancelled));
}

} // namespace

// Pages are inserted at the default cost of 1, so this limit counts pages, and the least recently
// used one is dropped first.
QuestionPages::QuestionPages() : pages_(kPagesKept) { }

QuestionPages::~QuestionPages()
{
    close();
}

void QuestionPages::close()
{
    pages_.clear();
    path_.clear();
    shape_ = Shape();
    shapeKnown_ = false;
    someOnly_ = false;
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

void QuestionPages::open(const QString& path)
{
    close();
    db_ = openForReading(path);
    path_ = path;
    try {
        auto first = std::make_unique<Page>(size_t(kPageRows));
        std::vector<qint64> ids;
        Query query(db_, path_, kFirstPage);
        query.bind(1, qint64(kPageRows));
        while (query.step()) {
            (*first)[ids.size()] = query.text(1);
            ids.push_back(query.integer(0));
        }
        // A page that is not full proves the table has no more rows. Exactly 128 rows fill it, so
        // the shape then still counts as unknown.
        shapeKnown_ = ids.size() < size_t(kPageRows);
        shape_.ids = std::move(ids);
        pages_.insert(0, first.release());
    } catch (...) {
        // The query was finalized while the stack unwound, so no statement keeps the connection
        // from closing.
        close();
        throw;
    }
}

qint64 QuestionPages::Shape::count() const
{
    // An id list wins even when empty: a search without hits counts 0 rows. Otherwise ids 1 to 7
    // with holes 3 and 4 give 7 - 2 = 5.
    if (ids)
        return qint64(ids->size());
    return high < low ? 0 : high - low + 1 - qint64(holes.size());
}

std::optional<QuestionPages::Shape> QuestionPages::readShape(const QString& path, CallOff& callOff)
{
    return readShapeOf(path, callOff.flag(), &callOff);
}

std::optional<QuestionPages::Shape> QuestionPages::readShape(
    const QString& path, const std::atomic<bool>& cancelled)
{
    return readShapeOf(path, cancelled, nullptr);
}

std::optional<QuestionPages::Shape> QuestionPages::readShapeOf(
    const QString& path, const std::atomic<bool>& cancelled, CallOff* callOff)
{
    sqlite3* db = openForReading(path);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(db, sqlite3_close);
    callOffWhen(db, cancelled);
    // Detached before the connection closes (the guard goes first).
    if (callOff)
        callOff->attach(db);
    const auto detach = qScopeGuard([callOff] {
        if (callOff)
            callOff->detach();
    });
    if (cancelled)
        return std::nullopt;
    Shape shape;
    try {
        qint64 count = 0;
        {
            Query query(db, path, kCount);
            if (query.step())
                count = query.integer(0);
        }
        // On an empty table min and max are NULL and would read as 0 and 0, a range of one row.
        // The default shape, with high below low, counts none.
        if (count == 0)
            return shape;
        {
            Query query(db, path, kIdRange);
            query.step();
            shape.low = query.integer(0);
            shape.high = query.integer(1);
        }
        // Unsigned arithmetic, because the distance between far-apart ids can exceed what a signed
        // 64-bit number holds.
        const quint64 span = quint64(shape.high) - quint64(shape.low) + 1;
        if (span == quint64(count))
            return shape; // every id from the lowest to the highest: nothing more to learn
        // Some ids are missing (questions removed): one pass over the ids finds them, keeping
        // whichever is fewer, the missing ids or the ids themselves.
        Query query(db, path, kAllIds);
        // Ids 1, 2, 5, 6, 7 span 7 with 2 missing, so holes are kept: at id 5 `expected` is 3, and
        // 3 and 4 are recorded. Ids 1, 2 and 5000 miss 4997, so the three ids are kept instead.
        // Either list comes out sorted, as the binary searches need.
        if (span - quint64(count) <= quint64(count)) {
            qint64 expected = shape.low;
            while (query.step()) {
                const qint64 id = query.integer(0);
                for (; expected < id; ++expected)
                    shape.holes.push_back(expected);
                expected = id + 1;
            }
        } else {
            shape.ids.emplace();
            shape.ids->reserve(size_t(count));
            while (query.step())
                shape.ids->push_back(query.integer(0));
        }
    } catch (const StorageError&) {
        if (cancelled)
            return std::nullopt;
        throw;
    }
    // The flag may be set after the last step succeeded; a finished shape is dropped then too.
    if (cancelled)
        return std::nullopt;
    return shape;
}

void QuestionPages::adopt(Shape shape)
{
    shape_ = std::move(shape);
    shapeKnown_ = true;
    someOnly_ = false;
    // The pages already read stay right: rows are placed by id.
}

qint64 QuestionPages::count() const
{
    return shape_.count();
}

// The row must lie within 0 and count() - 1. With low 1 and holes 3 and 4, row 2 has target 3; the
// holes less their indexes are 3 and 3, both not past it, so the id is 3 + 2 = 5. These
// differences never fall in a sorted list without duplicates, which is what allows the binary
// search.
qint64 QuestionPages::idAt(qint64 row) const
{
    if (shape_.ids)
        return shape_.ids->at(size_t(row));
    // The id is low + row + (holes before it); the holes before it are those whose place,
    // counted without the holes before them, is not past the row.
    const std::vector<qint64>& holes = shape_.holes;
    const qint64 target = shape_.low + row;
    qint64 first = 0;
    qint64 last = qint64(holes.size());
    while (first < last) {
        const qint64 middle = first + (last - first) / 2;
        if (holes[size_t(middle)] - middle <= target)
            first = middle + 1;
        else
            last = middle;
    }
    return target + first;
}

qint64 QuestionPages::rowOf(qint64 id) const
{
    if (shape_.ids) {
        const std::vector<qint64>& ids = *shape_.ids;
        const auto found = std::lower_bound(ids.begin(), ids.end(), id);
        return found != ids.end() && *found == id ? qint64(found - ids.begin()) : -1;
    }
    if (id < shape_.low || id > shape_.high)
        return -1;
    const std::vector<qint64>& holes = shape_.holes;
    const auto hole = std::lower_bound(holes.begin(), holes.end(), id);
    if (hole != holes.end() && *hole == id)
        return -1;
    // The inverse of idAt(): with low 1 and holes 3 and 4, id 5 gives 5 - 1 - 2 = row 2.
    return id - shape_.low - qint64(hole - holes.begin());
}

// Row 300 is entry 44 of page 2. A page has 128 entries whatever was read, so a row whose text was
// not found gives an empty string.
QString QuestionPages::textAt(qint64 row)
{
    const qint64 page = row / kPageRows;
    Page* texts = pages_.object(page);
    if (!texts) {
        auto read = std::make_unique<Page>(size_t(kPageRows));
        readPage(page, *read);
        texts = read.get();
        // The cache takes ownership. `texts` stays valid because a page's cost is far below the
        // limit, so the new page is not evicted by its own insertion.
        pages_.insert(page, read.release());
    }
    return (*texts)[size_t(row % kPageRows)];
}

void QuestionPages::readPage(qint64 page, Page& texts)
{
    if (!db_)
        return;
    const qint64 first = page * kPageRows;
    const qint64 end = std::min(first + kPageRows, count());
    if (first >= end)
        return;
    // Listed ids may lie anywhere in the table, so each is looked up by key; a range read would
    // pick up rows in between.
    if (shape_.ids) {
        Query query(db_, path_, kOne);
        for (qint64 row = first; row < end; ++row) {
            query.bind(1, (*shape_.ids)[size_t(row)]);
            if (query.step())
                texts[size_t(row - first)] = query.text(0);
            query.reset();
        }
        return;
    }
    Query query(db_, path_, kPageFrom);
    query.bind(1, idAt(first));
    query.bind(2, end - first);
    while (query.step()) {
        // Placed by id, so a row added or removed by someone else since cannot shift the page.
        const qint64 row = rowOf(query.integer(0));
        if (row >= first && row < end)
            texts[size_t(row - first)] = query.text(1);
    }
}

// The ids must be sorted, since rowOf() searches them by halves. Cached pages go because the same
// row numbers now stand for other questions.
void QuestionPages::showOnly(std::vector<qint64> ids)
{
    pages_.clear();
    shape_ = Shape();
    shape_.ids = std::move(ids);
    shapeKnown_ = true;
    someOnly_ = true;
}

void QuestionPages::removeRow(qint64 row)
{
    pages_.clear();
    if (shape_.ids) {
        shape_.ids->erase(shape_.ids->begin() + row);
        return;
    }
    // The id is worked out before the hole goes in, as the hole changes what the row means. low
    // and high stay put even when an end is removed: with low 1 and a hole at 1, row 0 becomes id
    // 2.
    const qint64 id = idAt(row);
    std::vector<qint64>& holes = shape_.holes;
    holes.insert(std::lower_bound(holes.begin(), holes.end(), id), id);
}

void QuestionPages::forgetTexts()
{
    pages_.clear();
}

// Each view is valid only during its call to `onRow`. A listed id no longer in the file is passed
// over.
void QuestionPages::forEachRow(const std::function<void(qint64, std::string_view)>& onRow)
{
    if (!db_)
        return;
    // (Until the shape is known the ids held are only the first page's.)
    if (shape_.ids && shapeKnown_) {
        Query query(db_, path_, kOne);
        for (const qint64 id : *shape_.ids) {
            query.bind(1, id);
            if (query.step())
                onRow(id, query.utf8(0));
            query.reset();
        }
        return;
    }
    // Reads the table itself rather than the shape, so before the shape is known it covers the
    // whole file, not just the first page.
    Query query(db_, path_, kEvery);
    while (query.step())
        onRow(query.integer(0), query.utf8(1));
}

std::optional<std::vector<qint64>> QuestionPages::search(
    const QString& path, const QString& needle, const std::atomic<bool>& cancelled)
{
    sqlite3* db = openForReading(path);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(db, sqlite3_close);
    // The search statement calls contains_folded, so the function has to exist on this connection
    // before the statement is prepared.
    if (TextMatchSql::registerOn(db) != SQLITE_OK)
        throw errorOf(db, path);
    callOffWhen(db, cancelled);
    std::vector<qint64> ids;
    Query query(db, path, kSearch);
    query.bind(1, needle.toUtf8());
    try {
        while (query.step())
            ids.push_back(query.integer(0));
    } catch (const StorageError&) {
        if (cancelled)
            return std::nullopt;
        throw;
    }
    if (cancelled)
        return std::nullopt;
    return ids;
}
