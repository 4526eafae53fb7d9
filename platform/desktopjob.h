#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>

#include "core/outcome.h"

class QWidget;

// How a copy ended, as its report tells the user.
struct JobEnd {
    CopyOutcome outcome = CopyOutcome::Failed;
    QString text;   // "N bytes have been written.", or the error report's text
    QString title;  // "Succeeded.", "Error", ...
};

// A copy as the desktop shows it outside the window: the progress on the
// program's taskbar or dock entry, a job in the desktop's job list, and a
// notification when a long copy ends while the user is in another program.
// The window drives it, one copy after another; nothing here waits for the
// desktop, and a desktop without these services changes nothing.
class DesktopJob {
public:
    DesktopJob() = default;
    DesktopJob(const DesktopJob&) = delete;
    DesktopJob& operator=(const DesktopJob&) = delete;
    virtual ~DesktopJob() = default;

    // Both files are open; the names as the fields show them.
    virtual void started(const QString& source, const QString& destination, qint64 totalBytes) = 0;
    // The bar's value (0..100) and the bytes written so far. Only a new value
    // of the bar goes further, so the caller may tell every pass.
    virtual void progressed(int bar, qint64 processedBytes) = 0;
    // Before the copy's report is shown: whether the user is in the program
    // decides on the notification. A copy started and not finished when the
    // job is started again or destroyed ends as cancelled.
    virtual void finished(const JobEnd& end) = 0;
};

// A copy that ran this long tells its end by a notification when none of the
// program's windows is active.
inline constexpr std::chrono::seconds kNotifyAfter{5};

using JobClock = std::function<std::chrono::steady_clock::time_point()>;

// The desktop's services over the session bus, where the program has one.
// The window is the one whose waiting window a click on the notification
// brings forward. The first one made connects to the bus; the clock (the
// steady clock when empty) times the copy for the speed and the notification.
std::unique_ptr<DesktopJob> sessionBusJob(QWidget* window, JobClock clock = {});
