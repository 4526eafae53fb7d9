#include "childrun.h"

#include "tests/common/testfiles.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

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

}  // namespace

ChildProcess::ChildProcess(const ChildWork& work, Privileges privileges)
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
}

ChildProcess::~ChildProcess()
{
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    finish();
}

ChildResult ChildProcess::finish()
{
    ChildResult result;
    if (pid_ <= 0) return result;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.output.append(buffer, n);
    }
    ::close(output_);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    pid_ = -1;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

ChildResult runInChild(const ChildWork& work, Privileges privileges) { return ChildProcess(work, privileges).finish(); }
