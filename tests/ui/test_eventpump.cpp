// The copy's event pumps while the idle wake-up poll is skipped: the system
// call goes, nothing pending is left behind, and waiting loops still wake.
#include <QApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <dlfcn.h>
#include <poll.h>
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

// What a pump has pending when it runs.
enum class Pending { PostedHere, PostedFromThread, TimerDue, SocketReady };

// GLib's poll function slot of the default context, as another library would use it.
struct PollSlot {
    using Func = int (*)(void*, unsigned, int);
    void* (*context)() = reinterpret_cast<void* (*)()>(::dlsym(RTLD_DEFAULT, "g_main_context_default"));
    Func (*get)(void*) = reinterpret_cast<Func (*)(void*)>(::dlsym(RTLD_DEFAULT, "g_main_context_get_poll_func"));
    void (*set)(void*,
                Func) = reinterpret_cast<void (*)(void*, Func)>(::dlsym(RTLD_DEFAULT, "g_main_context_set_poll_func"));
    Func current() const { return get(context()); }
    void install(Func f) const { set(context(), f); }
};

// Another library's poll function: counts, then polls as the system does.
int othersPolls = 0;
int othersPoll(void* fds, unsigned count, int timeout)
{
    ++othersPolls;
    return ::poll(static_cast<pollfd*>(fds), count, timeout);
}

}  // namespace

Q_DECLARE_METATYPE(Pending)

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
    void replacedPollIsLeftInPlace();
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
    QTest::addColumn<Pending>("kind");
    QTest::addColumn<bool>("skipped");
    QTest::newRow("event posted on this thread") << Pending::PostedHere << true;
    QTest::newRow("event posted from another thread") << Pending::PostedFromThread << true;
    QTest::newRow("timer due") << Pending::TimerDue << true;
    QTest::newRow("socket notifier ready") << Pending::SocketReady << false;
}

void TestEventPump::pendingEventRunsInOnePump()
{
    QFETCH(Pending, kind);
    QFETCH(bool, skipped);
    const SkipIdleWakeUpPoll skip;
    QVERIFY(settled());

    bool ran = false;
    QObject receiver;
    auto run = [&] { ran = true; };
    QTimer timer;
    Pipe pipe;
    std::unique_ptr<QSocketNotifier> notifier;
    switch (kind) {
    case Pending::PostedHere: QMetaObject::invokeMethod(&receiver, run, Qt::QueuedConnection); break;
    case Pending::PostedFromThread: {
        std::thread other([&] { QMetaObject::invokeMethod(&receiver, run, Qt::QueuedConnection); });
        other.join();
        break;
    }
    case Pending::TimerDue:
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &receiver, run);
        timer.start(1);
        QThread::msleep(30);
        break;
    case Pending::SocketReady:
        notifier = std::make_unique<QSocketNotifier>(pipe.fds[0], QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, &receiver, run);
        QCOMPARE(::write(pipe.fds[1], "x", 1), ssize_t(1));
        break;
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
        QMetaObject::invokeMethod(
            &receiver, [] {}, Qt::QueuedConnection);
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
    loop.exec();
    if (other.joinable()) other.join();
    QVERIFY(woken);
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

void TestEventPump::replacedPollIsLeftInPlace()
{
    const PollSlot slot;
    const PollSlot::Func system = slot.current();
    {
        const SkipIdleWakeUpPoll skip;
        QVERIFY(slot.current() != system);
        // Another library installs its own poll during the copy.
        slot.install(othersPoll);
    }
    // Ending the guard does not take it away.
    QVERIFY(slot.current() == &othersPoll);
    othersPolls = 0;
    QCoreApplication::processEvents();
    QVERIFY(othersPolls > 0);

    // A later guard works on top of it and gives it back.
    {
        const SkipIdleWakeUpPoll skip;
        QVERIFY(settled());
    }
    QVERIFY(slot.current() == &othersPoll);
    slot.install(system);
}

QTEST_MAIN(TestEventPump)
#include "test_eventpump.moc"
