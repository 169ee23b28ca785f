#include "UnusedQuestions.h"

#include "storage/DatabaseSession.h"

namespace {

// Separate subqueries, so that each of min and max is one index lookup, not a scan.
constexpr const char* kIdRange = "SELECT (SELECT min(id) FROM questions), (SELECT max(id) FROM questions);";
constexpr const char* kUnusedById = "SELECT id, content FROM questions WHERE id = :id AND used = 0;";
constexpr const char* kUnusedIn
    = "SELECT id FROM questions WHERE id > :after AND id <= :until AND used = 0 ORDER BY id;";
// A draw that missed this often starts gathering the unused ids of its language.
constexpr int kMissesBeforeGathering = 3;
// The ids looked at per draw while gathering, and again after this many misses in one draw:
// a few milliseconds of reading each time.
constexpr qint64 kSliceWidth = 16384;
constexpr int kMissesPerSlice = 256;
// Where ids are too far apart to gather, a draw that missed this often counts the unused
// questions and takes one by its position (reading the whole table).
constexpr int kAttemptsUngathered = 64;
constexpr const char* kCountUnused = "SELECT count(*) FROM questions WHERE used = 0;";
constexpr const char* kUnusedAt
    = "SELECT id, content FROM questions WHERE used = 0 ORDER BY id LIMIT 1 OFFSET :k;";
// A range wider than this (ids far apart) is not gathered into a bitmap.
constexpr qint64 kWidestRange = qint64(1) << 26;

} // namespace

bool UnusedQuestions::holdsAllUnused(const QString& path) const
{
    const auto gathered = gathered_.constFind(path);
    return gathered != gathered_.constEnd() && gathered->complete();
}

void UnusedQuestions::markedUsed(const QString& path, qint64 id)
{
    const auto gathered = gathered_.find(path);
    if (gathered == gathered_.end())
        return;
    gathered->stamp = FileStamp::of(path);
    if (id >= gathered->low && id <= gathered->gatheredTo)
        gathered->unused[size_t(id - gathered->low)] = false;
}

void UnusedQuestions::gatherSlice(DatabaseSession& session, Gathered& gathered, qint64 width)
{
    const qint64 until = std::min(gathered.high, gathered.gatheredTo + width);
    session.forEachRow(
        kUnusedIn, { Param(":after", gathered.gatheredTo), Param(":until", until) }, [&](const Row& row) {
            const qint64 id = row.integer(0);
            gathered.unused[size_t(id - gathered.low)] = true;
            gathered.ids.push_back(id);
        });
    gathered.gatheredTo = until;
}

std::optional<UnusedQuestions::Question> UnusedQuestions::drawGathered(
    DatabaseSession& session, Gathered& gathered, std::mt19937& random)
{
    // The list may still hold ids drawn since they were gathered: they are dropped when met,
    // and another is taken, so each is equally likely among those still unused.
    std::optional<Question> found;
    while (!found && !gathered.ids.empty()) {
        std::uniform_int_distribution<size_t> any(0, gathered.ids.size() - 1);
        const size_t at = any(random);
        const qint64 id = gathered.ids[at];
        gathered.ids[at] = gathered.ids.back();
        gathered.ids.pop_back();
        if (!gathered.unused[size_t(id - gathered.low)])
            continue;
        session.forEachRow(kUnusedById, { Param(":id", id) }, [&](const Row& row) {
            found = Question { row.integer(0), row.text(1) };
        });
    }
    return found;
}

std::optional<UnusedQuestions::Question> UnusedQuestions::draw(
    DatabaseSession& session, const QString& path, std::mt19937& random)
{
    auto gathered = gathered_.find(path);
    if (gathered != gathered_.end() && gathered->stamp != FileStamp::of(path)) {
        gathered_.erase(gathered); // changed by someone else: what was gathered may be wrong
        gathered = gathered_.end();
    }
    if (gathered != gathered_.end() && gathered->complete())
        return drawGathered(session, *gathered, random);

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

    std::optional<Question> found;
    std::uniform_int_distribution<qint64> anyId(low, high);
    int misses = 0;
    while (!found) {
        if (gathered != gathered_.end() && gathered->complete())
            return drawGathered(session, *gathered, random);
        if (gathered == gathered_.end() && misses >= kAttemptsUngathered)
            return unusedByPosition(session, random); // ids too far apart to gather
        const qint64 id = anyId(random);
        const bool known = gathered != gathered_.end() && id >= gathered->low && id <= gathered->gatheredTo;
        if (!known || gathered->unused[size_t(id - gathered->low)])
            session.forEachRow(kUnusedById, { Param(":id", id) }, [&](const Row& row) {
                found = Question { row.integer(0), row.text(1) };
            });
        if (found)
            break;
        ++misses;
        if (misses == kMissesBeforeGathering && gathered == gathered_.end() && high - low < kWidestRange) {
            Gathered fresh { FileStamp::of(path), low, high, low - 1,
                std::vector<bool>(size_t(high - low + 1)), {} };
            gathered = gathered_.insert(path, std::move(fresh));
        }
        // Few are unused: the gathering goes faster while this draw keeps missing.
        if (gathered != gathered_.end() && misses % kMissesPerSlice == 0)
            gatherSlice(session, *gathered, kSliceWidth);
    }
    if (gathered != gathered_.end() && !gathered->complete())
        gatherSlice(session, *gathered, kSliceWidth);
    return found;
}

std::optional<UnusedQuestions::Question> UnusedQuestions::unusedByPosition(
    DatabaseSession& session, std::mt19937& random)
{
    qint64 unused = 0;
    session.forEachRow(kCountUnused, [&](const Row& row) { unused = row.integer(0); });
    if (unused == 0)
        return std::nullopt;
    std::optional<Question> found;
    std::uniform_int_distribution<qint64> position(0, unused - 1);
    session.forEachRow(kUnusedAt, { Param(":k", position(random)) }, [&](const Row& row) {
        found = Question { row.integer(0), row.text(1) };
    });
    return found;
}
