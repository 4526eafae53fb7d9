#include "childrun.h"

#include "tests/common/testfiles.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <utility>

namespace {

void writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += n;
    }
}

// ptrace's data argument, which the variadic call reads as a pointer.
void* asData(long value) { return reinterpret_cast<void*>(value); }

}  // namespace

ChildProcess::ChildProcess(const ChildWork& work, Privileges privileges, SyscallWatch watch) : watch_(std::move(watch))
{
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return;
    }
    if (pid_ == 0) {
        // _exit throughout: the child must not run the test's destructors
        // (they would remove the parent's temporary folders).
        ::close(fds[0]);
        // Stopped until the parent has set up the trace, so it sees every call.
        if (watch_ && (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 || ::raise(SIGSTOP) != 0))
            ::_exit(kNotTraced);
        if (privileges == Privileges::DropRoot && !testfiles::becomeNobodyForGood()) ::_exit(kStillRoot);
        int exitCode = 0;
        try {
            writeAll(fds[1], work(exitCode));
        } catch (...) {
            exitCode = 98;
        }
        ::close(fds[1]);
        ::_exit(exitCode);
    }
    ::close(fds[1]);
    output_ = fds[0];
    if (!watch_) return;
    // The child's first stop, at its SIGSTOP; or its end, when it could not be traced.
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFSTOPPED(status)) {
        ended_ = status;
        return;
    }
    (void)::ptrace(PTRACE_SETOPTIONS, pid_, nullptr, asData(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
}

ChildProcess::~ChildProcess()
{
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    finish();
}

// Runs the traced child from one system call stop to the next until it ends;
// its wait status then, -1 when it cannot be waited for.
int ChildProcess::traceToEnd()
{
    if (ended_) return *ended_;
    SyscallStop stop;
    stop.pid = pid_;
    int signal = 0;  // one that stopped the child on its way, handed on
    for (;;) {
        // Fails once the child is gone; the wait then tells how it ended.
        (void)::ptrace(PTRACE_SYSCALL, pid_, nullptr, asData(signal));
        int status = 0;
        pid_t waited;
        while ((waited = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {}
        if (waited < 0) return -1;
        if (WIFEXITED(status) || WIFSIGNALED(status)) return status;
        signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
        __ptrace_syscall_info info{};
        if (signal != 0 || ::ptrace(PTRACE_GET_SYSCALL_INFO, pid_, sizeof info, &info) <= 0) continue;
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            stop.entry = true;
            stop.nr = info.entry.nr;
            std::copy(std::begin(info.entry.args), std::end(info.entry.args), stop.args.begin());
        } else if (info.op == PTRACE_SYSCALL_INFO_EXIT) {
            stop.entry = false;
            stop.result = info.exit.rval;
        } else {
            continue;
        }
        watch_(stop);
    }
}

ChildResult ChildProcess::finish()
{
    ChildResult result;
    if (pid_ <= 0) return result;
    // A traced child is run to its end first: it stops at every call until then.
    int status = watch_ ? traceToEnd() : 0;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.output.append(buffer, n);
    }
    ::close(output_);
    if (!watch_)
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    pid_ = -1;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

ChildResult runInChild(const ChildWork& work, Privileges privileges, SyscallWatch watch)
{
    return ChildProcess(work, privileges, std::move(watch)).finish();
}
