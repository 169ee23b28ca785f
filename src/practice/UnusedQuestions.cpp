#include "UnusedQuestions.h"

#include "storage/DatabaseSession.h"

namespace {

// Separate subqueries, so that each of min and max is one index lookup, not a scan.
constexpr const char* kIdRange = "SELECT (SELECT min(id) FROM questions), (SELECT max(id) FROM questions);";
constexpr const char* kUnusedById = "SELECT id, content FROM questions WHERE id = :id AND used = 0;";
constexpr const char* kUnusedIn
    = "SELECT id FROM questions WHERE id > :after AND id <= :until AND used = 0 ORDER BY id;";
// Lookups before the draw gives up on the id range and takes a gathered id.
constexpr int kLookupAttempts = 32;
// A draw that missed this often starts gathering the unused ids.
constexpr int kMissesBeforeGathering = 3;
// The ids looked at per draw while gathering: a few milliseconds of reading.
constexpr qint64 kSliceWidth = 16384;

} // namespace

bool UnusedQuestions::holdsAllUnused(const QString& path) const
{
    const auto kept = kept_.constFind(path);
    return kept != kept_.constEnd() && kept->complete;
}

void UnusedQuestions::wroteFile(const QString& path)
{
    const auto kept = kept_.find(path);
    if (kept != kept_.end())
        kept->stamp = FileStamp::of(path);
}

void UnusedQuestions::gatherSlice(DatabaseSession& session, Kept& kept, qint64 width)
{
    const qint64 until = std::min(kept.high, kept.gatheredTo + width);
    session.forEachRow(kUnusedIn, { Param(":after", kept.gatheredTo), Param(":until", until) },
        [&](const Row& row) { kept.ids.push_back(row.integer(0)); });
    kept.gatheredTo = until;
    kept.complete = until >= kept.high;
}

std::optional<UnusedQuestions::Question> UnusedQuestions::drawKept(
    DatabaseSession& session, Kept& kept, std::mt19937& random)
{
    // An id drawn from the range since it was gathered is no longer unused: it is dropped when
    // met, and another is taken. Each is equally likely among those still unused.
    std::optional<Question> found;
    while (!found && !kept.ids.empty()) {
        std::uniform_int_distribution<size_t> any(0, kept.ids.size() - 1);
        const size_t at = any(random);
        const qint64 id = kept.ids[at];
        kept.ids[at] = kept.ids.back();
        kept.ids.pop_back();
        session.forEachRow(kUnusedById, { Param(":id", id) }, [&](const Row& row) {
            found = Question { row.integer(0), row.text(1) };
        });
    }
    return found;
}

std::optional<UnusedQuestions::Question> UnusedQuestions::draw(
    DatabaseSession& session, const QString& path, std::mt19937& random)
{
    auto kept = kept_.find(path);
    if (kept != kept_.end() && kept->stamp != FileStamp::of(path)) {
        kept_.erase(kept); // changed by someone else: what was gathered may be wrong
        kept = kept_.end();
    }
    qint64 low = 0;
    qint64 high = -1;
    bool any = false;
    session.forEachRow(kIdRange, [&](const Row& row) {
        any = !row.utf8(0).empty();
        low = row.integer(0);
        high = row.integer(1);
    });
    if (!any)
        return std::nullopt; // no questions at all
    if (kept != kept_.end() && kept->complete)
        return drawKept(session, *kept, random);

    std::optional<Question> found;
    std::uniform_int_distribution<qint64> anyId(low, high);
    int misses = 0;
    while (!found && misses < kLookupAttempts) {
        session.forEachRow(kUnusedById, { Param(":id", anyId(random)) }, [&](const Row& row) {
            found = Question { row.integer(0), row.text(1) };
        });
        if (!found)
            ++misses;
    }
    if (misses >= kMissesBeforeGathering && kept == kept_.end())
        kept = kept_.insert(path, Kept { FileStamp::of(path), low - 1, high, false, {} });
    if (kept != kept_.end()) {
        // Few unused questions are left where the draw can find them: gather them, a slice
        // at a time, or all at once when the range no longer finds any.
        gatherSlice(session, *kept, found ? kSliceWidth : high - low + 1);
        if (!found)
            return drawKept(session, *kept, random);
    }
    return found;
}
