#include "ProgramDirectory.h"
#include "ProgramWindows.h"
#include "ui/QtUserInteraction.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("parlavox"));
    QtUserInteraction interaction;

    const QByteArray executable = ProgramDirectory::executablePath();
    const std::optional<QString> programDirectory = ProgramDirectory::fromExecutablePath(executable);
    if (!programDirectory) {
        const QString text = QStringLiteral(
            "Parlavox cannot start: the name of the folder it was started from cannot be used (it is "
            "missing or not valid UTF-8), so its files cannot be found. Move the program to a folder "
            "with another name.\n\nThe program: %1")
                                 .arg(ProgramDirectory::shownPath(executable));
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        interaction.message(nullptr, text);
        return 1;
    }
    ProgramWindows windows(*programDirectory, interaction);
    if (!windows.startedOrContinued())
        return 1;
    windows.frmMain->show();
    return QApplication::exec();
}
