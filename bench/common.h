#pragma once

#include <cstdint>
#include <string>

// What every part of the benchmark shares: the copy's range and how a part
// gives up.
namespace bench {

constexpr std::int64_t kMiB = 1024 * 1024;
// Every copy starts here, off any block boundary.
constexpr std::int64_t kStart = 1000;

// The source, the destination and the range [kStart, size) between them.
struct Job {
    std::string source, destination;
    std::int64_t size = 0;
    std::int64_t length() const { return size - kStart; }
};

// Says what went wrong on standard error and ends the benchmark.
[[noreturn]] void fail(const std::string& what);

}  // namespace bench
