#pragma once

#include <QObject>
#include <QTimer>

// A timer with the rules the practice session relies on, which QTimer does not follow:
// enabling a disabled timer starts a full period; setting the state or the interval it
// already has changes nothing; a new interval restarts an enabled timer; 0 never fires.
class IntervalTimer : public QObject {
    Q_OBJECT

public:
    explicit IntervalTimer(int intervalMs, QObject* parent = nullptr);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setInterval(int intervalMs);
    int interval() const { return intervalMs_; }
    // True while a tick is scheduled (enabled with an interval above 0).
    bool isTicking() const { return timer_.isActive(); }
    // Milliseconds until the next tick; -1 when none is scheduled.
    int remainingMs() const { return timer_.remainingTime(); }

signals:
    void timeout();

private:
    void schedule();

    QTimer timer_;
    int intervalMs_;
    bool enabled_ = false;
};
