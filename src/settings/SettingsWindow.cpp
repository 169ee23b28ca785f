#include "SettingsWindow.h"

#include "ui/UserInteraction.h"

SettingsWindow::SettingsWindow(AppContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Settings"));
}

void SettingsWindow::btSettingsClick(ConfigStore&, QLabel*, QLabel*)
{
    context_.interaction.showModal(*this);
}
