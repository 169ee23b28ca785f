/*
 * Times work on a monotonic clock and reads this process's memory from /proc. The repeating
 * functions collect one value per run and reduce them with medianOfValues, so a single slow run
 * hardly moves a result. Those ending in Ms wrap the work in onceMs and pass it to their Of
 * counterpart, which takes runs that return their own time.
 */
#include "Measure.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <vector>

double onceMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double medianOfValues(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // An even count gives the upper of the two middle values: 1, 2, 3, 4 yields 3.
    return values[values.size() / 2];
}

double medianOf(int repeats, const std::function<double()>& run)
{
    std::vector<double> values;
    for (int i = 0; i < repeats; ++i)
        values.push_back(run());
    return medianOfValues(values);
}

double medianMs(int repeats, const std::function<void()>& work, bool warmUp)
{
    if (warmUp)
        work();
    return medianOf(repeats, [&] { return onceMs(work); });
}

namespace {

double statusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmRSS:   20480 kB" loses its field name, then its unit, and 20480 / 1024 gives 20 MiB.
        // A missing field or unreadable file gives -1.
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

} // namespace

double residentMiB()
{
    return statusMiB("VmRSS:");
}

void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 sets the kernel's peak back to the current resident size. If the file cannot be
    // opened, the old peak stays.
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double peakMiB()
{
    return statusMiB("VmHWM:");
}

Medians interleavedOf(
    int repeats, const std::function<double()>& program, const std::function<double()>& floor)
{
    std::vector<double> programRuns;
    std::vector<double> floorRuns;
    // Runs repeats + 1 pairs and drops pair 0, so 5 repeats call each function 6 times.
    for (int run = 0; run <= repeats; ++run) {
        const double programMs = program();
        const double floorMs = floor();
        if (run > 0) {
            programRuns.push_back(programMs);
            floorRuns.push_back(floorMs);
        }
    }
    return { medianOfValues(programRuns), medianOfValues(floorRuns) };
}

Medians interleavedMs(int repeats, const std::function<void()>& program, const std::function<void()>& floor)
{
    return interleavedOf(
        repeats, [&] { return onceMs(program); }, [&] { return onceMs(floor); });
}
