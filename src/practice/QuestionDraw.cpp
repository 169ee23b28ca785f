#include "QuestionDraw.h"

#include "Catalogue.h"
#include "HardQuestions.h"
#include "HistoryModel.h"
#include "PracticeDisplay.h"
#include "storage/LanguageFile.h"
#include "storage/LanguageFolder.h"
#include "ui/BusyCursor.h"

#include <exception>

namespace {

constexpr const char* kResetAll = "update questions set used = 0 WHERE 1;";
constexpr const char* kMarkUsed = "update questions set used = 1 WHERE id = :id;";
constexpr const char* kQuestionById = "SELECT id, content, used FROM questions WHERE id = :id;";
constexpr int kDrawBusyTimeoutMs = 500;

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

QuestionDraw::QuestionDraw(DatabaseSession& session, std::mt19937& random, const LanguageFolder& folder,
    Catalogue& catalogue, PracticeDisplay& display, HistoryModel& history, std::function<void()> afterDraw,
    std::function<void()> beforeDraw)
    : session_(session),
      random_(random),
      folder_(folder),
      catalogue_(catalogue),
      display_(display),
      history_(history),
      afterDraw_(std::move(afterDraw)),
      beforeDraw_(std::move(beforeDraw))
{
}

void QuestionDraw::drawNextQuestion()
{
    // Work that holds a language file for long (an import) is under way: this draw waits for
    // the next turn instead of meeting the file locked.
    if (folder_.isHeldForLong())
        return;
    if (beforeDraw_)
        beforeDraw_();
    const ReadyWhenDone readiness(ready_);
    BusyCursor busy;
    display_.blank();

    const QStringList candidates = catalogue_.tickedFiles();
    if (candidates.isEmpty())
        return;
    // A question due for review comes first; otherwise a ticked language at random.
    std::optional<HardQuestions::Due> due;
    QString fileName;
    if (hardQuestions_ && hardQuestions_->isOn()) {
        QStringList codes;
        for (const QString& candidate : candidates)
            codes << LanguageFile::languageCode(candidate);
        due = hardQuestions_->due(codes);
        if (due)
            fileName = candidates.at(codes.indexOf(due->code));
    }
    if (!due) {
        std::uniform_int_distribution<qsizetype> pick(0, candidates.size() - 1);
        fileName = candidates.at(pick(random_));
    }
    const QString path = folder_.filePath(fileName);

    // One unit of storage work from here to the used mark's commit: nothing in between returns
    // to the event loop, so the session stays pointed at this file throughout. A file another
    // program holds locked is waited for half a second, not the usual two: the window cannot
    // paint meanwhile.
    DatabaseSession& session = session_;
    const DatabaseSession::ShortWait shortWait(session, kDrawBusyTimeoutMs);
    session.point(path);
    const LanguageFile::Info info = LanguageFile::readInfo(session);
    const QString label = info.name ? *info.name : LanguageFile::languageCode(fileName);
    display_.setLanguage(label + QStringLiteral("  "));

    bool startedOver = false;
    // A question shown again for review that was used already stays used, and counts nowhere.
    bool wasUnused = true;
    std::optional<Question> taken;
    if (due)
        taken = takeReviewQuestion(due->code, due->questionId, wasUnused);
    const bool review = taken.has_value();
    if (!taken)
        taken = takeUnusedQuestion(path, startedOver);
    // An empty language shows no question and leaves the question's hint blank.
    const Question question = taken.value_or(Question {});
    if (taken)
        display_.setQuestion(question.content);
    display_.setLanguageVoice({ LanguageFile::languageCode(fileName), info.voice.value_or(QString()),
        info.voiceRate.value_or(QString()) });

    if (wasUnused) {
        session.run(kMarkUsed, { Param(":id", question.id) });
        session.commit();
        unused_.markedUsed(path, question.id);
    }

    display_.showFlag(info.image.value_or(QString()));

    const QString reviewMark = review ? QStringLiteral("\u21bb ") : QString();
    history_.prepend({ reviewMark + QStringLiteral("(") + LanguageFile::trimmed(display_.language())
            + QStringLiteral(") ") + display_.question(),
        question.id, fileName, {}, 0, {}, review });
    if (taken && wasUnused)
        catalogue_.noteQuestionShown(fileName, startedOver);
    if (afterDraw_)
        afterDraw_();
}

std::optional<QuestionDraw::Question> QuestionDraw::takeReviewQuestion(
    const QString& code, qint64 id, bool& wasUnused)
{
    std::optional<Question> found;
    session_.forEachRow(kQuestionById, { Param(":id", id) }, [&](const Row& row) {
        found = Question { row.integer(0), row.text(1) };
        wasUnused = row.integer(2) == 0;
    });
    if (!found) {
        wasUnused = true;
        hardQuestions_->questionGone(code, id);
    }
    return found;
}

std::optional<QuestionDraw::Question> QuestionDraw::takeUnusedQuestion(const QString& path, bool& startedOver)
{
    DatabaseSession& session = session_;
    if (auto question = unused_.draw(session, path, random_))
        return question;
    // Every question has been shown: the language starts over.
    startedOver = true;
    session.run(kResetAll);
    session.commit();
    unused_.forget(path);
    return unused_.draw(session, path, random_);
}
