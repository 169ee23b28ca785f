#pragma once

#include <QProcess>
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
    // watcher reads it; raises an error when nothing is painted within two seconds. `quietMs`
    // of no damage are waited for first, so that the last key's paint does not count.
    double keyToDamage(Running& running, quint32 keysym, int quietMs = 30);

    // Types `keysym` into the running window and returns the milliseconds from the key until the
    // last damage of another of the process's windows (a window it opens), once none has come
    // for `quietMs`: a window that paints in steps counts when its last step is on the screen.
    double keyToWindowSettled(Running& running, quint32 keysym, int quietMs = 500);

private:
    // Sends the key down and up through XTest to the focused running window; returns when.
    long long typeKey(Running& running, quint32 keysym);
    // The keycode that types `keysym`.
    quint8 keycodeOf(quint32 keysym);

    QProcess server_;
    QByteArray display_;
    xcb_connection_t* connection_ = nullptr;
    quint8 damageEvent_ = 0;
};
