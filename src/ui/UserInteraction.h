#pragma once

#include <QFont>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QDialog;
class QWidget;

// Everything the program asks of the user or of the desktop goes through this interface, so
// tests can script the answers and record what was opened or copied.
class UserInteraction {
public:
    enum class ErrorChoice { Continue, Quit };

    // A long piece of work the user watches and may cancel.
    class Progress {
    public:
        virtual ~Progress() = default;
        // Shows how far the work is and lets the window answer; false once the user cancelled.
        virtual bool update(qint64 done, qint64 total) = 0;
    };

    virtual ~UserInteraction() = default;

    // A text prompt; nothing (std::nullopt) when the user cancels.
    virtual std::optional<QString> inputText(
        QWidget* parent, const QString& caption, const QString& prompt, const QString& proposed)
        = 0;
    virtual void message(QWidget* parent, const QString& text) = 0;
    enum class DefaultAnswer { Yes, No };

    // A Yes/No question, `defaultAnswer` being the one Enter gives; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& caption, const QString& text,
        DefaultAnswer defaultAnswer = DefaultAnswer::Yes)
        = 0;
    // A file to save to; `caption` titles the dialog (empty: the toolkit's own title).
    virtual std::optional<QString> saveFileName(
        QWidget* parent, const QString& proposed, const QString& caption = QString())
        = 0;
    virtual std::optional<QString> openPictureFileName(QWidget* parent, const QString& proposed) = 0;
    virtual std::optional<QString> openTextFileName(QWidget* parent, const QString& proposed) = 0;
    // Shows the progress of work until the returned object is destroyed.
    virtual std::unique_ptr<Progress> showProgress(
        QWidget* parent, const QString& caption, const QString& text)
        = 0;
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;
    // Shows one of the program's own windows modally and returns its result.
    virtual int showModal(QDialog& dialog) = 0;
    // The general error report: shows the text, lets the user go on or end the program.
    virtual ErrorChoice reportError(QWidget* parent, const QString& text) = 0;

    // Opens an address in the desktop's browser (or file manager); false when nothing could.
    virtual bool openUrl(const QUrl& address) = 0;
    virtual void setClipboardText(const QString& text) = 0;
};
