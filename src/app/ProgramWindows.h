#pragma once

#include "MainWindow.h"
#include "OtherWindows.h"
#include "ui/AppServices.h"

#include <memory>
#include <random>

class AboutWindow;
class AddMultiWindow;
class DatabaseWindow;
class LanguageEditWindow;
class SettingsWindow;
class Speaker;
class UserInteraction;

// The program's services and its six windows. The main window comes first and its start-up
// sequence runs before any other window exists; then the five it opens, each given what it
// needs as it is made.
class ProgramWindows final : private OtherWindows {
public:
    // `speaker`, when given, reads questions aloud.
    ProgramWindows(const QString& programDirectory, UserInteraction& interaction,
        std::uint32_t randomSeed = std::random_device {}(), Speaker* speaker = nullptr);
    ~ProgramWindows();

    // True when start-up went through, or the user chose to go on after its error report.
    bool startedOrContinued() const;

    AppServices services;
    std::unique_ptr<MainWindow> frmMain;
    // Children of the main window, so they live exactly as long.
    DatabaseWindow* frmDatabase = nullptr;
    AddMultiWindow* frmAddMulti = nullptr;
    SettingsWindow* frmSettings = nullptr;
    LanguageEditWindow* frmLanguageEdit = nullptr;
    AboutWindow* frmAbout = nullptr;

private:
    DatabaseWindow* database() const override { return frmDatabase; }
    SettingsWindow* settings() const override { return frmSettings; }
    AboutWindow* about() const override { return frmAbout; }
};
