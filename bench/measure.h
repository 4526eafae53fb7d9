#pragma once

#include <cstdint>
#include <sys/time.h>
#include <vector>

// The clocks and counts the benchmark reads, and the statistics it draws
// from them.
namespace bench {

std::int64_t nowNs();
// The calling thread's processor time: what a step costs whatever else the
// machine runs. A system call, made only around the steps.
std::int64_t threadCpuNs();
// User and system time of the whole process: the copying thread and any
// thread the platform runs beside it (xcb reads the X connection in one).
double processCpuSeconds();
// A time that getrusage or wait4 gives, in seconds.
double seconds(const timeval& t);

// The calling thread's time on a processor and waiting for one, as the
// scheduler counts them; the rest of the wall-clock time it slept, waiting
// for something (the X server, another thread). Zeros where the kernel does
// not keep the counts.
struct SchedTimes {
    double run = 0;
    double queued = 0;
};
SchedTimes threadSchedTimes();

// Wall-clock time, and processor time, which other load on the machine
// hardly changes.
struct Timing {
    double wall = 0;
    double cpu = 0;
    double asleep = 0;  // of the copying thread: neither running nor ready to
};

// A field of /proc/self/status, in KiB.
std::int64_t statusKiB(const char* key);
// The peak resident size starts again from the current one.
void resetPeakResident();

// Everything on one processor, the programs started included: a copy and its
// peers, a start-up and its yardstick meet the same processor, whatever else
// the machine runs on the other ones. -1: the one it runs on now.
int pinToOneProcessor(int cpu);

struct Series {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    double median() const;
    double min() const;
    double max() const;
};

// The value that `share` of the values do not exceed (nearest rank).
double percentile(std::vector<double> values, double share);

}  // namespace bench
