#pragma once

#include "MainWindow.h"

#include <memory>

class AboutWindow;
class AddMultiWindow;
class DatabaseWindow;
class LanguageEditWindow;
class SettingsWindow;
class UserInteraction;

// The program's six windows, each created once, in a fixed order: the main window first
// (its start-up sequence runs before any other window exists), then the five it opens.
class ProgramWindows {
public:
    ProgramWindows(const QString& programDirectory, UserInteraction& interaction,
        std::uint32_t randomSeed = std::random_device {}());
    ~ProgramWindows();

    // True when start-up went through, or the user chose to go on after its error report.
    bool startedOrContinued() const { return !frmMain->guard().quitRequested(); }

    std::unique_ptr<MainWindow> frmMain;
    DatabaseWindow* frmDatabase;
    AddMultiWindow* frmAddMulti;
    SettingsWindow* frmSettings;
    LanguageEditWindow* frmLanguageEdit;
    AboutWindow* frmAbout;
};
