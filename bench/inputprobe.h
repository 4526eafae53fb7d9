#pragma once

#include <QObject>
#include <QPointF>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "bench/windowcopy.h"

class QPointingDevice;
class QWidget;

namespace bench {

// Synthetic input during a copy: pointer moves over the window, posted from a
// thread of their own as the platform's reader thread hands on what arrives
// from the window system, and so waking the event loop the same way. They
// come in gestures, as a hand moves the pointer: a move every 8 ms for about
// a quarter of a second, then a rest longer than the pacer stays lively, so
// each gesture's first move finds the steps slow. Each move carries its
// sending time in its timestamp; an application filter takes the delay to
// its handling (a widget without mouse tracking hands a move without buttons
// to the application's filters only).
class InputProbe final : public QObject, public CopyInput {
public:
    explicit InputProbe(QWidget* target);
    ~InputProbe() override;

    // Moves from now on, until stop(); the first after a moment.
    void start() override;
    void stop() override;

    std::vector<double> delaysMs;
    std::vector<double> firstDelaysMs;  // of each gesture's first move
    std::atomic<int> sent{0};

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    static constexpr int kMovesPerGesture = 32;
    static constexpr std::int64_t kMoveEveryNs = 8'000'000;
    static constexpr double kFirstX = 2;
    static constexpr int kFirstAfterMs = 200;

    void send();
    void sleepUntil(std::int64_t ns) const;

    QWidget* target_;
    const QPointingDevice* device_;
    std::thread sender_;
    std::atomic<bool> stop_{false};
    std::int64_t startedNs_ = 0;
    QPointF globalOffset_;
    bool handling = false;
};

}  // namespace bench
