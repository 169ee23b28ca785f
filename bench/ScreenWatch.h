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

private:
    QProcess server_;
    QByteArray display_;
    xcb_connection_t* connection_ = nullptr;
    quint8 damageEvent_ = 0;
};
