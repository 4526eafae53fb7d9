#include "copy/rawfile.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "copy/rawfault.h"
#include "core/errors.h"

namespace {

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

[[noreturn]] void raise() { throw IoError(errno); }

// The system takes a name up to its first NUL, which would be another file.
bool namesAFile(const std::string& name) noexcept { return !name.empty() && name.find('\0') == std::string::npos; }

// Opened non-blocking so that a FIFO or device without a peer cannot hang the
// window: a FIFO to write without a reader fails (ENXIO), one to read without
// a writer opens at once and its reads wait for one. A regular file blocks
// again once open; a pipe or device stays non-blocking and its transfers wait
// in slices.
int openNonBlocking(const std::string& name, int flags, rawfault::Op op, mode_t& mode) noexcept
{
    if (!namesAFile(name)) {
        errno = name.empty() ? ENOENT : EINVAL;  // an empty name is no file, as the system has it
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
    else if (S_ISREG(st.st_mode) && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        err = errno;
    if (err != 0) {
        ::close(fd);
        errno = err;
        return -1;
    }
    mode = st.st_mode;
    return fd;
}

void checkBlockCount(std::int64_t count)
{
    // A negative count must never reach the system as a huge unsigned length.
    if (count < 0 || count > kChunkSize) throw IoError(EINVAL);
}

bool wouldBlock(int err) noexcept
{
#if EAGAIN == EWOULDBLOCK
    return err == EAGAIN;
#else
    return err == EAGAIN || err == EWOULDBLOCK;
#endif
}

// A FIFO reads 0 both when its writers have left and while none has come
// yet. The system tells them apart: it reports a hang-up only once a writer
// has come and gone since the FIFO was opened.
enum class FifoState { HasData, WritersLeft, NoWriterYet };

FifoState fifoState(int fd) noexcept
{
    pollfd p{fd, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&p, 1, 0);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) return FifoState::WritersLeft;       // cannot tell: taken as the end, as a read said
    if (p.revents & POLLIN) return FifoState::HasData;  // a writer came and wrote meanwhile
    if (p.revents & (POLLHUP | POLLERR)) return FifoState::WritersLeft;
    return FifoState::NoWriterYet;
}

// One slice of waiting for the descriptor, then the caller's say.
bool waitSlice(int fd, short events, RawFile::TransferWait* wait)
{
    if (wait == nullptr) return false;
    pollfd p{fd, events, 0};
    ::poll(&p, 1, RawFile::kWaitSliceMs);
    return wait->keepWaiting();
}

RawFile::Identity identityFrom(const struct stat& st) noexcept
{
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

}  // namespace

namespace rawfault {
void setHook(Hook hook, void* context) noexcept
{
    faultHook = hook;
    faultContext = context;
}
}  // namespace rawfault

RawFile::~RawFile() { closeQuietly(); }

void RawFile::bind(std::string name)
{
    closeQuietly();
    name_ = std::move(name);
}

int RawFile::openExisting()
{
    // Read only: the source is never written, so a read-only file can be copied.
    return open(O_RDONLY, rawfault::Op::OpenExisting);
}

int RawFile::create()
{
    // Write only: with read access too, a FIFO would open with ourselves as
    // its reader and the first write past its buffer would hang.
    return open(O_WRONLY | O_CREAT | O_TRUNC, rawfault::Op::Create);
}

int RawFile::open(int flags, rawfault::Op op)
{
    closeQuietly();
    mode_t mode = 0;
    fd_ = openNonBlocking(name_, flags, op, mode);
    if (fd_ < 0) return errno;
    regular_ = S_ISREG(mode);
    fifo_ = S_ISFIFO(mode);
    return 0;
}

void RawFile::position(std::int64_t offset)
{
    if (offset < 0) throw IoError(EINVAL);
    if (!admitted(rawfault::Op::Position)) raise();
    // A pipe or terminal has no position; its start is where it stands.
    if (::lseek(fd_, offset, SEEK_SET) < 0 && !(errno == ESPIPE && offset == 0)) raise();
}

std::int64_t RawFile::readBlock(void* buf, std::int64_t count, TransferWait* wait)
{
    checkBlockCount(count);
    // Nearly every read of a copy: no test hook, and something read. The
    // rest goes the long way with this first outcome.
    if (faultHook == nullptr) [[likely]] {
        const ssize_t got = ::read(fd_, buf, static_cast<size_t>(count));
        if (got > 0) [[likely]]
            return got;
        return readAgain(buf, count, wait, got);
    }
    return readAgain(buf, count, wait, kNotTried);
}

std::int64_t RawFile::readAgain(void* buf, std::int64_t count, TransferWait* wait, ssize_t got)
{
    bool given = got != kNotTried;
    for (;;) {
        std::int64_t asked = count;
        const bool useGiven = given;
        given = false;
        if (useGiven || admitted(rawfault::Op::Read, asked)) {
            if (!useGiven) got = ::read(fd_, buf, static_cast<size_t>(asked));
            if (got > 0 || (got == 0 && (!fifo_ || asked == 0))) return got;
            if (got == 0) {
                // As a blocking read would, a FIFO without a writer yet waits for one.
                const FifoState state = fifoState(fd_);
                if (state == FifoState::HasData) continue;
                if (state == FifoState::WritersLeft) return 0;
                errno = EAGAIN;
            }
        }
        if (errno == EINTR) continue;
        if (!wouldBlock(errno) || wait == nullptr) raise();
        if (!waitSlice(fd_, POLLIN, wait)) return 0;
    }
}

std::int64_t RawFile::writeBlock(const void* buf, std::int64_t count, TransferWait* wait)
{
    checkBlockCount(count);
    // Nearly every write of a copy: a regular file, no test hook, no error.
    if (regular_ && faultHook == nullptr) [[likely]] {
        const ssize_t put = ::write(fd_, buf, static_cast<size_t>(count));
        if (put >= 0) [[likely]]
            return put;
        return writeAgain(buf, count, wait, put);
    }
    return writeAgain(buf, count, wait, kNotTried);
}

std::int64_t RawFile::writeAgain(const void* buf, std::int64_t count, TransferWait* wait, ssize_t put)
{
    const char* from = static_cast<const char*>(buf);
    std::int64_t done = 0;
    bool given = put != kNotTried;
    // A regular file: one write, whatever it takes. A pipe or device: as a
    // blocking write would, until all is taken, waiting where it is full.
    do {
        std::int64_t asked = count - done;
        const bool useGiven = given;
        given = false;
        if (useGiven || admitted(rawfault::Op::Write, asked)) {
            if (!useGiven) put = ::write(fd_, from + done, static_cast<size_t>(asked));
            if (put >= 0) {
                done += put;
                if (regular_ || put == 0) return done;
                continue;
            }
        }
        if (errno == EINTR) continue;
        // Past the file-size limit: the write took what fitted, as on a short write.
        if (errno == EFBIG) return done;
        if (!wouldBlock(errno) || wait == nullptr) raise();
        if (!waitSlice(fd_, POLLOUT, wait)) return done;
    } while (done < count);
    return done;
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
        throw IoError(injected);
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
    return identityFrom(st);
}

bool RawFile::identityOf(const std::string& name, Identity& out) noexcept
{
    struct stat st;
    if (!namesAFile(name) || ::stat(name.c_str(), &st) != 0) return false;
    out = identityFrom(st);
    return true;
}
