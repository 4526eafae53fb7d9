/*
 * Starts other programs with posix_spawn, waits for each to end and times it from outside. Both
 * timers go through runProgram: timeDd puts the wall clock around it and takes the processor time
 * the kernel reports, while timeStartUp subtracts its own starting time from a clock value the
 * program prints. StartUpEnvironment builds the environment array for a start-up run and must
 * outlive that run.
 */
#include "bench/programs.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/common.h"

extern char** environ;

namespace bench {

bool runProgram(const std::vector<std::string>& args, char* const* env, std::string* output, bool quiet, double* cpu)
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int out[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        // O_CLOEXEC keeps both pipe ends out of the started program; the copy made onto descriptor
        // 1 lacks that flag and stays open.
        if (::pipe2(out, O_CLOEXEC) != 0) fail("cannot make a pipe");
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    }
    if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    // Our copy of the write end has to go first, or read() would never see the end of the output.
    // Reading comes before waiting, since a program that fills the pipe blocks until someone
    // reads.
    if (output) {
        ::close(out[1]);
        char buf[256];
        ssize_t n;
        while ((n = ::read(out[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) output->append(buf, size_t(n));
        ::close(out[0]);
    }
    if (spawned != 0) return false;
    int status = 0;
    rusage use{};
    while (::wait4(pid, &status, 0, &use) < 0 && errno == EINTR) {}
    if (cpu) *cpu = seconds(use.ru_utime) + seconds(use.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Timing timeDd(const std::string& blockSize, const std::string& source, const std::string& destination,
              std::int64_t length)
{
    // With skip_bytes and count_bytes, skip and count are bytes whatever bs is, so each block size
    // copies the same range.
    const std::vector<std::string> args = {"/bin/dd",
                                           "if=" + source,
                                           "of=" + destination,
                                           "bs=" + blockSize,
                                           "iflag=skip_bytes,count_bytes",
                                           "skip=" + std::to_string(kStart),
                                           "count=" + std::to_string(length),
                                           "status=none"};
    Timing t;
    const std::int64_t t0 = nowNs();
    if (!runProgram(args, environ, nullptr, false, &t.cpu)) fail("dd bs=" + blockSize + " failed");
    t.wall = double(nowNs() - t0) / 1e9;
    return t;
}

double timeStartUp(const std::vector<std::string>& command, char* const* env)
{
    std::string said;
    const std::int64_t t0 = nowNs();
    runProgram(command, env, &said, true);
    char* end = nullptr;
    const long long shownAt = std::strtoll(said.c_str(), &end, 10);
    if (end == said.c_str() || shownAt < t0) fail(command.front() + " did not report its first window");
    return double(shownAt - t0) / 1e6;
}

StartUpEnvironment::StartUpEnvironment()
{
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) == 0 || entry.rfind("QT_PLUGIN_PATH=", 0) == 0 ||
            entry.rfind("QT_QPA_GENERIC_PLUGINS=", 0) == 0)
            continue;
        strings_.push_back(entry);
    }
    strings_.push_back("QT_QPA_PLATFORM=offscreen");
    strings_.push_back(std::string("QT_PLUGIN_PATH=") + BENCH_PLUGIN_PATH);
    strings_.push_back("QT_QPA_GENERIC_PLUGINS=benchfirstshown");
    // The pointers are taken once strings_ is complete: growing the vector moves its strings, and
    // short ones hold their text inside the object.
    for (std::string& s : strings_) pointers_.push_back(s.data());
    pointers_.push_back(nullptr);
}

}  // namespace bench
