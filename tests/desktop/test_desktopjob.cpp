// A copy as the desktop sees it, told to fake desktop services
// (fakedesktop.py) on the test's own session bus: the taskbar entry's
// progress, KDE's job list, the notification and its action, and what a
// missing, silent or failing bus or service costs the calling thread.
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
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/desktopjob.h"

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
        if (o.isEmpty() || (!member.isEmpty() && o["member"].toString() != member)) continue;
        seen.append({o["kind"].toString(), o["sender"].toString(), o["destination"].toString(), o["path"].toString(),
                     o["interface"].toString(), o["member"].toString(), o["args"].toArray(), o["types"].toArray()});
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
    };

    FakeDesktop(const QString& log, const Setup& setup)
    {
        QStringList arguments{QStringLiteral("-B"), QStringLiteral(FAKE_DESKTOP), log};
        for (const QString& name : setup.own) arguments << QStringLiteral("--own") << name;
        arguments << QStringLiteral("--notifications") << setup.notifications << QStringLiteral("--jobs") << setup.jobs;
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("/usr/bin/python3"), arguments);
    }
    ~FakeDesktop()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }

    // Its control name comes last, once the services and the monitor are in place.
    bool ready()
    {
        QDeadlineTimer deadline(20s);
        while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
            if (QDBusConnection::sessionBus().interface()->isServiceRegistered(kControl)) return true;
            QTest::qWait(20);
        }
        return false;
    }

    void control(const QString& method, const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kControl, QStringLiteral("/control"), kControl, method);
        message.setArguments(arguments);
        QDBusConnection::sessionBus().call(message);
    }

private:
    QProcess process_;
};

// A socket that takes connections and never says a word, as a bus that hangs.
class SilentSocket {
public:
    explicit SilentSocket(const QByteArray& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd_ < 0 || path.size() >= qsizetype(sizeof address.sun_path)) return;
        std::copy(path.begin(), path.end(), address.sun_path);
        listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd_, 8) == 0;
    }
    ~SilentSocket()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    bool listening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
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

// The copies of a child process, on whatever bus its environment names:
// measured right away and once the connection has settled (or two seconds
// on). Ends at once, without waiting for a connection that may hang.
int childMeasures()
{
    QWidget window;
    TestClock clock;
    const auto job = sessionBusJob(&window, clock.clock());
    const int first = int(desktopbus::state());
    const Cost early = measure(*job, clock, 5);
    QDeadlineTimer deadline(2s);
    while (desktopbus::state() == desktopbus::State::Connecting && !deadline.hasExpired()) QTest::qWait(10);
    const Cost late = measure(*job, clock, 5);
    std::printf(
        "%d %d %lld %lld\n", first, int(desktopbus::state()),
        qint64(std::chrono::duration_cast<std::chrono::microseconds>(std::max(early.longestCopy, late.longestCopy))
                   .count()),
        qint64((early.processor + late.processor).count() / (early.calls + late.calls)));
    std::fflush(stdout);
    std::_Exit(0);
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
    void notificationRules_data();
    void notificationRules();
    void defaultActionRaisesWindow_data();
    void defaultActionRaisesWindow();
    void servicesCostNothing_data();
    void servicesCostNothing();
    void busCostsNothing_data();
    void busCostsNothing();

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
        QCOMPARE(update.types[1].toObject(),
                 QJsonObject({{"progress", QStringLiteral("d")}, {"progress-visible", QStringLiteral("b")}}));
        const QJsonObject properties = update.args[1].toObject();
        const double progress = properties["progress"].toDouble();
        QVERIFY(++inCopy <= 101);
        if (properties["progress-visible"].toBool()) {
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
    QVERIFY2(!updates.last().args[1].toObject()["progress-visible"].toBool(), "the last signal must hide the bar");
}

void TestDesktopJob::jobView_data()
{
    QTest::addColumn<QString>("mode");
    // The passes begin once the view has come, or as soon as it is asked for.
    QTest::addColumn<bool>("viewFirst");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownSource");
    QTest::addColumn<bool>("succeeded");

    QTest::newRow("success") << "answer" << true << kSource << "Copying disk.img" << kSource << true;
    QTest::newRow("failure") << "answer" << true << kSource << "Copying disk.img" << kSource << false;
    QTest::newRow("the copy ends before the view comes")
        << "delay:300" << false << kSource << "Copying disk.img" << kSource << true;
    // A byte that is no UTF-8 shows as the field shows it; the bus takes no other.
    QTest::newRow("a name of any bytes") << "answer" << true << QStringLiteral("/data/d\xDCE9j\u00e0 <&>.img")
                                         << QStringLiteral("Copying d\uFFFDj\u00e0 <&>.img")
                                         << QStringLiteral("/data/d\uFFFDj\u00e0 <&>.img") << false;
}

void TestDesktopJob::jobView()
{
    QFETCH(QString, mode);
    QFETCH(bool, viewFirst);
    QFETCH(QString, source);
    QFETCH(QString, title);
    QFETCH(QString, shownSource);
    QFETCH(bool, succeeded);
    startFake({{QStringLiteral("org.kde.JobViewServer")}, QStringLiteral("answer"), mode});
    const auto job = sessionBusJob(&window_, clock_.clock());
    const JobEnd end{succeeded ? CopyOutcome::Succeeded : CopyOutcome::Failed,
                     QStringLiteral("Error reading source file %1 ..").arg(source), QStringLiteral("Error")};

    job->started(source, kDestination, 5000);
    // The window's event steps between passes let the answers in.
    if (viewFirst)
        QTRY_COMPARE(desktopbus::pendingCalls(), 0);
    else
        QCOMPARE(waitForLog(log_, QStringLiteral("requestView"), 1).size(), 1);
    runPasses(*job, clock_, 5000);
    job->finished(end);

    const QList<Seen> requests = waitForLog(log_, QStringLiteral("requestView"), 1);
    QCOMPARE(requests.size(), 1);
    const Seen& request = requests[0];
    QCOMPARE(request.interface, QStringLiteral("org.kde.JobViewServerV2"));
    QVERIFY2(request.destination.startsWith(':'), "the job list's own instance is asked");
    QCOMPARE(request.args[0].toString(), QStringLiteral("bytesnip"));
    QCOMPARE(request.args[1].toInt(), 0);
    QCOMPARE(request.types[1].toString(), QStringLiteral("i"));
    const QJsonObject hints = request.args[2].toObject();
    QCOMPARE(hints["title"].toString(), title);
    QCOMPARE(hints["descriptionLabel1"].toString(), QStringLiteral("Source"));
    QCOMPARE(hints["descriptionValue1"].toString(), shownSource);
    QCOMPARE(hints["descriptionLabel2"].toString(), QStringLiteral("Destination"));
    QCOMPARE(hints["descriptionValue2"].toString(), kDestination);
    QCOMPARE(hints["totalBytes"].toInt(), 5000);
    QCOMPARE(request.types[2].toObject()["totalBytes"].toString(), QStringLiteral("t"));
    QCOMPARE(hints["transient"].toBool(), true);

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
    QCOMPARE(updates.takeFirst().args[0].toObject()["title"].toString(), title);
    if (viewFirst) {
        // One update a bar change: 40, 81 and 100 for three passes.
        QCOMPARE(updates.size(), 3);
        const int percents[] = {40, 81, 100};
        for (int i = 0; i < 3; ++i) {
            const QJsonObject changes = updates[i].args[0].toObject();
            QCOMPARE(changes["percent"].toInt(), percents[i]);
            QCOMPARE(changes["processedBytes"].toInt(), std::min(2048 * (i + 1), 5000));
            // Bytes over the copy's time: 2048 in each pass of 8 ms.
            QVERIFY(std::abs(changes["speed"].toDouble() - changes["processedBytes"].toDouble() / (0.008 * (i + 1))) <=
                    1);
            QCOMPARE(updates[i].types[0].toObject(), QJsonObject({{"percent", QStringLiteral("u")},
                                                                  {"processedBytes", QStringLiteral("t")},
                                                                  {"speed", QStringLiteral("t")}}));
        }
    } else {
        // Everything before the view came is in its first update.
        QVERIFY(updates.isEmpty());
        QCOMPARE(readLog(log_, QStringLiteral("update"))[0].args[0].toObject()["percent"].toInt(), 100);
    }
    const Seen& terminate = ends[0];
    QCOMPARE(terminate.types, QJsonArray({QStringLiteral("u"), QStringLiteral("s"), QJsonObject()}));
    QCOMPARE(terminate.args[0].toInt(), succeeded ? 0 : 100);
    QCOMPARE(terminate.args[1].toString(),
             succeeded ? QString() : QStringLiteral("Error reading source file %1 ..").arg(shownSource));
    QVERIFY2(readLog(log_).constLast().member == QLatin1String("terminate"), "nothing after the view's end");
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
    // Over before the bus has said who has the job list: too short to show.
    copy(QStringLiteral("short"), false);
    QTRY_COMPARE(desktopbus::pendingCalls(), 0);
    copy(QStringLiteral("four"));

    QCOMPARE(waitForLog(log_, QStringLiteral("terminate"), 2).size(), 2);
    QStringList titles;
    for (const Seen& request : readLog(log_, QStringLiteral("requestView")))
        titles << request.args[2].toObject()["title"].toString();
    QCOMPARE(titles, QStringList({QStringLiteral("Copying two"), QStringLiteral("Copying four")}));
}

void TestDesktopJob::notificationRules_data()
{
    QTest::addColumn<int>("ranMs");
    QTest::addColumn<bool>("inProgram");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");

    const QString written = QStringLiteral("1048576 bytes have been written.");
    const QString failed = QStringLiteral("Error reading source file /data/<a&b> d\xDCE9j\u00e0.img ..");
    QTest::newRow("success after 5 s, elsewhere") << 5000 << false << true << written << "Succeeded." << written;
    QTest::newRow("failure after a minute, elsewhere")
        << 60000 << false << false << failed << "Error"
        << QStringLiteral("Error reading source file /data/&lt;a&amp;b&gt; d\uFFFDj\u00e0.img ..");
    QTest::newRow("just under 5 s, elsewhere") << 4999 << false << true << written << "Succeeded." << QString();
    QTest::newRow("a minute, in the program") << 60000 << true << true << written << "Succeeded." << QString();
}

void TestDesktopJob::notificationRules()
{
    QFETCH(int, ranMs);
    QFETCH(bool, inProgram);
    QFETCH(bool, succeeded);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, body);
    startFake({{QStringLiteral("org.freedesktop.Notifications")}});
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
    QCOMPARE(note.args[5].toArray(), QJsonArray({QStringLiteral("default"), QStringLiteral("Show")}));
    QCOMPARE(note.args[6].toObject(), QJsonObject({{"desktop-entry", QStringLiteral("bytesnip")},
                                                   {"category", succeeded ? QStringLiteral("transfer.complete")
                                                                          : QStringLiteral("transfer.error")}}));
    QCOMPARE(note.args[7].toInt(), -1);
    QCOMPARE(note.types[7].toString(), QStringLiteral("i"));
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
    QTest::addColumn<bool>("hangingBus");
    QTest::addColumn<int>("firstState");
    QTest::addColumn<int>("lastState");

    const int connecting = int(desktopbus::State::Connecting);
    const int absent = int(desktopbus::State::Absent);
    QTest::newRow("no session bus") << QString() << false << absent << absent;
    QTest::newRow("a bus that would be launched") << "autolaunch:" << false << absent << absent;
    QTest::newRow("nothing where the bus should be") << "unix:path=%1/none" << false << connecting << absent;
    // It takes the connection but never says a word: the connecting thread
    // waits, the calling thread does not.
    QTest::newRow("a bus that never answers") << "unix:path=%1/hanging" << true << connecting << connecting;
}

void TestDesktopJob::busCostsNothing()
{
    QFETCH(QString, address);
    QFETCH(bool, hangingBus);
    QFETCH(int, firstState);
    QFETCH(int, lastState);
    std::unique_ptr<SilentSocket> hanging;
    if (hangingBus) {
        hanging = std::make_unique<SilentSocket>(QFile::encodeName(dir_.filePath(QStringLiteral("hanging"))));
        QVERIFY(hanging->listening());
    }
    const QString runtime = dir_.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESKTOPJOB_CHILD"), QStringLiteral("1"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    if (!address.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString(address).replace("%1", dir_.path()));
    // No bus socket where a systemd session would have one, and no display to launch one for.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(60000));
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(figures.size(), 4);
    QCOMPARE(figures[0].toInt(), firstState);
    QCOMPARE(figures[1].toInt(), lastState);
    qInfo("longest copy %.1f ms, %.2f us of processor time per call", figures[2].toDouble() / 1000,
          figures[3].toDouble() / 1000);
    QVERIFY2(figures[2].toLongLong() < std::chrono::microseconds(kLongestCopy).count(), figures[2].constData());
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
