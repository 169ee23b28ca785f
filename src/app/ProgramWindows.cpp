#include "ProgramWindows.h"

#include "database/DatabaseWindow.h"
#include "practice/AnswerRecording.h"
#include "practice/ReadAloud.h"
#include "settings/AboutWindow.h"
#include "settings/SettingsWindow.h"

ProgramWindows::ProgramWindows(
    const QString& programDirectory, UserInteraction& interaction, std::uint32_t randomSeed, Speaker* speaker)
    : services(programDirectory, interaction, randomSeed)
{
    AppContext& context = services.context();
    const OtherWindows* others = this;
    frmMain = std::make_unique<MainWindow>(context, others, speaker);
    frmMain->FormCreate();
    frmDatabase = new DatabaseWindow(context, speaker, frmMain.get());
    frmAddMulti = frmDatabase->addMultiWindow();
    frmSettings = new SettingsWindow(context, frmMain->lblLanguage(), frmMain->lblQuestion(), frmMain.get());
    frmLanguageEdit = frmDatabase->languageEditWindow();
    frmAbout = new AboutWindow(context, frmMain.get());
    QObject::connect(frmSettings, &SettingsWindow::speakChanged, frmMain.get(),
        [main = frmMain.get()](bool speak) { main->readAloud().setSpeakEachQuestion(speak); });
    QObject::connect(frmSettings, &SettingsWindow::microphoneChanged, frmMain.get(),
        [main = frmMain.get()](
            const QString& microphone) { main->answerRecording().setMicrophone(microphone); });
}

ProgramWindows::~ProgramWindows() = default;

bool ProgramWindows::startedOrContinued() const
{
    return !frmMain->guard().quitRequested();
}
