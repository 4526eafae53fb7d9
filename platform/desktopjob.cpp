#include "platform/desktopjob.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include "platform/desktopbus_test.h"
#include "platform/jobview.h"
#include "platform/launcherentry.h"
#include "platform/notification.h"
#include "platform/sessionbus.h"

namespace {

using sessionbus::busText;

QString copyingTitle(const QString& name)
{
    //: The job's title in the desktop's job list; %1 is the source file's name without its folder.
    return QCoreApplication::translate("DesktopJob", "Copying %1").arg(name);
}

QString sourceLabel()
{
    //: Label of the source file's path in the desktop's job list.
    return QCoreApplication::translate("DesktopJob", "Source");
}

QString destinationLabel()
{
    //: Label of the destination file's path in the desktop's job list.
    return QCoreApplication::translate("DesktopJob", "Destination");
}

QVariantMap viewState(const QString& source, const QString& destination, qint64 totalBytes)
{
    const QString from = busText(source);
    const QString name = from.mid(from.lastIndexOf(QLatin1Char('/')) + 1);
    return {{QStringLiteral("title"), copyingTitle(name.isEmpty() ? from : name)},
            {QStringLiteral("descriptionLabel1"), sourceLabel()},
            {QStringLiteral("descriptionValue1"), from},
            {QStringLiteral("descriptionLabel2"), destinationLabel()},
            {QStringLiteral("descriptionValue2"), busText(destination)},
            {QStringLiteral("totalBytes"), qulonglong(qMax<qint64>(totalBytes, 0))},
            {QStringLiteral("totalFiles"), qulonglong(1)},
            {QStringLiteral("processedBytes"), qulonglong(0)},
            {QStringLiteral("percent"), 0u},
            {QStringLiteral("speed"), qulonglong(0)}};
}

class BusJob final : public DesktopJob {
public:
    BusJob(QWidget* window, JobClock clock)
        : window_(window), clock_(clock ? std::move(clock) : [] { return std::chrono::steady_clock::now(); })
    {
        // Everything that may ask the bus something, made before any copy.
        if (!sessionbus::available()) return;
        notification::prepare();
        jobview::followServer();
    }
    ~BusJob() override { cancel(); }

    void started(const QString& source, const QString& destination, qint64 totalBytes) override
    {
        cancel();
        running_ = true;
        start_ = clock_();
        bar_ = -1;
        if (sessionbus::available()) view_ = new JobView(viewState(source, destination, totalBytes));
    }

    void progressed(int bar, qint64 processedBytes) override
    {
        if (!running_ || bar == bar_ || bar < 0 || bar > 100) return;
        bar_ = bar;
        // At 100 the copy ends in this very step, and its end clears the entry.
        if (bar < 100) {
            launcherentry::showProgress(bar);
            onEntry_ = true;
        }
        if (!view_) return;
        const qulonglong processed = qMax<qint64>(processedBytes, 0);
        const double seconds = std::chrono::duration<double>(clock_() - start_).count();
        view_->update({{QStringLiteral("percent"), uint(bar)},
                       {QStringLiteral("processedBytes"), processed},
                       {QStringLiteral("speed"), qulonglong(seconds > 0 ? processed / seconds : 0)}});
    }

    void finished(const JobEnd& end) override
    {
        if (!running_) return;
        const bool succeeded = end.outcome == CopyOutcome::Succeeded;
        stop(succeeded ? kJobDone : kJobFailed, succeeded ? QString() : busText(end.text));
        // The user is in another program: a long copy's end is worth telling.
        if (clock_() - start_ >= kNotifyAfter && !QApplication::activeWindow())
            notification::show(end.outcome, end.text, end.title, window_);
    }

private:
    // A copy whose window went away, or that another took the place of,
    // before it told its end.
    void cancel()
    {
        if (running_) stop(kJobCancelled, QString());
    }

    void stop(uint code, const QString& text)
    {
        running_ = false;
        if (onEntry_) launcherentry::hideProgress(bar_);
        onEntry_ = false;
        if (view_) view_->finish(code, text);
        view_ = nullptr;
    }

    QPointer<QWidget> window_;
    JobClock clock_;
    QPointer<JobView> view_;
    bool running_ = false;
    bool onEntry_ = false;
    std::chrono::steady_clock::time_point start_;
    int bar_ = -1;
};

}  // namespace

std::unique_ptr<DesktopJob> sessionBusJob(QWidget* window, JobClock clock)
{
    return std::make_unique<BusJob>(window, std::move(clock));
}

namespace desktopbus {

State state() { return sessionbus::available() ? State::Connected : State::Absent; }
int pendingCalls() { return sessionbus::callsPending() + jobview::waiting(); }
int openJobViews() { return jobview::open(); }
void setReplyTimeout(std::chrono::milliseconds timeout) { sessionbus::setReplyTimeout(int(timeout.count())); }

}  // namespace desktopbus
