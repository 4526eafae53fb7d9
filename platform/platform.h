#pragma once

#include <exception>
#include <memory>
#include <optional>

#include <QString>

#include "core/errors.h"
#include "core/reportkind.h"
#include "platform/desktopjob.h"
#include "platform/translated.h"

class QUrl;
class QWidget;

// The program's title. The application's name, which the desktop and screen
// readers know the program by, stays this in every language.
//: The title of the error reports and of the taskbar entry: "Bytesnip" in every language (only English keeps
//: "Byte Snip").
inline constexpr char kApplicationTitle[] = QT_TRANSLATE_NOOP("Platform", "Byte Snip");

// The title in the user's language: the taskbar entry and the framework error report.
QString applicationTitle();

// The desktop services the windows use. Each window is given the one it
// uses when it is created: the program gives the real one (QtPlatform), the
// tests and the benchmark a recording stand-in.
class Platform {
public:
    Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform() = default;

    // A message box that blocks nothing: the program's windows stay usable
    // while it is up. It belongs to `window` (kept above it; none: to no
    // window). Returns when the user dismisses it.
    virtual void messageReport(QWidget* window, const QString& text, const QString& title, ReportKind kind) = 0;
    // An error no handler dealt with: application-modal, titled with the
    // program's title, above `window` as a message report is. An empty
    // message shows nothing.
    virtual void errorReport(QWidget* window, const QString& message) = 0;
    virtual void beep() = 0;
    virtual void openUrl(const QUrl& url) = 0;
    // The open-file dialog, application-modal: all files, one file that
    // need not exist, starting in the preset's folder when it names one. The
    // full path chosen, or nothing when cancelled.
    virtual std::optional<QString> chooseOpenFile(QWidget* owner, const QString& title, const QString& preset) = 0;
    // Ends the event loop, and with it the program.
    virtual void quitApplication() = 0;
    // Runs all pending window events, as between the chunks of a copy.
    virtual void processEvents() = 0;
    // The copies of this window as the desktop shows them: the taskbar entry's
    // progress, the job list, the notification at a long copy's end.
    virtual std::unique_ptr<DesktopJob> desktopJob(QWidget* window) = 0;
};

// The text of the framework error report: a full stop, in the user's
// language, is added when the message ends in a character whose code comes
// after "." (a letter or a digit, not ".", ")" or a blank).
QString errorReportText(const QString& message);

// The message of the error being handled, for the framework error report; empty
// for the silent abort, which shows nothing. Only inside a catch block.
QString currentErrorMessage();

// Runs one handler of `window`. Errors that escape it are shown by the
// framework error report (the silent abort shows nothing); nothing escapes
// further, so no exception ever crosses Qt's event dispatch. False when the
// handler did not finish.
template <class F>
bool guarded(Platform& platform, QWidget* window, F&& handler) noexcept
{
    try {
        handler();
        return true;
    } catch (...) {
        try {
            platform.errorReport(window, currentErrorMessage());
        } catch (...) {
        }
    }
    return false;
}
