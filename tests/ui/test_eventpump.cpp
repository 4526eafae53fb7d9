// The copy's event pumps while the idle wake-up poll is skipped: the system
// call goes, nothing pending is left behind, and waiting loops still wake.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <thread>
#include <unistd.h>

#include "ui/eventpump.h"

namespace {

// Pumps until GLib's wake-up descriptor is known; the guard must be alive.
bool settled()
{
    for (int i = 0; i < 20; ++i) {
        const long long before = SkipIdleWakeUpPoll::skippedPolls();
        QCoreApplication::processEvents();
        if (SkipIdleWakeUpPoll::skippedPolls() > before) return true;
    }
    return false;
}

// A pipe whose read end a socket notifier watches.
struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() { QVERIFY(::pipe(fds) == 0); }
    ~Pipe()
    {
        ::close(fds[0]);
        ::close(fds[1]);
    }
};

}  // namespace

class TestEventPump : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void idlePumpsSkipTheSystemCall();
    void pendingEventRunsInOnePump_data();
    void pendingEventRunsInOnePump();
    void waitingLoopStillWakes_data();
    void waitingLoopStillWakes();
    void nestedGuardsPutThePollBack();
};

void TestEventPump::initTestCase()
{
    if (!SkipIdleWakeUpPoll::available()) QSKIP("Qt does not run on GLib here (QT_NO_GLIB?): nothing is skipped");
}

void TestEventPump::idlePumpsSkipTheSystemCall()
{
    long long before = SkipIdleWakeUpPoll::skippedPolls();
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    QCOMPARE(SkipIdleWakeUpPoll::skippedPolls(), before);  // no guard, no skipping

    {
        const SkipIdleWakeUpPoll skip;
        QVERIFY(settled());
        before = SkipIdleWakeUpPoll::skippedPolls();
        for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
        QCOMPARE(SkipIdleWakeUpPoll::skippedPolls(), before + 50);
    }

    before = SkipIdleWakeUpPoll::skippedPolls();
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    QCOMPARE(SkipIdleWakeUpPoll::skippedPolls(), before);
}

void TestEventPump::pendingEventRunsInOnePump_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("skipped");
    QTest::newRow("event posted on this thread") << "posted" << true;
    QTest::newRow("event posted from another thread") << "thread" << true;
    QTest::newRow("timer due") << "timer" << true;
    QTest::newRow("socket notifier ready") << "socket" << false;
}

void TestEventPump::pendingEventRunsInOnePump()
{
    QFETCH(QString, kind);
    QFETCH(bool, skipped);
    const SkipIdleWakeUpPoll skip;
    QVERIFY(settled());

    bool ran = false;
    QObject receiver;
    auto run = [&] { ran = true; };
    QTimer timer;
    Pipe pipe;
    std::unique_ptr<QSocketNotifier> notifier;
    if (kind == "posted") QMetaObject::invokeMethod(&receiver, run, Qt::QueuedConnection);
    if (kind == "thread") {
        std::thread other([&] { QMetaObject::invokeMethod(&receiver, run, Qt::QueuedConnection); });
        other.join();
    }
    if (kind == "timer") {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &receiver, run);
        timer.start(1);
        QThread::msleep(30);
    }
    if (kind == "socket") {
        notifier = std::make_unique<QSocketNotifier>(pipe.fds[0], QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, &receiver, run);
        QCOMPARE(::write(pipe.fds[1], "x", 1), ssize_t(1));
    }

    const long long before = SkipIdleWakeUpPoll::skippedPolls();
    QCoreApplication::processEvents();
    QVERIFY(ran);
    // A descriptor of its own is polled by the system, as always.
    QCOMPARE(SkipIdleWakeUpPoll::skippedPolls() > before, skipped);
}

void TestEventPump::waitingLoopStillWakes_data()
{
    QTest::addColumn<bool>("fromThread");
    QTest::newRow("timer") << false;
    QTest::newRow("event posted from another thread") << true;
}

void TestEventPump::waitingLoopStillWakes()
{
    QFETCH(bool, fromThread);
    const SkipIdleWakeUpPoll skip;
    QVERIFY(settled());
    // Wake-ups that skipped polls never took back are still signalled.
    QObject receiver;
    for (int i = 0; i < 10; ++i) {
        QMetaObject::invokeMethod(&receiver, [] {}, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    }

    QEventLoop loop;
    bool woken = false;
    auto wake = [&] {
        woken = true;
        loop.quit();
    };
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // a failure ends, never hangs
    std::thread other;
    if (fromThread)
        other = std::thread([&] {
            QThread::msleep(50);
            QMetaObject::invokeMethod(&receiver, wake, Qt::QueuedConnection);
        });
    else
        QTimer::singleShot(50, &receiver, wake);
    QElapsedTimer clock;
    clock.start();
    loop.exec();
    if (other.joinable()) other.join();
    QVERIFY(woken);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
}

void TestEventPump::nestedGuardsPutThePollBack()
{
    {
        const SkipIdleWakeUpPoll outer;
        {
            const SkipIdleWakeUpPoll inner;
            QVERIFY(settled());
        }
        // The outer one still holds.
        const long long before = SkipIdleWakeUpPoll::skippedPolls();
        QCoreApplication::processEvents();
        QCOMPARE(SkipIdleWakeUpPoll::skippedPolls(), before + 1);
    }
    const long long before = SkipIdleWakeUpPoll::skippedPolls();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    QCOMPARE(SkipIdleWakeUpPoll::skippedPolls(), before);
}

QTEST_MAIN(TestEventPump)
#include "test_eventpump.moc"
