/*
 * Reports the moment of the window's first paint to whoever started the process, by leaving a
 * callback that prints the time and, unless told to stay, ends the event loop.
 */
#include "StartupProbe.h"

#include "ui/AfterPaint.h"

#include <QCoreApplication>
#include <QWidget>

#include <cstdio>
#include <ctime>

long long StartupProbe::monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The seconds are widened before multiplying: 3 s and 5 ns give 3000000005, too large for 32
    // bits.
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool StartupProbe::watch(QWidget& window)
{
    if (qEnvironmentVariableIsEmpty("PARLAVOX_STARTUP_PROBE"))
        return false;
    // "stay": the process goes on (whoever measures ends it), so its window can be looked at.
    const bool stay = qEnvironmentVariable("PARLAVOX_STARTUP_PROBE") == QLatin1String("stay");
    AfterPaint::once(
        window,
        [stay] {
            std::printf("shown %lld\n", StartupProbe::monotonicNs());
            std::fflush(stdout);
            if (!stay)
                QCoreApplication::exit(0);
        },
        AfterPaint::Order::First);
    return true;
}
