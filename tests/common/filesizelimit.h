#pragma once

// A file-size limit (`ulimit -f`) on the test's own process.

#include <csignal>
#include <sys/resource.h>

namespace testfiles {

// Caps the files this process writes at `bytes` for the life of the object.
// Only the soft limit changes, so the old one can come back.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &previous_) != 0) return;
        rlimit capped = previous_;
        capped.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    ~FileSizeLimit()
    {
        if (active_) ::setrlimit(RLIMIT_FSIZE, &previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit previous_{};
    bool active_ = false;
};

// True when a signal is ignored. A write past the file-size limit then fails
// with EFBIG; otherwise SIGXFSZ ends the process on the spot.
inline bool signalIgnored(int signal)
{
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace testfiles
