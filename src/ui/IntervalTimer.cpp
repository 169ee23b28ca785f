/*
 * Both setters store the new value and reach schedule() only on a real change; schedule() alone
 * starts or stops the QTimer.
 */
#include "IntervalTimer.h"

IntervalTimer::IntervalTimer(int intervalMs, QObject* parent) : QObject(parent), intervalMs_(intervalMs)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &IntervalTimer::timeout);
}

void IntervalTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    schedule();
}

void IntervalTimer::setInterval(int intervalMs)
{
    if (intervalMs == intervalMs_)
        return;
    intervalMs_ = intervalMs;
    schedule();
}

void IntervalTimer::schedule()
{
    // QTimer with a 0 interval would fire whenever the event loop is idle, so 0 must stop it.
    if (enabled_ && intervalMs_ > 0)
        timer_.start(intervalMs_); // (re)starts a full period from now
    else
        timer_.stop();
}
