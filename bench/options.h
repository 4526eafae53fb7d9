#pragma once

#include <QString>

#include <cstdint>

namespace bench {

// The command line:
//   bytesnip_bench [--size-mib N] [--rounds N] [--startup-rounds N] [--dir PATH] [--cpu N]
//   bytesnip_bench --copy-only [--flood] [--size-mib N] [--dir PATH]
//   bytesnip_bench --flood-only [--size-mib N] [--rounds N] [--dir PATH] [--cpu N]
struct Options {
    std::int64_t sizeMiB = 1024;
    int rounds = 5;
    int startupRounds = 15;
    QString dir;  // the system's temporary folder when not given
    bool copyOnly = false;
    bool flood = false;      // with copyOnly: under a flood of pointer moves
    bool floodOnly = false;  // the flood rounds and nothing else
    int cpu = -1;            // the processor everything runs on; -1: the one it starts on
};

// Fails the benchmark on an argument it does not know.
Options parseOptions(int argc, char** argv);

}  // namespace bench
