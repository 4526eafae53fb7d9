#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/measure.h"

// The programs the benchmark starts: dd, the peer of the window's copy, and
// the programs whose start-up it times.
namespace bench {

// Runs a program to its end. Its standard output goes to `output` when given,
// its processor time to `cpu`; false when it could not start or did not end
// with status 0.
bool runProgram(const std::vector<std::string>& args, char* const* env, std::string* output, bool quiet = false,
                double* cpu = nullptr);

// How long dd takes to copy the range with the given block size.
Timing timeDd(const std::string& blockSize, const std::string& source, const std::string& destination,
              std::int64_t length);

// Milliseconds from starting a program to its first window being shown, told
// by the benchfirstshown plugin.
double timeStartUp(const std::vector<std::string>& command, char* const* env);

// The environment for a start-up run: offscreen, with the probe plugin.
class StartUpEnvironment {
public:
    StartUpEnvironment();
    char* const* get() const { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
};

}  // namespace bench
