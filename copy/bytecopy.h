#pragma once

#include <cstdint>

#include "copy/copyhost.h"

// The work behind OK: copies bytes [start, end) of the source into a new or
// emptied destination in chunks of 2048, reporting through the host and
// letting the window's events run between chunks as the step pacer says.
//
// Errors it does not handle itself (a field that does not convert, a refused
// position, a failed write or close) leave run() as Error exceptions after
// both files have been closed; the caller shows them.
class ByteCopy {
public:
    explicit ByteCopy(CopyHost& host) : host_(host) {}

    void run();
    // True while run() is under way, including inside its event pumps and reports.
    bool running() const noexcept { return running_; }

    // The bar position for `copied` bytes of a range of `span` bytes:
    // the percentage in extended precision, truncated; 100 for an empty or
    // negative span.
    static std::int64_t percentage(std::int64_t copied, std::int64_t span) noexcept;
    // The smallest count above `copied` whose bar position differs from that
    // of `copied`, for a range of `span` bytes; the largest count when the
    // bar shows no other value before the range's end.
    static std::int64_t barMovesAt(std::int64_t copied, std::int64_t span) noexcept;

private:
    // All of run() but the report of an end before the start; false for that.
    bool copyRange();

    CopyHost& host_;
    bool running_ = false;
};
