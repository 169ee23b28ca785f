#include "ProgramWindows.h"

#include "database/DatabaseWindow.h"
#include "practice/PracticeSession.h"
#include "progress/ProgressWindow.h"
#include "settings/AboutWindow.h"
#include "settings/SettingsWindow.h"
#include "storage/InfoPrefetch.h"

namespace {

// More than the language box shows in any usual font (20 in the default one): a box that shows
// more only waits for its last ones. Readers still busy while the window is built slow it
// down; on two cores, reading every file then made the first frame come 5 to 15 % later.
constexpr qsizetype kLanguagesReadBeforeTheWindow = 32;

} // namespace

ProgramWindows::ProgramWindows(
    const QString& programDirectory, UserInteraction& interaction, std::uint32_t randomSeed, Speaker* speaker)
    : services(programDirectory, interaction, randomSeed), shared_(&services), speaker_(speaker)
{
    // The languages the first frame shows are read on other threads while the main window
    // is built; the rest once that frame asks for them.
    const QString& directory = services.programDirectory();
    services.folder().startupInfo
        = std::make_unique<InfoPrefetch>(directory, LanguageFile::listFiles(directory),
            InfoPrefetch::threadsForThisMachine(), kLanguagesReadBeforeTheWindow);
    const OtherWindows* others = this;
    frmMain = std::make_unique<MainWindow>(services, others, speaker);
    frmMain->startUp();
}

// Members go in reverse order: frmMain, declared after services, is destroyed first and takes its
// child windows with it while the context they were given still exists.
ProgramWindows::~ProgramWindows() = default;

bool ProgramWindows::startedOrContinued() const
{
    return !frmMain->guard().quitRequested();
}

DatabaseWindow* ProgramWindows::database() const
{
    if (!frmDatabase_)
        frmDatabase_ = new DatabaseWindow(shared_->session(), shared_->interaction(), shared_->guard(),
            shared_->folder(), speaker_, frmMain.get());
    return frmDatabase_;
}

SettingsWindow* ProgramWindows::settings() const
{
    if (frmSettings_)
        return frmSettings_;
    frmSettings_
        = new SettingsWindow(shared_->config(), shared_->guard(), shared_->interaction(), frmMain.get());
    MainWindow* main = frmMain.get();
    QObject::connect(frmSettings_, &SettingsWindow::languageFontChosen, main, &MainWindow::setLanguageFont);
    QObject::connect(frmSettings_, &SettingsWindow::questionFontChosen, main, &MainWindow::setQuestionFont);
    QObject::connect(frmSettings_, &SettingsWindow::speakChanged, main,
        [main](bool speak) { main->practice().setSpeakEachQuestion(speak); });
    QObject::connect(frmSettings_, &SettingsWindow::reviewChanged, main,
        [main](bool on) { main->practice().setBringBack(on); });
    QObject::connect(frmSettings_, &SettingsWindow::dailyGoalChanged, main,
        [main](int minutes) { main->practice().setDailyGoal(minutes); });
    QObject::connect(frmSettings_, &SettingsWindow::microphoneChanged, main,
        [main](const QString& microphone) { main->practice().setMicrophone(microphone); });
    return frmSettings_;
}

AboutWindow* ProgramWindows::about() const
{
    if (!frmAbout_)
        frmAbout_ = new AboutWindow(
            shared_->guard(), shared_->interaction(), shared_->programDirectory(), frmMain.get());
    return frmAbout_;
}

ProgressWindow* ProgramWindows::progress() const
{
    if (frmProgress_)
        return frmProgress_;
    frmProgress_ = new ProgressWindow(
        shared_->guard(), shared_->interaction(), shared_->programDirectory(), frmMain.get());
    // The button that asks for it runs in the error guard, and so does this.
    MainWindow* main = frmMain.get();
    QObject::connect(frmProgress_, &ProgressWindow::practiseQuestion, main,
        [main](const QString& code, qint64 id) { main->practice().recall(code, id); });
    return frmProgress_;
}

AddMultiWindow* ProgramWindows::addMulti() const
{
    // Makes the database window too, if it does not exist yet.
    return database()->addMultiWindow();
}

LanguageEditWindow* ProgramWindows::languageEdit() const
{
    return database()->languageEditWindow();
}
