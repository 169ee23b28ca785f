#pragma once

#include "ui/AppContext.h"

#include <QDialog>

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
    // `lblLanguage` and `lblQuestion` are the main window's display labels the fonts apply to.
    SettingsWindow(AppContext& context, QLabel* lblLanguage, QLabel* lblQuestion, QWidget* parent = nullptr);

    void btSettingsClick();
    void lblLanguageLabelClick();
    void lblSentenceDisplayClick();

    QLineEdit* txtHelpURL() const { return txtHelpURL_; }
    QCheckBox* cbSpeak() const { return cbSpeak_; }
    QComboBox* cbMicrophone() const { return cbMicrophone_; }
    QComboBox* cbUiLanguage() const { return cbUiLanguage_; }
    QComboBox* cbSpeech() const { return cbSpeech_; }
    QSpinBox* seKeepDays() const { return seKeepDays_; }

    // Shows the microphone's level for three seconds, so the learner can check it hears them.
    void btTestMicrophoneClick();

signals:
    // The learner switched reading every question aloud on or off (already stored).
    void speakChanged(bool speak);
    // The learner chose another microphone (already stored); empty: the system's default.
    void microphoneChanged(const QString& description);

public:
    QLabel* lblLanguageLabel() const;
    QLabel* lblSentenceDisplay() const;

private:
    // Takes the typeface and size the user picks for a sample label, stores them, then
    // applies them to the main window's label.
    // The window is tall enough for both font samples, wrapped as they are.
    void fitSamples();
    void chooseFont(ClickableLabel* sample, const char* fontKey, const char* sizeKey, QLabel* target);

    AppContext& context_;
    QLabel* lblLanguage_;
    QLabel* lblQuestion_;
    QLineEdit* txtHelpURL_;
    QCheckBox* cbSpeak_;
    QComboBox* cbMicrophone_;
    QComboBox* cbUiLanguage_;
    QComboBox* cbSpeech_;
    QSpinBox* seKeepDays_;
    QProgressBar* pbTestLevel_;
    Recorder* tester_;
    ClickableLabel* lblLanguageLabel_;
    ClickableLabel* lblSentenceDisplay_;
};
