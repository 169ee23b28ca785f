#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class ErrorGuard;
class UserInteraction;

// frmAddMulti: a text box where many questions are pasted, one per line, with two tools to cut
// the text down before OK stores it.
class AddMultiWindow : public QDialog {
    Q_OBJECT

public:
    explicit AddMultiWindow(ErrorGuard& guard, UserInteraction& interaction, QWidget* parent = nullptr);

    void clear();
    void setText(const QString& text);
    QString text() const;
    // The lines of the text box; a line wrapped on screen is still one line.
    QStringList lines() const;

    // Keeps only the lines holding a question mark, trimmed.
    void btQuestionsOnlyClick();
    // Removes every occurrence of a string the user gives (the selection is proposed).
    void btRemoveClick();

    QPlainTextEdit* txtSentences() const { return txtSentences_; }

private:
    UserInteraction& interaction_;
    QPlainTextEdit* txtSentences_;
};
