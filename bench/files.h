#pragma once

#include <cstdint>
#include <string>

#include "bench/common.h"

// The benchmark's files: the source it copies and the check of each copy.
namespace bench {

// Bytes that differ from place to place, so a range from the wrong offset
// shows; on the disk and in the page cache before any timing.
void makeSource(const std::string& path, std::int64_t size);

// The destination holds exactly bytes [start, start + length) of the source.
bool sameBytes(const std::string& source, std::int64_t start, std::int64_t length, const std::string& destination);

// Fails the benchmark unless `who` copied the job's range; removes the
// destination for the next copy.
void checkDestination(const Job& job, const char* who);

}  // namespace bench
