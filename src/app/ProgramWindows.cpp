#include "ProgramWindows.h"

#include "database/DatabaseWindow.h"
#include "settings/AboutWindow.h"
#include "settings/SettingsWindow.h"

ProgramWindows::ProgramWindows(
    const QString& programDirectory, UserInteraction& interaction, std::uint32_t randomSeed)
    : services(programDirectory, interaction, randomSeed)
{
    AppContext& context = services.context();
    const OtherWindows* others = this;
    frmMain = std::make_unique<MainWindow>(context, others);
    frmMain->FormCreate();
    frmDatabase = new DatabaseWindow(context, frmMain.get());
    frmAddMulti = frmDatabase->addMultiWindow();
    frmSettings = new SettingsWindow(context, frmMain->lblLanguage(), frmMain->lblQuestion(), frmMain.get());
    frmLanguageEdit = frmDatabase->languageEditWindow();
    frmAbout = new AboutWindow(context, frmMain.get());
}

ProgramWindows::~ProgramWindows() = default;

bool ProgramWindows::startedOrContinued() const
{
    return !frmMain->guard().quitRequested();
}
