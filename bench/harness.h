#pragma once

#include <cstdint>
#include <vector>

#include "tests/platform/recordingplatform.h"

namespace bench {

// Times the event steps of a copy: from the end of one to the start of the
// next, the time in each, and the copying thread's processor time in them.
class StepTimer {
public:
    explicit StepTimer(RecordingPlatform& platform);

    // From the click on.
    void start();
    void stop() { timing_ = false; }

    std::int64_t steps = 0;
    std::int64_t inStepsNs = 0;      // from the start of each step to its end
    std::int64_t stepsCpuNs = 0;     // the copying thread's processor time in them
    std::int64_t barStepsCpuNs = 0;  // of it, in the steps that repaint the bar
    bool barChanged = false;         // set by the bar; the next step repaints it
    std::vector<double> gapsMs;
    std::int64_t firstStepNs = 0;  // from the click

private:
    void step(const std::function<void()>& run);

    bool timing_ = false;
    std::int64_t clickedAt_ = 0;
    std::int64_t lastReturn_ = 0;
};

// What the windows are given: the tests' stand-in for the desktop, whose
// reports are recorded instead of waiting for a click, while the copies tell
// the desktop's real services as the program's do; and the timer of its
// event steps.
struct Harness {
    Harness() { platform.realDesktopJob = true; }
    RecordingPlatform platform;
    StepTimer timer{platform};
};

}  // namespace bench
