#pragma once

#include <QByteArray>

#include <vector>

#include "bench/common.h"
#include "bench/flood.h"
#include "bench/liveness.h"
#include "bench/rounds.h"

// What the benchmark prints: each round as it ends, the figures of all
// rounds, and the summary against the targets.
namespace bench {

// What the summary holds the figures to. Each is a most: the copy's time and
// processor ratios against dd bs=2048 (medians), the resident memory a copy
// adds to the idle window, the bar's value changes in one copy, the event
// steps per GiB and the time in them per copy while nothing happens
// (medians), the delay of input during a copy (99th percentile and longest,
// all liveness rounds together), the start-up against a minimal Qt program
// (median), and a copy under a flood of pointer moves against one with no
// input (time and processor time, medians of the rounds' ratios). An X
// server costs each step more than offscreen.
struct Targets {
    double copyRatio;
    double processorRatio;
    double peakMiB;
    int barChanges;
    double stepsPerGiB;
    double inStepsMs;
    double inputP99Ms;
    double inputLongestMs;
    double startRatio;
    double floodRatio;
};
const Targets& targetsFor(const QByteArray& platformName);

void printRound(const char* name, const Round& r);
// Median, minimum and maximum of each figure.
void printRoundFigures(const std::vector<Round>& rounds);
void printStartFigures(const std::vector<StartRound>& starts);

// The copy's summary lines: time, throughput, memory and the bar.
void printCopySummary(const Job& job, const CopyRounds& copies, const Targets& targets);
// The summary lines of the event steps and of the start-up.
void printStepAndStartSummary(const std::vector<Round>& rounds, const std::vector<StartRound>& starts,
                              const Targets& targets);
void printLivenessSummary(const Liveness& live, const Targets& targets);
void printFloodSummary(const std::vector<FloodRound>& rounds, const Targets& targets);

}  // namespace bench
