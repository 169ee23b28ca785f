#include "StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

class ExposeWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !reported_) {
            reported_ = true;
            std::printf("shown %lld\n", StartupProbe::monotonicNs());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool reported_ = false;
};

} // namespace

long long StartupProbe::monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool StartupProbe::watch(QWidget& window)
{
    if (qEnvironmentVariableIsEmpty("PARLAVOX_STARTUP_PROBE"))
        return false;
    // Expose events go to the window's native handle, which exists once it is shown.
    window.winId();
    window.windowHandle()->installEventFilter(new ExposeWatcher(&window));
    return true;
}
