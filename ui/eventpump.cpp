#include "ui/eventpump.h"

#include <QAbstractEventDispatcher>

#include <dlfcn.h>
#include <poll.h>

// Qt runs the main thread's events on GLib's default main context (unless
// QT_NO_GLIB is set). processEvents() is one iteration of it: every event
// source is prepared and checked, the file descriptors of all sources are
// polled with a zero timeout, and the sources that are ready run. Qt keeps
// what its sources wait for in memory (posted events, window-system events,
// timers; X11 events are read by a thread of their own), so during a copy the
// only descriptor polled is GLib's wake-up, which ends a waiting poll and
// carries no event of its own. When it is the whole set and the poll must not
// wait, asking the system cannot find anything to run, yet on a machine with
// slow system calls the question costs a quarter of a copy pass. So, while a
// SkipIdleWakeUpPoll lives, such a poll answers "nothing ready" itself. Every
// other poll, one that watches a socket notifier or one that waits, goes to
// the system.

namespace {

// GLib's C interface, unchanged since GLib 2.0. Whenever Qt runs on GLib it
// is loaded in the process already, so the functions are looked up there.
struct GPollFD {
    int fd;
    unsigned short events;
    unsigned short revents;
};
using GPollFunc = int (*)(GPollFD* fds, unsigned count, int timeout);
struct GMainContext;

struct GLib {
    GMainContext* (*defaultContext)() = nullptr;
    GPollFunc (*pollFunc)(GMainContext*) = nullptr;
    void (*setPollFunc)(GMainContext*, GPollFunc) = nullptr;
    void (*wakeUp)(GMainContext*) = nullptr;

    bool usable() const { return defaultContext && pollFunc && setPollFunc && wakeUp; }
};

template <class F>
void lookUp(F& function, const char* name)
{
    function = reinterpret_cast<F>(::dlsym(RTLD_DEFAULT, name));
}

const GLib& glib()
{
    static const GLib found = [] {
        GLib g;
        const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (dispatcher && dispatcher->inherits("QEventDispatcherGlib")) {
            lookUp(g.defaultContext, "g_main_context_default");
            lookUp(g.pollFunc, "g_main_context_get_poll_func");
            lookUp(g.setPollFunc, "g_main_context_set_poll_func");
            lookUp(g.wakeUp, "g_main_context_wakeup");
        }
        return g;
    }();
    return found;
}

GPollFunc systemPoll = nullptr;  // the poll GLib used before the pump
int wakeUpFd = -1;               // GLib's wake-up descriptor, once recognised
int recognitionsLeft = 8;
long long skipped = 0;

// A descriptor polled alone is the wake-up if waking the context makes it
// readable. The poll that follows then finds it readable, and GLib takes the
// wake-up back as it always does.
void recognise(int fd)
{
    pollfd probe{fd, POLLIN, 0};
    if (::poll(&probe, 1, 0) != 0) return;  // readable already: cannot tell this time
    glib().wakeUp(glib().defaultContext());
    if (::poll(&probe, 1, 0) == 1 && (probe.revents & POLLIN)) wakeUpFd = fd;
}

int pollUnlessOnlyWakeUp(GPollFD* fds, unsigned count, int timeout)
{
    if (timeout == 0 && count == 1) {
        if (fds[0].fd == wakeUpFd) {
            fds[0].revents = 0;
            ++skipped;
            return 0;
        }
        if (wakeUpFd < 0 && recognitionsLeft > 0) {
            --recognitionsLeft;
            recognise(fds[0].fd);
        }
    }
    return systemPoll(fds, count, timeout);
}

}  // namespace

bool SkipIdleWakeUpPoll::available()
{
    return glib().usable();
}

long long SkipIdleWakeUpPoll::skippedPolls()
{
    return skipped;
}

SkipIdleWakeUpPoll::SkipIdleWakeUpPoll()
{
    const GLib& g = glib();
    if (!g.usable()) return;
    const GPollFunc previous = g.pollFunc(g.defaultContext());
    // One inside another finds its own poll installed already.
    if (previous != pollUnlessOnlyWakeUp) systemPoll = previous;
    previous_ = reinterpret_cast<void (*)()>(previous);
    g.setPollFunc(g.defaultContext(), pollUnlessOnlyWakeUp);
}

SkipIdleWakeUpPoll::~SkipIdleWakeUpPoll()
{
    if (previous_) glib().setPollFunc(glib().defaultContext(), reinterpret_cast<GPollFunc>(previous_));
}
