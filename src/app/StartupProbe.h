#pragma once

class QWidget;

// For measuring start-up as a whole process: when the environment variable
// PARLAVOX_STARTUP_PROBE is set, once the first paint of `window` has been handed to the
// display the process prints "shown <nanoseconds>" (the monotonic clock, comparable with the
// parent's) and quits (goes on when the variable is "stay"). Otherwise it does nothing. Returns whether it
// watches.
namespace StartupProbe {
bool watch(QWidget& window);
// The monotonic clock in nanoseconds, as the probe prints it.
long long monotonicNs();
} // namespace StartupProbe
