/*
 * Plays the user's part in tests: a call first records what the program asked or showed, then
 * takes its answer from the front of a queue the test filled beforehand. Queues are used up in
 * order, and most of them go through next(), which falls back to a cancel when nothing is left.
 * Progress reports work differently: they write back into the interaction that made them, sharing
 * its counter and its cancel setting.
 */
#include "ScriptedInteraction.h"

#include <utility>

template <typename T> T ScriptedInteraction::next(std::deque<T>& answers, const char* what, T whenUnscripted)
{
    if (answers.empty()) {
        unexpected << QString::fromLatin1(what);
        return whenUnscripted;
    }
    T answer {};
    std::swap(answer, answers.front());
    answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedInteraction::inputText(
    QWidget*, const QString& caption, const QString& prompt, const QString& proposed)
{
    prompts.append({ caption, prompt, proposed });
    // The type is spelled out because std::nullopt would otherwise make the deduction of T
    // ambiguous.
    return next<std::optional<QString>>(textAnswers, "inputText", std::nullopt);
}

void ScriptedInteraction::message(QWidget*, const QString& text)
{
    messages << text;
}

bool ScriptedInteraction::askYesNo(
    QWidget*, const QString& caption, const QString& text, DefaultAnswer defaultAnswer)
{
    questions.append({ caption, text, defaultAnswer });
    return next(yesNoAnswers, "askYesNo", false);
}

std::optional<QString> ScriptedInteraction::saveFileName(
    QWidget*, const QString& proposed, const QString& caption)
{
    fileDialogProposals << proposed;
    saveCaptions << caption;
    // All three file dialogs draw on `fileAnswers`, so answers must be queued in the order the
    // dialogs open, whatever their kind.
    return next<std::optional<QString>>(fileAnswers, "saveFileName", std::nullopt);
}

std::optional<QString> ScriptedInteraction::openPictureFileName(QWidget*, const QString& proposed)
{
    fileDialogProposals << proposed;
    return next<std::optional<QString>>(fileAnswers, "openPictureFileName", std::nullopt);
}

std::optional<QString> ScriptedInteraction::openTextFileName(QWidget*, const QString& proposed)
{
    fileDialogProposals << proposed;
    return next<std::optional<QString>>(fileAnswers, "openTextFileName", std::nullopt);
}

namespace {
class ScriptedProgress : public UserInteraction::Progress {
public:
    // Keeps only a reference, so the interaction must outlive the progress object.
    explicit ScriptedProgress(ScriptedInteraction& owner) : owner_(owner) { }
    bool update(qint64, qint64) override
    {
        // Counted before the callback runs, so `duringProgress` sees the current number and can
        // still set `cancelProgressAt` for this very update.
        ++owner_.progressUpdates;
        if (owner_.duringProgress)
            owner_.duringProgress();
        // Returning false cancels. With `cancelProgressAt` at 3, updates 1 and 2 return true, and
        // the third and later ones false.
        return !(owner_.cancelProgressAt && owner_.progressUpdates >= *owner_.cancelProgressAt);
    }

private:
    ScriptedInteraction& owner_;
};
} // namespace

std::unique_ptr<UserInteraction::Progress> ScriptedInteraction::showProgress(
    QWidget*, const QString& caption, const QString& text)
{
    progressShown << caption + QStringLiteral(": ") + text;
    return std::make_unique<ScriptedProgress>(*this);
}

std::optional<QFont> ScriptedInteraction::chooseFont(QWidget*, const QFont& initial)
{
    fontDialogInitials << initial;
    return next<std::optional<QFont>>(fontAnswers, "chooseFont", std::nullopt);
}

int ScriptedInteraction::showModal(QDialog& dialog)
{
    modalsShown << dialog.objectName();
    // The script has left the queue before it runs, so a dialog opened from inside it gets the
    // next script. The dialog is not executed here; the script acts on it and returns the result.
    const auto script = next<std::function<int(QDialog&)>>(modalScripts, "showModal", nullptr);
    if (!script)
        return QDialog::Rejected;
    return script(dialog);
}

UserInteraction::ErrorChoice ScriptedInteraction::reportError(QWidget*, const QString& text)
{
    errors << text;
    // An unscripted error is not added to `unexpected`; a test has to look at `errors`.
    if (errorChoices.empty())
        return ErrorChoice::Continue;
    const ErrorChoice choice = errorChoices.front();
    errorChoices.pop_front();
    return choice;
}

bool ScriptedInteraction::openUrl(const QUrl& address)
{
    openedUrls << address;
    return browserInstalled;
}

void ScriptedInteraction::setClipboardText(const QString& text)
{
    clipboardTexts << text;
}
