#include "childrun.h"

#include "tests/common/testfiles.h"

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

ChildResult runInChild(const std::function<QByteArray(int& exitCode)>& work, Privileges privileges)
{
    ChildResult result;
    int fds[2];
    if (::pipe(fds) != 0) return result;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return result;
    }
    if (pid == 0) {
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
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.output.append(buffer, n);
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}
