// The start-up floor of the same window: a Qt Widgets process that builds, from the plan file
// given, the program's main window with plain Qt controls in the same places, fonts and
// captions, reads no data and links nothing but Qt Widgets, with the program's start-up probe.
#include "WindowPlan.h"
#include "app/StartupProbe.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "usage: parlavox-bench-window PLAN-FILE\n");
        return 2;
    }
    const std::unique_ptr<QWidget> window(WindowPlan::build(QString::fromUtf8(file.readAll())));
    if (!window)
        return 2;
    StartupProbe::watch(*window);
    window->show();
    return QApplication::exec();
}
