#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class ErrorGuard;
class UserInteraction;

// frmAbout: what the program is for, its licence and its credits, with three links.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kToolsAddress = "https://www.qt.io/";
    static constexpr const char* kSentencesAddress = "https://tatoeba.org/";
    static constexpr const char* kLicenceAddress = "https://creativecommons.org/licenses/by/2.0/fr/";

    explicit AboutWindow(ErrorGuard& guard, UserInteraction& interaction, const QString& programDirectory,
        QWidget* parent = nullptr);

    void Label2Click();
    void Label3Click();
    void Label7Click();
    // Opens the folder that holds the configuration and the languages.
    void lblDataFolderClick();

    QPlainTextEdit* licence() const { return Memo1_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    UserInteraction& interaction_;
    const QString programDirectory_;
    QPlainTextEdit* Memo1_;
    QPushButton* Button1_;
    bool sized_ = false;
};
