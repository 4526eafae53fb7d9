#include "platform/jobview.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QPointer>
#include <QTimer>

#include <chrono>

#include "jobview_interface.h"
#include "jobviewserver_interface.h"
#include "platform/sessionbus.h"

namespace {

using sessionbus::kAppName;
using sessionbus::kDesktopEntry;
using sessionbus::kIcon;

const QString kJobServer = QStringLiteral("org.kde.JobViewServer");
const QString kJobServerPath = QStringLiteral("/JobViewServer");
// As long as KDE's own jobs wait before they show.
constexpr std::chrono::milliseconds kViewDelay{500};

int viewsOpen = 0;
int viewsWaiting = 0;

QDBusServiceWatcher* serverWatch()
{
    static QPointer<QDBusServiceWatcher> watch;
    if (!watch && sessionbus::available())
        watch = new QDBusServiceWatcher(kJobServer, sessionbus::connection(), QDBusServiceWatcher::WatchForOwnerChange,
                                        QCoreApplication::instance());
    return watch;
}

}  // namespace

JobView::JobView(QVariantMap state) : state_(std::move(state))
{
    ++viewsOpen;
    ++viewsWaiting;
    QTimer::singleShot(kViewDelay, this, &JobView::delayOver);
    if (QDBusServiceWatcher* watch = serverWatch())
        connect(watch, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& owner) { ownerChanged(owner); });
}

JobView::~JobView()
{
    --viewsOpen;
    if (waiting_) --viewsWaiting;
}

void JobView::update(const QVariantMap& changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it) state_.insert(it.key(), it.value());
    if (view_) view_->update(changes);
}

void JobView::finish(uint code, const QString& text)
{
    ended_ = true;
    code_ = code;
    // Plasma shows the error as markup: a name's "<" or "&" must stay text.
    text_ = text.toHtmlEscaped();
    if (view_) return terminate();
    settle();
}

void JobView::delayOver()
{
    waiting_ = false;
    --viewsWaiting;
    // A copy that ended before is not shown at all.
    if (ended_ || !sessionbus::available()) return deleteLater();
    lookUpOwner();
}

// Only a job list that is there now is asked for a view, and by the name of
// its instance: messages to the well-known name could reach a later owner.
void JobView::lookUpOwner()
{
    const int round = ++round_;
    asking_ = true;
    sessionbus::watch(sessionbus::connection().interface()->asyncCall(QStringLiteral("GetNameOwner"), kJobServer), this,
                      "GetNameOwner", [this, round](const QDBusPendingCall& call) {
                          if (round != round_) return;
                          asking_ = false;
                          const QDBusPendingReply<QString> owner = call;
                          if (owner.isError() || ended_) return settle();
                          request(owner.value());
                      });
}

void JobView::request(const QString& owner)
{
    owner_ = owner;
    const int round = ++round_;
    asking_ = true;
    QVariantMap hints = state_;
    // Only this window's report tells how the copy ended.
    hints.insert(QStringLiteral("transient"), true);
    hints.insert(QStringLiteral("application-display-name"), kAppName);
    hints.insert(QStringLiteral("application-icon-name"), kIcon);
    JobViewServerProxy server(owner_, kJobServerPath, sessionbus::connection());
    server.setTimeout(sessionbus::replyTimeout());
    // Capabilities 0: no cancel or pause from outside, as in the window.
    sessionbus::watch(server.requestView(kDesktopEntry, 0, hints), this, "requestView",
                      [this, round](const QDBusPendingCall& call) {
                          if (round != round_) return;
                          asking_ = false;
                          const QDBusPendingReply<QDBusObjectPath> path = call;
                          opened(path.isError() ? QString() : path.value().path());
                      });
}

void JobView::opened(const QString& path)
{
    if (path.isEmpty() || path == QLatin1String("/")) return settle();
    view_ = std::make_unique<JobViewProxy>(owner_, path, sessionbus::connection());
    // The whole state again: job lists before Plasma 5.22 ignore the hints.
    view_->update(state_);
    if (ended_) terminate();
}

// A job list that restarts, or another that takes over, gets the view anew;
// one that goes takes the view with it. One that lost the name but runs on
// would keep the view forever.
void JobView::ownerChanged(const QString& owner)
{
    if (waiting_ || ended_ || owner == owner_) return;
    ++round_;
    asking_ = false;
    if (view_) view_->terminate(kJobCancelled, QString(), {});
    view_.reset();
    owner_.clear();
    if (!owner.isEmpty()) request(owner);
}

// No view now: an ended copy's view is done with once no answer is due.
void JobView::settle()
{
    if (ended_ && !asking_ && !view_) deleteLater();
}

void JobView::terminate()
{
    view_->terminate(code_, text_, {});
    view_.reset();
    deleteLater();
}

namespace jobview {

void followServer() { serverWatch(); }
int open() { return viewsOpen; }
int waiting() { return viewsWaiting; }

}  // namespace jobview
