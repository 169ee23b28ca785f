#pragma once

#include <QDialog>
#include <QFont>

#include <optional>
#include <utility>

class ConfigStore;
class ErrorGuard;
class UserInteraction;
class ClickableLabel;
class QCheckBox;
class QComboBox;
class QProgressBar;
class QSpinBox;
class Recorder;
class QLabel;
class QLineEdit;

// frmSettings: the help address, stored when the window closes, and the fonts of the two
// display labels, each applied and stored as soon as it is chosen.
class SettingsWindow : public QDialog {
    Q_OBJECT

public:
    explicit SettingsWindow(
        ConfigStore& config, ErrorGuard& guard, UserInteraction& interaction, QWidget* parent = nullptr);

    // Opens the window; its font samples show the display's fonts as they are now.
    void btSettingsClick(const QFont& languageFont, const QFont& questionFont);
    void lblLanguageLabelClick();
    void lblSentenceDisplayClick();

    QLineEdit* txtHelpURL() const { return txtHelpURL_; }
    QCheckBox* cbSpeak() const { return cbSpeak_; }
    QComboBox* cbMicrophone() const { return cbMicrophone_; }
    QComboBox* cbUiLanguage() const { return cbUiLanguage_; }
    QComboBox* cbSpeech() const { return cbSpeech_; }
    QSpinBox* seKeepDays() const { return seKeepDays_; }
    QCheckBox* cbReview() const { return cbReview_; }
    QSpinBox* spGoal() const { return spGoal_; }

    // Shows the microphone's level for three seconds, so the learner can check it hears them.
    void btTestMicrophoneClick();

signals:
    // The learner switched reading every question aloud on or off (already stored).
    void speakChanged(bool speak);
    // The learner switched bringing back hard questions on or off (already stored).
    void reviewChanged(bool on);
    // The learner set the minutes to speak a day (already stored); 0: no goal.
    void dailyGoalChanged(int minutes);
    // The learner chose another microphone (already stored); empty: the system's default.
    void microphoneChanged(const QString& description);
    // The learner chose the typeface and size of the language label or the question (already
    // stored), for whoever shows them.
    void languageFontChosen(const QString& family, int points);
    void questionFontChosen(const QString& family, int points);

public:
    QLabel* lblLanguageLabel() const;
    QLabel* lblSentenceDisplay() const;

private:
    // The window is tall enough for both font samples, wrapped as they are.
    void fitSamples();
    // Takes the typeface and size the user picks for a sample label and stores them; empty
    // when the user chose none.
    std::optional<std::pair<QString, int>> chooseFont(
        ClickableLabel* sample, const char* fontKey, const char* sizeKey);

    ConfigStore& config_;
    UserInteraction& interaction_;
    QLineEdit* txtHelpURL_;
    QCheckBox* cbSpeak_;
    QComboBox* cbMicrophone_;
    QComboBox* cbUiLanguage_;
    QComboBox* cbSpeech_;
    QSpinBox* seKeepDays_;
    QCheckBox* cbReview_;
    QSpinBox* spGoal_;
    QProgressBar* pbTestLevel_;
    Recorder* tester_;
    ClickableLabel* lblLanguageLabel_;
    ClickableLabel* lblSentenceDisplay_;
};
