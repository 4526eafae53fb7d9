#pragma once

#include <cstdint>
#include <string>

// What the source probe found: the open's error code (0 when the file
// opened), then the file's size, and the error code of a failed close (the
// size is good, and goes into the end field before the close's error is
// reported).
struct ProbeResult {
    int code = 0;
    std::int64_t size = 0;
    int closeError = 0;
};

// The source probe behind leaving the source field: opens the named file
// (reading only), takes its size and closes it again. A file that does not
// open gives its code and nothing else happens; an empty name is a missing
// file. A failed size query raises IoError, the file closed.
ProbeResult probeSource(const std::string& name);
