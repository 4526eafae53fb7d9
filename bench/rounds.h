#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

#include "bench/common.h"
#include "bench/measure.h"
#include "bench/windowcopy.h"

namespace bench {

struct Harness;

// One round: a copy through the window and its two peers.
struct Round {
    CopyFigures window;
    Timing dd2048, dd1M;
};

// The start-up of the program and its two yardsticks, in milliseconds.
struct StartRound {
    double window = 0, minimal = 0, empty = 0;
};

// The copy rounds but the warm-up, and what the summary takes from all of them.
struct CopyRounds {
    std::vector<Round> rounds;
    std::int64_t peakOverIdleKiB = 0;
    std::int64_t idleKiB = 0;   // of the round with the most memory over it
    int barChanges = 0;         // the most in one copy
    int fewestBarValues = 101;  // shown in one copy
};

// The start-ups after a warm-up, shown as they are taken.
std::vector<StartRound> timeStartUps(int rounds);

// A warm-up and the rounds, each shown as it ends, then their figures.
CopyRounds copyRounds(const Job& job, int rounds, Harness& harness, const QByteArray& programFile);

}  // namespace bench
