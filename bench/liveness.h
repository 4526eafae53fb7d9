#pragma once

#include <QByteArray>

#include <vector>

#include "bench/common.h"

namespace bench {

struct Harness;

// Copies through the window with synthetic input arriving, and the delays of
// all of them together.
struct Liveness {
    std::vector<double> delaysMs;
    std::vector<double> firstDelaysMs;  // each gesture's first move: the steps were slow
    int sent = 0;
    int fewestBarValues = 101;
};

// The liveness rounds, each shown as it ends. Not timed against dd: input
// makes the steps frequent for a while, and these copies are not the speed's.
Liveness livenessRounds(const Job& job, int rounds, Harness& harness, const QByteArray& programFile);

}  // namespace bench
