// The benchmark behind `make bench`.
//
// Copies one range of a large page-cached file three ways, interleaved round
// by round: through the real main window (OK clicked, 2048-byte chunks, the
// window's event steps as its pacer says), with dd bs=2048 (the same system
// calls: the fair peer) and with dd bs=1M (what a user would pick instead).
// Each copy through the window also counts and times its event steps. Then
// liveness rounds, apart so that the timed rounds stay clean: copies through
// the window while synthetic pointer moves arrive, each timed from its
// arrival to its handling. Then it times the start-up of the real program to its first shown window
// against a minimal Qt Widgets program. Medians, minima and maxima; the
// summary comes last.
//
//   bytesnip_bench [--size-mib N] [--rounds N] [--startup-rounds N] [--dir PATH] [--cpu N]
//   bytesnip_bench --copy-only [--size-mib N] [--dir PATH]
//
// The window copies on the Qt platform that BENCH_PLATFORM names: offscreen
// by default, xcb on an X server (DISPLAY) such as Xvfb, as users run it.
// The start-ups are always timed offscreen. The copies tell the desktop on
// whatever session bus the environment names (`make bench BENCH_DESKTOP=fakes`:
// one of their own where the fake desktop services answer); the first line
// says which.
//
// --copy-only makes one copy through the window and nothing else, for
// valgrind --tool=callgrind --toggle-collect='ByteCopy::run()'.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/desktopjob.h"
#include "platform/platform.h"
#include "app/language.h"
#include "app/startup.h"
#include "ui/mainwindow.h"

extern char** environ;

namespace {

constexpr std::int64_t kMiB = 1024 * 1024;
constexpr std::int64_t kStart = 1000;

std::int64_t nowNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The calling thread's processor time: what a step costs whatever else the
// machine runs. A system call, made only around the steps.
std::int64_t threadCpuNs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

// User and system time of the whole process: the copying thread and any
// thread the platform runs beside it (xcb reads the X connection in one).
double processCpuSeconds()
{
    rusage use;
    ::getrusage(RUSAGE_SELF, &use);
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// The calling thread's time on a processor and waiting for one, as the
// scheduler counts them; the rest of the wall-clock time it slept, waiting
// for something (the X server, another thread). Zeros where the kernel does
// not keep the counts.
struct SchedTimes {
    double run = 0;
    double queued = 0;
};

SchedTimes threadSchedTimes()
{
    SchedTimes t;
    if (FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
        unsigned long long run = 0, queued = 0;
        if (std::fscanf(f, "%llu %llu", &run, &queued) == 2) t = {double(run) / 1e9, double(queued) / 1e9};
        std::fclose(f);
    }
    return t;
}

// Wall-clock time, and processor time, which other load on the machine
// hardly changes.
struct Timing {
    double wall = 0;
    double cpu = 0;
    double asleep = 0;  // of the copying thread: neither running nor ready to
};

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "bench: %s\n", what.c_str());
    std::exit(1);
}

struct Options {
    std::int64_t sizeMiB = 1024;
    int rounds = 5;
    int startupRounds = 15;
    QString dir = QDir::tempPath();
    bool copyOnly = false;
    int cpu = -1;  // the processor everything runs on; -1: the one it starts on
};

Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) fail("missing value after " + arg);
            return argv[++i];
        };
        if (arg == "--size-mib")
            o.sizeMiB = std::stoll(value());
        else if (arg == "--rounds")
            o.rounds = std::stoi(value());
        else if (arg == "--startup-rounds")
            o.startupRounds = std::stoi(value());
        else if (arg == "--dir")
            o.dir = QString::fromStdString(value());
        else if (arg == "--copy-only")
            o.copyOnly = true;
        else if (arg == "--cpu")
            o.cpu = std::stoi(value());
        else
            fail("unknown argument " + arg);
    }
    if (o.sizeMiB < 1 || o.rounds < 1 || o.startupRounds < 1) fail("sizes and rounds must be at least 1");
    return o;
}

// Everything on one processor, the programs started included: a copy and its
// peers, a start-up and its yardstick meet the same processor, whatever else
// the machine runs on the other ones.
int pinToOneProcessor(int cpu)
{
    if (cpu < 0) cpu = sched_getcpu();
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0) fail("cannot run on processor " + std::to_string(cpu));
    return cpu;
}

// ---- figures -------------------------------------------------------------------

struct Series {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    double median() const
    {
        std::vector<double> s = values;
        std::sort(s.begin(), s.end());
        const size_t n = s.size();
        return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
    }
    double min() const { return *std::min_element(values.begin(), values.end()); }
    double max() const { return *std::max_element(values.begin(), values.end()); }
};

// The value that `share` of the values do not exceed (nearest rank).
double percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t rank = size_t(std::ceil(share * double(values.size())));
    return values[std::min(values.size(), std::max<size_t>(rank, 1)) - 1];
}

// A field of /proc/self/status, in KiB.
std::int64_t statusKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) fail("cannot read /proc/self/status");
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    fail(std::string("no ") + key + " in /proc/self/status");
}

// The peak resident size starts again from the current one.
void resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        fail("cannot reset VmHWM through /proc/self/clear_refs");
}

// ---- files -----------------------------------------------------------------------

// Bytes that differ from place to place, so a range from the wrong offset shows.
void makeSource(const std::string& path, std::int64_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot create " + path);
    std::vector<std::uint64_t> block(kMiB / 8);
    std::uint64_t x = 0x9E3779B97F4A7C15ull;
    for (std::int64_t done = 0; done < size;) {
        for (auto& word : block) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            word = x;
        }
        const std::int64_t n = std::min<std::int64_t>(kMiB, size - done);
        if (::write(fd, block.data(), size_t(n)) != n) fail("cannot write " + path);
        done += n;
    }
    // On the disk before any timing, so no write-back of it runs meanwhile;
    // it stays in the page cache.
    if (::fsync(fd) != 0 || ::close(fd) != 0) fail("cannot write " + path);
}

class Mapped {
public:
    explicit Mapped(const std::string& path)
    {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st;
        if (fd_ < 0 || ::fstat(fd_, &st) != 0) return;
        size_ = st.st_size;
        if (size_ > 0) data_ = ::mmap(nullptr, size_t(size_), PROT_READ, MAP_SHARED, fd_, 0);
    }
    ~Mapped()
    {
        if (data_ != MAP_FAILED && data_ != nullptr) ::munmap(data_, size_t(size_));
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return fd_ >= 0 && data_ != MAP_FAILED; }
    std::int64_t size() const { return size_; }
    const char* bytes() const { return static_cast<const char*>(data_); }

private:
    int fd_ = -1;
    std::int64_t size_ = 0;
    void* data_ = nullptr;
};

// The destination holds exactly bytes [start, start + length) of the source.
bool sameBytes(const std::string& source, std::int64_t start, std::int64_t length, const std::string& destination)
{
    Mapped src(source), dst(destination);
    if (!src.ok() || !dst.ok() || dst.size() != length || src.size() < start + length) return false;
    return length == 0 || std::memcmp(src.bytes() + start, dst.bytes(), size_t(length)) == 0;
}

// ---- child programs ---------------------------------------------------------------

// Runs a program to its end. Its standard output goes to `output` when given,
// its processor time to `cpu`; false when it could not start or did not end
// with status 0.
bool runProgram(const std::vector<std::string>& args, char* const* env, std::string* output, bool quiet = false,
                double* cpu = nullptr)
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int out[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        if (::pipe2(out, O_CLOEXEC) != 0) fail("cannot make a pipe");
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    }
    if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        ::close(out[1]);
        char buf[256];
        ssize_t n;
        while ((n = ::read(out[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) output->append(buf, size_t(n));
        ::close(out[0]);
    }
    if (spawned != 0) return false;
    int status = 0;
    rusage use{};
    while (::wait4(pid, &status, 0, &use) < 0 && errno == EINTR) {}
    if (cpu) *cpu = seconds(use.ru_utime) + seconds(use.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// How long dd takes to copy the range with the given block size.
Timing timeDd(const std::string& blockSize, const std::string& source, const std::string& destination,
              std::int64_t length)
{
    const std::vector<std::string> args = {"/bin/dd",
                                           "if=" + source,
                                           "of=" + destination,
                                           "bs=" + blockSize,
                                           "iflag=skip_bytes,count_bytes",
                                           "skip=" + std::to_string(kStart),
                                           "count=" + std::to_string(length),
                                           "status=none"};
    Timing t;
    const std::int64_t t0 = nowNs();
    if (!runProgram(args, environ, nullptr, false, &t.cpu)) fail("dd bs=" + blockSize + " failed");
    t.wall = double(nowNs() - t0) / 1e9;
    return t;
}

// Milliseconds from starting a program to its first window being shown, told
// by the benchfirstshown plugin.
double timeStartUp(const std::vector<std::string>& command, char* const* env)
{
    std::string said;
    const std::int64_t t0 = nowNs();
    runProgram(command, env, &said, true);
    char* end = nullptr;
    const long long shownAt = std::strtoll(said.c_str(), &end, 10);
    if (end == said.c_str() || shownAt < t0) fail(command.front() + " did not report its first window");
    return double(shownAt - t0) / 1e6;
}

// The environment for a start-up run: offscreen, with the probe plugin.
class StartUpEnvironment {
public:
    StartUpEnvironment()
    {
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("QT_QPA_PLATFORM=", 0) == 0 || entry.rfind("QT_PLUGIN_PATH=", 0) == 0 ||
                entry.rfind("QT_QPA_GENERIC_PLUGINS=", 0) == 0)
                continue;
            strings_.push_back(entry);
        }
        strings_.push_back("QT_QPA_PLATFORM=offscreen");
        strings_.push_back(std::string("QT_PLUGIN_PATH=") + BENCH_PLUGIN_PATH);
        strings_.push_back("QT_QPA_GENERIC_PLUGINS=benchfirstshown");
        for (std::string& s : strings_) pointers_.push_back(s.data());
        pointers_.push_back(nullptr);
    }
    char* const* get() const { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
};

// ---- the copy through the window ----------------------------------------------------

// Reports are recorded instead of waiting for a click; of the desktop, only
// the copies' job is told, as the program tells it. During a copy the gaps
// between its event steps are timed: from the end of one to the start of the
// next.
class BenchPlatform : public Platform {
public:
    QStringList log;
    void messageReport(QWidget*, const QString& text, const QString& title, ReportKind) override
    {
        log << title + " | " + text;
    }
    void errorReport(QWidget*, const QString& message) override { log << "error " + message; }
    void beep() override { log << QStringLiteral("beep"); }
    void openUrl(const QUrl&) override {}
    std::optional<QString> chooseOpenFile(QWidget*, const QString&, const QString&) override { return {}; }
    void quitApplication() override { log << QStringLiteral("quit"); }
    std::unique_ptr<DesktopJob> desktopJob(QWidget* window) override { return sessionBusJob(window); }

    void processEvents() override
    {
        if (!timing) return QCoreApplication::processEvents();
        const std::int64_t now = nowNs();
        if (steps++ == 0)
            firstStepNs = now - clickedAt;
        else
            gapsMs.push_back(double(now - lastReturn_) / 1e6);
        const std::int64_t cpu = threadCpuNs();
        QCoreApplication::processEvents();
        const std::int64_t used = threadCpuNs() - cpu;
        stepsCpuNs += used;
        // The bar's value changed before the step, which then repaints it.
        if (std::exchange(barChanged, false)) barStepsCpuNs += used;
        lastReturn_ = nowNs();
        inStepsNs += lastReturn_ - now;
    }

    void startTiming()
    {
        timing = true;
        steps = 0;
        inStepsNs = 0;
        stepsCpuNs = 0;
        barStepsCpuNs = 0;
        barChanged = false;
        gapsMs.clear();
        gapsMs.reserve(1 << 16);
        clickedAt = nowNs();
    }

    bool timing = false;
    std::int64_t steps = 0;
    std::int64_t inStepsNs = 0;      // from the start of each step to its end
    std::int64_t stepsCpuNs = 0;     // the copying thread's processor time in them
    std::int64_t barStepsCpuNs = 0;  // of it, in the steps that repaint the bar
    bool barChanged = false;
    std::vector<double> gapsMs;
    std::int64_t firstStepNs = 0;  // from the click
    std::int64_t clickedAt = 0;

private:
    std::int64_t lastReturn_ = 0;
};

// Synthetic input during a copy: pointer moves over the window, posted from a
// thread of their own as the platform's reader thread hands on what arrives
// from the window system, and so waking the event loop the same way. They
// come in gestures, as a hand moves the pointer: a move every 8 ms for about
// a quarter of a second, then a rest longer than the pacer stays lively, so
// each gesture's first move finds the steps slow. Each move carries its
// sending time in its timestamp; an application filter takes the delay to
// its handling (a widget without mouse tracking hands a move without buttons
// to the application's filters only).
class InputProbe final : public QObject {
public:
    explicit InputProbe(QWidget* target) : target_(target), device_(QPointingDevice::primaryPointingDevice())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputProbe() override
    {
        stop();
        QCoreApplication::instance()->removeEventFilter(this);
    }

    // Moves from now on, until stop(); the first after `firstAfterMs`.
    void start(int firstAfterMs)
    {
        stop_ = false;
        startedNs_ = nowNs();
        globalOffset_ = target_->mapToGlobal(QPointF(0, 0));
        handling = true;
        sender_ = std::thread([this, firstAfterMs] { send(firstAfterMs); });
    }
    // No more moves; those still on their way are not counted.
    void stop()
    {
        handling = false;
        stop_ = true;
        if (sender_.joinable()) sender_.join();
        QCoreApplication::processEvents();
    }

    std::vector<double> delaysMs;
    std::vector<double> firstDelaysMs;  // of each gesture's first move
    std::atomic<int> sent{0};

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove || receiver != target_ || !handling) return false;
        const auto* move = static_cast<const QMouseEvent*>(event);
        // Moves of the real pointer carry the window system's times.
        if (move->timestamp() < quint64(startedNs_)) return false;
        const double ms = double(nowNs() - std::int64_t(move->timestamp())) / 1e6;
        delaysMs.push_back(ms);
        if (move->position().x() == kFirstX) firstDelaysMs.push_back(ms);
        return false;
    }

private:
    static constexpr int kMovesPerGesture = 32;
    static constexpr std::int64_t kMoveEveryNs = 8'000'000;
    static constexpr double kFirstX = 2;

    void send(int firstAfterMs)
    {
        // The same gestures in every run.
        std::uint32_t seed = 12345;
        const auto randomMs = [&seed](int least, int most) {
            seed = seed * 1664525u + 1013904223u;
            return least + int((seed >> 8) % std::uint32_t(most - least + 1));
        };
        std::int64_t at = nowNs() + std::int64_t(firstAfterMs) * 1'000'000;
        while (!stop_) {
            for (int i = 0; i < kMovesPerGesture && !stop_; ++i, at += kMoveEveryNs) {
                sleepUntil(at);
                const QPointF where(kFirstX + i, 2);
                auto* move = new QMouseEvent(QEvent::MouseMove, where, where, where + globalOffset_, Qt::NoButton,
                                             Qt::NoButton, Qt::NoModifier, device_);
                move->setTimestamp(quint64(nowNs()));
                QCoreApplication::postEvent(target_, move);
                ++sent;
            }
            at += std::int64_t(randomMs(600, 1000)) * 1'000'000;
        }
    }
    void sleepUntil(std::int64_t ns) const
    {
        while (!stop_ && nowNs() < ns) {
            const std::int64_t left = std::min<std::int64_t>(ns - nowNs(), 20'000'000);
            if (left > 0) {
                const timespec t{time_t(left / 1'000'000'000), long(left % 1'000'000'000)};
                ::nanosleep(&t, nullptr);
            }
        }
    }

    QWidget* target_;
    const QPointingDevice* device_;
    std::thread sender_;
    std::atomic<bool> stop_{false};
    std::int64_t startedNs_ = 0;
    QPointF globalOffset_;
    bool handling = false;
};

struct CopyFigures {
    Timing time;
    int barChanges = 0;
    int barValuesShown = 0;  // of 0..100, the value at the click included
    std::int64_t idleKiB = 0;
    std::int64_t peakKiB = 0;
    std::int64_t steps = 0;
    double stepsPerGiB = 0;
    double inStepsMs = 0;
    double stepsCpuMs = 0;
    double barStepsCpuMs = 0;
    double firstStepMs = 0;
    double longestGapMs = 0;
    double p99GapMs = 0;
};

struct Job {
    std::string source, destination;
    std::int64_t size = 0;
    std::int64_t length() const { return size - kStart; }
};

// One copy as a user makes it: the fields filled, OK clicked; with synthetic
// input during it when `probe` is given.
CopyFigures copyThroughWindow(const Job& job, MainWindow& form, BenchPlatform& platform, InputProbe* probe = nullptr)
{
    platform.log.clear();
    form.showCentred();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) fail("the main window did not come up");
    const auto field = [&form](const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); };
    field("sourceField")->setText(QString::fromStdString(job.source));
    field("destinationField")->setText(QString::fromStdString(job.destination));
    field("startField")->setText(QString::number(kStart));
    field("endField")->setText(QString::number(job.size));

    CopyFigures f;
    QProgressBar* bar = form.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    std::vector<bool> shown(101);
    const auto see = [&shown](int value) {
        if (value >= 0 && value <= 100) shown[size_t(value)] = true;
    };
    see(bar->value());
    const QMetaObject::Connection counting = QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        ++f.barChanges;
        platform.barChanged = true;
        see(value);
    });
    QCoreApplication::processEvents();
    f.idleKiB = statusKiB("VmRSS");
    resetPeakResident();

    platform.startTiming();
    if (probe) probe->start(200);
    const double cpu0 = processCpuSeconds();
    const SchedTimes sched0 = threadSchedTimes();
    const std::int64_t t0 = nowNs();
    QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("okButton")), Qt::LeftButton);
    f.time.wall = double(nowNs() - t0) / 1e9;
    f.time.cpu = processCpuSeconds() - cpu0;
    const SchedTimes sched1 = threadSchedTimes();
    // The two clocks are read a moment apart: a difference below zero is none.
    f.time.asleep =
        sched1.run > 0 ? std::max(0.0, f.time.wall - (sched1.run - sched0.run) - (sched1.queued - sched0.queued)) : 0;
    platform.timing = false;
    if (probe) probe->stop();
    f.steps = platform.steps;
    f.stepsPerGiB = double(platform.steps) * double(1024 * kMiB) / double(job.length());
    f.barValuesShown = int(std::count(shown.begin(), shown.end(), true));
    f.inStepsMs = double(platform.inStepsNs) / 1e6;
    f.stepsCpuMs = double(platform.stepsCpuNs) / 1e6;
    f.barStepsCpuMs = double(platform.barStepsCpuNs) / 1e6;
    f.firstStepMs = double(platform.firstStepNs) / 1e6;
    f.longestGapMs = platform.gapsMs.empty() ? 0 : *std::max_element(platform.gapsMs.begin(), platform.gapsMs.end());
    f.p99GapMs = percentile(platform.gapsMs, 0.99);

    f.peakKiB = statusKiB("VmHWM");
    QObject::disconnect(counting);
    const QString expected = QStringLiteral("Succeeded. | %1 bytes have been written.").arg(job.length());
    if (platform.log != QStringList{expected})
        fail("the copy said: " + platform.log.join(QStringLiteral(" / ")).toStdString());
    return f;
}

void checkDestination(const Job& job, const char* who)
{
    if (!sameBytes(job.source, kStart, job.length(), job.destination))
        fail(std::string(who) + ": the destination does not hold the source's range");
    ::unlink(job.destination.c_str());
}

// One round: a copy through the window and its two peers.
struct Round {
    CopyFigures window;
    Timing dd2048, dd1M;
};

// The start-up of the program and its two yardsticks, in milliseconds.
struct StartRound {
    double window = 0, minimal = 0, empty = 0;
};

// A figure of a round, shown with its median, minimum and maximum.
template <class R>
struct Figure {
    const char* label;
    const char* unit;
    double (*of)(const R&);
};

double windowWall(const Round& r) { return r.window.time.wall; }
double dd2048Wall(const Round& r) { return r.dd2048.wall; }
double dd1MWall(const Round& r) { return r.dd1M.wall; }
double wallRatio2048(const Round& r) { return r.window.time.wall / r.dd2048.wall; }
double wallRatio1M(const Round& r) { return r.window.time.wall / r.dd1M.wall; }
double windowCpu(const Round& r) { return r.window.time.cpu; }
double dd2048Cpu(const Round& r) { return r.dd2048.cpu; }
double cpuRatio2048(const Round& r) { return r.window.time.cpu / r.dd2048.cpu; }
double offCpu(const Round& r) { return r.window.time.wall - r.window.time.cpu; }
double asleep(const Round& r) { return r.window.time.asleep; }
double steps(const Round& r) { return double(r.window.steps); }
double stepsPerGiB(const Round& r) { return r.window.stepsPerGiB; }
double inStepsMs(const Round& r) { return r.window.inStepsMs; }
double stepsCpuMs(const Round& r) { return r.window.stepsCpuMs; }
double barStepsCpuMs(const Round& r) { return r.window.barStepsCpuMs; }
double longestGapMs(const Round& r) { return r.window.longestGapMs; }
double p99GapMs(const Round& r) { return r.window.p99GapMs; }
double firstStepMs(const Round& r) { return r.window.firstStepMs; }

double startWindow(const StartRound& r) { return r.window; }
double startMinimal(const StartRound& r) { return r.minimal; }
double startEmpty(const StartRound& r) { return r.empty; }
double startRatio(const StartRound& r) { return r.window / r.minimal; }
double startRatioEmpty(const StartRound& r) { return r.window / r.empty; }

constexpr Figure<StartRound> kStartFigures[] = {
    {"bytesnip", "ms", startWindow},
    {"minimal Qt program (a label)", "ms", startMinimal},
    {"empty Qt window (no fonts)", "ms", startEmpty},
};

// The figures below the rounds, in this order.
constexpr Figure<Round> kRoundFigures[] = {
    {"window", "s", windowWall},
    {"dd bs=2048", "s", dd2048Wall},
    {"dd bs=1M", "s", dd1MWall},
    {"ratio window/dd-2048", "", wallRatio2048},
    {"ratio window/dd-1M", "", wallRatio1M},
    {"processor time, window", "s", windowCpu},
    {"processor time, dd bs=2048", "s", dd2048Cpu},
    {"processor ratio window/dd-2048", "", cpuRatio2048},
    {"off the processor, window", "s", offCpu},
    {"asleep, window", "s", asleep},
    {"event steps per copy", "", steps},
    {"event steps per GiB", "", stepsPerGiB},
    {"time in event steps per copy", "ms", inStepsMs},
    {"processor time in the steps", "ms", stepsCpuMs},
    {"longest gap between steps", "ms", longestGapMs},
    {"99th percentile of the gaps", "ms", p99GapMs},
};

template <class R>
Series seriesOf(const std::vector<R>& rounds, double (*of)(const R&))
{
    Series s;
    for (const R& r : rounds) s.add(of(r));
    return s;
}

template <class R, size_t N>
void printFigures(const Figure<R> (&figures)[N], const std::vector<R>& rounds)
{
    for (const Figure<R>& f : figures) {
        const Series s = seriesOf(rounds, f.of);
        std::printf("  %-28s median %9.3f %-5s min %9.3f  max %9.3f  (%zu runs)\n", f.label, s.median(), f.unit,
                    s.min(), s.max(), s.values.size());
    }
}

void printRound(const char* name, const Round& r)
{
    std::printf("  %-8s %8.3f %8.3f %8.3f %8.3f | %8.3f %8.3f %8.3f %8.3f | %6lld %6.2f ms %5.2f ms\n", name,
                windowWall(r), dd2048Wall(r), dd1MWall(r), wallRatio2048(r), windowCpu(r), dd2048Cpu(r),
                cpuRatio2048(r), asleep(r), static_cast<long long>(r.window.steps), longestGapMs(r), p99GapMs(r));
}

// What the summary holds the figures to. Each is a most: the copy's time and
// processor ratios against dd bs=2048 (medians), the resident memory a copy
// adds to the idle window, the bar's value changes in one copy, the event
// steps per GiB and the time in them per copy while nothing happens
// (medians), the delay of input during a copy (99th percentile and longest,
// all liveness rounds together), and the start-up against a minimal Qt
// program (median). An X server costs each step more than offscreen.
struct Targets {
    double copyRatio;
    double processorRatio;
    double peakMiB;
    int barChanges;
    double stepsPerGiB;
    double inStepsMs;
    double inputP99Ms;
    double inputLongestMs;
    double startRatio;
};
constexpr Targets kTargets = {
    .copyRatio = 1.02,
    .processorRatio = 1.05,
    .peakMiB = 2,
    .barChanges = 101,
    .stepsPerGiB = 750,
    .inStepsMs = 15,
    .inputP99Ms = 5,
    .inputLongestMs = 10,
    .startRatio = 1.30,
};
constexpr Targets kXcbTargets = [] {
    Targets t = kTargets;
    t.copyRatio = 1.03;
    t.inStepsMs = 25;
    return t;
}();

const Targets& targetsFor(const QByteArray& platformName)
{
    return platformName == "offscreen" ? kTargets : kXcbTargets;
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

// The Qt platform the window copies on; the start-ups are always offscreen.
QByteArray useWindowPlatform()
{
    const QByteArray name = qgetenv("BENCH_PLATFORM").isEmpty() ? "offscreen" : qgetenv("BENCH_PLATFORM");
    qputenv("QT_QPA_PLATFORM", name);
    return name;
}

Job jobIn(const QTemporaryDir& dir, std::int64_t sizeMiB)
{
    Job job;
    job.source = dir.filePath(QStringLiteral("source.bin")).toStdString();
    job.destination = dir.filePath(QStringLiteral("destination.bin")).toStdString();
    job.size = sizeMiB * kMiB;
    return job;
}

// --copy-only: one copy through the window, for callgrind.
int copyOnce(const Job& job, BenchPlatform& platform, const QByteArray& programFile)
{
    makeSource(job.source, job.size);
    MainWindow form(platform, programFile);
    const CopyFigures f = copyThroughWindow(job, form, platform);
    checkDestination(job, "window");
    std::printf(
        "window copy of %lld bytes: %.3f s (processor %.3f s), bar changed %d times, event steps %lld "
        "taking %.1f ms\n",
        static_cast<long long>(job.length()), f.time.wall, f.time.cpu, f.barChanges, static_cast<long long>(f.steps),
        f.inStepsMs);
    return 0;
}

// The start-ups after a warm-up, shown as they are taken.
std::vector<StartRound> timeStartUps(int rounds)
{
    std::printf("\nStart-up to the first shown window (offscreen), %d rounds after a warm-up:\n", rounds);
    const StartUpEnvironment startEnv;
    std::vector<StartRound> starts;
    for (int round = 0; round <= rounds; ++round) {
        StartRound r;
        r.window = timeStartUp({BENCH_PROGRAM}, startEnv.get());
        r.minimal = timeStartUp({BENCH_MINIMAL}, startEnv.get());
        r.empty = timeStartUp({BENCH_MINIMAL, "--empty"}, startEnv.get());
        if (round > 0) starts.push_back(r);
    }
    printFigures(kStartFigures, starts);
    return starts;
}

// The copy rounds but the warm-up, and what the summary takes from all of them.
struct CopyRounds {
    std::vector<Round> rounds;
    std::int64_t peakOverIdleKiB = 0;
    std::int64_t idleKiB = 0;   // of the round with the most memory over it
    int barChanges = 0;         // the most in one copy
    int fewestBarValues = 101;  // shown in one copy
};

// One round: the window, dd bs=2048, dd bs=1M, each checked.
Round copyRound(const Job& job, BenchPlatform& platform, const QByteArray& programFile)
{
    Round r;
    MainWindow form(platform, programFile);
    r.window = copyThroughWindow(job, form, platform);
    checkDestination(job, "window");
    r.dd2048 = timeDd("2048", job.source, job.destination, job.length());
    checkDestination(job, "dd bs=2048");
    r.dd1M = timeDd("1M", job.source, job.destination, job.length());
    checkDestination(job, "dd bs=1M");
    return r;
}

// A warm-up and the rounds, each shown as it ends, then their figures.
CopyRounds copyRounds(const Job& job, int rounds, BenchPlatform& platform, const QByteArray& programFile)
{
    std::printf(
        "Rounds: warm-up, then %d x (window, dd bs=2048, dd bs=1M); seconds, wall clock | processor | the "
        "window's event steps\n",
        rounds);
    std::printf("  %-8s %8s %8s %8s %8s | %8s %8s %8s %8s | %6s %9s %8s\n", "round", "window", "dd-2048", "dd-1M",
                "w/dd2048", "window", "dd-2048", "w/dd2048", "asleep", "steps", "longest", "p99");
    CopyRounds out;
    for (int round = 0; round <= rounds; ++round) {
        const Round r = copyRound(job, platform, programFile);
        out.barChanges = std::max(out.barChanges, r.window.barChanges);
        out.fewestBarValues = std::min(out.fewestBarValues, r.window.barValuesShown);
        if (r.window.peakKiB - r.window.idleKiB > out.peakOverIdleKiB || round == 0) {
            out.peakOverIdleKiB = std::max<std::int64_t>(0, r.window.peakKiB - r.window.idleKiB);
            out.idleKiB = r.window.idleKiB;
        }
        printRound(round == 0 ? "warm-up" : std::to_string(round).c_str(), r);
        if (round > 0) out.rounds.push_back(r);
    }
    printFigures(kRoundFigures, out.rounds);
    return out;
}

// Copies through the window with synthetic input arriving, and the delays of
// all of them together.
struct Liveness {
    std::vector<double> delaysMs;
    std::vector<double> firstDelaysMs;  // each gesture's first move: the steps were slow
    int sent = 0;
    int fewestBarValues = 101;
};

// The liveness rounds, each shown as it ends. Not timed against dd: input
// makes the steps frequent for a while, and these copies are not the speed's.
Liveness livenessRounds(const Job& job, int rounds, BenchPlatform& platform, const QByteArray& programFile)
{
    std::printf(
        "\nLiveness: %d copies through the window while pointer moves arrive (gestures of 32 moves 8 ms apart, "
        "rests of 0.6 to 1 s); delays from arrival to handling, ms\n",
        rounds);
    std::printf("  %-8s %8s %6s %6s %8s %8s %8s %8s %5s\n", "round", "window", "steps", "moves", "median", "p99",
                "longest", "1st-max", "bar");
    Liveness out;
    for (int round = 1; round <= rounds; ++round) {
        MainWindow form(platform, programFile);
        InputProbe probe(&form);
        const CopyFigures f = copyThroughWindow(job, form, platform, &probe);
        checkDestination(job, "window");
        const Series delays{probe.delaysMs};
        std::printf("  %-8d %8.3f %6lld %6zu %8.2f %8.2f %8.2f %8.2f %5d\n", round, f.time.wall,
                    static_cast<long long>(f.steps), probe.delaysMs.size(),
                    probe.delaysMs.empty() ? 0 : delays.median(), percentile(probe.delaysMs, 0.99),
                    probe.delaysMs.empty() ? 0 : delays.max(),
                    probe.firstDelaysMs.empty() ? 0 : Series{probe.firstDelaysMs}.max(), f.barValuesShown);
        out.delaysMs.insert(out.delaysMs.end(), probe.delaysMs.begin(), probe.delaysMs.end());
        out.firstDelaysMs.insert(out.firstDelaysMs.end(), probe.firstDelaysMs.begin(), probe.firstDelaysMs.end());
        out.sent += probe.sent;
        out.fewestBarValues = std::min(out.fewestBarValues, f.barValuesShown);
    }
    return out;
}

void printLivenessSummary(const Liveness& live, const Targets& targets)
{
    if (live.delaysMs.empty()) {
        std::printf("input delay during a copy: no move handled during a copy (%d sent): MISSED\n", live.sent);
        return;
    }
    const Series delays{live.delaysMs};
    const double p99 = percentile(live.delaysMs, 0.99);
    std::printf(
        "input delay during a copy, %zu moves in all: median %.2f ms, 99th percentile %.2f ms (target <= %g ms: %s), "
        "longest %.2f ms (target <= %g ms: %s); a gesture's first move at most %.2f ms\n",
        live.delaysMs.size(), delays.median(), p99, targets.inputP99Ms, verdict(p99 <= targets.inputP99Ms),
        delays.max(), targets.inputLongestMs, verdict(delays.max() <= targets.inputLongestMs),
        live.firstDelaysMs.empty() ? 0 : Series{live.firstDelaysMs}.max());
    std::printf("bar values shown in a copy with input, fewest: %d of 101 (%s)\n", live.fewestBarValues,
                verdict(live.fewestBarValues == 101));
}

// The copy's summary lines: time, throughput, memory and the bar.
void printCopySummary(const Job& job, const CopyRounds& copies, const Targets& targets)
{
    const std::vector<Round>& rounds = copies.rounds;
    const Series ratio2048 = seriesOf(rounds, wallRatio2048), ratio1M = seriesOf(rounds, wallRatio1M),
                 cpuRatio = seriesOf(rounds, cpuRatio2048), offProcessor = seriesOf(rounds, offCpu),
                 sleeping = seriesOf(rounds, asleep);
    const double mib = double(job.length()) / kMiB;
    const double peakMiB = double(copies.peakOverIdleKiB) / 1024;
    std::printf("copy time ratio window/dd-2048 (median): %.3f  (min %.3f, max %.3f; target <= %.2f: %s)\n",
                ratio2048.median(), ratio2048.min(), ratio2048.max(), targets.copyRatio,
                verdict(ratio2048.median() <= targets.copyRatio));
    std::printf(
        "processor time ratio window/dd-2048 (median; other load hardly moves it): %.3f  "
        "(min %.3f, max %.3f; target <= %.2f: %s)\n",
        cpuRatio.median(), cpuRatio.min(), cpuRatio.max(), targets.processorRatio,
        verdict(cpuRatio.median() <= targets.processorRatio));
    std::printf("copy time ratio window/dd-1M (median): %.3f  (min %.3f, max %.3f)\n", ratio1M.median(), ratio1M.min(),
                ratio1M.max());
    std::printf(
        "window copy off the processor (wall minus processor time, median): %.3f s  (max %.3f s); of it asleep, "
        "not waiting for a processor but for something else: %.3f s  (max %.3f s)\n",
        offProcessor.median(), offProcessor.max(), sleeping.median(), sleeping.max());
    std::printf("throughput (median): window %.1f MiB/s, dd-2048 %.1f MiB/s, dd-1M %.1f MiB/s\n",
                mib / seriesOf(rounds, windowWall).median(), mib / seriesOf(rounds, dd2048Wall).median(),
                mib / seriesOf(rounds, dd1MWall).median());
    std::printf(
        "peak resident memory during the copy: %.2f MiB above the idle window (idle %.1f MiB; "
        "target <= %g MiB: %s)\n",
        peakMiB, double(copies.idleKiB) / 1024, targets.peakMiB, verdict(peakMiB <= targets.peakMiB));
    std::printf("bar value changes in one copy: %d (at most %d: %s); values shown, fewest: %d of 101 (%s)\n",
                copies.barChanges, targets.barChanges, verdict(copies.barChanges <= targets.barChanges),
                copies.fewestBarValues, verdict(copies.fewestBarValues == 101));
}

// The summary lines of the event steps and of the start-up.
void printStepAndStartSummary(const std::vector<Round>& rounds, const std::vector<StartRound>& starts,
                              const Targets& targets)
{
    const Series stepCounts = seriesOf(rounds, steps), perGiB = seriesOf(rounds, stepsPerGiB),
                 inSteps = seriesOf(rounds, inStepsMs), longestGap = seriesOf(rounds, longestGapMs),
                 p99Gap = seriesOf(rounds, p99GapMs), startRatios = seriesOf(starts, startRatio);
    std::printf(
        "event steps per GiB while nothing happens (median): %.0f  (min %.0f, max %.0f; target <= %g: %s); "
        "%.0f steps per copy; click to first step %.2f ms (median)\n",
        perGiB.median(), perGiB.min(), perGiB.max(), targets.stepsPerGiB,
        verdict(perGiB.median() <= targets.stepsPerGiB), stepCounts.median(), seriesOf(rounds, firstStepMs).median());
    std::printf(
        "time in event steps per copy, the bar's repaints included (median): %.1f ms  (min %.1f, max %.1f; "
        "target <= %g ms: %s)\n",
        inSteps.median(), inSteps.min(), inSteps.max(), targets.inStepsMs,
        verdict(inSteps.median() <= targets.inStepsMs));
    std::printf(
        "processor time of the copying thread in event steps per copy (median; other load hardly moves it): %.1f ms, "
        "of it %.1f ms in the steps that repaint the bar\n",
        seriesOf(rounds, stepsCpuMs).median(), seriesOf(rounds, barStepsCpuMs).median());
    // While nothing happens a gap lasts the pacer's slow tick: no target.
    std::printf("gaps between two event steps, worst round: longest %.2f ms, 99th percentile %.2f ms\n",
                longestGap.max(), p99Gap.max());
    std::printf(
        "start-up ratio bytesnip/minimal Qt program (median): %.3f  (%.1f ms / %.1f ms; "
        "target <= %.2f: %s; against an empty window without fonts %.3f)\n",
        startRatios.median(), seriesOf(starts, startWindow).median(), seriesOf(starts, startMinimal).median(),
        targets.startRatio, verdict(startRatios.median() <= targets.startRatio),
        seriesOf(starts, startRatioEmpty).median());
}

// The session bus as the copies will find it, connected or given up before
// any copy is timed, so that connecting does not fall into one.
const char* settleDesktopBus()
{
    const auto job = sessionBusJob(nullptr);
    QDeadlineTimer deadline(5000);
    while (desktopbus::state() == desktopbus::State::Connecting && !deadline.hasExpired()) QTest::qWait(10);
    switch (desktopbus::state()) {
    case desktopbus::State::Connected: return "a session bus, told of every copy";
    case desktopbus::State::Connecting: return "a session bus that did not answer in 5 s";
    case desktopbus::State::Absent: break;
    }
    return "no session bus";
}

}  // namespace

int main(int argc, char* argv[])
{
    const Options options = parse(argc, argv);
    const int cpu = pinToOneProcessor(options.cpu);
    const QByteArray platformName = useWindowPlatform();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    setUpApplication();
    // The copies' reports are checked in English; the start-ups, programs of
    // their own, keep the caller's language.
    useLanguage({QStringLiteral("en")});
    BenchPlatform platform;

    QTemporaryDir dir(options.dir + QStringLiteral("/bytesnip-bench-XXXXXX"));
    if (!dir.isValid()) fail("cannot make a folder in " + options.dir.toStdString());
    const Job job = jobIn(dir, options.sizeMiB);
    // The window's remembered names stay in the benchmark's folder.
    const QByteArray programFile = QFile::encodeName(dir.filePath(QStringLiteral("bytesnip")));
    const char* desktop = settleDesktopBus();
    if (options.copyOnly) return copyOnce(job, platform, programFile);

    std::printf("Bytesnip benchmark, everything on processor %d; the window on platform %s; the desktop: %s\n", cpu,
                platformName.constData(), desktop);
    // Start-up first, while the machine is quiet.
    const std::vector<StartRound> starts = timeStartUps(options.startupRounds);

    std::printf("\nSource: %lld MiB in %s; range %lld to %lld (%lld bytes)\n", static_cast<long long>(options.sizeMiB),
                qPrintable(dir.path()), static_cast<long long>(kStart), static_cast<long long>(job.size),
                static_cast<long long>(job.length()));
    makeSource(job.source, job.size);
    const CopyRounds copies = copyRounds(job, options.rounds, platform, programFile);
    const Liveness live = livenessRounds(job, options.rounds, platform, programFile);
    const Targets& targets = targetsFor(platformName);

    std::printf("\nSummary (medians of %d interleaved rounds; per-round ratios; window on %s; the desktop: %s):\n",
                options.rounds, platformName.constData(), desktop);
    printCopySummary(job, copies, targets);
    printStepAndStartSummary(copies.rounds, starts, targets);
    printLivenessSummary(live, targets);
    return 0;
}
