#pragma once

#include "app/AppContext.h"

#include <QDialog>

class ClickableLabel;
class ConfigStore;
class QLabel;
class QLineEdit;

// frmSettings: the help address, stored when the window closes, and the fonts of the two
// display labels, each applied and stored as soon as it is chosen.
class SettingsWindow : public QDialog {
    Q_OBJECT

public:
    explicit SettingsWindow(AppContext& context, QWidget* parent = nullptr);

    // Opens the window for the main window's two display labels.
    void btSettingsClick(ConfigStore& config, QLabel* lblLanguage, QLabel* lblQuestion);
    void lblLanguageLabelClick();
    void lblSentenceDisplayClick();

    QLineEdit* txtHelpURL() const { return txtHelpURL_; }
    QLabel* lblLanguageLabel() const;
    QLabel* lblSentenceDisplay() const;

private:
    // Takes the typeface and size the user picks for a sample label, stores them, then
    // applies them to the main window's label.
    void chooseFont(ClickableLabel* sample, const char* fontKey, const char* sizeKey, QLabel* target);

    AppContext& context_;
    ConfigStore* config_ = nullptr;
    QLabel* lblLanguage_ = nullptr;
    QLabel* lblQuestion_ = nullptr;
    QLineEdit* txtHelpURL_;
    ClickableLabel* lblLanguageLabel_;
    ClickableLabel* lblSentenceDisplay_;
};
