/*
 * Writes the benchmark's source file and checks copies against it. The source is filled from a
 * fixed pseudo-random sequence, and a copy is checked by mapping both files and comparing bytes.
 * checkDestination ends the benchmark on a mismatch and otherwise deletes the copy.
 */
#include "bench/files.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace bench {

void makeSource(const std::string& path, std::int64_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot create " + path);
    std::vector<std::uint64_t> block(kMiB / 8);
    // The seed must not be zero, since these shifts and xors would then yield only zeros.
    std::uint64_t x = 0x9E3779B97F4A7C15ull;
    for (std::int64_t done = 0; done < size;) {
        for (auto& word : block) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            word = x;
        }
        // The last block is cut short: 2.5 MiB is written as 1, 1 and 0.5 MiB.
        const std::int64_t n = std::min<std::int64_t>(kMiB, size - done);
        if (::write(fd, block.data(), size_t(n)) != n) fail("cannot write " + path);
        done += n;
    }
    // On the disk before any timing, so no write-back of it runs meanwhile;
    // it stays in the page cache.
    if (::fsync(fd) != 0 || ::close(fd) != 0) fail("cannot write " + path);
}

namespace {

class Mapped {
public:
    explicit Mapped(const std::string& path)
    {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st;
        if (fd_ < 0 || ::fstat(fd_, &st) != 0) return;
        size_ = st.st_size;
        // mmap refuses a length of zero, so an empty file keeps a null data_ and still counts as
        // ok().
        if (size_ > 0) data_ = ::mmap(nullptr, size_t(size_), PROT_READ, MAP_SHARED, fd_, 0);
    }
    ~Mapped()
    {
        if (data_ != MAP_FAILED && data_ != nullptr) ::munmap(data_, size_t(size_));
        if (fd_ >= 0) ::close(fd_);
    }
    Mapped(const Mapped&) = delete;
    Mapped& operator=(const Mapped&) = delete;
    bool ok() const { return fd_ >= 0 && data_ != MAP_FAILED; }
    std::int64_t size() const { return size_; }
    const char* bytes() const { return static_cast<const char*>(data_); }

private:
    int fd_ = -1;
    std::int64_t size_ = 0;
    void* data_ = nullptr;
};

}  // namespace

bool sameBytes(const std::string& source, std::int64_t start, std::int64_t length, const std::string& destination)
{
    Mapped src(source), dst(destination);
    // Sizes are compared first, so memcmp stays within both mappings and a destination with extra
    // bytes fails too.
    if (!src.ok() || !dst.ok() || dst.size() != length || src.size() < start + length) return false;
    // With length zero the destination has no mapping to compare.
    return length == 0 || std::memcmp(src.bytes() + start, dst.bytes(), size_t(length)) == 0;
}

void checkDestination(const Job& job, const char* who)
{
    if (!sameBytes(job.source, kStart, job.length(), job.destination))
        fail(std::string(who) + ": the destination does not hold the source's range");
    ::unlink(job.destination.c_str());
}

}  // namespace bench
