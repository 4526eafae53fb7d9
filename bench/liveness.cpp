/*
 * Repeats the copy through the window with an InputProbe attached and reports how long its moves
 * waited. Each round has its own window and probe; its delays are printed, then pooled with those
 * of the other rounds, so that later figures can be drawn from all moves at once.
 */
#include "bench/liveness.h"

#include <algorithm>
#include <cstdio>

#include "bench/harness.h"
#include "bench/files.h"
#include "bench/inputprobe.h"
#include "bench/measure.h"
#include "bench/windowcopy.h"
#include "ui/mainwindow.h"

namespace bench {

Liveness livenessRounds(const Job& job, int rounds, Harness& harness, const QByteArray& programFile)
{
    std::printf(
        "\nLiveness: %d copies through the window while pointer moves arrive (gestures of 32 moves 8 ms apart, "
        "rests of 0.6 to 1 s); delays from arrival to handling, ms\n",
        rounds);
    std::printf("  %-8s %8s %6s %6s %8s %8s %8s %8s %5s\n", "round", "window", "steps", "moves", "median", "p99",
                "longest", "1st-max", "bar");
    Liveness out;
    for (int round = 1; round <= rounds; ++round) {
        MainWindow form(harness.platform, programFile);
        // The probe must go before the window it posts to, which the order of these two
        // declarations ensures.
        InputProbe probe(&form);
        const CopyFigures f = copyThroughWindow(job, form, harness, &probe);
        checkDestination(job, "window");
        // Median and maximum need at least one value, hence the checks for empty lists below.
        const Series delays{probe.delaysMs};
        std::printf("  %-8d %8.3f %6lld %6zu %8.2f %8.2f %8.2f %8.2f %5d\n", round, f.time.wall,
                    static_cast<long long>(f.steps), probe.delaysMs.size(),
                    probe.delaysMs.empty() ? 0 : delays.median(), percentile(probe.delaysMs, 0.99),
                    probe.delaysMs.empty() ? 0 : delays.max(),
                    probe.firstDelaysMs.empty() ? 0 : Series{probe.firstDelaysMs}.max(), f.barValuesShown);
        out.delaysMs.insert(out.delaysMs.end(), probe.delaysMs.begin(), probe.delaysMs.end());
        out.firstDelaysMs.insert(out.firstDelaysMs.end(), probe.firstDelaysMs.begin(), probe.firstDelaysMs.end());
        out.sent += probe.sent;
        // Keeps the worst round: 60, 45 and 52 values shown leave 45.
        out.fewestBarValues = std::min(out.fewestBarValues, f.barValuesShown);
    }
    return out;
}

}  // namespace bench
