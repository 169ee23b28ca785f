#include "QuestionDraw.h"

#include "Catalogue.h"
#include "HistoryModel.h"
#include "PracticeDisplay.h"
#include "storage/LanguageFile.h"
#include "ui/BusyCursor.h"

#include <exception>

namespace {

// Picking a question: ids are drawn uniformly from the id range until one names an unused
// question, which costs a few index lookups while many questions are unused. When a few
// attempts miss, few are left: they are counted and one is taken by its position, through a
// partial index of the unused rows. Every unused question is equally likely either way, and
// unlike ordering the whole table by RANDOM() no draw reads every row.
constexpr int kLookupAttempts = 32;
// Separate subqueries, so that each of min and max is one index lookup, not a scan.
constexpr const char* kIdRange
    = "SELECT (SELECT min(id) FROM questions) AS low, (SELECT max(id) FROM questions) AS high;";
constexpr const char* kUnusedById = "SELECT id, content FROM questions WHERE id = :id AND used = 0;";
constexpr const char* kCreateUnusedIndex
    = "CREATE INDEX IF NOT EXISTS questions_unused ON questions (id) WHERE used = 0;";
constexpr const char* kCountUnused = "SELECT count(*) AS n FROM questions WHERE used = 0;";
constexpr const char* kUnusedAt
    = "SELECT id, content FROM questions WHERE used = 0 ORDER BY id LIMIT 1 OFFSET :k;";
constexpr const char* kResetAll = "update questions set used = 0 WHERE 1;";
constexpr const char* kMarkUsed = "update questions set used = 1 WHERE id = :id;";

} // namespace

namespace {

// Sets the ready flag when the draw it guards completes, by its end or by an early return;
// an error leaving the draw leaves the flag clear.
class ReadyWhenDone {
public:
    explicit ReadyWhenDone(bool& ready) : ready_(ready), exceptions_(std::uncaught_exceptions())
    {
        ready_ = false;
    }
    ~ReadyWhenDone()
    {
        if (std::uncaught_exceptions() == exceptions_)
            ready_ = true;
    }
    ReadyWhenDone(const ReadyWhenDone&) = delete;
    ReadyWhenDone& operator=(const ReadyWhenDone&) = delete;

private:
    bool& ready_;
    int exceptions_;
};

} // namespace

QuestionDraw::QuestionDraw(AppContext& context, Catalogue& catalogue, PracticeDisplay& display,
    HistoryModel& history, std::function<void()> afterDraw)
    : context_(context),
      catalogue_(catalogue),
      display_(display),
      history_(history),
      afterDraw_(std::move(afterDraw))
{
}

void QuestionDraw::nextsentence()
{
    const ReadyWhenDone readiness(ready_);
    BusyCursor busy;
    display_.blank();

    const QStringList candidates = catalogue_.tickedFiles();
    if (candidates.isEmpty())
        return;
    std::uniform_int_distribution<qsizetype> pick(0, candidates.size() - 1);
    const QString fileName = candidates.at(pick(context_.random));
    const QString path = context_.filePath(fileName);

    // One unit of storage work from here to the used mark's commit: nothing in between returns
    // to the event loop, so the session stays pointed at this file throughout.
    DatabaseSession& session = context_.session;
    session.point(path);
    const LanguageFile::Info info = LanguageFile::readInfo(session);
    const QString label = info.name ? *info.name : LanguageFile::languageCode(fileName);
    display_.setLanguage(label + QStringLiteral("  "));

    bool startedOver = false;
    const std::optional<Question> taken = takeUnusedQuestion(startedOver);
    // An empty language shows no question and leaves the question's hint blank.
    const Question question = taken.value_or(Question {});
    if (taken)
        display_.setQuestion(question.content);
    display_.setLanguageVoice({ LanguageFile::languageCode(fileName), info.voice.value_or(QString()),
        info.voiceRate.value_or(QString()) });

    session.run(kMarkUsed, { Param(":id", question.id) });
    session.commit();

    display_.showFlag(info.image.value_or(QString()));

    history_.prepend({ QStringLiteral("(") + LanguageFile::trimmed(display_.language()) + QStringLiteral(") ")
            + display_.question(),
        question.id, fileName });
    if (taken)
        catalogue_.noteQuestionShown(fileName, startedOver);
    if (afterDraw_)
        afterDraw_();
}

std::optional<QuestionDraw::Question> QuestionDraw::takeUnusedQuestion(bool& startedOver)
{
    if (auto question = randomUnusedQuestion())
        return question;
    // Every question has been shown: the language starts over.
    startedOver = true;
    DatabaseSession& session = context_.session;
    session.run(kResetAll);
    session.commit();
    return randomUnusedQuestion();
}

std::optional<QuestionDraw::Question> QuestionDraw::randomUnusedQuestion()
{
    DatabaseSession& session = context_.session;
    std::optional<Question> found;
    const auto take = [&found](const Row& row) {
        found = Question { row.text(0).toLongLong(), row.text(1) };
    };

    QString low;
    QString high;
    session.forEachRow(kIdRange, [&](const Row& row) {
        low = row.text(0);
        high = row.text(1);
    });
    if (low.isEmpty())
        return std::nullopt; // no questions at all
    std::uniform_int_distribution<qint64> anyId(low.toLongLong(), high.toLongLong());
    for (int attempt = 0; attempt < kLookupAttempts && !found; ++attempt)
        session.forEachRow(kUnusedById, { Param(":id", anyId(context_.random)) }, take);
    if (found)
        return found;

    session.run(kCreateUnusedIndex);
    session.commit();
    qint64 unused = 0;
    session.forEachRow(kCountUnused, [&](const Row& row) { unused = row.text(0).toLongLong(); });
    if (unused == 0)
        return std::nullopt;
    std::uniform_int_distribution<qint64> position(0, unused - 1);
    session.forEachRow(kUnusedAt, { Param(":k", position(context_.random)) }, take);
    return found;
}
