/*
 * Runs the repeated measurements and gathers their results. Both loops run rounds + 1 times: round
 * 0 warms up and stays out of the returned rounds, though copyRounds still counts it in its memory
 * and bar extremes. A copy round goes through the window first and then through dd twice, all
 * writing to the same destination.
 */
#include "bench/rounds.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/harness.h"
#include "bench/files.h"
#include "bench/programs.h"
#include "bench/report.h"
#include "ui/mainwindow.h"

namespace bench {

std::vector<StartRound> timeStartUps(int rounds)
{
    std::printf("\nStart-up to the first shown window (offscreen), %d rounds after a warm-up:\n", rounds);
    const StartUpEnvironment startEnv;
    std::vector<StartRound> starts;
    for (int round = 0; round <= rounds; ++round) {
        StartRound r;
        // The three programs take turns within a round, so that a change in the machine's load
        // falls on all of them and not on one.
        r.window = timeStartUp({BENCH_PROGRAM}, startEnv.get());
        r.minimal = timeStartUp({BENCH_MINIMAL}, startEnv.get());
        r.empty = timeStartUp({BENCH_MINIMAL, "--empty"}, startEnv.get());
        if (round > 0) starts.push_back(r);
    }
    printStartFigures(starts);
    return starts;
}

namespace {

// One round: the window, dd bs=2048, dd bs=1M, each checked.
Round copyRound(const Job& job, Harness& harness, const QByteArray& programFile)
{
    Round r;
    // A new window for each round, so nothing is carried over from the window before.
    MainWindow form(harness.platform, programFile);
    r.window = copyThroughWindow(job, form, harness);
    // Each check has to come before the next copy, which writes over the same destination.
    checkDestination(job, "window");
    r.dd2048 = timeDd("2048", job.source, job.destination, job.length());
    checkDestination(job, "dd bs=2048");
    r.dd1M = timeDd("1M", job.source, job.destination, job.length());
    checkDestination(job, "dd bs=1M");
    return r;
}

}  // namespace

CopyRounds copyRounds(const Job& job, int rounds, Harness& harness, const QByteArray& programFile)
{
    std::printf(
        "Rounds: warm-up, then %d x (window, dd bs=2048, dd bs=1M); seconds, wall clock | processor | the "
        "window's event steps\n",
        rounds);
    std::printf("  %-8s %8s %8s %8s %8s | %8s %8s %8s %8s | %6s %9s %8s\n", "round", "window", "dd-2048", "dd-1M",
                "w/dd2048", "window", "dd-2048", "w/dd2048", "asleep", "steps", "longest", "p99");
    CopyRounds out;
    for (int round = 0; round <= rounds; ++round) {
        const Round r = copyRound(job, harness, programFile);
        out.barChanges = std::max(out.barChanges, r.window.barChanges);
        out.fewestBarValues = std::min(out.fewestBarValues, r.window.barValuesShown);
        // Round 0 gets in whatever its figures, so idleKiB is set even if no copy rises above
        // idle. A peak 500 KiB below idle is stored as 0; a later round that is 300 KiB above then
        // replaces both values.
        if (r.window.peakKiB - r.window.idleKiB > out.peakOverIdleKiB || round == 0) {
            out.peakOverIdleKiB = std::max<std::int64_t>(0, r.window.peakKiB - r.window.idleKiB);
            out.idleKiB = r.window.idleKiB;
        }
        printRound(round == 0 ? "warm-up" : std::to_string(round).c_str(), r);
        if (round > 0) out.rounds.push_back(r);
    }
    printRoundFigures(out.rounds);
    return out;
}

}  // namespace bench
