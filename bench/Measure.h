#pragma once

#include <functional>
#include <vector>

// Runs `work` `repeats` times after one warm-up run and returns the median in milliseconds.
double medianMs(int repeats, const std::function<void()>& work, bool warmUp = true);
// Runs `run` `repeats` times (no warm-up) and returns the median of the values it returns.
double medianOf(int repeats, const std::function<double()>& run);
// The median of measured values (none: 0).
double medianOfValues(std::vector<double> values);
// Runs `program` and `floor` in turns, `repeats` times each after one uncounted pair, so
// that a machine growing busier weighs on both alike; the medians in milliseconds.
struct Medians {
    double program;
    double floor;
};
Medians interleavedMs(int repeats, const std::function<void()>& program, const std::function<void()>& floor);
// The same for runs that time themselves.
Medians interleavedOf(
    int repeats, const std::function<double()>& program, const std::function<double()>& floor);
// Milliseconds one run of `work` takes.
double onceMs(const std::function<void()>& work);

// Resident memory now, and the peak since the last resetPeakMemory(), in MiB (Linux).
double residentMiB();
void resetPeakMemory();
double peakMiB();
