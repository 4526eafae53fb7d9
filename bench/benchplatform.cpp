/*
 * Measures the event steps of a copy: after startTiming, processEvents wraps the platform's own
 * step in wall-clock and thread processor time readings.
 */
#include "bench/benchplatform.h"

#include <utility>

#include "bench/measure.h"

namespace bench {

void BenchPlatform::processEvents()
{
    if (!timing) return Platform::processEvents();
    const std::int64_t now = nowNs();
    // The first step has no earlier return to measure from, so four steps leave three gaps.
    if (steps++ == 0)
        firstStepNs = now - clickedAt;
    else
        gapsMs.push_back(double(now - lastReturn_) / 1e6);
    const std::int64_t cpu = threadCpuNs();
    Platform::processEvents();
    const std::int64_t used = threadCpuNs() - cpu;
    stepsCpuNs += used;
    // The bar's value changed before the step, which then repaints it.
    if (std::exchange(barChanged, false)) barStepsCpuNs += used;
    lastReturn_ = nowNs();
    inStepsNs += lastReturn_ - now;
}

void BenchPlatform::startTiming()
{
    timing = true;
    steps = 0;
    inStepsNs = 0;
    stepsCpuNs = 0;
    barStepsCpuNs = 0;
    barChanged = false;
    gapsMs.clear();
    // Room for 65536 gaps before any reallocation within the timing.
    gapsMs.reserve(1 << 16);
    clickedAt = nowNs();
}

}  // namespace bench
