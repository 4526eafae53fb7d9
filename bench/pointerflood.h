#pragma once

#include <QObject>
#include <QPoint>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "bench/windowcopy.h"

class QWidget;
class QWindow;

namespace bench {

// Pointer moves over a window at 1,000 a second, as a 1 kHz mouse sends
// them, from start() to stop(): to and fro across the window along the
// middle of one of its controls, one pixel a move, over the controls in that
// row. On an X server they are real: the
// pointer is warped from a connection of its own, and the server reports
// each warp to the window as motion. Elsewhere each is handed to Qt as a
// platform's input thread hands on what it reads. Each move's sending time is
// kept by its place on the line; an application filter takes the delay to
// its handling by the window.
class PointerFlood final : public QObject, public CopyInput {
public:
    static constexpr int kMovesPerSecond = 1000;
    // Where the moves go in: the X server, or Qt's queue of window system events.
    class Sender;

    PointerFlood(QWidget* window, const QWidget* along);
    ~PointerFlood() override;

    void start() override;
    void stop() override;

    int sent() const { return sent_; }
    // The sending thread's own processor time, which is no part of the
    // program's: a mouse's moves cost the kernel and the X server theirs.
    double senderCpuSeconds() const { return double(senderCpuNs_) / 1e9; }
    // Of the moves the window handled: an X server merges moves that arrive
    // while the program is busy.
    std::vector<double> delaysMs;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void send(Sender& sender);
    QPoint placeOf(int move) const;

    QWidget* window_;
    const QWidget* along_;
    QWindow* handle_ = nullptr;
    QPoint origin_;  // the window's top left on the screen
    int length_ = 0;
    int y_ = 0;
    std::unique_ptr<std::atomic<std::int64_t>[]> sentAt_;  // by x
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> sent_{0};
    std::atomic<std::int64_t> senderCpuNs_{0};
    bool counting_ = false;
};

}  // namespace bench
