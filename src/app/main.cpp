#include "ProgramWindows.h"
#include "ui/QtUserInteraction.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("parlavox"));
    QtUserInteraction interaction;
    ProgramWindows windows(QApplication::applicationDirPath() + QLatin1Char('/'), interaction);
    if (!windows.startedOrContinued())
        return 1;
    windows.frmMain->show();
    return QApplication::exec();
}
