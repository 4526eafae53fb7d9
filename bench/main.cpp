// The benchmark behind `make bench`.
//
// Copies one range of a large page-cached file three ways, interleaved round
// by round: through the real main window (OK clicked, 2048-byte chunks, the
// window's event steps as its pacer says), with dd bs=2048 (the same system
// calls: the fair peer) and with dd bs=1M (what a user would pick instead).
// Each copy through the window also counts and times its event steps. Then
// pointer-flood rounds: a copy with no input beside one under pointer moves
// at 1,000 a second. Then liveness rounds, apart so that the timed rounds
// stay clean: copies through the window while synthetic pointer moves arrive,
// each timed from its arrival to its handling. The start-up of the real
// program to its first shown window is timed first, against a minimal Qt
// Widgets program. Medians, minima and maxima; the summary comes last.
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
// valgrind --tool=callgrind --toggle-collect='ByteCopy::run()'; with --flood
// under pointer moves at 1,000 a second. --flood-only runs the flood rounds
// alone.
#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

#include "app/language.h"
#include "app/startup.h"
#include "bench/harness.h"
#include "bench/files.h"
#include "bench/flood.h"
#include "bench/liveness.h"
#include "bench/measure.h"
#include "bench/options.h"
#include "bench/pointerflood.h"
#include "bench/report.h"
#include "bench/rounds.h"
#include "bench/windowcopy.h"
#include "platform/desktopbus_test.h"
#include "platform/desktopjob.h"
#include "ui/mainwindow.h"

using namespace bench;

namespace {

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
int copyOnce(const Job& job, Harness& harness, const QByteArray& programFile, bool flooded)
{
    makeSource(job.source, job.size);
    MainWindow form(harness.platform, programFile);
    PointerFlood flood(&form, form.findChild<QWidget*>(QStringLiteral("sourceField")));
    const CopyFigures f = copyThroughWindow(job, form, harness, flooded ? &flood : nullptr);
    checkDestination(job, "window");
    std::printf(
        "window copy of %lld bytes: %.3f s (processor %.3f s), bar changed %d times, event steps %lld "
        "taking %.1f ms\n",
        static_cast<long long>(job.length()), f.time.wall, f.time.cpu, f.barChanges, static_cast<long long>(f.steps),
        f.inStepsMs);
    if (flooded) std::printf("pointer moves: %d sent, %zu handled\n", flood.sent(), flood.delaysMs.size());
    return 0;
}

// --flood-only: the flood rounds and their summary.
int floodOnly(const Job& job, const Options& options, Harness& harness, const QByteArray& programFile,
              const QByteArray& platformName)
{
    makeSource(job.source, job.size);
    const std::vector<FloodRound> rounds = floodRounds(job, options.rounds, harness, programFile);
    std::printf("\nSummary (%d rounds of %lld MiB; window on %s):\n", options.rounds,
                static_cast<long long>(options.sizeMiB), platformName.constData());
    printFloodSummary(rounds, targetsFor(platformName));
    return 0;
}

// The session bus as the copies will find it, connected before any copy is
// timed, so that connecting does not fall into one.
const char* settleDesktopBus()
{
    const auto job = sessionBusJob(nullptr);
    return desktopbus::state() == desktopbus::State::Connected ? "a session bus, told of every copy" : "no session bus";
}

}  // namespace

int main(int argc, char* argv[])
{
    const Options options = parseOptions(argc, argv);
    const int cpu = pinToOneProcessor(options.cpu);
    const QByteArray platformName = useWindowPlatform();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    setUpApplication();
    // The copies' reports are checked in English; the start-ups, programs of
    // their own, keep the caller's language.
    useLanguage({QStringLiteral("en")});
    Harness harness;

    QTemporaryDir dir(options.dir + QStringLiteral("/bytesnip-bench-XXXXXX"));
    if (!dir.isValid()) fail("cannot make a folder in " + options.dir.toStdString());
    const Job job = jobIn(dir, options.sizeMiB);
    // The window's remembered names stay in the benchmark's folder.
    const QByteArray programFile = QFile::encodeName(dir.filePath(QStringLiteral("bytesnip")));
    const char* desktop = settleDesktopBus();
    if (options.copyOnly) return copyOnce(job, harness, programFile, options.flood);
    if (options.floodOnly) return floodOnly(job, options, harness, programFile, platformName);

    std::printf("Bytesnip benchmark, everything on processor %d; the window on platform %s; the desktop: %s\n", cpu,
                platformName.constData(), desktop);
    // Start-up first, while the machine is quiet.
    const std::vector<StartRound> starts = timeStartUps(options.startupRounds);

    std::printf("\nSource: %lld MiB in %s; range %lld to %lld (%lld bytes)\n", static_cast<long long>(options.sizeMiB),
                qPrintable(dir.path()), static_cast<long long>(kStart), static_cast<long long>(job.size),
                static_cast<long long>(job.length()));
    makeSource(job.source, job.size);
    const CopyRounds copies = copyRounds(job, options.rounds, harness, programFile);
    const std::vector<FloodRound> flood = floodRounds(job, options.rounds, harness, programFile);
    const Liveness live = livenessRounds(job, options.rounds, harness, programFile);
    const Targets& targets = targetsFor(platformName);

    std::printf("\nSummary (medians of %d interleaved rounds; per-round ratios; window on %s; the desktop: %s):\n",
                options.rounds, platformName.constData(), desktop);
    printCopySummary(job, copies, targets);
    printStepAndStartSummary(copies.rounds, starts, targets);
    printLivenessSummary(live, targets);
    printFloodSummary(flood, targets);
    return 0;
}
