#pragma once

#include "app/AppContext.h"

#include <QDialog>

class ConfigStore;
class QLabel;

// frmSettings: the help address and the fonts of the two display labels.
class SettingsWindow : public QDialog {
    Q_OBJECT

public:
    explicit SettingsWindow(AppContext& context, QWidget* parent = nullptr);

    void btSettingsClick(ConfigStore& config, QLabel* lblLanguage, QLabel* lblQuestion);

private:
    AppContext& context_;
};
