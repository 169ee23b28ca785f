#pragma once

#include <QDialog>

class DatabaseSession;
class ErrorGuard;
class UserInteraction;
class QCheckBox;
class QComboBox;
class QSlider;
class Speaker;
class QLabel;
class QLineEdit;
class QPushButton;

// frmLanguageEdit: a language's name, its two switches and its flag picture. The database
// window fills it with `load` and writes the values back when it closes with OK.
class LanguageEditWindow : public QDialog {
    Q_OBJECT

public:
    // `speaker` lists the voices a language can be read in; without one, only "Automatic".
    // The language files and the pictures they name are in `programDirectory`.
    LanguageEditWindow(DatabaseSession& session, ErrorGuard& guard, UserInteraction& interaction,
        const QString& programDirectory, Speaker* speaker = nullptr, QWidget* parent = nullptr);

    void load(const QString& fileName);

    void Button1Click();
    void Button2Click();
    void txtLanguageNameChange();

    QString languageName() const;
    bool isActive() const;
    bool isSelected() const;
    QString picturePath() const;
    // The stored form of the chosen voice: a voice's name, or empty for "Automatic".
    QString voiceName() const;
    // The chosen speed, -1.0 (slow) to 1.0 (fast), as stored.
    QString voiceRate() const;
    void setPicturePath(const QString& path);

private:
    void showPreview(const QString& storedPath);
    void showVoice(const QString& code, const QString& stored, const QString& rate);

    DatabaseSession& session_;
    UserInteraction& interaction_;
    const QString programDirectory_;
    QLineEdit* txtLanguageName_;
    QCheckBox* cbActive_;
    QCheckBox* cbSelected_;
    QComboBox* cbVoice_;
    QSlider* slSpeed_;
    Speaker* speaker_;
    QString voiceCode_; // the language whose voices are listed
    QLabel* lbFileName_;
    QLabel* imgImage_;
    QPushButton* btOK_;
};
