#pragma once

#include <cstdint>

// The raw file layer's fault hook, for tests only: it fails or shortens any
// single system call of the layer. A failing read or close, a short write or
// an interrupted call cannot be had from the machine on demand, and the copy
// must be tested on these paths in the code that ships, so the hook is built
// into the program; with no hook set it costs one predictable branch per
// call. Only the layer itself and tests include this header.
namespace rawfault {

enum class Op { OpenExisting, Create, Position, Read, Write, Size, Close };

struct Injection {
    int error = 0;            // errno to fail the call with; 0 = let it run
    std::int64_t limit = -1;  // Read/Write: transfer at most this many bytes; -1 = no cap
};

// Called before every system call attempt (a retried EINTR call asks again).
using Hook = Injection (*)(Op op, void* context);

void setHook(Hook hook, void* context) noexcept;  // nullptr clears

}  // namespace rawfault
