#include "DatabaseWindow.h"

DatabaseWindow::DatabaseWindow(AppContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("frmDatabase"));
    setWindowTitle(QStringLiteral("Database"));
}

void DatabaseWindow::setWindows(AddMultiWindow* addMulti, LanguageEditWindow* languageEdit)
{
    frmAddMulti_ = addMulti;
    frmLanguageEdit_ = languageEdit;
}

void DatabaseWindow::load() {}
