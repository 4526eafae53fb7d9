#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

#include "platform/desktopjob.h"
#include "platform/platform.h"
#include "platform/qtplatform.h"

// A copy's outcome as the tests' logs name it.
inline QString outcomeName(CopyOutcome outcome)
{
    switch (outcome) {
    case CopyOutcome::Succeeded: return QStringLiteral("succeeded");
    case CopyOutcome::Partial: return QStringLiteral("partial");
    case CopyOutcome::Failed: return QStringLiteral("failed");
    case CopyOutcome::Refused: return QStringLiteral("refused");
    }
    return QStringLiteral("unknown");
}

// Records what a copy would tell the desktop, in its platform's desktopLog.
class RecordingDesktopJob final : public DesktopJob {
public:
    explicit RecordingDesktopJob(QStringList& log) : log_(log) {}
    void started(const QString& source, const QString& destination, qint64 totalBytes) override
    {
        log_ << QStringLiteral("started %1 | %2 | %3").arg(source, destination).arg(totalBytes);
    }
    void progressed(int bar, qint64 processedBytes) override
    {
        log_ << QStringLiteral("progressed %1 | %2").arg(bar).arg(processedBytes);
    }
    void finished(const JobEnd& end) override
    {
        log_ << QStringLiteral("finished %1 | %2 | %3").arg(outcomeName(end.outcome), end.title, end.text);
    }

private:
    QStringList& log_;
};

// The one stand-in for the desktop, for the tests and the benchmark: records
// what the program asks of it instead of showing it, and reaches none of the
// desktop's real services unless a flag below asks for that one. The event
// step still runs the window's events.
// Reports come back at once, as if dismissed; `onReport` runs inside a report,
// while the caller still waits for it.
class RecordingPlatform final : public Platform {
public:
    QStringList log;
    // What the copies told the desktop; in `log` with the reports, so that
    // their order shows, where desktopInLog is set.
    QStringList desktopLog;
    bool desktopInLog = false;
    // The desktop jobs the windows asked for.
    int jobsMade = 0;
    std::function<void(const QString& title)> onReport;
    // The window each report and error report was for, in their order.
    QList<QWidget*> reportWindows;
    // What the open-file dialog answers (nothing: cancelled).
    std::optional<QString> openDialogAnswer;
    // Runs each event step in place of the plain one, handed the step itself
    // (to time it, or to do something first).
    std::function<void(const std::function<void()>& step)> eventStep;

    // The real open-file dialog, after the recording.
    bool realOpenDialog = false;
    // The real reports, shown and waited for, after the recording.
    bool realReports = false;
    // The copies told to the desktop's real services on the session bus.
    bool realDesktopJob = false;

    void messageReport(QWidget* window, const QString& text, const QString& title, ReportKind kind) override
    {
        log << QStringLiteral("report %1 | %2%3")
                   .arg(title, text, kind == ReportKind::Error ? QStringLiteral(" | error") : QString());
        reportWindows << window;
        if (onReport) onReport(title);
        if (realReports) QtPlatform().messageReport(window, text, title, kind);
    }
    void errorReport(QWidget* window, const QString& message) override
    {
        if (message.isEmpty()) return;
        log << QStringLiteral("error %1").arg(errorReportText(message));
        reportWindows << window;
        if (realReports) QtPlatform().errorReport(window, message);
    }
    void beep() override { log << QStringLiteral("beep"); }
    std::optional<QString> chooseOpenFile(QWidget* owner, const QString& title, const QString& preset) override
    {
        log << QStringLiteral("open %1 | %2").arg(title, preset);
        return realOpenDialog ? QtPlatform().chooseOpenFile(owner, title, preset) : openDialogAnswer;
    }
    // The address that would go to the browser or the mail program.
    void openUrl(const QUrl& url) override { log << QStringLiteral("url %1").arg(url.toString()); }
    void quitApplication() override { log << QStringLiteral("quit"); }
    void processEvents() override
    {
        static const std::function<void()> plainStep = [] { QCoreApplication::processEvents(); };
        if (eventStep)
            eventStep(plainStep);
        else
            plainStep();
    }
    std::unique_ptr<DesktopJob> desktopJob(QWidget* window) override
    {
        ++jobsMade;
        if (realDesktopJob) return sessionBusJob(window);
        return std::make_unique<RecordingDesktopJob>(desktopInLog ? log : desktopLog);
    }

    int count(const QString& entry) const { return log.count(entry); }
};
