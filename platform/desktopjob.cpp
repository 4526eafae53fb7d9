#include "platform/desktopjob.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include <sys/stat.h>

#include "platform/reportwindows.h"

namespace {

// Every text the desktop shows for a copy, in one place for the translations.
QString copyingTitle(const QString& name) { return QCoreApplication::translate("DesktopJob", "Copying %1").arg(name); }
QString sourceLabel() { return QCoreApplication::translate("DesktopJob", "Source"); }
QString destinationLabel() { return QCoreApplication::translate("DesktopJob", "Destination"); }
// The notification's default action, on servers that show it as a button.
QString showAction() { return QCoreApplication::translate("DesktopJob", "Show"); }

// The program as the desktop knows it: its name, menu entry and installed icon.
const QString kAppName = QStringLiteral("Bytesnip");
const QString kDesktopEntry = QStringLiteral("bytesnip");
const QString kIcon = QStringLiteral("bytesnip");

const QString kConnectionName = QStringLiteral("bytesnip-desktop");
const QString kLauncherPath = QStringLiteral("/com/canonical/unity/launcherentry/bytesnip");
const QString kLauncherInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString kLauncherUri = QStringLiteral("application://bytesnip.desktop");
const QString kJobServer = QStringLiteral("org.kde.JobViewServer");
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
// KJob's first error code of an application's own; 1 would read as cancelled
// by the user, which the job list drops without a word.
constexpr uint kJobFailed = 100;
// Notifications whose action may still come; older ones are forgotten.
constexpr qsizetype kNotificationsKept = 32;
// An activation token is a short name the compositor made; anything longer is no token.
constexpr qsizetype kTokenLimit = 1024;
// Ample time for the X server's event about a property the program wrote to come in.
constexpr std::chrono::milliseconds kX11ServerTime{100};

std::atomic<int> replyTimeoutMs{5000};
std::atomic<int> jobViewsOpen{0};

// Text as the fields show it, fit for the bus: a byte that is no UTF-8 (held
// as a lone surrogate) and a NUL show as U+FFFD, as a field draws them. The
// bus takes only valid UTF-8 without NUL.
QString busText(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate() || text[i].isNull()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text;
}

// The session bus, without ever starting one: where none is set, libdbus
// would launch a bus of its own (dbus-launch) that outlives the program.
QString sessionBusAddress()
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty()) return address.contains(QLatin1String("autolaunch:")) ? QString() : address;
    // Where a systemd user session keeps it when the variable is not set.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return {};
    const QByteArray socket = runtime + "/bus";
    struct stat info {};
    if (::stat(socket.constData(), &info) != 0 || !S_ISSOCK(info.st_mode)) return {};
    return QStringLiteral("unix:path=") + QString::fromLatin1(socket.toPercentEncoding("/\\*", "~"));
}

// Gives `window` the focus. An X server, and the window managers on it,
// grant it only to a request newer than the user's last move elsewhere, and
// Qt dates its request by the last event the program saw, which may be long
// past: the window's title written again brings an event dated by the
// server's clock now, and the request goes once that event is in. Asked
// once more when the first request was refused.
void activate(const QPointer<QWidget>& window, int attempts = 2)
{
    if (!window || !window->isVisible() || window->isActiveWindow()) return;
    QWindow* handle = window->windowHandle();
    if (!handle || QGuiApplication::platformName() != QLatin1String("xcb")) return window->activateWindow();
    handle->setTitle(handle->title());
    QTimer::singleShot(kX11ServerTime, window, [window, attempts] {
        window->activateWindow();
        if (attempts > 1)
            QTimer::singleShot(4 * kX11ServerTime, window, [window, attempts] { activate(window, attempts - 1); });
    });
}

bool isReply(const QDBusMessage& reply, QMetaType type)
{
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1 &&
           reply.arguments().constFirst().metaType() == type;
}

// The one connection to the session bus, shared by every job and alive as
// long as the application: a notification's action may come long after its
// copy, and a job view after its copy has ended.
class SessionBus final : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const QDBusMessage& reply)>;

    static SessionBus* instance()
    {
        static QPointer<SessionBus> bus;
        if (!bus && QCoreApplication::instance()) bus = new SessionBus(QCoreApplication::instance());
        return bus;
    }

    ~SessionBus() override
    {
        const std::lock_guard lock(handoff_->mutex);
        handoff_->bus = nullptr;
    }

    desktopbus::State state() const { return state_; }
    bool connected() const { return state_ == desktopbus::State::Connected; }
    int pending() const { return pending_; }

    // A signal, or a call whose answer does not matter.
    void send(const QDBusMessage& message)
    {
        if (connected()) connection_.send(message);
    }

    // A call whose reply, an error or none in time included, goes to `done`
    // while `context` lives. Nothing waits for it.
    void call(const QDBusMessage& message, QObject* context, Done done)
    {
        if (!connected()) return done(QDBusMessage::createError(QDBusError::Disconnected, QString()));
        auto* watcher = new QDBusPendingCallWatcher(connection_.asyncCall(message, replyTimeoutMs), this);
        ++pending_;
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, watcher, guard = QPointer<QObject>(context), done = std::move(done)] {
                    --pending_;
                    watcher->deleteLater();
                    if (guard) done(watcher->reply());
                });
    }

    void notify(const JobEnd& end, QWidget* window)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kNotifications, kNotificationsPath, kNotifications,
                                                              QStringLiteral("Notify"));
        const QVariantMap hints{
            {QStringLiteral("desktop-entry"), kDesktopEntry},
            {QStringLiteral("category"), end.outcome == CopyOutcome::Succeeded ? QStringLiteral("transfer.complete")
                                                                               : QStringLiteral("transfer.error")}};
        // Most servers read the body as markup: a name holding "<" or "&" must stay text.
        message << kAppName << 0u << kIcon << busText(end.title) << busText(end.text).toHtmlEscaped()
                << QStringList{QStringLiteral("default"), showAction()} << hints << -1;
        call(message, this, [this, target = QPointer<QWidget>(window)](const QDBusMessage& reply) {
            if (!isReply(reply, QMetaType::fromType<uint>())) return;
            shown_.append({reply.arguments().constFirst().toUInt(), reply.service(), target, {}});
            if (shown_.size() > kNotificationsKept) shown_.removeFirst();
        });
    }

private slots:
    void actionInvoked(uint id, const QString& key, const QDBusMessage& message)
    {
        const Shown* shown = find(id, message);
        if (!shown || key != QLatin1String("default") || !shown->window || !shown->window->isVisible()) return;
        QWidget* window = shown->window;
        // On Wayland the compositor gives the focus only with the token the
        // server sent just before; Qt takes it from here.
        if (!shown->token.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
            qputenv("XDG_ACTIVATION_TOKEN", shown->token);
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->raise();
        // The report the user has still to answer, if one is open over it.
        QWidget* awaiting = windowAwaitingUser(window);
        awaiting->raise();
        activate(awaiting);
    }

    void activationToken(uint id, const QString& token, const QDBusMessage& message)
    {
        Shown* shown = find(id, message);
        if (shown && token.size() <= kTokenLimit) shown->token = token.toUtf8();
    }

    void notificationClosed(uint id, uint, const QDBusMessage& message)
    {
        if (const Shown* shown = find(id, message)) shown_.removeAt(shown - shown_.constData());
    }

private:
    explicit SessionBus(QObject* parent) : QObject(parent), connection_(kConnectionName)
    {
        const QString address = sessionBusAddress();
        if (address.isEmpty()) return;
        state_ = desktopbus::State::Connecting;
        handoff_->bus = this;
        // Connecting waits for the bus's answers, up to half a minute from a
        // bus that hangs: on a thread of its own, so the window never waits.
        // Qt holds its connections' lock all that time, so this thread does
        // not touch Qt D-Bus again until the connection is made (connection_
        // above, made first, brings Qt's D-Bus thread up from this one).
        std::thread([handoff = handoff_, address, name = kConnectionName] {
            const bool made = QDBusConnection::connectToBus(address, name).isConnected();
            const std::lock_guard lock(handoff->mutex);
            if (handoff->bus)
                QMetaObject::invokeMethod(
                    handoff->bus, [bus = handoff->bus, made] { bus->connectionMade(made); }, Qt::QueuedConnection);
        }).detach();
    }

    void connectionMade(bool made)
    {
        connection_ = QDBusConnection(kConnectionName);
        if (!made || !connection_.isConnected()) {
            state_ = desktopbus::State::Absent;
            return;
        }
        // From any sender: naming the service would make Qt look up its owner
        // with a call that waits. find() checks the sender against the reply.
        const auto hook = [this](const char* name, const char* slot) {
            connection_.connect(QString(), kNotificationsPath, kNotifications, QString::fromLatin1(name), this, slot);
        };
        hook("ActionInvoked", SLOT(actionInvoked(uint, QString, QDBusMessage)));
        hook("ActivationToken", SLOT(activationToken(uint, QString, QDBusMessage)));
        hook("NotificationClosed", SLOT(notificationClosed(uint, uint, QDBusMessage)));
        state_ = desktopbus::State::Connected;
    }

    // A notification of ours, and one of its server's signals about it.
    struct Shown {
        uint id;
        QString server;
        QPointer<QWidget> window;
        QByteArray token;
    };
    Shown* find(uint id, const QDBusMessage& message)
    {
        for (Shown& shown : shown_)
            if (shown.id == id && shown.server == message.service()) return &shown;
        return nullptr;
    }

    // What the connecting thread reaches, for as long as this object lives.
    struct Handoff {
        std::mutex mutex;
        SessionBus* bus = nullptr;
    };

    std::shared_ptr<Handoff> handoff_ = std::make_shared<Handoff>();
    desktopbus::State state_ = desktopbus::State::Absent;
    QDBusConnection connection_;
    int pending_ = 0;
    QList<Shown> shown_;
};

// One copy in KDE's job list, where the session bus has one. It lives on the
// bus side, so that a view that comes after its copy has ended still ends.
// What happens before the view exists is kept and sent when it comes.
class JobView final : public QObject {
public:
    JobView(SessionBus& bus, QVariantMap state) : QObject(&bus), bus_(bus), state_(std::move(state))
    {
        ++jobViewsOpen;
        // Only a job list that is there now is asked for a view.
        bus_.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                 QStringLiteral("/org/freedesktop/DBus"),
                                                 QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"))
                      << kJobServer,
                  this, [this](const QDBusMessage& reply) { ownerFound(reply); });
    }
    ~JobView() override { --jobViewsOpen; }

    void update(const QVariantMap& changes)
    {
        for (auto it = changes.begin(); it != changes.end(); ++it) state_.insert(it.key(), it.value());
        if (!path_.isEmpty()) sendToView(QStringLiteral("update"), {changes});
    }

    void finish(const JobEnd& end)
    {
        ended_ = true;
        succeeded_ = end.outcome == CopyOutcome::Succeeded;
        error_ = busText(end.text);
        if (!path_.isEmpty()) terminate();
    }

private:
    void ownerFound(const QDBusMessage& reply)
    {
        // A copy that ended before the answer came is not shown at all.
        if (ended_ || !isReply(reply, QMetaType::fromType<QString>())) return deleteLater();
        owner_ = reply.arguments().constFirst().toString();
        QVariantMap hints = state_;
        // Only this window's report tells how the copy ended.
        hints.insert(QStringLiteral("transient"), true);
        hints.insert(QStringLiteral("application-display-name"), kAppName);
        hints.insert(QStringLiteral("application-icon-name"), kIcon);
        QDBusMessage request =
            QDBusMessage::createMethodCall(owner_, QStringLiteral("/JobViewServer"),
                                           QStringLiteral("org.kde.JobViewServerV2"), QStringLiteral("requestView"));
        request.setAutoStartService(false);
        // Capabilities 0: no cancel or pause from outside, as in the window.
        request << kDesktopEntry << 0 << hints;
        bus_.call(request, this, [this](const QDBusMessage& reply) { viewOpened(reply); });
    }

    void viewOpened(const QDBusMessage& reply)
    {
        if (!isReply(reply, QMetaType::fromType<QDBusObjectPath>())) return deleteLater();
        const QString path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
        if (path.isEmpty() || path == QLatin1String("/")) return deleteLater();
        path_ = path;
        // The whole state again: job lists before Plasma 5.22 ignore the hints.
        sendToView(QStringLiteral("update"), {state_});
        if (ended_) terminate();
    }

    void terminate()
    {
        sendToView(QStringLiteral("terminate"),
                   {succeeded_ ? 0u : kJobFailed, succeeded_ ? QString() : error_, QVariantMap()});
        deleteLater();
    }

    // To the instance that made the view, not to whoever owns the name now.
    void sendToView(const QString& member, const QVariantList& arguments)
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(owner_, path_, QStringLiteral("org.kde.JobViewV3"), member);
        message.setAutoStartService(false);
        message.setArguments(arguments);
        bus_.send(message);
    }

    SessionBus& bus_;
    QVariantMap state_;
    QString owner_;
    QString path_;
    bool ended_ = false;
    bool succeeded_ = false;
    QString error_;
};

class BusJob final : public DesktopJob {
public:
    BusJob(QWidget* window, JobClock clock)
        : window_(window),
          clock_(clock ? std::move(clock) : [] { return std::chrono::steady_clock::now(); }),
          bus_(SessionBus::instance())
    {
    }
    ~BusJob() override { end({CopyOutcome::Succeeded, {}, {}}, false); }

    void started(const QString& source, const QString& destination, qint64 totalBytes) override
    {
        end({CopyOutcome::Succeeded, {}, {}}, false);
        running_ = true;
        start_ = clock_();
        bar_ = -1;
        if (!bus_ || !bus_->connected()) return;
        const QString from = busText(source);
        const QString name = from.mid(from.lastIndexOf(QLatin1Char('/')) + 1);
        view_ = new JobView(*bus_, {{QStringLiteral("title"), copyingTitle(name.isEmpty() ? from : name)},
                                    {QStringLiteral("descriptionLabel1"), sourceLabel()},
                                    {QStringLiteral("descriptionValue1"), from},
                                    {QStringLiteral("descriptionLabel2"), destinationLabel()},
                                    {QStringLiteral("descriptionValue2"), busText(destination)},
                                    {QStringLiteral("totalBytes"), qulonglong(qMax<qint64>(totalBytes, 0))},
                                    {QStringLiteral("totalFiles"), qulonglong(1)},
                                    {QStringLiteral("processedBytes"), qulonglong(0)},
                                    {QStringLiteral("percent"), 0u},
                                    {QStringLiteral("speed"), qulonglong(0)}});
    }

    void progressed(int bar, qint64 processedBytes) override
    {
        if (!running_ || bar == bar_ || bar < 0 || bar > 100) return;
        bar_ = bar;
        // At 100 the copy ends in this very step, and its end clears the entry.
        if (bar < 100) launcherEntry(true);
        if (!view_) return;
        const qulonglong processed = qMax<qint64>(processedBytes, 0);
        const double seconds = std::chrono::duration<double>(clock_() - start_).count();
        view_->update({{QStringLiteral("percent"), uint(bar)},
                       {QStringLiteral("processedBytes"), processed},
                       {QStringLiteral("speed"), qulonglong(seconds > 0 ? processed / seconds : 0)}});
    }

    void finished(const JobEnd& jobEnd) override { end(jobEnd, true); }

private:
    void end(const JobEnd& jobEnd, bool tell)
    {
        if (!running_) return;
        running_ = false;
        if (onEntry_) launcherEntry(false);
        if (view_) view_->finish(jobEnd);
        view_ = nullptr;
        // The user is in another program: a long copy's end is worth telling.
        if (!tell || clock_() - start_ < kNotifyAfter || QApplication::activeWindow()) return;
        // The report that follows asks for attention itself, until answered.
        if (bus_ && bus_->connected()) bus_->notify(jobEnd, window_);
    }

    void launcherEntry(bool visible)
    {
        if (!bus_ || !bus_->connected()) return;
        QDBusMessage update = QDBusMessage::createSignal(kLauncherPath, kLauncherInterface, QStringLiteral("Update"));
        update << kLauncherUri
               << QVariantMap{{QStringLiteral("progress"), qMax(bar_, 0) / 100.0},
                              {QStringLiteral("progress-visible"), visible}};
        bus_->send(update);
        onEntry_ = visible;
    }

    QPointer<QWidget> window_;
    JobClock clock_;
    QPointer<SessionBus> bus_;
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

State state()
{
    const SessionBus* bus = SessionBus::instance();
    return bus ? bus->state() : State::Absent;
}

int pendingCalls()
{
    const SessionBus* bus = SessionBus::instance();
    return bus ? bus->pending() : 0;
}

int openJobViews() { return jobViewsOpen; }

void setReplyTimeout(std::chrono::milliseconds timeout) { replyTimeoutMs = int(timeout.count()); }

}  // namespace desktopbus

#include "desktopjob.moc"
