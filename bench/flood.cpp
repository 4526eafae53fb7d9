/*
 * Measures what a stream of pointer moves costs a copy, by making the same copy with and without
 * it in every round. Both kinds of copy go through copyThroughWindow() with a window of their own;
 * the flooded one also passes a PointerFlood, whose count and delays end up in the round's record.
 * Each round is printed before it joins the returned list.
 */
#include "bench/flood.h"

#include <cstdio>

#include "bench/harness.h"
#include "bench/files.h"
#include "bench/measure.h"
#include "bench/pointerflood.h"
#include "ui/mainwindow.h"

namespace bench {

namespace {

CopyFigures idleCopy(const Job& job, Harness& harness, const QByteArray& programFile)
{
    MainWindow form(harness.platform, programFile);
    const CopyFigures f = copyThroughWindow(job, form, harness);
    checkDestination(job, "window");
    return f;
}

// The sending thread's processor time is taken off the copy's.
CopyFigures floodedCopy(const Job& job, Harness& harness, const QByteArray& programFile, FloodRound& round)
{
    MainWindow form(harness.platform, programFile);
    // Declared after the window, so destroyed before it: the flood's thread and filter are gone by
    // the time the window is.
    PointerFlood flood(&form, form.findChild<QWidget*>(QStringLiteral("sourceField")));
    CopyFigures f = copyThroughWindow(job, form, harness, &flood);
    checkDestination(job, "window");
    // Read only after the copy, since the sender records its processor time as its thread ends.
    f.time.cpu -= flood.senderCpuSeconds();
    round.sent = flood.sent();
    round.delaysMs = std::move(flood.delaysMs);
    return f;
}

void printFloodRound(int number, const FloodRound& r)
{
    const Series delays{r.delaysMs};
    // Without a handled move there is no median or maximum to take, so those columns show 0;
    // percentile() deals with an empty list itself.
    const bool handled = !r.delaysMs.empty();
    std::printf("  %-8d %8.3f %8.3f %8.3f | %8.3f %8.3f %8.3f | %6lld %6lld | %6d %6.0f %6zu %6.2f %6.2f %7.2f\n",
                number, r.idle.time.wall, r.flood.time.wall, r.flood.time.wall / r.idle.time.wall, r.idle.time.cpu,
                r.flood.time.cpu, r.flood.time.cpu / r.idle.time.cpu, static_cast<long long>(r.idle.steps),
                static_cast<long long>(r.flood.steps), r.sent, double(r.sent) / r.flood.time.wall, r.delaysMs.size(),
                handled ? delays.median() : 0, percentile(r.delaysMs, 0.99), handled ? delays.max() : 0);
}

}  // namespace

std::vector<FloodRound> floodRounds(const Job& job, int rounds, Harness& harness, const QByteArray& programFile)
{
    std::printf(
        "\nPointer flood: %d x (window with no input, window with pointer moves at %d a second), taking turns "
        "to go first; seconds | event steps | moves sent, a second, handled, delay from sending to handling in ms\n",
        rounds, PointerFlood::kMovesPerSecond);
    std::printf("  %-8s %8s %8s %8s | %8s %8s %8s | %6s %6s | %6s %6s %6s %6s %6s %7s\n", "round", "idle", "flood",
                "ratio", "cpu", "cpu", "ratio", "idle", "flood", "sent", "/s", "seen", "median", "p99", "longest");
    std::vector<FloodRound> out;
    for (int round = 1; round <= rounds; ++round) {
        FloodRound r;
        // Odd rounds start with the idle copy, even ones with the flooded: idle, flood, flood,
        // idle over two rounds. A steady drift of the machine then favours neither.
        if (round % 2) r.idle = idleCopy(job, harness, programFile);
        r.flood = floodedCopy(job, harness, programFile, r);
        if (!(round % 2)) r.idle = idleCopy(job, harness, programFile);
        printFloodRound(round, r);
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace bench
