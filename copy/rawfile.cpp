#include "copy/rawfile.h"

#include <cassert>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "copy/errors.h"

namespace {

thread_local int pendingCode = 0;

rawfault::Hook faultHook = nullptr;
void* faultContext = nullptr;

// Asks the test hook about the next system call. False: fail it with errno set.
inline bool admitted(rawfault::Op op, std::int64_t& count) noexcept
{
    if (faultHook == nullptr) [[likely]]
        return true;
    const rawfault::Injection in = faultHook(op, faultContext);
    if (in.error != 0) {
        errno = in.error;
        return false;
    }
    if (in.limit >= 0 && count > in.limit) count = in.limit;
    return true;
}

inline bool admitted(rawfault::Op op) noexcept
{
    std::int64_t unused = 0;
    return admitted(op, unused);
}

[[noreturn]] void raise() { throw EInOutError(errno); }

// Opened non-blocking so that a FIFO or device without a peer fails or reads
// as empty instead of hanging the window; blocking again once open.
int openNonBlocking(const std::string& name, int flags, rawfault::Op op) noexcept
{
    if (name.empty()) {
        errno = ENOENT;  // an empty name is no file, as the system has it
        return -1;
    }
    int fd;
    do {
        fd = admitted(op) ? ::open(name.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666) : -1;
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;

    struct stat st;
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (S_ISDIR(st.st_mode))
        err = EISDIR;  // a folder is not a file to copy
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        err = errno;
    if (err != 0) {
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

}  // namespace

namespace rawfault {
void setHook(Hook hook, void* context) noexcept
{
    faultHook = hook;
    faultContext = context;
}
}  // namespace rawfault

int TakeIOCode() noexcept
{
    const int code = pendingCode;
    pendingCode = 0;
    return code;
}

RawFile::~RawFile() { closeQuietly(); }

void RawFile::bind(std::string name)
{
    closeQuietly();
    name_ = std::move(name);
}

void RawFile::openExisting()
{
    closeQuietly();
    // Read only: the source is never written, so a read-only file can be copied.
    fd_ = openNonBlocking(name_, O_RDONLY, rawfault::Op::OpenExisting);
    pendingCode = fd_ < 0 ? errno : 0;
}

void RawFile::create()
{
    closeQuietly();
    // Write only: with read access too, a FIFO would open with ourselves as
    // its reader and the first write past its buffer would hang.
    fd_ = openNonBlocking(name_, O_WRONLY | O_CREAT | O_TRUNC, rawfault::Op::Create);
    pendingCode = fd_ < 0 ? errno : 0;
}

void RawFile::position(std::int64_t offset)
{
    if (!admitted(rawfault::Op::Position) || ::lseek(fd_, offset, SEEK_SET) < 0) raise();
}

std::int64_t RawFile::readBlock(void* buf, std::int64_t count)
{
    assert(count >= 0 && count <= kMaxBlock);
    for (;;) {
        std::int64_t asked = count;
        if (admitted(rawfault::Op::Read, asked)) {
            const ssize_t got = ::read(fd_, buf, static_cast<size_t>(asked));
            if (got >= 0) return got;
        }
        if (errno != EINTR) raise();
    }
}

std::int64_t RawFile::writeBlock(const void* buf, std::int64_t count)
{
    assert(count >= 0 && count <= kMaxBlock);
    for (;;) {
        std::int64_t asked = count;
        if (admitted(rawfault::Op::Write, asked)) {
            const ssize_t put = ::write(fd_, buf, static_cast<size_t>(asked));
            if (put >= 0) return put;
        }
        if (errno != EINTR) raise();
    }
}

std::int64_t RawFile::size()
{
    struct stat st;
    if (!admitted(rawfault::Op::Size) || ::fstat(fd_, &st) != 0) raise();
    return st.st_size;
}

void RawFile::close()
{
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    // The descriptor is gone after close() whatever it returns, EINTR
    // included, so a failed close is reported and never retried.
    if (!admitted(rawfault::Op::Close)) {
        const int injected = errno;
        ::close(fd);
        throw EInOutError(injected);
    }
    if (::close(fd) != 0) raise();
}

void RawFile::closeQuietly() noexcept
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

RawFile::Identity RawFile::identity()
{
    struct stat st;
    if (::fstat(fd_, &st) != 0) raise();
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

bool RawFile::identityOf(const std::string& name, Identity& out) noexcept
{
    struct stat st;
    if (name.empty() || ::stat(name.c_str(), &st) != 0) return false;
    out = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    return true;
}
