#pragma once

#include <functional>
#include <optional>

#include <QStringList>
#include <QUrl>

#include "platform/platform.h"

// Records what a copy would tell the desktop, in its platform's desktopLog.
class RecordingDesktopJob : public DesktopJob {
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
        log_
            << QStringLiteral("finished %1 | %2 | %3").arg(end.outcome == CopyOutcome::Succeeded ? "succeeded" : "failed", end.title, end.text);
    }

private:
    QStringList& log_;
};

// Records what the program asks of the desktop instead of showing it; the
// event step still runs the events.
// Reports come back at once, as if dismissed; `onReport` runs inside a report,
// while the caller still waits for it.
class RecordingPlatform : public Platform {
public:
    QStringList log;
    // What the copies told the desktop; nothing reaches the session bus.
    QStringList desktopLog;
    std::function<void(const QString& title)> onReport;
    // What the open-file dialog answers (nothing: cancelled); the real dialog when realOpenDialog is set.
    std::optional<QString> openDialogAnswer;
    bool realOpenDialog = false;

    void messageReport(const QString& text, const QString& title, ReportKind kind) override
    {
        log << QStringLiteral("report %1 | %2%3").arg(title, text, kind == ReportKind::Error ? " | error" : "");
        if (onReport) onReport(title);
    }
    void errorReport(const QString& message) override
    {
        if (!message.isEmpty()) log << QStringLiteral("error %1").arg(errorReportText(message));
    }
    void beep() override { log << QStringLiteral("beep"); }
    std::optional<QString> chooseOpenFile(QWidget* owner, const QString& title, const QString& preset) override
    {
        log << QStringLiteral("open %1 | %2").arg(title, preset);
        return realOpenDialog ? Platform::chooseOpenFile(owner, title, preset) : openDialogAnswer;
    }
    // The address that would go to the browser or the mail program.
    void openUrl(const QUrl& url) override { log << QStringLiteral("url %1").arg(url.toString()); }
    void quitApplication() override { log << QStringLiteral("quit"); }
    std::unique_ptr<DesktopJob> desktopJob(QWidget*) override
    {
        return std::make_unique<RecordingDesktopJob>(desktopLog);
    }

    int count(const QString& entry) const { return log.count(entry); }
};
