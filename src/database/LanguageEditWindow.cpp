#include "LanguageEditWindow.h"

LanguageEditWindow::LanguageEditWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLanguageEdit"));
    setWindowTitle(QStringLiteral("Edit Language Info"));
}
