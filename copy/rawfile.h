#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

// The fault hook's call kinds (copy/rawfault.h, for tests).
namespace rawfault {
enum class Op;
}

// The most the program moves in one read or write: the copy's chunk.
inline constexpr std::int64_t kChunkSize = 2048;

// Byte-level file access for the copy and the source probe.
//
// Opens never raise: they return their outcome (0 = success, else an errno
// value), which the caller must look at. Every later operation raises
// IoError when the system refuses it. There is
// no buffering: each read and each write of a regular file is one system call.
//
// A pipe or device stays non-blocking once open, so that no transfer can hold
// the caller for good: a read or write that would block waits in short slices
// and asks its TransferWait after each one whether to go on.
class RawFile {
public:
    // How long one slice of waiting on a pipe or device may hold the caller.
    static constexpr int kWaitSliceMs = 30;

    // What a transfer on a pipe or device does between slices of waiting.
    class TransferWait {
    public:
        virtual ~TransferWait() = default;
        // False gives up: the transfer returns what it has moved so far.
        virtual bool keepWaiting() = 0;
    };

    RawFile() = default;
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;
    ~RawFile();  // closes quietly if still open

    // Stores the name, used whole. An empty name names no file, and neither
    // does one holding a NUL: the system would cut it there and reach another.
    void bind(std::string name);
    const std::string& name() const noexcept { return name_; }

    // Opens an existing file for reading. A folder is refused (EISDIR);
    // a FIFO with no writer yet opens at once, and its reads wait for one.
    [[nodiscard]] int openExisting();
    // Creates the file for writing, or empties it when it exists. A FIFO
    // without a reader fails (ENXIO) instead of blocking.
    [[nodiscard]] int create();

    bool isOpen() const noexcept { return fd_ >= 0; }
    // A regular file, as opposed to a pipe or device, which may never end or
    // may make the other side wait.
    bool isRegular() const noexcept { return regular_; }

    // From the start of the file; a negative offset is refused (EINVAL) on
    // every kind of file, also on devices that would ignore it. A pipe or
    // terminal, which cannot be positioned, takes 0 as where it stands.
    void position(std::int64_t offset);
    // Counts from 0 to kChunkSize; anything else raises IoError(EINVAL).
    // A read may transfer less than asked. On a pipe or device a read waits
    // until some data is there (a FIFO's until a writer has come, too), and a
    // write until all of it is taken, each asking `wait` between slices;
    // without one, EAGAIN raises. A write past the file-size limit takes what
    // fits and returns that count.
    std::int64_t readBlock(void* buf, std::int64_t count, TransferWait* wait = nullptr);
    std::int64_t writeBlock(const void* buf, std::int64_t count, TransferWait* wait = nullptr);
    std::int64_t size();
    void close();
    // For ways out that already report another error: closes, ignoring failure.
    void closeQuietly() noexcept;

    // Device and inode of the open file, to tell whether two names are one file.
    struct Identity {
        std::uint64_t dev = 0;
        std::uint64_t ino = 0;
        bool operator==(const Identity&) const = default;
    };
    Identity identity();
    // The identity of a named file, following links; false when it does not exist.
    static bool identityOf(const std::string& name, Identity& out) noexcept;

private:
    int open(int flags, rawfault::Op op);
    // The transfers' long way: test hooks, short or failed transfers, waits.
    // `got` or `put` is the outcome of an attempt already made, or kNotTried.
    static constexpr ssize_t kNotTried = -2;
    std::int64_t readAgain(void* buf, std::int64_t count, TransferWait* wait, ssize_t got);
    std::int64_t writeAgain(const void* buf, std::int64_t count, TransferWait* wait, ssize_t put);

    std::string name_;
    int fd_ = -1;
    bool regular_ = true;
    bool fifo_ = false;
};
