#pragma once

// While one lives, the main thread's event pumps, QCoreApplication::
// processEvents() called between the chunks of a copy, skip the one system
// call that could only look at GLib's own wake-up signal. Everything that is
// pending still runs in every pump; see eventpump.cpp.
class SkipIdleWakeUpPoll {
public:
    SkipIdleWakeUpPoll();
    ~SkipIdleWakeUpPoll();
    SkipIdleWakeUpPoll(const SkipIdleWakeUpPoll&) = delete;
    SkipIdleWakeUpPoll& operator=(const SkipIdleWakeUpPoll&) = delete;

    // False when Qt does not run on GLib here (QT_NO_GLIB): pumps then poll as usual.
    static bool available();
    // How many polls so far were answered without the system call.
    static long long skippedPolls();
};
