#pragma once

#include "ui/UserInteraction.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>

// Answers the program's questions from scripts the test fills in, and records what the
// program showed, opened and copied. A question nobody scripted an answer for is answered
// like a cancel and recorded in `unexpected`.
class ScriptedInteraction : public UserInteraction {
public:
    struct Prompt {
        QString caption;
        QString prompt;
        QString proposed;
    };
    struct Question {
        QString caption;
        QString text;
        DefaultAnswer defaultAnswer = DefaultAnswer::Yes;
    };

    std::deque<std::optional<QString>> textAnswers;
    std::deque<bool> yesNoAnswers;
    QStringList saveCaptions; // the title of each save dialog asked for
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<QFont>> fontAnswers;
    std::deque<std::function<int(QDialog&)>> modalScripts;
    std::deque<ErrorChoice> errorChoices;
    // The progress report cancels at this update (counted from 1 over the whole test), if set.
    std::optional<int> cancelProgressAt;
    // Runs at each progress update, as the window's events would (a click, a timer).
    std::function<void()> duringProgress;

    QList<Prompt> prompts;
    QStringList messages;
    QList<Question> questions;
    QStringList fileDialogProposals;
    QList<QFont> fontDialogInitials;
    QStringList modalsShown;
    QStringList errors;
    QList<QUrl> openedUrls;
    bool browserInstalled = true; // what openUrl answers
    QStringList clipboardTexts;
    QStringList progressShown; // caption: text
    int progressUpdates = 0;
    QStringList unexpected;

    std::optional<QString> inputText(
        QWidget*, const QString& caption, const QString& prompt, const QString& proposed) override;
    void message(QWidget*, const QString& text) override;
    bool askYesNo(QWidget*, const QString& caption, const QString& text,
        DefaultAnswer defaultAnswer = DefaultAnswer::Yes) override;
    std::optional<QString> saveFileName(
        QWidget*, const QString& proposed, const QString& caption = QString()) override;
    std::optional<QString> openPictureFileName(QWidget*, const QString& proposed) override;
    std::optional<QString> openTextFileName(QWidget*, const QString& proposed) override;
    std::unique_ptr<Progress> showProgress(QWidget*, const QString& caption, const QString& text) override;
    std::optional<QFont> chooseFont(QWidget*, const QFont& initial) override;
    int showModal(QDialog& dialog) override;
    ErrorChoice reportError(QWidget*, const QString& text) override;
    bool openUrl(const QUrl& address) override;
    void setClipboardText(const QString& text) override;

private:
    template <typename T> T next(std::deque<T>& answers, const char* what, T whenUnscripted);
};
