#include "ProgramDirectory.h"
#include "ProgramWindows.h"
#include "StartupProbe.h"
#include "practice/BuiltInSpeaker.h"
#include "speech/Speaker.h"
#include "storage/ConfigStore.h"
#include "storage/DataDirectory.h"
#include "storage/DatabaseSession.h"
#include "ui/InterfaceLanguage.h"
#include "ui/QtUserInteraction.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Says why the program cannot start, on the terminal and in a message box.
int refuseToStart(UserInteraction& interaction, const QString& text)
{
    std::fprintf(stderr, "parlavox: %s\n", text.toLocal8Bit().constData());
    interaction.message(nullptr, text);
    return 1;
}

// Made once the interface's language is known, so that --help speaks it.
const QCommandLineOption& dataDirOption()
{
    static const QCommandLineOption option(QStringLiteral("data-dir"),
        QCoreApplication::translate(
            "main", "Keep the configuration and the languages in <folder> (made when missing)."),
        QStringLiteral("folder"));
    return option;
}

// The settings the start needs before the windows are made (the interface's language, who
// reads aloud), read in one opening of the file; none when the configuration cannot be read
// yet (the start-up says why later).
QHash<QString, QString> storedSettings(const QString& dataDirectory)
{
    try {
        DatabaseSession session;
        return ConfigStore(session, dataDirectory).values();
    } catch (const std::exception&) {
        return {};
    }
}

// A setting of those, as the start compares it; empty when none is stored.
QString setting(const QHash<QString, QString>& settings, const char* key)
{
    return settings.value(QLatin1String(key)).trimmed().toLower();
}

void describe(QCoreApplication& application, QCommandLineParser& options)
{
    QCoreApplication::setApplicationName(QStringLiteral("parlavox"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PARLAVOX_VERSION));
    options.setApplicationDescription(
        QCoreApplication::translate("main", "Practise foreign languages by speaking."));
    options.addHelpOption();
    options.addVersionOption();
    options.addOption(dataDirOption());
    options.process(application); // prints and exits for --help, --version and a wrong option
    // The program takes no file or word of its own: anything more is a mistake, said with the usage.
    if (!options.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "parlavox: unknown argument: %s\n\n%s",
            options.positionalArguments().join(QLatin1Char(' ')).toLocal8Bit().constData(),
            options.helpText().toLocal8Bit().constData());
        std::exit(1);
    }
}

// --help and --version answer on the terminal without needing a display.
bool onlyAsksForText(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-h" || argument == "--help" || argument == "--help-all" || argument == "-v"
            || argument == "--version")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // A file grown past the process's size limit is a failed write, said like a full disk, not
    // the end of the program (the signal's default).
    std::signal(SIGXFSZ, SIG_IGN);
    if (onlyAsksForText(argc, argv)) {
        QCoreApplication application(argc, argv);
        InterfaceLanguage::install(InterfaceLanguage::choose({}));
        QCommandLineParser options;
        describe(application, options);
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral(PARLAVOX_APP_ID));
    // The desktop's language, until the configuration says otherwise.
    const QString desktopLanguage = InterfaceLanguage::choose({});
    InterfaceLanguage::install(desktopLanguage);
    QCommandLineParser options;
    describe(application, options);

    QtUserInteraction interaction;
    const QByteArray executable = ProgramDirectory::executablePath();
    const std::optional<QString> programDirectory = ProgramDirectory::fromExecutablePath(executable);
    if (!programDirectory)
        return refuseToStart(interaction,
            QCoreApplication::translate("main",
                "Parlavox cannot start: the name of the folder it was started from cannot be used (it "
                "is missing or not valid UTF-8), so its files cannot be found. Move the program to a "
                "folder with another name.\n\nThe program: %1")
                .arg(ProgramDirectory::shownPath(executable)));

    // An empty name would quietly mean the folder the program was started from.
    if (options.isSet(dataDirOption()) && options.value(dataDirOption()).trimmed().isEmpty())
        return refuseToStart(interaction,
            QCoreApplication::translate("main", "--data-dir needs the name of a folder; it was given none."));

    const DataDirectory::Choice where = DataDirectory::choose(*programDirectory,
        options.isSet(dataDirOption()) ? std::optional<QString>(options.value(dataDirOption()))
                                       : std::nullopt,
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    try {
        if (!DataDirectory::prepare(where))
            interaction.message(nullptr,
                QCoreApplication::translate("main",
                    "The starter languages that come with Parlavox are missing (%1), so it starts "
                    "without languages. Add one in the Database window.")
                    .arg(where.starterDirectory));
    } catch (const std::exception& error) {
        return refuseToStart(interaction, QString::fromUtf8(error.what()));
    }

    const QHash<QString, QString> settings = storedSettings(where.dataDirectory);
    const QString language = InterfaceLanguage::choose(setting(settings, ConfigStore::kUiLanguage));
    if (language != desktopLanguage)
        InterfaceLanguage::install(language);

    // The program's own engine reads aloud unless the desktop's speech service was chosen.
    const std::unique_ptr<Speaker> speaker
        = setting(settings, ConfigStore::kSpeechEngine) == QLatin1String(ConfigStore::kDesktopSpeech)
        ? std::make_unique<Speaker>()
        : std::make_unique<BuiltInSpeaker>();
    ProgramWindows windows(where.dataDirectory, interaction, std::random_device {}(), speaker.get());
    if (!windows.startedOrContinued())
        return 1;
    StartupProbe::watch(*windows.frmMain);
    // The speech engine is made on its own thread once the window is on the screen, and only
    // when reading aloud is wanted (see ReadAloud).
    windows.frmMain->show();
    const int status = QApplication::exec();
    // A speech engine's thread (being made, for seconds or for ever when the speech service
    // never answers, or running one that a stopped service keeps waiting) cannot be
    // interrupted, and waiting for it would keep Exit from ending the program. Everything the
    // program writes is committed by now (the window's close waited for the last answer's
    // measures, a second at most), so it ends at once.
    // (Only our own streams are flushed: the speech client's thread holds its socket's stream.)
    if (Speaker::engineThreads() > 0) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::quick_exit(status);
    }
    return status;
}
