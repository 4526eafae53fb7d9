// A copy as the desktop sees it, told to fake desktop services
// (fakedesktop.py) on the test's own session bus: the taskbar entry's
// progress, KDE's job list (also one that restarts), the notification as
// each server can show it and its action, what a missing, silent or failing
// bus or service costs the calling thread, and that a failure is logged.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <signal.h>

#include "platform/desktopbus_test.h"
#include "platform/desktopjob.h"
#include "platform/sessionbus.h"

using namespace std::chrono_literals;

namespace {

// Long enough for a healthy fake under load; a wait for a reply costs this
// much, far more than a whole copy's calls may take on a loaded machine.
constexpr auto kReplyTimeout = 5000ms;
constexpr auto kLongestCopy = 2000ms;
const QString kControl = QStringLiteral("test.bytesnip.FakeDesktop");
const QString kSource = QStringLiteral("/data/disk.img");
const QString kDestination = QStringLiteral("/media/stick/disk.img");

// The copy's clock, moved by the test: no test waits five seconds.
struct TestClock {
    std::chrono::steady_clock::time_point now{};
    JobClock clock()
    {
        return [this] { return now; };
    }
};

// The copy as the window tells it: after every pass the bar's value, as the
// copy computes it, and the bytes so far.
void runPasses(DesktopJob& job, TestClock& clock, qint64 span, std::chrono::milliseconds perPass = 8ms)
{
    for (qint64 copied = 0; copied < span;) {
        copied += std::min<qint64>(2048, span - copied);
        clock.now += perPass;
        job.progressed(int(copied * 100 / span), copied);
    }
}

void runCopy(DesktopJob& job, TestClock& clock, qint64 span, const JobEnd& end, std::chrono::milliseconds perPass = 8ms)
{
    job.started(kSource, kDestination, span);
    runPasses(job, clock, span, perPass);
    job.finished(end);
}

const JobEnd kSucceeded{CopyOutcome::Succeeded, QStringLiteral("5000 bytes have been written."),
                        QStringLiteral("Succeeded.")};

// One message the fakes' monitor saw.
struct Seen {
    QString kind, sender, destination, path, interface, member;
    QJsonArray args, types;
};

QList<Seen> readLog(const QString& file, const QString& member = {})
{
    QList<Seen> seen;
    QFile log(file);
    if (!log.open(QIODevice::ReadOnly)) return seen;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.isEmpty() || (!member.isEmpty() && o[QLatin1String("member")].toString() != member)) continue;
        seen.append({o[QLatin1String("kind")].toString(), o[QLatin1String("sender")].toString(),
                     o[QLatin1String("destination")].toString(), o[QLatin1String("path")].toString(),
                     o[QLatin1String("interface")].toString(), o[QLatin1String("member")].toString(),
                     o[QLatin1String("args")].toArray(), o[QLatin1String("types")].toArray()});
    }
    return seen;
}

// The messages named `member` once there are `count` of them, within ten seconds.
QList<Seen> waitForLog(const QString& file, const QString& member, qsizetype count)
{
    QDeadlineTimer deadline(10s);
    QList<Seen> seen = readLog(file, member);
    while (seen.size() < count && !deadline.hasExpired()) {
        QTest::qWait(20);
        seen = readLog(file, member);
    }
    return seen;
}

// The fake services and their monitor, in a process of their own that ends
// with the test function.
class FakeDesktop {
public:
    struct Setup {
        QStringList own;
        QString notifications = QStringLiteral("answer");
        QString jobs = QStringLiteral("answer");
        // What the notification server says it shows ("error": it fails the question).
        QString capabilities = QStringLiteral("actions,body,body-markup");
        // Its control name, another for a second fake beside the first.
        QString control = kControl;
    };

    FakeDesktop(const QString& log, const Setup& setup) : control_(setup.control)
    {
        QStringList arguments{QStringLiteral("-B"), QStringLiteral(FAKE_DESKTOP), log};
        for (const QString& name : setup.own) arguments << QStringLiteral("--own") << name;
        arguments << QStringLiteral("--notifications") << setup.notifications << QStringLiteral("--jobs") << setup.jobs
                  << QStringLiteral("--capabilities") << setup.capabilities << QStringLiteral("--control")
                  << setup.control;
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("/usr/bin/python3"), arguments);
    }
    ~FakeDesktop()
    {
        process_.kill();
        process_.waitForFinished(5000);
        // Its names are free again before the next fake takes them.
        QDeadlineTimer deadline(5s);
        while (registered(control_) && !deadline.hasExpired()) QTest::qWait(10);
    }

    // Its control name comes last, once the services and the monitor are in
    // place; the program has heard of the services' new owner by then.
    bool ready()
    {
        QDeadlineTimer deadline(20s);
        while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
            if (registered(control_)) {
                QCoreApplication::processEvents();
                return true;
            }
            QTest::qWait(20);
        }
        return false;
    }

    void control(const QString& method, const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(control_, QStringLiteral("/control"), kControl, method);
        message.setArguments(arguments);
        QDBusConnection::sessionBus().call(message);
    }

private:
    static bool registered(const QString& name)
    {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(name);
    }

    QString control_;
    QProcess process_;
};

// The calling thread's processor time.
std::chrono::nanoseconds threadTime()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// What the module's calls cost the calling thread over `copies` long copies
// of a mebibyte that end in another program: 514 calls each, among them 101
// bar changes and a notification.
struct Cost {
    int calls = 0;
    std::chrono::nanoseconds processor{};
    std::chrono::nanoseconds longestCopy{};
};
Cost measure(DesktopJob& job, TestClock& clock, int copies)
{
    Cost cost;
    const auto before = threadTime();
    for (int i = 0; i < copies; ++i) {
        const auto start = std::chrono::steady_clock::now();
        runCopy(job, clock, 1 << 20, kSucceeded, 10ms);
        cost.longestCopy = std::max(cost.longestCopy, std::chrono::steady_clock::now() - start);
        cost.calls += 2 + 512;
    }
    cost.processor = threadTime() - before;
    return cost;
}

QString describe(const Cost& cost)
{
    return QStringLiteral("%1 calls, %2 us of processor time per call, longest copy %3 ms")
        .arg(cost.calls)
        .arg(std::chrono::duration<double, std::micro>(cost.processor).count() / cost.calls, 0, 'f', 2)
        .arg(std::chrono::duration<double, std::milli>(cost.longestCopy).count(), 0, 'f', 1);
}

// The copies of a child process, on whatever bus its environment names,
// once its job is made; where DESKTOPJOB_STOP_BUS names the bus daemon's
// pid, that daemon is stopped first, as a bus that hangs after the start.
// Then the child ends as the program does.
int childMeasures()
{
    QWidget window;
    TestClock clock;
    const auto job = sessionBusJob(&window, clock.clock());
    if (const int bus = qEnvironmentVariableIntValue("DESKTOPJOB_STOP_BUS")) ::kill(bus, SIGSTOP);
    const Cost cost = measure(*job, clock, 10);
    std::printf("%d %lld %lld\n", int(desktopbus::state()),
                qint64(std::chrono::duration_cast<std::chrono::microseconds>(cost.longestCopy).count()),
                qint64(cost.processor.count() / cost.calls));
    std::fflush(stdout);
    return 0;
}

}  // namespace

class TestDesktopJob : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void launcherEntry_data();
    void launcherEntry();
    void jobView_data();
    void jobView();
    void jobListFollowsTheService();
    void jobListChanges_data();
    void jobListChanges();
    void notificationRules_data();
    void notificationRules();
    void notificationIcon_data();
    void notificationIcon();
    void defaultActionRaisesWindow_data();
    void defaultActionRaisesWindow();
    void servicesCostNothing_data();
    void servicesCostNothing();
    void busCostsNothing_data();
    void busCostsNothing();
    void failuresLogged_data();
    void failuresLogged();

private:
    void startFake(const FakeDesktop::Setup& setup = {});
    void leaveProgram();

    QTemporaryDir dir_;
    QString log_;
    int logs_ = 0;
    std::unique_ptr<FakeDesktop> fake_;
    QWidget window_;
    // A window that is none of the program's: with it active, the user is
    // elsewhere, as in another program, and the program's window stays shown.
    QWindow elsewhere_;
    TestClock clock_;
};

void TestDesktopJob::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The desktop's failures are not told unless asked for.
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        QVERIFY(!lcDesktop().isDebugEnabled() && !lcDesktop().isWarningEnabled());
    desktopbus::setReplyTimeout(kReplyTimeout);
    const auto job = sessionBusJob(nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(desktopbus::state(), desktopbus::State::Connected, 20000);
    window_.resize(200, 100);
    window_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window_));
    elsewhere_.resize(200, 100);
    elsewhere_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&elsewhere_));
}

void TestDesktopJob::init() { log_ = dir_.filePath(QStringLiteral("log-%1.jsonl").arg(++logs_)); }

void TestDesktopJob::cleanup()
{
    fake_.reset();
    QLoggingCategory::setFilterRules(QString());
    // Every call ends, answered or not, and every job view with its copy.
    QTRY_COMPARE_WITH_TIMEOUT(desktopbus::pendingCalls(), 0, 3 * int(kReplyTimeout.count()));
    QTRY_COMPARE(desktopbus::openJobViews(), 0);
}

void TestDesktopJob::leaveProgram()
{
    elsewhere_.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere_));
    QVERIFY(!QApplication::activeWindow());
}

void TestDesktopJob::startFake(const FakeDesktop::Setup& setup)
{
    fake_ = std::make_unique<FakeDesktop>(log_, setup);
    QVERIFY2(fake_->ready(), "the fake desktop services did not start");
}

void TestDesktopJob::launcherEntry_data()
{
    QTest::addColumn<QList<qint64>>("spans");
    QTest::addColumn<int>("expected");

    // A mebibyte passes every value of the bar; 100 is the copy's end, which
    // hides the entry's bar instead: 100 signals and the end's.
    QTest::newRow("a mebibyte") << QList<qint64>{1 << 20} << 101;
    QTest::newRow("three passes: 40, 81, 100") << QList<qint64>{5000} << 3;
    QTest::newRow("one pass at 100 shows nothing") << QList<qint64>{2048, 5000} << 3;
    QTest::newRow("two copies") << QList<qint64>{5000, 1 << 20} << 104;
}

void TestDesktopJob::launcherEntry()
{
    QFETCH(QList<qint64>, spans);
    QFETCH(int, expected);
    startFake();
    const auto job = sessionBusJob(&window_, clock_.clock());
    for (qint64 span : spans) runCopy(*job, clock_, span, kSucceeded);

    const QList<Seen> updates = waitForLog(log_, QStringLiteral("Update"), expected);
    QCOMPARE(updates.size(), expected);
    double shown = -1;
    int inCopy = 0;
    for (const Seen& update : updates) {
        QCOMPARE(update.kind, QStringLiteral("signal"));
        QCOMPARE(update.interface, QStringLiteral("com.canonical.Unity.LauncherEntry"));
        QCOMPARE(update.args[0].toString(), QStringLiteral("application://bytesnip.desktop"));
        QCOMPARE(update.types[1].toObject(), QJsonObject({{QStringLiteral("progress"), QStringLiteral("d")},
                                                          {QStringLiteral("progress-visible"), QStringLiteral("b")}}));
        const QJsonObject properties = update.args[1].toObject();
        const double progress = properties[QLatin1String("progress")].toDouble();
        QVERIFY(++inCopy <= 101);
        if (properties[QLatin1String("progress-visible")].toBool()) {
            // Only a new value of the bar, and the bar only grows in a copy.
            QVERIFY2(progress > shown, qPrintable(QStringLiteral("%1 after %2").arg(progress).arg(shown)));
            QVERIFY(progress >= 0 && progress < 1);
            shown = progress;
        } else {
            // The copy's end hides the bar at the value it came to.
            QVERIFY(progress >= shown && progress <= 1);
            shown = -1;
            inCopy = 0;
        }
    }
    QVERIFY2(!updates.last().args[1].toObject()[QLatin1String("progress-visible")].toBool(),
             "the last signal must hide the bar");
}

void TestDesktopJob::jobView_data()
{
    QTest::addColumn<QString>("mode");
    // The passes begin once the view has come, or as soon as it is asked for.
    QTest::addColumn<bool>("viewFirst");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownSource");
    // How the copy ends: an outcome, or its job abandoned; and the view's end code.
    QTest::addColumn<QString>("ending");
    QTest::addColumn<uint>("code");

    QTest::newRow("success") << "answer" << true << kSource << "Copying disk.img" << kSource << "Succeeded" << 0u;
    QTest::newRow("failure") << "answer" << true << kSource << "Copying disk.img" << kSource << "Failed" << 100u;
    QTest::newRow("partial success") << "answer" << true << kSource << "Copying disk.img" << kSource << "Partial"
                                     << 100u;
    QTest::newRow("refused") << "answer" << true << kSource << "Copying disk.img" << kSource << "Refused" << 100u;
    QTest::newRow("the copy ends before the view comes")
        << "delay:300" << false << kSource << "Copying disk.img" << kSource << "Succeeded" << 0u;
    // A byte that is no UTF-8 shows as the field shows it; the bus takes no other.
    QTest::newRow("a name of any bytes") << "answer" << true << QStringLiteral("/data/d\xDCE9j\u00e0 <&>.img")
                                         << QStringLiteral("Copying d\uFFFDj\u00e0 <&>.img")
                                         << QStringLiteral("/data/d\uFFFDj\u00e0 <&>.img") << "Failed" << 100u;
    // Never a success: the job list drops a cancelled job without a word.
    QTest::newRow("abandoned for another copy")
        << "answer" << true << kSource << "Copying disk.img" << kSource << "started again" << 1u;
    QTest::newRow("abandoned with its window")
        << "answer" << true << kSource << "Copying disk.img" << kSource << "destroyed" << 1u;
}

void TestDesktopJob::jobView()
{
    QFETCH(QString, mode);
    QFETCH(bool, viewFirst);
    QFETCH(QString, source);
    QFETCH(QString, title);
    QFETCH(QString, shownSource);
    QFETCH(QString, ending);
    QFETCH(uint, code);
    startFake({{QStringLiteral("org.kde.JobViewServer")}, QStringLiteral("answer"), mode});
    auto job = sessionBusJob(&window_, clock_.clock());
    const QMap<QString, CopyOutcome> outcomes{{QStringLiteral("Succeeded"), CopyOutcome::Succeeded},
                                              {QStringLiteral("Partial"), CopyOutcome::Partial},
                                              {QStringLiteral("Refused"), CopyOutcome::Refused}};
    const JobEnd end{outcomes.value(ending, CopyOutcome::Failed),
                     QStringLiteral("Error reading source file %1 ..").arg(source), QStringLiteral("Error")};

    QElapsedTimer sinceStart;
    sinceStart.start();
    job->started(source, kDestination, 5000);
    // The window's event steps between passes let the answers in.
    if (viewFirst)
        QTRY_COMPARE_WITH_TIMEOUT(desktopbus::pendingCalls(), 0, 10000);
    else
        QCOMPARE(waitForLog(log_, QStringLiteral("requestView"), 1).size(), 1);
    // Only a copy that runs half a second is shown, as KDE's own jobs.
    QVERIFY2(sinceStart.elapsed() >= 500, qPrintable(QString::number(sinceStart.elapsed())));
    runPasses(*job, clock_, 5000);
    if (ending == QLatin1String("started again")) {
        // Over before its own view is asked for.
        job->started(QStringLiteral("/data/next.img"), kDestination, 5000);
        job->finished(kSucceeded);
    } else if (ending == QLatin1String("destroyed")) {
        job.reset();
    } else {
        job->finished(end);
    }

    const QList<Seen> requests = waitForLog(log_, QStringLiteral("requestView"), 1);
    QCOMPARE(requests.size(), 1);
    const Seen& request = requests[0];
    QCOMPARE(request.interface, QStringLiteral("org.kde.JobViewServerV2"));
    QVERIFY2(request.destination.startsWith(QLatin1Char(':')), "the job list's own instance is asked");
    QCOMPARE(request.args[0].toString(), QStringLiteral("bytesnip"));
    QCOMPARE(request.args[1].toInt(), 0);
    QCOMPARE(request.types[1].toString(), QStringLiteral("i"));
    const QJsonObject hints = request.args[2].toObject();
    QCOMPARE(hints[QLatin1String("title")].toString(), title);
    QCOMPARE(hints[QLatin1String("descriptionLabel1")].toString(), QStringLiteral("Source"));
    QCOMPARE(hints[QLatin1String("descriptionValue1")].toString(), shownSource);
    QCOMPARE(hints[QLatin1String("descriptionLabel2")].toString(), QStringLiteral("Destination"));
    QCOMPARE(hints[QLatin1String("descriptionValue2")].toString(), kDestination);
    QCOMPARE(hints[QLatin1String("totalBytes")].toInt(), 5000);
    QCOMPARE(request.types[2].toObject()[QLatin1String("totalBytes")].toString(), QStringLiteral("t"));
    QCOMPARE(hints[QLatin1String("transient")].toBool(), true);

    const QList<Seen> ends = waitForLog(log_, QStringLiteral("terminate"), 1);
    QCOMPARE(ends.size(), 1);
    const QString view = QStringLiteral("/org/kde/notificationmanager/jobs/JobView_1");
    QList<Seen> updates = readLog(log_, QStringLiteral("update"));
    for (const Seen& seen : readLog(log_)) {
        if (seen.interface != QLatin1String("org.kde.JobViewV3")) continue;
        QCOMPARE(seen.path, view);
        QCOMPARE(seen.destination, request.destination);
    }
    // The whole state first, for job lists that do not read the hints.
    QVERIFY(!updates.isEmpty());
    QCOMPARE(updates.takeFirst().args[0].toObject()[QLatin1String("title")].toString(), title);
    if (viewFirst) {
        // One update a bar change: 40, 81 and 100 for three passes.
        QCOMPARE(updates.size(), 3);
        const int percents[] = {40, 81, 100};
        for (int i = 0; i < 3; ++i) {
            const QJsonObject changes = updates[i].args[0].toObject();
            QCOMPARE(changes[QLatin1String("percent")].toInt(), percents[i]);
            QCOMPARE(changes[QLatin1String("processedBytes")].toInt(), std::min(2048 * (i + 1), 5000));
            // Bytes over the copy's time: 2048 in each pass of 8 ms.
            QVERIFY(std::abs(changes[QLatin1String("speed")].toDouble() -
                             changes[QLatin1String("processedBytes")].toDouble() / (0.008 * (i + 1))) <= 1);
            QCOMPARE(updates[i].types[0].toObject(),
                     QJsonObject({{QStringLiteral("percent"), QStringLiteral("u")},
                                  {QStringLiteral("processedBytes"), QStringLiteral("t")},
                                  {QStringLiteral("speed"), QStringLiteral("t")}}));
        }
    } else {
        // Everything before the view came is in its first update.
        QVERIFY(updates.isEmpty());
        QCOMPARE(readLog(log_, QStringLiteral("update"))[0].args[0].toObject()[QLatin1String("percent")].toInt(), 100);
    }
    const Seen& terminate = ends[0];
    QCOMPARE(terminate.types, QJsonArray({QStringLiteral("u"), QStringLiteral("s"), QJsonObject()}));
    QCOMPARE(terminate.args[0].toInteger(), qint64(code));
    QCOMPARE(
        terminate.args[1].toString(),
        code == 100 ? QStringLiteral("Error reading source file %1 ..").arg(shownSource).toHtmlEscaped() : QString());
    QCOMPARE(readLog(log_, QStringLiteral("requestView")).size(), 1);
    // The taskbar's signals go their own way; the view hears nothing after its end.
    QList<Seen> toViews = readLog(log_);
    toViews.removeIf([](const Seen& seen) { return seen.interface != QLatin1String("org.kde.JobViewV3"); });
    QVERIFY2(toViews.constLast().member == QLatin1String("terminate"), "nothing after the view's end");
}

void TestDesktopJob::jobListFollowsTheService()
{
    // The job list comes and goes between copies; only a copy that starts
    // while it is there is shown, and nothing is asked of it otherwise. A
    // later copy's view comes after everything an earlier one sent.
    startFake();
    const auto job = sessionBusJob(&window_, clock_.clock());
    const auto copy = [&](const QString& name, bool answersFirst = true) {
        job->started(QStringLiteral("/data/") + name, kDestination, 5000);
        if (answersFirst) QTRY_COMPARE(desktopbus::pendingCalls(), 0);
        runPasses(*job, clock_, 5000);
        job->finished(kSucceeded);
    };
    copy(QStringLiteral("one"));
    fake_->control(QStringLiteral("Own"), {QStringLiteral("org.kde.JobViewServer")});
    copy(QStringLiteral("two"));
    fake_->control(QStringLiteral("Release"), {QStringLiteral("org.kde.JobViewServer")});
    copy(QStringLiteral("three"));
    fake_->control(QStringLiteral("Own"), {QStringLiteral("org.kde.JobViewServer")});
    // Over before a view is asked for: too short to show.
    copy(QStringLiteral("short"), false);
    QTRY_COMPARE(desktopbus::pendingCalls(), 0);
    copy(QStringLiteral("four"));

    QCOMPARE(waitForLog(log_, QStringLiteral("terminate"), 2).size(), 2);
    QStringList titles;
    for (const Seen& request : readLog(log_, QStringLiteral("requestView")))
        titles << request.args[2].toObject()[QLatin1String("title")].toString();
    QCOMPARE(titles, QStringList({QStringLiteral("Copying two"), QStringLiteral("Copying four")}));
}

void TestDesktopJob::jobListChanges_data()
{
    // The job list's first instance ends and a new one takes its name, or
    // hands the name over and runs on.
    QTest::addColumn<bool>("firstEnds");

    QTest::newRow("the job list restarts") << true;
    QTest::newRow("another job list takes over") << false;
}

void TestDesktopJob::jobListChanges()
{
    QFETCH(bool, firstEnds);
    const QString jobServer = QStringLiteral("org.kde.JobViewServer");
    startFake({{jobServer}});
    const auto job = sessionBusJob(&window_, clock_.clock());
    job->started(kSource, kDestination, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(desktopbus::pendingCalls(), 0, 10000);
    job->progressed(40, 2048);

    // The second job list logs apart, from its start on.
    const QString secondLog = log_ + QStringLiteral(".second");
    FakeDesktop::Setup second{{}, QStringLiteral("answer"), QStringLiteral("answer")};
    second.control = QStringLiteral("test.bytesnip.SecondDesktop");
    if (firstEnds) fake_.reset();
    FakeDesktop other(secondLog, second);
    QVERIFY(other.ready());
    if (fake_) fake_->control(QStringLiteral("Release"), {jobServer});
    other.control(QStringLiteral("Own"), {jobServer});
    QCOMPARE(waitForLog(secondLog, QStringLiteral("requestView"), 1).size(), 1);
    QTRY_COMPARE(desktopbus::pendingCalls(), 0);
    job->progressed(81, 4096);
    job->progressed(100, 5000);
    job->finished(kSucceeded);

    // The new job list has the view with all it showed, and all that follows.
    const Seen request = readLog(secondLog, QStringLiteral("requestView")).constFirst();
    const auto toSecond = [&](const QString& member) {
        QList<Seen> seen = readLog(secondLog, member);
        seen.removeIf([&](const Seen& one) { return one.destination != request.destination; });
        return seen;
    };
    QTRY_COMPARE(toSecond(QStringLiteral("terminate")).size(), 1);
    QCOMPARE(request.args[2].toObject()[QLatin1String("title")].toString(), QStringLiteral("Copying disk.img"));
    QCOMPARE(request.args[2].toObject()[QLatin1String("processedBytes")].toInt(), 2048);
    const QList<Seen> updates = toSecond(QStringLiteral("update"));
    QCOMPARE(updates.size(), 3);
    QCOMPARE(updates[0].args[0].toObject()[QLatin1String("percent")].toInt(), 40);
    QCOMPARE(updates[0].args[0].toObject()[QLatin1String("title")].toString(), QStringLiteral("Copying disk.img"));
    QCOMPARE(updates[2].args[0].toObject()[QLatin1String("percent")].toInt(), 100);
    QCOMPARE(toSecond(QStringLiteral("terminate"))[0].args[0].toInt(), 0);
    // The first, where it runs on, drops its view as cancelled.
    if (!firstEnds) {
        QList<Seen> firstEnd = readLog(log_, QStringLiteral("terminate"));
        firstEnd.removeIf([&](const Seen& one) { return one.destination == request.destination; });
        QCOMPARE(firstEnd.size(), 1);
        QCOMPARE(firstEnd[0].args[0].toInt(), 1);
    }
}

void TestDesktopJob::notificationRules_data()
{
    QTest::addColumn<int>("ranMs");
    QTest::addColumn<bool>("inProgram");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // What the server says it can show, and the body and actions it gets.
    QTest::addColumn<QString>("capabilities");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("actions");

    const QString all = QStringLiteral("actions,body,body-markup");
    const QString written = QStringLiteral("1048576 bytes have been written.");
    const QString failed = QStringLiteral("Error reading source file /data/<a&b> d\xDCE9j\u00e0.img ..");
    const QString shown = QStringLiteral("Error reading source file /data/<a&b> d\uFFFDj\u00e0.img ..");
    const QString escaped = QStringLiteral("Error reading source file /data/&lt;a&amp;b&gt; d\uFFFDj\u00e0.img ..");
    QTest::newRow("success after 5 s, elsewhere")
        << 5000 << false << true << written << "Succeeded." << all << written << true;
    QTest::newRow("failure after a minute, elsewhere")
        << 60000 << false << false << failed << "Error" << all << escaped << true;
    QTest::newRow("just under 5 s, elsewhere")
        << 4999 << false << true << written << "Succeeded." << all << QString() << true;
    QTest::newRow("a minute, in the program")
        << 60000 << true << true << written << "Succeeded." << all << QString() << true;
    QTest::newRow("a server that reads no markup") << 60000 << false << false << failed << "Error"
                                                   << "actions,body" << shown << true;
    QTest::newRow("a server without actions") << 5000 << false << true << written << "Succeeded."
                                              << "body,body-markup" << written << false;
    // Taken for the common kind, which reads markup and offers actions.
    QTest::newRow("a server that cannot say what it shows") << 60000 << false << false << failed << "Error"
                                                            << "error" << escaped << true;
}

void TestDesktopJob::notificationRules()
{
    QFETCH(int, ranMs);
    QFETCH(bool, inProgram);
    QFETCH(bool, succeeded);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, capabilities);
    QFETCH(QString, body);
    QFETCH(bool, actions);
    FakeDesktop::Setup setup{{QStringLiteral("org.freedesktop.Notifications")}};
    setup.capabilities = capabilities;
    startFake(setup);
    const auto job = sessionBusJob(&window_, clock_.clock());
    if (inProgram) {
        window_.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window_));
    } else {
        leaveProgram();
    }
    job->started(kSource, kDestination, 1 << 20);
    clock_.now += std::chrono::milliseconds(ranMs);
    job->finished({succeeded ? CopyOutcome::Succeeded : CopyOutcome::Failed, text, title});
    // A copy that is told after it, so that everything before it has come.
    leaveProgram();
    runCopy(*job, clock_, 5000, {CopyOutcome::Succeeded, QStringLiteral("marker"), QStringLiteral("Succeeded.")}, 2s);

    const QList<Seen> notes = waitForLog(log_, QStringLiteral("Notify"), body.isEmpty() ? 1 : 2);
    QCOMPARE(notes.size(), body.isEmpty() ? 1 : 2);
    QCOMPARE(notes.last().args[4].toString(), QStringLiteral("marker"));
    if (body.isEmpty()) return;
    const Seen& note = notes.first();
    QCOMPARE(note.destination, QStringLiteral("org.freedesktop.Notifications"));
    QCOMPARE(note.path, QStringLiteral("/org/freedesktop/Notifications"));
    QCOMPARE(note.args[0].toString(), QStringLiteral("Bytesnip"));
    QCOMPARE(note.args[1].toInt(), 0);
    QCOMPARE(note.args[2].toString(), QStringLiteral("bytesnip"));
    QCOMPARE(note.args[3].toString(), title);
    QCOMPARE(note.args[4].toString(), body);
    QCOMPARE(note.args[5].toArray(),
             actions ? QJsonArray({QStringLiteral("default"), QStringLiteral("Show")}) : QJsonArray());
    QCOMPARE(note.args[6].toObject(),
             QJsonObject({{QStringLiteral("desktop-entry"), QStringLiteral("bytesnip")},
                          {QStringLiteral("category"),
                           succeeded ? QStringLiteral("transfer.complete") : QStringLiteral("transfer.error")}}));
    QCOMPARE(note.args[7].toInt(), -1);
    QCOMPARE(note.types[7].toString(), QStringLiteral("i"));
}

void TestDesktopJob::notificationIcon_data()
{
    // %1: a folder of the test's own.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("iconSizes");
    QTest::addColumn<QString>("icon");

    const QString installed = QStringLiteral("%1/share/icons/hicolor/%2/apps/bytesnip.png");
    QTest::newRow("installed in /usr") << "/usr/bin/bytesnip" << QStringList() << "bytesnip";
    QTest::newRow("installed in ~/.local")
        << "%1/bin/bytesnip" << QStringList{QStringLiteral("32x32"), QStringLiteral("48x48"), QStringLiteral("128x128")}
        << installed.arg(QStringLiteral("%1"), QStringLiteral("128x128"));
    QTest::newRow("installed with small icons only") << "%1/bin/bytesnip" << QStringList{QStringLiteral("48x48")}
                                                     << installed.arg(QStringLiteral("%1"), QStringLiteral("48x48"));
    QTest::newRow("not installed") << "%1/build/bytesnip" << QStringList() << "bytesnip";
}

void TestDesktopJob::notificationIcon()
{
    QFETCH(QString, program);
    QFETCH(QStringList, iconSizes);
    QFETCH(QString, icon);
    const QString prefix = dir_.filePath(QStringLiteral("prefix-%1").arg(logs_));
    for (const QString& size : iconSizes) {
        const QString folder = QStringLiteral("%1/share/icons/hicolor/%2/apps").arg(prefix, size);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile(folder + QStringLiteral("/bytesnip.png")).open(QIODevice::WriteOnly));
    }
    QCOMPARE(desktopbus::notificationIcon(QString(program).replace(QStringLiteral("%1"), prefix)),
             QString(icon).replace(QStringLiteral("%1"), prefix));
}

void TestDesktopJob::defaultActionRaisesWindow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<uint>("id");
    QTest::addColumn<bool>("closedFirst");
    QTest::addColumn<bool>("raised");

    QTest::newRow("the default action") << "default" << 1u << false << true;
    QTest::newRow("another action") << "dismiss" << 1u << false << false;
    QTest::newRow("another program's notification") << "default" << 99u << false << false;
    QTest::newRow("a notification already closed") << "default" << 1u << true << false;
}

void TestDesktopJob::defaultActionRaisesWindow()
{
    QFETCH(QString, key);
    QFETCH(uint, id);
    QFETCH(bool, closedFirst);
    QFETCH(bool, raised);
    startFake({{QStringLiteral("org.freedesktop.Notifications")}});
    const auto job = sessionBusJob(&window_, clock_.clock());
    leaveProgram();
    runCopy(*job, clock_, 5000, kSucceeded, 2s);
    QCOMPARE(waitForLog(log_, QStringLiteral("Notify"), 1).size(), 1);
    // The server's answer, its id 1, has come.
    QTRY_COMPARE(desktopbus::pendingCalls(), 0);
    if (closedFirst) {
        QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
                QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("CloseNotification"))
            << 1u);
    }
    fake_->control(QStringLiteral("InvokeAction"), {id, key});
    if (raised) {
        QTRY_VERIFY(window_.isActiveWindow());
        return;
    }
    // The answer to a later notification comes after the action's signal.
    runCopy(*job, clock_, 5000, kSucceeded, 2s);
    QCOMPARE(waitForLog(log_, QStringLiteral("Notify"), 2).size(), 2);
    QTRY_COMPARE(desktopbus::pendingCalls(), 0);
    QVERIFY(!window_.isActiveWindow());
}

void TestDesktopJob::servicesCostNothing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("services");

    QTest::newRow("a bus without the services") << "answer" << false;
    QTest::newRow("services that answer") << "answer" << true;
    QTest::newRow("services that never answer") << "silent" << true;
    QTest::newRow("services that answer with an error") << "error" << true;
}

void TestDesktopJob::servicesCostNothing()
{
    QFETCH(QString, mode);
    QFETCH(bool, services);
    QStringList own;
    if (services) own << QStringLiteral("org.freedesktop.Notifications") << QStringLiteral("org.kde.JobViewServer");
    startFake({own, mode, mode});
    const auto job = sessionBusJob(&window_, clock_.clock());
    leaveProgram();

    constexpr int copies = 20;
    const Cost cost = measure(*job, clock_, copies);
    qInfo("%s", qPrintable(describe(cost)));
    // A wait for any answer would take the whole reply timeout.
    QVERIFY2(cost.longestCopy < kLongestCopy, qPrintable(describe(cost)));
    // Every copy still told the desktop its end.
    QCOMPARE(waitForLog(log_, QStringLiteral("Notify"), copies).size(), copies);
}

void TestDesktopJob::busCostsNothing_data()
{
    QTest::addColumn<QString>("address");
    // What is at $XDG_RUNTIME_DIR/bus: nothing, a file, or a bus daemon's socket.
    QTest::addColumn<QString>("runtimeBus");
    QTest::addColumn<int>("state");

    const int connected = int(desktopbus::State::Connected);
    const int absent = int(desktopbus::State::Absent);
    QTest::newRow("no session bus") << QString() << "nothing" << absent;
    QTest::newRow("a bus that would be launched") << "autolaunch:"
                                                  << "daemon" << absent;
    QTest::newRow("nothing where the bus should be") << "unix:path=%1/none"
                                                     << "nothing" << absent;
    QTest::newRow("a file where the session's bus would be") << QString() << "file" << absent;
    // Reached where libdbus looks when no bus is named; the calling thread
    // does not wait for a bus that stops answering, nor does the end.
    QTest::newRow("the session's bus, stopped after the start") << QString() << "daemon" << connected;
}

void TestDesktopJob::busCostsNothing()
{
    QFETCH(QString, address);
    QFETCH(QString, runtimeBus);
    QFETCH(int, state);
    const QString runtime = dir_.filePath(QStringLiteral("runtime-%1").arg(logs_));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcess daemon;
    if (runtimeBus == QLatin1String("file"))
        QVERIFY(QFile(runtime + QStringLiteral("/bus")).open(QIODevice::WriteOnly));
    if (runtimeBus == QLatin1String("daemon")) {
        daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--config-file=" SESSION_CONF), QStringLiteral("--nofork"), QStringLiteral("--syslog-only"),
             QStringLiteral("--print-address=1"), QStringLiteral("--address=unix:path=%1/bus").arg(runtime)});
        QVERIFY(daemon.waitForReadyRead(10000));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESKTOPJOB_CHILD"), QStringLiteral("1"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    if (!address.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString(address).replace(QStringLiteral("%1"), dir_.path()));
    if (state == int(desktopbus::State::Connected))
        environment.insert(QStringLiteral("DESKTOPJOB_STOP_BUS"), QString::number(daemon.processId()));
    // No display to launch a bus for.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QDeadlineTimer deadline(60s);
    while (!child.canReadLine() && child.state() != QProcess::NotRunning && !deadline.hasExpired())
        child.waitForReadyRead(100);
    QElapsedTimer ending;
    ending.start();
    QVERIFY(child.waitForFinished(60000));
    const qint64 endMs = ending.elapsed();
    daemon.kill();
    daemon.waitForFinished(5000);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(figures.size(), 3);
    QCOMPARE(figures[0].toInt(), state);
    qInfo("longest copy %.1f ms, %.2f us of processor time per call, the end %lld ms", figures[1].toDouble() / 1000,
          figures[2].toDouble() / 1000, endMs);
    QVERIFY2(figures[1].toLongLong() < std::chrono::microseconds(kLongestCopy).count(), figures[1].constData());
    QVERIFY2(endMs < kLongestCopy.count(), qPrintable(QString::number(endMs)));
}

void TestDesktopJob::failuresLogged_data()
{
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("capabilities");
    QTest::addColumn<QString>("logged");

    const QStringList both{QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("org.kde.JobViewServer")};
    const QString all = QStringLiteral("actions,body,body-markup");
    QTest::newRow("no job list") << QStringList() << "answer" << all
                                 << "GetNameOwner failed: org.freedesktop.DBus.Error.NameHasNoOwner: ";
    QTest::newRow("a job list that fails")
        << both << "error" << all << "requestView failed: org.freedesktop.DBus.Error.Failed: ";
    QTest::newRow("a notification server that fails")
        << both << "error" << all << "Notify failed: org.freedesktop.DBus.Error.Failed: ";
    QTest::newRow("a server that cannot say what it shows")
        << both << "answer"
        << "error"
        << "GetCapabilities failed: org.freedesktop.DBus.Error.Failed: ";
}

void TestDesktopJob::failuresLogged()
{
    QFETCH(QStringList, own);
    QFETCH(QString, mode);
    QFETCH(QString, capabilities);
    QFETCH(QString, logged);
    FakeDesktop::Setup setup{own, mode, mode};
    setup.capabilities = capabilities;
    startFake(setup);
    const auto job = sessionBusJob(&window_, clock_.clock());
    leaveProgram();
    QLoggingCategory::setFilterRules(QStringLiteral("bytesnip.desktop.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(logged)));
    job->started(kSource, kDestination, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(desktopbus::pendingCalls(), 0, 10000);
    runPasses(*job, clock_, 5000, 2s);
    job->finished(kSucceeded);
    QTRY_COMPARE_WITH_TIMEOUT(desktopbus::pendingCalls(), 0, 10000);
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("DESKTOPJOB_CHILD")) return childMeasures();
    TestDesktopJob test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktopjob.moc"
