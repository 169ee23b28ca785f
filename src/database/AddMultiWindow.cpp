#include "AddMultiWindow.h"

AddMultiWindow::AddMultiWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddMulti"));
    setWindowTitle(QStringLiteral("Add multiple sentences"));
}
