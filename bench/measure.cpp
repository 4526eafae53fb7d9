/*
 * Reads clocks, kernel counters and process status for the benchmark, and reduces lists of results
 * to single figures. The clock functions return plain nanoseconds or seconds, so callers subtract
 * two readings to time something. Where a reading or setting cannot be done without, fail() prints
 * the reason and ends the process with status 1.
 */
#include "bench/measure.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sched.h>
#include <string>
#include <sys/resource.h>

#include "bench/common.h"

namespace bench {

void fail(const std::string& what)
{
    std::fprintf(stderr, "bench: %s\n", what.c_str());
    std::exit(1);
}

std::int64_t nowNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::int64_t threadCpuNs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

double processCpuSeconds()
{
    rusage use;
    ::getrusage(RUSAGE_SELF, &use);
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// The first two fields are nanoseconds run and nanoseconds queued; unless both can be read, the
// zeros stay.
SchedTimes threadSchedTimes()
{
    SchedTimes t;
    if (FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
        unsigned long long run = 0, queued = 0;
        if (std::fscanf(f, "%llu %llu", &run, &queued) == 2) t = {double(run) / 1e9, double(queued) / 1e9};
        std::fclose(f);
    }
    return t;
}

std::int64_t statusKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) fail("cannot read /proc/self/status");
    // The colon keeps a key from matching a longer field name that begins with it.
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    fail(std::string("no ") + key + " in /proc/self/status");
}

void resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        fail("cannot reset VmHWM through /proc/self/clear_refs");
}

// Threads and programs started afterwards inherit the setting, so this has to come before them.
int pinToOneProcessor(int cpu)
{
    if (cpu < 0) cpu = sched_getcpu();
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0) fail("cannot run on processor " + std::to_string(cpu));
    return cpu;
}

// Needs at least one value, as do min() and max(). An even count averages the middle two: 1, 2, 4,
// 9 gives 3. Sorting a copy keeps the order of the rounds.
double Series::median() const
{
    std::vector<double> s = values;
    std::sort(s.begin(), s.end());
    const size_t n = s.size();
    return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}

double Series::min() const { return *std::min_element(values.begin(), values.end()); }

double Series::max() const { return *std::max_element(values.begin(), values.end()); }

double percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // With 200 values and a share of 0.99 the rank is 198, so index 197. The limits below keep a
    // share of 0 or rounding inside the list.
    const size_t rank = size_t(std::ceil(share * double(values.size())));
    return values[std::min(values.size(), std::max<size_t>(rank, 1)) - 1];
}

}  // namespace bench
