#pragma once

// Small fixtures shared by the copy engine's tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <QList>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "copy/bytecopy.h"
#include "copy/copyhost.h"
#include "copy/rawfault.h"
#include "copy/rawfile.h"
#include "copy/steppacer.h"
#include "tests/common/testfiles.h"

namespace support {

using testfiles::pattern;
using testfiles::readFile;
using testfiles::writeFile;

inline int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

using testfiles::AsNobody;

// Installs a fault hook for the life of the object. The callback sees each
// system call of the raw file layer and its running number per kind.
class FaultScript {
public:
    using Callback = std::function<rawfault::Injection(rawfault::Op op, int nth)>;
    explicit FaultScript(Callback cb) : cb_(std::move(cb)) { rawfault::setHook(&FaultScript::thunk, this); }
    ~FaultScript() { rawfault::setHook(nullptr, nullptr); }
    FaultScript(const FaultScript&) = delete;
    FaultScript& operator=(const FaultScript&) = delete;
    int calls(rawfault::Op op) const { return counts_[int(op)]; }

private:
    static rawfault::Injection thunk(rawfault::Op op, void* self)
    {
        auto* s = static_cast<FaultScript*>(self);
        const int nth = ++s->counts_[int(op)];
        return s->cb_(op, nth);
    }
    Callback cb_;
    int counts_[8] = {};
};

// A FIFO whose reader is there but never reads: a writer fills it and then
// waits for good.
class StalledFifo {
public:
    explicit StalledFifo(const QString& path) : path_(path)
    {
        if (mkfifo(path.toLocal8Bit().constData(), 0600) != 0) qFatal("cannot make FIFO %s", qPrintable(path));
        reader_ = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (reader_ < 0) qFatal("cannot open FIFO %s", qPrintable(path));
    }
    ~StalledFifo() { ::close(reader_); }
    StalledFifo(const StalledFifo&) = delete;
    StalledFifo& operator=(const StalledFifo&) = delete;
    // What a writer can put in before it has to wait.
    qint64 capacity() const { return ::fcntl(reader_, F_GETPIPE_SZ); }

private:
    QString path_;
    int reader_ = -1;
};

// A FIFO reader that takes `bytes` and leaves; a writer's next write then
// meets no reader (EPIPE, and SIGPIPE unless it is ignored).
class LeavingReader {
public:
    LeavingReader(const QString& path, qint64 bytes)
    {
        if (mkfifo(path.toLocal8Bit().constData(), 0600) != 0) qFatal("cannot make FIFO %s", qPrintable(path));
        fd_ = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) qFatal("cannot open FIFO %s", qPrintable(path));
        thread_ = std::thread([this, bytes] {
            char buf[256];
            qint64 left = bytes;
            while (left > 0) {
                pollfd p{fd_, POLLIN, 0};
                ::poll(&p, 1, 50);
                const ssize_t got = ::read(fd_, buf, size_t(std::min<qint64>(left, sizeof buf)));
                if (got > 0)
                    left -= got;
                else if (got < 0 && errno != EAGAIN)
                    break;
            }
            taken = bytes - left;
            ::close(fd_);
        });
    }
    ~LeavingReader() { thread_.join(); }
    LeavingReader(const LeavingReader&) = delete;
    LeavingReader& operator=(const LeavingReader&) = delete;
    qint64 taken = 0;  // valid once destroyed

private:
    int fd_ = -1;
    std::thread thread_;
};

// A terminal with nobody typing: a read of its device waits for good.
class SilentTerminal {
public:
    SilentTerminal()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) qFatal("cannot open a terminal");
        char name[128];
        if (::ptsname_r(master_, name, sizeof name) != 0) qFatal("cannot name the terminal");
        device_ = QString::fromLocal8Bit(name);
    }
    ~SilentTerminal() { ::close(master_); }
    SilentTerminal(const SilentTerminal&) = delete;
    SilentTerminal& operator=(const SilentTerminal&) = delete;
    const QString& device() const { return device_; }

private:
    int master_ = -1;
    QString device_;
};

struct Report {
    QString text, title;
    bool error;
    CopyOutcome outcome;
};

// A window stand-in: four field texts, and a log of everything the copy does.
class FakeHost : public CopyHost {
public:
    QString fields[4];
    QList<Report> reports;
    QList<qint64> bars;
    // The bytes written at each bar, and the ranges the copies fixed.
    QList<qint64> copiedAtBars, spans;
    int shows = 0;
    int pumps = 0;
    // Runs inside "let pending events run", with the number of the pass (1-based).
    std::function<void(FakeHost&, int)> onPump;
    // What closeRequested() answers: the window was asked to close.
    bool closing = false;
    // Input reached the window in the step that set it; inputArrived() takes it.
    UserInput input = UserInput::None;
    ByteCopy* copy = nullptr;
    bool runningDuringPump = false;
    // The clock the copy paces its event steps by. Each look at it finds
    // `clockTick` gone: by default the pacer's slow tick, so that every pass
    // has its step, as on a machine where a pass takes that long. With no
    // tick, time stands still unless the test moves `time`.
    std::chrono::steady_clock::time_point time{};
    std::chrono::nanoseconds clockTick = StepPacer::kIdle;

    QString& field(Field f) { return fields[int(f)]; }

    std::string fieldText(Field f) override { return fields[int(f)].toStdString(); }
    void report(const Text& text, const Text& title, ReportKind kind, CopyOutcome outcome) override
    {
        reports.append({QString::fromStdString(text.english()), QString::fromStdString(title.english()),
                        kind == ReportKind::Error, outcome});
    }
    void showBar() override { ++shows; }
    void setBar(std::int64_t position, std::int64_t copied) override
    {
        bars.append(position);
        copiedAtBars.append(copied);
    }
    void rangeFixed(std::int64_t span) override { spans.append(span); }
    void pumpEvents() override
    {
        ++pumps;
        if (copy) runningDuringPump = copy->running();
        if (onPump) onPump(*this, pumps);
    }
    UserInput inputArrived() override { return std::exchange(input, UserInput::None); }
    bool closeRequested() override { return closing; }
    std::chrono::steady_clock::time_point now() override { return time += clockTick; }
};

}  // namespace support
