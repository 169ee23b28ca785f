/*
 * Answers each request of the interface with a Qt dialog or a desktop service. The dialogs hold
 * the caller until the user closes them, and a cancelled choice comes back as std::nullopt.
 * showProgress() returns at once instead, and the caller drives its object through update().
 */
#pragma once

#include "UserInteraction.h"

// The real dialogs, clipboard and web browser.
class QtUserInteraction : public UserInteraction {
public:
    std::optional<QString> inputText(
        QWidget* parent, const QString& caption, const QString& prompt, const QString& proposed) override;
    void message(QWidget* parent, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& caption, const QString& text,
        DefaultAnswer defaultAnswer = DefaultAnswer::Yes) override;
    std::optional<QString> saveFileName(
        QWidget* parent, const QString& proposed, const QString& caption = QString()) override;
    std::optional<QString> openPictureFileName(QWidget* parent, const QString& proposed) override;
    std::optional<QString> openTextFileName(QWidget* parent, const QString& proposed) override;
    std::unique_ptr<Progress> showProgress(
        QWidget* parent, const QString& caption, const QString& text) override;
    // Unless the user picks another family, the result keeps the family names of `initial`.
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    int showModal(QDialog& dialog) override;
    // Escape counts as Continue.
    ErrorChoice reportError(QWidget* parent, const QString& text) override;
    bool openUrl(const QUrl& address) override;
    void setClipboardText(const QString& text) override;
};
