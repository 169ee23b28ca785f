// The floor of the start-up case: a Qt Widgets process showing one label, with the program's
// own start-up probe and nothing else linked (Qt Widgets and what it needs).
#include "app/StartupProbe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Parlavox"));
    StartupProbe::watch(label);
    label.show();
    return QApplication::exec();
}
