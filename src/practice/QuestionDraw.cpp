#include "QuestionDraw.h"

#include "Catalogue.h"
#include "HistoryModel.h"
#include "PracticeDisplay.h"
#include "storage/LanguageFile.h"
#include "ui/BusyCursor.h"

namespace {

constexpr const char* kRandomUnused =
    "SELECT * FROM questions WHERE used = 0 ORDER BY RANDOM() limit 1;";
constexpr const char* kResetAll = "update questions set used = 0 WHERE 1;";
constexpr const char* kMarkUsed = "update questions set used = 1 WHERE id = :id;";

} // namespace

QuestionDraw::QuestionDraw(AppContext& context, const Catalogue& catalogue,
                           PracticeDisplay& display, HistoryModel& history, bool& ready,
                           std::mt19937& random)
    : context_(context), catalogue_(catalogue), display_(display), history_(history),
      ready_(ready), random_(random)
{
}

void QuestionDraw::nextsentence()
{
    ready_ = false;
    BusyCursor busy;
    display_.blank();

    const QStringList candidates = catalogue_.tickedFiles();
    if (candidates.isEmpty()) {
        ready_ = true;
        return;
    }
    std::uniform_int_distribution<qsizetype> pick(0, candidates.size() - 1);
    const QString fileName = candidates.at(pick(random_));
    const QString path = context_.filePath(fileName);

    DatabaseSession& session = context_.session;
    session.point(path);
    const LanguageFile::Info info = LanguageFile::readInfo(session);
    const QString label = info.name ? *info.name : LanguageFile::languageCode(fileName);
    display_.setLanguage(label + QStringLiteral("  "));

    const Question question = takeUnusedQuestion(path);
    display_.setQuestion(question.content);

    session.point(path);
    session.run(kMarkUsed, {Param(":id", question.id)});
    session.commit();

    display_.showFlag(info.image.value_or(QString()));

    history_.prepend({QStringLiteral("(") + LanguageFile::trimmed(display_.language())
                          + QStringLiteral(") ") + display_.question(),
                      question.id, fileName});
    ready_ = true;
}

QuestionDraw::Question QuestionDraw::takeUnusedQuestion(const QString& path)
{
    if (auto question = randomUnusedQuestion(path))
        return *question;
    // Every question has been shown: the language starts over.
    DatabaseSession& session = context_.session;
    session.point(path);
    session.run(kResetAll);
    session.commit();
    return randomUnusedQuestion(path).value_or(Question{});
}

std::optional<QuestionDraw::Question> QuestionDraw::randomUnusedQuestion(const QString& path)
{
    DatabaseSession& session = context_.session;
    session.point(path);
    std::optional<Question> found;
    session.forEachRow(kRandomUnused, [&](const Row& row) {
        found = Question{row.text("id").toLongLong(), row.text("content")};
    });
    return found;
}
