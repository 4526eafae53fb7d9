#pragma once

#include <cstdint>

#include "bench/common.h"
#include "bench/measure.h"

class MainWindow;

namespace bench {

struct Harness;

// Input that reaches the window while a copy runs, from its click to its end.
class CopyInput {
public:
    virtual ~CopyInput() = default;
    virtual void start() = 0;
    // No more input; what is still on its way is not counted.
    virtual void stop() = 0;
};

// What one copy through the window showed.
struct CopyFigures {
    Timing time;
    int barChanges = 0;
    int barValuesShown = 0;  // of 0..100, the value at the click included
    std::int64_t idleKiB = 0;
    std::int64_t peakKiB = 0;
    std::int64_t steps = 0;
    double stepsPerGiB = 0;
    double inStepsMs = 0;
    double stepsCpuMs = 0;
    double barStepsCpuMs = 0;
    double firstStepMs = 0;
    double longestGapMs = 0;
    double p99GapMs = 0;
};

// One copy as a user makes it: the fields filled, OK clicked; with synthetic
// input during it when `input` is given. Fails the benchmark unless the copy
// reports success.
CopyFigures copyThroughWindow(const Job& job, MainWindow& form, Harness& harness, CopyInput* input = nullptr);

}  // namespace bench
