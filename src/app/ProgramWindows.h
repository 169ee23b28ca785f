#pragma once

#include "MainWindow.h"
#include "OtherWindows.h"
#include "ui/AppServices.h"

#include <memory>
#include <random>

class AboutWindow;
class AddMultiWindow;
class DatabaseWindow;
class ProgressWindow;
class LanguageEditWindow;
class SettingsWindow;
class Speaker;
class UserInteraction;

// The program's services and its seven windows. The main window comes first and its start-up
// sequence runs before any other window exists; the six it opens are made when first asked
// for (a start shows the main window sooner without them), each given what it needs.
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

    // Children of the main window, so they live exactly as long; made on the first call.
    DatabaseWindow* database() const override;
    SettingsWindow* settings() const override;
    AboutWindow* about() const override;
    ProgressWindow* progress() const override;
    AddMultiWindow* addMulti() const;
    LanguageEditWindow* languageEdit() const;

private:
    AppServices* shared_; // the services, for the windows made on demand (from const members)
    Speaker* speaker_;
    mutable DatabaseWindow* frmDatabase_ = nullptr;
    mutable SettingsWindow* frmSettings_ = nullptr;
    mutable AboutWindow* frmAbout_ = nullptr;
    mutable ProgressWindow* frmProgress_ = nullptr;
};
