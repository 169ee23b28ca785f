#include "ProgramWindows.h"

#include "database/AddMultiWindow.h"
#include "database/DatabaseWindow.h"
#include "database/LanguageEditWindow.h"
#include "settings/AboutWindow.h"
#include "settings/SettingsWindow.h"

ProgramWindows::ProgramWindows(
    const QString& programDirectory, UserInteraction& interaction, std::uint32_t randomSeed)
    : frmMain(std::make_unique<MainWindow>(programDirectory, interaction, randomSeed))
{
    frmMain->FormCreate();
    // The other windows are children of the main window, so they live exactly as long.
    AppContext& context = frmMain->context();
    frmDatabase = new DatabaseWindow(context, frmMain.get());
    frmAddMulti = new AddMultiWindow(context.interaction, frmMain.get());
    frmSettings = new SettingsWindow(context, frmMain.get());
    frmLanguageEdit = new LanguageEditWindow(context, frmMain.get());
    frmAbout = new AboutWindow(context.interaction, frmMain.get());
    frmDatabase->setWindows(frmAddMulti, frmLanguageEdit);
    frmMain->setWindows(frmDatabase, frmSettings, frmAbout);
}

ProgramWindows::~ProgramWindows() = default;
