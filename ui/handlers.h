#pragma once

#include <functional>
#include <utility>

#include <QObject>

#include "platform/platform.h"

// Runs a window's handlers, each inside the error guard. A watcher (the
// tests) hears each handler as it starts, by the handler itself.
template <class Window>
class Handlers {
public:
    using Handler = void (Window::*)();
    using Watcher = std::function<void(Handler)>;

    Handlers(Window& window, Platform& platform) : window_(window), platform_(platform) {}

    // False when the handler did not finish (see guarded).
    bool run(Handler handler)
    {
        if (watcher_) watcher_(handler);
        return guarded(platform_, &window_, [this, handler] { (window_.*handler)(); });
    }
    // Runs `handler` on each of `sender`'s `signal`s, for as long as the window lives.
    template <class Sender, class Signal>
    void bind(Sender* sender, Signal signal, Handler handler)
    {
        QObject::connect(sender, signal, &window_, [this, handler] { run(handler); });
    }
    void watch(Watcher watcher) { watcher_ = std::move(watcher); }

private:
    Window& window_;
    Platform& platform_;
    Watcher watcher_;
};
