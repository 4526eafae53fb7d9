#pragma once

#include <chrono>
#include <cstdint>
#include <limits>

#include "copy/userinput.h"

// When the copy lets the window's events run: between two passes, paced by
// what is happening, but never later than a pass that waited or that may be
// the last.
//
// Chunks of a regular file come every few microseconds; a full event step
// after each would cost more than the copy itself. While the user acts, a
// step once a millisecond is far quicker than anyone can tell. A pointer that
// only moves over the window asks for less: a mouse may send a thousand moves
// a second, and steps at that rate would cost the copy a good part of its
// speed, while what a move changes (a highlight, a cursor shape) shows no
// sooner than the screen draws it. While nothing happens, the bar's changes
// and a slow tick are all the eye needs, and input that then comes waits at
// most one tick. Whether input is waiting cannot be seen without a system
// call, so the pacer goes by input the window handled in the steps so far.
class StepPacer {
public:
    using Clock = std::chrono::steady_clock;

    // While the user acts, and for a new value of the bar.
    static constexpr std::chrono::milliseconds kLively{1};
    // While the pointer only moves: as often as the quickest screens draw
    // (240 a second).
    static constexpr std::chrono::milliseconds kPointer{4};
    // While nothing happens: a tick slow enough that the steps cost little,
    // quick enough that the first key or move after a rest feels immediate.
    static constexpr std::chrono::milliseconds kIdle{6};
    // After input, the steps keep its pace this long: the next key, click or
    // move of the same action usually follows within it.
    static constexpr std::chrono::milliseconds kLivelyFor{500};
    // Passes that come quickly look at the clock only this often: 8 of them
    // take well under a lively interval. The first pass after a step always
    // looks, and passes found slower look at every pass, so a slow pass (a
    // slow disk, a network share) never holds a step back for long.
    static constexpr unsigned kClockLookEvery = 8;

    // Whether the pass just made, with `copied` bytes copied so far, should
    // end in a step. Always after the first pass (the bar shows at once);
    // after a pass that waited on a pipe or device (its events ran only in the
    // wait); after one that may be the last (its bar is drawn, and a change of
    // the fields meanwhile is seen). A pass that moves the bar to a new value
    // gets its step once the lively interval has passed, so every value is
    // drawn; otherwise a step comes once the current interval has passed
    // since the last step ended. `now` is called only on the passes that look
    // at the clock.
    template <class Now>
    bool due(bool waited, bool mayBeLast, std::int64_t copied, Now&& now)
    {
        if (first_ || waited || mayBeLast) return true;
        if (--untilLook_ != 0) return false;
        const Clock::time_point t = now();
        untilLook_ = lookEvery_ = (t - lastLook_) * kClockLookEvery <= kLively * lookEvery_ ? kClockLookEvery : 1;
        lastLook_ = t;
        return t - stepEnded_ >= (copied >= barMovesAt_ ? kLively : interval_);
    }

    // A step ended at `now` and the copy goes on. `input`: what the window
    // handled since the last step. `barMovesAt`: the count of copied bytes at
    // which the bar shows its next value.
    void stepped(Clock::time_point now, UserInput input, std::int64_t barMovesAt) noexcept
    {
        first_ = false;
        untilLook_ = lookEvery_ = 1;
        stepEnded_ = lastLook_ = now;
        barMovesAt_ = barMovesAt;
        if (input == UserInput::Acted) actedUntil_ = now + kLivelyFor;
        if (input != UserInput::None) movedUntil_ = now + kLivelyFor;
        interval_ = now < actedUntil_   ? Clock::duration(kLively)
                    : now < movedUntil_ ? Clock::duration(kPointer)
                                        : Clock::duration(kIdle);
    }

private:
    bool first_ = true;
    unsigned untilLook_ = 1;  // passes until the next look at the clock
    unsigned lookEvery_ = 1;  // passes from the last look to the next
    Clock::time_point stepEnded_{};
    Clock::time_point lastLook_{};
    Clock::duration interval_{kIdle};
    Clock::time_point actedUntil_{};
    Clock::time_point movedUntil_{};
    std::int64_t barMovesAt_ = std::numeric_limits<std::int64_t>::max();
};
