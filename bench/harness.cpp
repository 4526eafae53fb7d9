/*
 * Wraps the platform's event steps in clock readings. The constructor installs step() as the
 * platform's hook; start() clears the figures, and until stop() each step adds to them.
 */
#include "bench/harness.h"

#include <utility>

#include "bench/measure.h"

namespace bench {

StepTimer::StepTimer(RecordingPlatform& platform)
{
    // The hook keeps this object's address, so the timer must not move or go before the platform's
    // last step.
    platform.eventStep = [this](const std::function<void()>& run) { step(run); };
}

void StepTimer::start()
{
    timing_ = true;
    steps = 0;
    inStepsNs = 0;
    stepsCpuNs = 0;
    barStepsCpuNs = 0;
    barChanged = false;
    gapsMs.clear();
    gapsMs.reserve(1 << 16);
    clickedAt_ = nowNs();
}

void StepTimer::step(const std::function<void()>& run)
{
    if (!timing_) return run();
    const std::int64_t now = nowNs();
    if (steps++ == 0)
        firstStepNs = now - clickedAt_;
    else
        gapsMs.push_back(double(now - lastReturn_) / 1e6);
    const std::int64_t cpu = threadCpuNs();
    run();
    const std::int64_t used = threadCpuNs() - cpu;
    stepsCpuNs += used;
    // The bar's value changed before the step, which then repaints it.
    if (std::exchange(barChanged, false)) barStepsCpuNs += used;
    lastReturn_ = nowNs();
    inStepsNs += lastReturn_ - now;
}

}  // namespace bench
