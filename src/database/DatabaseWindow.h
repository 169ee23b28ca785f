#pragma once

#include "app/AppContext.h"

#include <QDialog>

class AddMultiWindow;
class LanguageEditWindow;

// frmDatabase: maintains languages and their questions.
class DatabaseWindow : public QDialog {
    Q_OBJECT

public:
    DatabaseWindow(AppContext& context, QWidget* parent = nullptr);
    void setWindows(AddMultiWindow* addMulti, LanguageEditWindow* languageEdit);

    void load();

private:
    AppContext& context_;
    AddMultiWindow* frmAddMulti_ = nullptr;
    LanguageEditWindow* frmLanguageEdit_ = nullptr;
};
