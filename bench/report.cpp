/*
 * Turns measured rounds into printed text and judges them against fixed limits. Small accessor
 * functions each take one number from a round; seriesOf runs one over all rounds to get a Series,
 * whose median, minimum and maximum are printed. The tables of figures and the summary lines share
 * these accessors, so a figure is worked out the same way in both. The caller picks the limits
 * once with targetsFor and hands them to the summaries, which hold no state between calls.
 */
#include "bench/report.h"

#include <cstdio>

namespace bench {

namespace {

// A figure of a round, shown with its median, minimum and maximum.
template <class R>
struct Figure {
    const char* label;
    const char* unit;
    // A plain function pointer, so that the tables below can be constexpr and one printing loop
    // serves both kinds of round.
    double (*of)(const R&);
};

double windowWall(const Round& r) { return r.window.time.wall; }
double dd2048Wall(const Round& r) { return r.dd2048.wall; }
double dd1MWall(const Round& r) { return r.dd1M.wall; }
// Ratios are taken within a round and the median comes afterwards, so a slow spell that hits both
// copies of a round largely cancels out. It is not the ratio of the medians: windows of 1, 2 and 3
// s against dd's 1, 1 and 2 s give ratios 1, 2 and 1.5, median 1.5, while the medians 2 and 1
// would give 2.
double wallRatio2048(const Round& r) { return r.window.time.wall / r.dd2048.wall; }
double wallRatio1M(const Round& r) { return r.window.time.wall / r.dd1M.wall; }
double windowCpu(const Round& r) { return r.window.time.cpu; }
double dd2048Cpu(const Round& r) { return r.dd2048.cpu; }
double cpuRatio2048(const Round& r) { return r.window.time.cpu / r.dd2048.cpu; }
// A plain difference that may come out below zero, unlike asleep, which is held at zero or more
// where it is measured.
double offCpu(const Round& r) { return r.window.time.wall - r.window.time.cpu; }
double asleep(const Round& r) { return r.window.time.asleep; }
double steps(const Round& r) { return double(r.window.steps); }
double stepsPerGiB(const Round& r) { return r.window.stepsPerGiB; }
double inStepsMs(const Round& r) { return r.window.inStepsMs; }
double stepsCpuMs(const Round& r) { return r.window.stepsCpuMs; }
double barStepsCpuMs(const Round& r) { return r.window.barStepsCpuMs; }
double longestGapMs(const Round& r) { return r.window.longestGapMs; }
double p99GapMs(const Round& r) { return r.window.p99GapMs; }
double firstStepMs(const Round& r) { return r.window.firstStepMs; }

double startWindow(const StartRound& r) { return r.window; }
double startMinimal(const StartRound& r) { return r.minimal; }
double startEmpty(const StartRound& r) { return r.empty; }
double startRatio(const StartRound& r) { return r.window / r.minimal; }
double startRatioEmpty(const StartRound& r) { return r.window / r.empty; }

constexpr Figure<StartRound> kStartFigures[] = {
    {"bytesnip", "ms", startWindow},
    {"minimal Qt program (a label)", "ms", startMinimal},
    {"empty Qt window (no fonts)", "ms", startEmpty},
};

// The figures below the rounds, in this order.
constexpr Figure<Round> kRoundFigures[] = {
    {"window", "s", windowWall},
    {"dd bs=2048", "s", dd2048Wall},
    {"dd bs=1M", "s", dd1MWall},
    {"ratio window/dd-2048", "", wallRatio2048},
    {"ratio window/dd-1M", "", wallRatio1M},
    {"processor time, window", "s", windowCpu},
    {"processor time, dd bs=2048", "s", dd2048Cpu},
    {"processor ratio window/dd-2048", "", cpuRatio2048},
    {"off the processor, window", "s", offCpu},
    {"asleep, window", "s", asleep},
    {"event steps per copy", "", steps},
    {"event steps per GiB", "", stepsPerGiB},
    {"time in event steps per copy", "ms", inStepsMs},
    {"processor time in the steps", "ms", stepsCpuMs},
    {"longest gap between steps", "ms", longestGapMs},
    {"99th percentile of the gaps", "ms", p99GapMs},
};

// Works the figure out anew on each call and keeps the order of the rounds.
template <class R>
Series seriesOf(const std::vector<R>& rounds, double (*of)(const R&))
{
    Series s;
    for (const R& r : rounds) s.add(of(r));
    return s;
}

// The table is passed by reference to keep its length N in the type, so a new row needs no count
// changed. R is deduced from both arguments, so a table cannot be printed with rounds of the other
// kind.
template <class R, size_t N>
void printFigures(const Figure<R> (&figures)[N], const std::vector<R>& rounds)
{
    for (const Figure<R>& f : figures) {
        const Series s = seriesOf(rounds, f.of);
        std::printf("  %-28s median %9.3f %-5s min %9.3f  max %9.3f  (%zu runs)\n", f.label, s.median(), f.unit,
                    s.min(), s.max(), s.values.size());
    }
}

// Designated initialisers have to follow the order of the fields in Targets. The bar's 101 equals
// the number of values from 0 to 100: one change for each passes, a 102nd misses.
constexpr Targets kTargets = {
    .copyRatio = 1.02,
    .processorRatio = 1.05,
    .peakMiB = 2,
    .barChanges = 101,
    .stepsPerGiB = 750,
    .inStepsMs = 15,
    .inputP99Ms = 5,
    .inputLongestMs = 10,
    .startRatio = 1.30,
    .floodRatio = 1.05,
};
// Starts from kTargets and loosens two limits, the copy ratio from 1.02 to 1.03 and the time in
// steps from 15 to 25 ms. A change to another limit in kTargets therefore applies here too.
constexpr Targets kXcbTargets = [] {
    Targets t = kTargets;
    t.copyRatio = 1.03;
    t.inStepsMs = 25;
    return t;
}();

// Callers pass the result of a <= or == test. A NaN fails both, so a ratio of zero by zero reads
// as MISSED.
const char* verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

// Any platform name but "offscreen" gets the looser limits. The reference is to a constant that
// lives as long as the program, so callers may keep it.
const Targets& targetsFor(const QByteArray& platformName)
{
    return platformName == "offscreen" ? kTargets : kXcbTargets;
}

// The columns and their widths match the heading that copyRounds prints, so change the two
// together. The step count is cast because %lld needs a long long, which std::int64_t need not be.
void printRound(const char* name, const Round& r)
{
    std::printf("  %-8s %8.3f %8.3f %8.3f %8.3f | %8.3f %8.3f %8.3f %8.3f | %6lld %6.2f ms %5.2f ms\n", name,
                windowWall(r), dd2048Wall(r), dd1MWall(r), wallRatio2048(r), windowCpu(r), dd2048Cpu(r),
                cpuRatio2048(r), asleep(r), static_cast<long long>(r.window.steps), longestGapMs(r), p99GapMs(r));
}

void printRoundFigures(const std::vector<Round>& rounds) { printFigures(kRoundFigures, rounds); }

void printStartFigures(const std::vector<StartRound>& starts) { printFigures(kStartFigures, starts); }

void printCopySummary(const Job& job, const CopyRounds& copies, const Targets& targets)
{
    // The ratios and times below rest on these rounds, which leave out the warm-up; the memory and
    // bar figures in copies take it in.
    const std::vector<Round>& rounds = copies.rounds;
    const Series ratio2048 = seriesOf(rounds, wallRatio2048), ratio1M = seriesOf(rounds, wallRatio1M),
                 cpuRatio = seriesOf(rounds, cpuRatio2048), offProcessor = seriesOf(rounds, offCpu),
                 sleeping = seriesOf(rounds, asleep);
    const double mib = double(job.length()) / kMiB;
    const double peakMiB = double(copies.peakOverIdleKiB) / 1024;
    std::printf("copy time ratio window/dd-2048 (median): %.3f  (min %.3f, max %.3f; target <= %.2f: %s)\n",
                ratio2048.median(), ratio2048.min(), ratio2048.max(), targets.copyRatio,
                verdict(ratio2048.median() <= targets.copyRatio));
    std::printf(
        "processor time ratio window/dd-2048 (median; other load hardly moves it): %.3f  "
        "(min %.3f, max %.3f; target <= %.2f: %s)\n",
        cpuRatio.median(), cpuRatio.min(), cpuRatio.max(), targets.processorRatio,
        verdict(cpuRatio.median() <= targets.processorRatio));
    std::printf("copy time ratio window/dd-1M (median): %.3f  (min %.3f, max %.3f)\n", ratio1M.median(), ratio1M.min(),
                ratio1M.max());
    std::printf(
        "window copy off the processor (wall minus processor time, median): %.3f s  (max %.3f s); of it asleep, "
        "not waiting for a processor but for something else: %.3f s  (max %.3f s)\n",
        offProcessor.median(), offProcessor.max(), sleeping.median(), sleeping.max());
    // Size over median time, which works because each round copies the same range: 2048 MiB at a
    // median of 2 s prints 1024 MiB/s.
    std::printf("throughput (median): window %.1f MiB/s, dd-2048 %.1f MiB/s, dd-1M %.1f MiB/s\n",
                mib / seriesOf(rounds, windowWall).median(), mib / seriesOf(rounds, dd2048Wall).median(),
                mib / seriesOf(rounds, dd1MWall).median());
    std::printf(
        "peak resident memory during the copy: %.2f MiB above the idle window (idle %.1f MiB; "
        "target <= %g MiB: %s)\n",
        peakMiB, double(copies.idleKiB) / 1024, targets.peakMiB, verdict(peakMiB <= targets.peakMiB));
    // These are worst cases over the copies, not medians, so one bad copy is enough for a miss.
    // The second test asks for exactly 101, meaning that no value from 0 to 100 was skipped in any
    // copy.
    std::printf("bar value changes in one copy: %d (at most %d: %s); values shown, fewest: %d of 101 (%s)\n",
                copies.barChanges, targets.barChanges, verdict(copies.barChanges <= targets.barChanges),
                copies.fewestBarValues, verdict(copies.fewestBarValues == 101));
}

void printStepAndStartSummary(const std::vector<Round>& rounds, const std::vector<StartRound>& starts,
                              const Targets& targets)
{
    // The two gap series are read with max() below. For p99Gap that gives the highest of the
    // rounds' own percentiles, not a percentile of all gaps pooled.
    const Series stepCounts = seriesOf(rounds, steps), perGiB = seriesOf(rounds, stepsPerGiB),
                 inSteps = seriesOf(rounds, inStepsMs), longestGap = seriesOf(rounds, longestGapMs),
                 p99Gap = seriesOf(rounds, p99GapMs), startRatios = seriesOf(starts, startRatio);
    std::printf(
        "event steps per GiB while nothing happens (median): %.0f  (min %.0f, max %.0f; target <= %g: %s); "
        "%.0f steps per copy; click to first step %.2f ms (median)\n",
        perGiB.median(), perGiB.min(), perGiB.max(), targets.stepsPerGiB,
        verdict(perGiB.median() <= targets.stepsPerGiB), stepCounts.median(), seriesOf(rounds, firstStepMs).median());
    std::printf(
        "time in event steps per copy, the bar's repaints included (median): %.1f ms  (min %.1f, max %.1f; "
        "target <= %g ms: %s)\n",
        inSteps.median(), inSteps.min(), inSteps.max(), targets.inStepsMs,
        verdict(inSteps.median() <= targets.inStepsMs));
    std::printf(
        "processor time of the copying thread in event steps per copy (median; other load hardly moves it): %.1f ms, "
        "of it %.1f ms in the steps that repaint the bar\n",
        seriesOf(rounds, stepsCpuMs).median(), seriesOf(rounds, barStepsCpuMs).median());
    // While nothing happens a gap lasts the pacer's slow tick: no target.
    std::printf("gaps between two event steps, worst round: longest %.2f ms, 99th percentile %.2f ms\n",
                longestGap.max(), p99Gap.max());
    // The two times in brackets are medians taken separately, so dividing them need not give the
    // ratio printed before them.
    std::printf(
        "start-up ratio bytesnip/minimal Qt program (median): %.3f  (%.1f ms / %.1f ms; "
        "target <= %.2f: %s; against an empty window without fonts %.3f)\n",
        startRatios.median(), seriesOf(starts, startWindow).median(), seriesOf(starts, startMinimal).median(),
        targets.startRatio, verdict(startRatios.median() <= targets.startRatio),
        seriesOf(starts, startRatioEmpty).median());
}

void printLivenessSummary(const Liveness& live, const Targets& targets)
{
    // No handled move counts as a miss, as there is no delay to judge. The bar line is left out as
    // well in that case.
    if (live.delaysMs.empty()) {
        std::printf("input delay during a copy: no move handled during a copy (%d sent): MISSED\n", live.sent);
        return;
    }
    const Series delays{live.delaysMs};
    // Taken over the moves of all rounds together: of 1,000 delays about ten may lie above it, and
    // those are held to the limit for the longest instead.
    const double p99 = percentile(live.delaysMs, 0.99);
    std::printf(
        "input delay during a copy, %zu moves in all: median %.2f ms, 99th percentile %.2f ms (target <= %g ms: %s), "
        "longest %.2f ms (target <= %g ms: %s); a gesture's first move at most %.2f ms\n",
        live.delaysMs.size(), delays.median(), p99, targets.inputP99Ms, verdict(p99 <= targets.inputP99Ms),
        delays.max(), targets.inputLongestMs, verdict(delays.max() <= targets.inputLongestMs),
        live.firstDelaysMs.empty() ? 0 : Series{live.firstDelaysMs}.max());
    std::printf("bar values shown in a copy with input, fewest: %d of 101 (%s)\n", live.fewestBarValues,
                verdict(live.fewestBarValues == 101));
}

// Each flooded copy is divided by the copy without input from its own round, while the delays of
// all rounds go into one pool.
void printFloodSummary(const std::vector<FloodRound>& rounds, const Targets& targets)
{
    Series wall, cpu;
    std::vector<double> delays;
    // Totals, so that the rate is weighted by time: 2,000 moves in 2 s and 3,000 in 4 s print 833
    // a second, not 875, the mean of the two rates.
    double sent = 0, seconds = 0;
    for (const FloodRound& r : rounds) {
        wall.add(r.flood.time.wall / r.idle.time.wall);
        cpu.add(r.flood.time.cpu / r.idle.time.cpu);
        delays.insert(delays.end(), r.delaysMs.begin(), r.delaysMs.end());
        sent += r.sent;
        seconds += r.flood.time.wall;
    }
    std::printf(
        "pointer flood, copy time ratio flooded/no input (median): %.3f  (min %.3f, max %.3f; target <= %.2f: %s); "
        "processor time ratio (median): %.3f  (min %.3f, max %.3f; target <= %.2f: %s)\n",
        wall.median(), wall.min(), wall.max(), targets.floodRatio, verdict(wall.median() <= targets.floodRatio),
        cpu.median(), cpu.min(), cpu.max(), targets.floodRatio, verdict(cpu.median() <= targets.floodRatio));
    // Fewer moves may be handled than sent, as some can be merged on the way. With none handled,
    // the median and the longest print as 0.
    std::printf(
        "pointer flood: %.0f moves a second sent, %zu handled in all; delay from sending to handling: median "
        "%.2f ms, 99th percentile %.2f ms, longest %.2f ms\n",
        sent / seconds, delays.size(), delays.empty() ? 0 : Series{delays}.median(), percentile(delays, 0.99),
        delays.empty() ? 0 : Series{delays}.max());
}

}  // namespace bench
