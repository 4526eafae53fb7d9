/*
 * Sends pointer moves at a fixed rate from a thread of its own and measures how long each takes to
 * reach the window. start() picks a Sender: on xcb the X server is told to move the real pointer,
 * elsewhere moves go into Qt's window system queue. As neither way carries a sending time, send()
 * notes it in sentAt_ under the move's x position, where eventFilter() looks it up.
 */
#include "bench/pointerflood.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <ctime>
#include <sched.h>

#include "bench/common.h"
#include "bench/measure.h"

namespace bench {

// The way a move gets to the program; created in start(), then owned and used by the sending
// thread.
class PointerFlood::Sender {
public:
    virtual ~Sender() = default;
    virtual void move(QPoint local, QPoint global) = 0;
};

namespace {

class WarpSender final : public PointerFlood::Sender {
public:
    WarpSender()
    {
        int screen = 0;
        connection_ = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(connection_)) fail("cannot reach the X server for the pointer moves");
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        // Walks to the screen the display name chose, as its root window is what the positions are
        // relative to.
        for (; screen > 0 && it.rem; --screen) xcb_screen_next(&it);
        root_ = it.data->root;
    }
    ~WarpSender() override
    {
        // Off the window, so the next copy starts with the pointer at rest elsewhere.
        move({}, {0, 0});
        xcb_disconnect(connection_);
    }
    void move(QPoint, QPoint global) override
    {
        xcb_warp_pointer(connection_, XCB_NONE, root_, 0, 0, 0, 0, std::int16_t(global.x()), std::int16_t(global.y()));
        // Requests wait in a buffer until flushed; without this, moves would arrive in batches.
        xcb_flush(connection_);
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};

class QueueSender final : public PointerFlood::Sender {
public:
    // The device made here, in the window's thread, if the platform has none.
    explicit QueueSender(QWindow* window) : window_(window), device_(QPointingDevice::primaryPointingDevice()) {}
    void move(QPoint local, QPoint global) override
    {
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window_, device_, local, global, Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
    }

private:
    QWindow* window_;
    const QPointingDevice* device_;
};

void sleepUntil(std::int64_t ns)
{
    // A time already past returns at once, so a sender that fell behind catches up without pauses.
    const std::int64_t left = ns - nowNs();
    if (left <= 0) return;
    const timespec t{time_t(left / 1'000'000'000), long(left % 1'000'000'000)};
    ::nanosleep(&t, nullptr);
}

// Where the machine has another processor, the sender takes it: a mouse's
// moves are the kernel's and the X server's work before they reach the program.
void leaveTheCopysProcessor()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    const int copying = sched_getcpu();
    for (int cpu = 0; cpu < std::min(CPU_SETSIZE, int(std::thread::hardware_concurrency())); ++cpu)
        if (cpu != copying) CPU_SET(cpu, &set);
    // With no other processor the set is empty and the sender stays where it is. The 0 means the
    // calling thread alone, so the copy keeps its processor.
    if (CPU_COUNT(&set) > 0) sched_setaffinity(0, sizeof set, &set);
}

}  // namespace

PointerFlood::PointerFlood(QWidget* window, const QWidget* along) : window_(window), along_(along)
{
    QCoreApplication::instance()->installEventFilter(this);
}

PointerFlood::~PointerFlood()
{
    stop();
    QCoreApplication::instance()->removeEventFilter(this);
}

void PointerFlood::start()
{
    // The window must have been shown by now, since its native handle, position and width are
    // taken once for the whole run.
    handle_ = window_->windowHandle();
    origin_ = window_->mapToGlobal(QPoint(0, 0));
    length_ = window_->width();
    y_ = along_->mapTo(window_, along_->rect().center()).y();
    // One slot for each x position, starting at 0, which means no move was sent there yet.
    sentAt_ = std::make_unique<std::atomic<std::int64_t>[]>(size_t(length_));
    stop_ = false;
    sent_ = 0;
    delaysMs.clear();
    delaysMs.reserve(1 << 14);
    counting_ = true;
    std::unique_ptr<Sender> sender;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        sender = std::make_unique<WarpSender>();
    else
        sender = std::make_unique<QueueSender>(handle_);
    // The thread starts last, as it reads the fields set above. It owns the sender, so a
    // WarpSender parks the pointer as the thread ends.
    thread_ = std::thread([this, s = std::move(sender)] { send(*s); });
}

void PointerFlood::stop()
{
    // Moves still under way are delivered below but not counted.
    counting_ = false;
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    QCoreApplication::processEvents();
}

// To and fro between the window's left and right edges.
QPoint PointerFlood::placeOf(int move) const
{
    // For a width of 351 the span is 349: move 0 is at x 1, move 349 at 350, move 350 back at 349,
    // and move 698 at 1 again. The width must be more than 2.
    const int span = length_ - 2;
    const int at = move % (2 * span);
    return {1 + (at < span ? at : 2 * span - at), y_};
}

void PointerFlood::send(Sender& sender)
{
    leaveTheCopysProcessor();
    constexpr std::int64_t every = 1'000'000'000 / kMovesPerSecond;
    std::int64_t at = nowNs();
    for (int move = 0; !stop_; ++move, at += every) {
        sleepUntil(at);
        const QPoint local = placeOf(move);
        // Noted before sending, or the window could handle the move before its time is there.
        sentAt_[size_t(local.x())] = nowNs();
        sender.move(local, origin_ + local);
        ++sent_;
    }
    // Complete only once stop() has joined the thread.
    senderCpuNs_ = threadCpuNs();
}

bool PointerFlood::eventFilter(QObject* receiver, QEvent* event)
{
    // Only the native window counts: Qt passes the same move on to widgets, which would count it
    // again.
    if (!counting_ || event->type() != QEvent::MouseMove || receiver != handle_) return false;
    const int x = qRound(static_cast<QMouseEvent*>(event)->position().x());
    if (x < 0 || x >= length_) return false;
    const std::int64_t sentAt = sentAt_[size_t(x)];
    if (sentAt > 0) delaysMs.push_back(double(nowNs() - sentAt) / 1e6);
    return false;
}

}  // namespace bench
