/*
 * Posts timed mouse moves to a widget from a second thread and measures how late the application
 * gets to them. send() stamps each move with the monotonic clock; eventFilter(), on the
 * application's side, subtracts that stamp from the time of handling. start() and stop() bracket a
 * run, and the destructor stops one still going.
 */
#include "bench/inputprobe.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

#include <algorithm>
#include <ctime>

#include "bench/measure.h"

namespace bench {

InputProbe::InputProbe(QWidget* target) : target_(target), device_(QPointingDevice::primaryPointingDevice())
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputProbe::~InputProbe()
{
    stop();
    QCoreApplication::instance()->removeEventFilter(this);
}

void InputProbe::start()
{
    stop_ = false;
    startedNs_ = nowNs();
    globalOffset_ = target_->mapToGlobal(QPointF(0, 0));
    handling = true;
    sender_ = std::thread([this] { send(); });
}

// Counting ends first, so moves still queued are not measured; the thread is joined before the
// queue is emptied, so none can be posted afterwards.
void InputProbe::stop()
{
    handling = false;
    stop_ = true;
    if (sender_.joinable()) sender_.join();
    QCoreApplication::processEvents();
}

bool InputProbe::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::MouseMove || receiver != target_ || !handling) return false;
    const auto* move = static_cast<const QMouseEvent*>(event);
    // Moves of the real pointer carry the window system's times.
    if (move->timestamp() < quint64(startedNs_)) return false;
    const double ms = double(nowNs() - std::int64_t(move->timestamp())) / 1e6;
    delaysMs.push_back(ms);
    // The x position marks a gesture's first move: send() starts each gesture at kFirstX and goes
    // one further with each move.
    if (move->position().x() == kFirstX) firstDelaysMs.push_back(ms);
    return false;
}

void InputProbe::send()
{
    // The same gestures in every run.
    std::uint32_t seed = 12345;
    // Both bounds can come out: for 600 and 1000 the remainder runs from 0 to 400.
    const auto randomMs = [&seed](int least, int most) {
        seed = seed * 1664525u + 1013904223u;
        return least + int((seed >> 8) % std::uint32_t(most - least + 1));
    };
    // Due times follow from this one, not from when a move was really sent, so a late move does
    // not shift the rest.
    std::int64_t at = nowNs() + std::int64_t(kFirstAfterMs) * 1'000'000;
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

void InputProbe::sleepUntil(std::int64_t ns) const
{
    while (!stop_ && nowNs() < ns) {
        // Slept in pieces of at most 20 ms, so that stop() need not wait out a rest of up to a
        // second.
        const std::int64_t left = std::min<std::int64_t>(ns - nowNs(), 20'000'000);
        if (left > 0) {
            const timespec t{time_t(left / 1'000'000'000), long(left % 1'000'000'000)};
            ::nanosleep(&t, nullptr);
        }
    }
}

}  // namespace bench
