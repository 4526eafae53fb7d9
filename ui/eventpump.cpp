#include "ui/eventpump.h"

#include <QAbstractEventDispatcher>

#include <dlfcn.h>
#include <poll.h>

// Why a copy's event pumps skip one system call, and why that is safe.
//
// Qt runs the main thread's events on GLib's default main context (unless
// QT_NO_GLIB is set), and processEvents() is one iteration of it: every event
// source is prepared and checked, the descriptors of all sources are polled
// with a zero timeout, and the ready sources run. Qt keeps what its sources
// wait for in memory (posted events, window-system events, timers; X11 and
// D-Bus are read by threads of their own), so between two chunks of a copy
// the poll set is GLib's own wake-up descriptor alone, which carries no event.
// Such a poll cannot find anything to run, yet it costs a fifth of a copy pass
// (measured on a bare X server and in a D-Bus session with accessibility on:
// the set is the same in both). So, while a guard lives, a zero-timeout poll
// of just that descriptor answers "nothing ready" itself; any poll that waits
// or watches anything else goes to the system.
//
// The wake-up descriptor has no public name: at the first lone poll of each
// guard's life we wake the context and see whether that descriptor becomes
// readable (the poll that follows takes the wake-up back, as GLib always
// does). Nothing is kept from one guard to the next, so a descriptor number
// reused by something else is never mistaken for it. The guard puts GLib's
// poll function back only if ours is still the one installed; whoever
// replaced it keeps theirs, and ours, if still called, just polls.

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

// A lone descriptor that a wake-up does not make readable is something else;
// after a few such, this guard stops asking.
constexpr int kRecognitionAttempts = 4;

int guards = 0;                  // guards alive, nested
GPollFunc systemPoll = nullptr;  // the poll GLib used before the outermost guard
int wakeUpFd = -1;               // recognised in this guard's life
int attemptsLeft = 0;
long long skipped = 0;

void recognise(int fd)
{
    --attemptsLeft;
    pollfd probe{fd, POLLIN, 0};
    if (::poll(&probe, 1, 0) != 0) return;  // readable already: cannot tell this time
    glib().wakeUp(glib().defaultContext());
    if (::poll(&probe, 1, 0) == 1 && (probe.revents & POLLIN)) wakeUpFd = fd;
}

int pollUnlessOnlyWakeUp(GPollFD* fds, unsigned count, int timeout)
{
    if (guards > 0 && timeout == 0 && count == 1) {
        if (fds[0].fd == wakeUpFd) {
            fds[0].revents = 0;
            ++skipped;
            return 0;
        }
        if (wakeUpFd < 0 && attemptsLeft > 0) recognise(fds[0].fd);
    }
    return systemPoll(fds, count, timeout);
}

}  // namespace

bool SkipIdleWakeUpPoll::available() { return glib().usable(); }

long long SkipIdleWakeUpPoll::skippedPolls() { return skipped; }

SkipIdleWakeUpPoll::SkipIdleWakeUpPoll()
{
    const GLib& g = glib();
    if (!g.usable() || guards++ > 0) return;
    const GPollFunc current = g.pollFunc(g.defaultContext());
    // Left installed by an earlier guard that found itself replaced: already ours.
    if (current != pollUnlessOnlyWakeUp) systemPoll = current;
    wakeUpFd = -1;
    attemptsLeft = kRecognitionAttempts;
    g.setPollFunc(g.defaultContext(), pollUnlessOnlyWakeUp);
}

SkipIdleWakeUpPoll::~SkipIdleWakeUpPoll()
{
    const GLib& g = glib();
    if (!g.usable() || --guards > 0) return;
    wakeUpFd = -1;
    if (g.pollFunc(g.defaultContext()) == pollUnlessOnlyWakeUp) g.setPollFunc(g.defaultContext(), systemPoll);
}
