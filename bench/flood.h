#pragma once

#include <QByteArray>

#include <vector>

#include "bench/common.h"
#include "bench/windowcopy.h"

namespace bench {

struct Harness;

// A copy with no input beside one under a flood of pointer moves.
struct FloodRound {
    CopyFigures idle, flood;
    int sent = 0;                  // moves
    std::vector<double> delaysMs;  // of the moves the window handled
};

// The flood rounds, each shown as it ends: in each a copy with no input and
// one with pointer moves at 1,000 a second from the click to the end, which
// goes first taking turns.
std::vector<FloodRound> floodRounds(const Job& job, int rounds, Harness& harness, const QByteArray& programFile);

}  // namespace bench
