#pragma once

#include <QByteArray>

#include <sys/types.h>

#include <functional>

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

using ChildWork = std::function<QByteArray(int& exitCode)>;

// A child that runs beside the test until finish(); one never finished is
// killed at the end of its scope, so that no test leaves a process behind.
class ChildProcess {
public:
    ChildProcess(const ChildWork& work, Privileges privileges);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Waits for the child to end.
    ChildResult finish();

private:
    pid_t pid_ = -1;
    int output_ = -1;
};

// The work returns the bytes to hand back; its exit code is set through exitCode.
ChildResult runInChild(const ChildWork& work, Privileges privileges);
