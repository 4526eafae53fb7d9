#pragma once

#include <chrono>

// When the copy lets the window's events run: between two passes, at most
// once a millisecond while passes come quickly, but never later than a pass
// that waited or that may be the last.
//
// Chunks of a regular file come every few microseconds; a full event step
// after each would cost more than the copy itself. Once a millisecond is far
// quicker than anyone can tell and than a screen draws.
class StepPacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds kInterval{1};
    // Passes that come quickly look at the clock only this often; the first
    // pass after a step always looks, so passes that are slow by themselves
    // (a slow disk) each get their step.
    static constexpr unsigned kClockLookEvery = 8;

    // Whether the pass just made should end in a step. Always after the
    // first pass (the bar shows at once); after a pass that waited on a pipe
    // or device (its events ran only in the wait); after one that may be the
    // last (its bar is drawn, and a change of the fields meanwhile is seen).
    // Otherwise once the interval has passed since the last step ended.
    // `now` is called only on the passes that look at the clock.
    template <class Now>
    bool due(bool waited, bool mayBeLast, Now&& now)
    {
        if (first_ || waited || mayBeLast) return true;
        if (passesSinceStep_++ % kClockLookEvery != 0) return false;
        return now() - stepEnded_ >= kInterval;
    }

    // A step ended at `now` and the copy goes on.
    void stepped(Clock::time_point now) noexcept
    {
        first_ = false;
        passesSinceStep_ = 0;
        stepEnded_ = now;
    }

private:
    bool first_ = true;
    unsigned passesSinceStep_ = 0;
    Clock::time_point stepEnded_{};
};
