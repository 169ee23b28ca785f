#pragma once

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

struct xcb_connection_t;

// Start-up as a user sees it: a private X server (Xvfb) on which a process is started, and the
// X Damage extension telling when its first window shows something other than its
// background. The process's own start-up probe is read as well, so the two can be compared.
class ScreenWatch {
public:
    // Raises an error when Xvfb cannot be started or has no Damage extension.
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    static bool available();

    struct Shown {
        double contentMs = 0; // from the start to the first content on the screen (X Damage), to 1 ms
        double probeMs = 0; // from the start to the moment the process's probe printed
        // False when the window was created and painted before the watcher could see it (a
        // busy machine): nothing was measured, and the run may be made again.
        bool timed = false;
    };
    // Starts `program` on the private display with PARLAVOX_STARTUP_PROBE set and waits for it
    // to show its window and end; raises an error when it does not within a minute.
    Shown run(const QString& program, const QStringList& arguments);

    // A process left running once its window is shown, for keys to be typed into it.
    struct Running {
        int pid = 0;
        quint32 window = 0;
        Shown shown;
    };
    Running start(const QString& program, const QStringList& arguments);
    // The same, started again (five times at most) while the watcher saw the window only once
    // painted, for cases that type into it and must know its window.
    Running startWatched(const QString& program, const QStringList& arguments);
    void stop(Running& running);
    // Types the key `keysym` (an X keysym: 0x20 Space, 0x6e n) into the running window through
    // XTest and returns the milliseconds from the key until the window's next damage, as this
    // watcher reads it; raises an error when nothing is painted within ten seconds. `quietMs`
    // of no damage are waited for first, so that the last key's paint does not count.
    double keyToDamage(Running& running, quint32 keysym, int quietMs = 30);

    // Types `keysym` into the running window and returns the milliseconds from the key until the
    // last damage of another of the process's windows (a window it opens), once none has come
    // for `quietMs`: a window that paints in steps counts when its last step is on the screen.
    double keyToWindowSettled(Running& running, quint32 keysym, int quietMs = 500);

    // Clicks at `point` of the running main window and waits for the top-level window the click
    // opens to be mapped and to stop painting (`quietMs`); returns that window.
    quint32 clickToNewWindow(Running& running, const QPoint& point, int quietMs = 500);
    // Clicks at `point` of `window` (one of the running process's) and returns the milliseconds
    // from the click to that window's next damage, once `quietMs` without damage have passed
    // before it; then waits until the window is quiet again for `settleMs`.
    double clickToDamage(quint32 window, const QPoint& point, int quietMs = 30, int settleMs = 0);

    // A band of pixels across the middle of `window`, as the server has them now.
    QByteArray pixelsOf(quint32 window);

private:
    // Has every change to `window` reported from now on (a new top-level, from its creation).
    void watchDamage(quint32 window);
    // Waits until `window` has had no damage for `quietMs` (raises after ten seconds of damage).
    void waitQuiet(quint32 window, int quietMs);
    // The time this watcher read the next damage of `window`, or 0 when none came by `until`.
    long long nextDamage(quint32 window, long long until);
    void clickAt(quint32 window, const QPoint& point);
    // Sends the key down and up through XTest to the focused running window; returns when.
    long long typeKey(Running& running, quint32 keysym);
    // The keycode that types `keysym`.
    quint8 keycodeOf(quint32 keysym);

    QProcess server_;
    QByteArray display_;
    xcb_connection_t* connection_ = nullptr;
    quint8 damageEvent_ = 0;
    QRect lastDamage_; // of the window last waited on, for what an error says
};
