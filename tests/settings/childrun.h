#pragma once

#include <QByteArray>

#include <sys/types.h>

#include <array>
#include <functional>
#include <optional>

// Runs a piece of the test in a forked child process: a fresh "run" of the
// program that shares no settings cache with the test, and, when asked, one
// without root's privileges, so that permission bits stop it as they stop a user.
struct ChildResult {
    int exitCode = -1;  // the child's exit code; -1 when it did not exit normally
    QByteArray output;  // what the work returned
};

// DropRoot: the child runs as "nobody" (testfiles::kNobody).
enum class Privileges { Keep, DropRoot };

// Exit code of a child that could not give up root.
constexpr int kStillRoot = 99;
// Exit code of a child that could not be traced.
constexpr int kNotTraced = 97;

using ChildWork = std::function<QByteArray(int& exitCode)>;

// One stop of a traced child at a system call's entry or exit, as strace sees
// it. The child waits there while the watcher looks at it (through
// /proc/<pid>/fd, for instance).
struct SyscallStop {
    pid_t pid = -1;
    bool entry = true;
    quint64 nr = 0;                 // the call's number (SYS_...), at its exit too
    std::array<quint64, 6> args{};  // its arguments, at its exit too
    qint64 result = 0;              // at its exit: the value returned, or -errno
};
using SyscallWatch = std::function<void(const SyscallStop&)>;

// A child that runs beside the test until finish(); one never finished is
// killed at the end of its scope, so that no test leaves a process behind.
// Given a watch, the child runs under ptrace and the watch sees each of its
// system calls during finish(); such a child hands back at most a pipe's
// buffer (64 KiB).
class ChildProcess {
public:
    ChildProcess(const ChildWork& work, Privileges privileges, SyscallWatch watch = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Waits for the child to end.
    ChildResult finish();

private:
    int traceToEnd();

    pid_t pid_ = -1;
    int output_ = -1;
    SyscallWatch watch_;
    std::optional<int> ended_;  // the wait status of a child that ended before its trace began
};

// The work returns the bytes to hand back; its exit code is set through exitCode.
ChildResult runInChild(const ChildWork& work, Privileges privileges, SyscallWatch watch = {});
