#include "platform/notification.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMetaMethod>
#include <QPointer>
#include <QWidget>

#include <optional>

#include "notifications_interface.h"
#include "platform/activation.h"
#include "platform/desktopbus_test.h"
#include "platform/reportwindows.h"
#include "platform/sessionbus.h"

namespace {

using sessionbus::kAppName;
using sessionbus::kDesktopEntry;
using sessionbus::kIcon;

const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// Notifications whose action may still come; older ones are forgotten.
constexpr qsizetype kKept = 32;
// An activation token is a short name the compositor made; anything longer is no token.
constexpr qsizetype kTokenLimit = 1024;

// The notification's default action, on servers that show it as a button.
QString showAction()
{
    //: The button of the notification at a long copy's end that brings Bytesnip's window back.
    return QCoreApplication::translate("DesktopJob", "Show");
}

class Notifier final : public QObject {
    Q_OBJECT

    // A notification of ours, and one of its server's signals about it.
    struct Shown {
        uint id;
        QString server;
        QPointer<QWidget> window;
        QByteArray token;
    };

public:
    // A copy's end, to be told once the server has said what it shows.
    struct End {
        CopyOutcome outcome;
        QString text;
        QString title;
        QPointer<QWidget> window;
    };

    static Notifier* instance()
    {
        static QPointer<Notifier> notifier;
        if (!notifier && sessionbus::available()) notifier = new Notifier(QCoreApplication::instance());
        return notifier;
    }

    void notify(const End& end)
    {
        waiting_.append(end);
        if (capabilities_) return flush();
        ask();
    }

private slots:
    void actionInvoked(uint id, const QString& key, const QDBusMessage& message)
    {
        const Shown* shown = find(id, message);
        if (!shown || key != QLatin1String("default") || !shown->window || !shown->window->isVisible()) return;
        // A report comes back with its window.
        QWidget* main = shown->window;
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
        bringForward(windowAwaitingUser(main), shown->token);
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
    // The server's name is looked up once here, as the program starts; every
    // call after goes without waiting.
    explicit Notifier(QObject* parent)
        : QObject(parent),
          proxy_(kNotifications, kPath, sessionbus::connection()),
          watch_(kNotifications, sessionbus::connection(), QDBusServiceWatcher::WatchForOwnerChange),
          icon_(desktopbus::notificationIcon(QCoreApplication::applicationFilePath()))
    {
        proxy_.setTimeout(sessionbus::replyTimeout());
        // Another server is asked again.
        connect(&watch_, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] {
            ++round_;
            asking_ = false;
            capabilities_.reset();
            if (!waiting_.isEmpty()) ask();
        });
        hook(QMetaMethod::fromSignal(&NotificationsProxy::ActionInvoked),
             SLOT(actionInvoked(uint, QString, QDBusMessage)));
        hook(QMetaMethod::fromSignal(&NotificationsProxy::ActivationToken),
             SLOT(activationToken(uint, QString, QDBusMessage)));
        hook(QMetaMethod::fromSignal(&NotificationsProxy::NotificationClosed),
             SLOT(notificationClosed(uint, uint, QDBusMessage)));
    }

    // From any sender: the proxy's own connection of a signal, or one naming
    // the service, would look up its owner with a call that waits. find()
    // checks the sender against the one that answered.
    void hook(const QMetaMethod& signal, const char* slot)
    {
        sessionbus::connection().connect(QString(), kPath,
                                         QString::fromLatin1(NotificationsProxy::staticInterfaceName()),
                                         QString::fromLatin1(signal.name()), this, slot);
    }

    void ask()
    {
        if (asking_) return;
        asking_ = true;
        sessionbus::watch(
            proxy_.GetCapabilities(), this, "GetCapabilities", [this, round = round_](const QDBusPendingCall& call) {
                if (round != round_) return;
                asking_ = false;
                // A server that does not say is taken for the common kind,
                // which reads markup and offers actions: where there is
                // none, nobody sees the difference.
                const QDBusPendingReply<QStringList> reply = call;
                capabilities_ = reply.isError() ? QStringList{QStringLiteral("actions"), QStringLiteral("body-markup")}
                                                : reply.value();
                flush();
            });
    }

    void flush()
    {
        for (const End& end : std::exchange(waiting_, {})) send(end);
    }

    void send(const End& end)
    {
        const QString text = sessionbus::busText(end.text);
        // A server that reads markup would take a name's "<" or "&" for some.
        const bool markup = capabilities_->contains(QLatin1String("body-markup"));
        const QStringList actions = capabilities_->contains(QLatin1String("actions"))
                                        ? QStringList{QStringLiteral("default"), showAction()}
                                        : QStringList();
        const bool succeeded = end.outcome == CopyOutcome::Succeeded;
        const QVariantMap hints{{QStringLiteral("desktop-entry"), kDesktopEntry},
                                {QStringLiteral("category"),
                                 succeeded ? QStringLiteral("transfer.complete") : QStringLiteral("transfer.error")}};
        sessionbus::watch(proxy_.Notify(kAppName, 0, icon_, sessionbus::busText(end.title),
                                        markup ? text.toHtmlEscaped() : text, actions, hints, -1),
                          this, "Notify", [this, window = end.window](const QDBusPendingCall& call) {
                              const QDBusPendingReply<uint> id = call;
                              if (id.isError()) return;
                              shown_.append({id.value(), id.reply().service(), window, {}});
                              if (shown_.size() > kKept) shown_.removeFirst();
                          });
    }

    Shown* find(uint id, const QDBusMessage& message)
    {
        for (Shown& shown : shown_)
            if (shown.id == id && shown.server == message.service()) return &shown;
        return nullptr;
    }

    NotificationsProxy proxy_;
    QDBusServiceWatcher watch_;
    QString icon_;
    // What the server can show, once it has said; each server asked in a round of its own.
    std::optional<QStringList> capabilities_;
    bool asking_ = false;
    int round_ = 0;
    QList<End> waiting_;
    QList<Shown> shown_;
};

}  // namespace

namespace notification {

void prepare() { Notifier::instance(); }

void show(CopyOutcome outcome, const QString& text, const QString& title, QWidget* mainWindow)
{
    if (Notifier* notifier = Notifier::instance()) notifier->notify({outcome, text, title, mainWindow});
}

}  // namespace notification

namespace desktopbus {

// The theme's name for a program in /usr, whose icons are in the system's
// theme; elsewhere (~/.local, /usr/local, /opt) the installed file, as
// servers such as dunst find a name only in a theme folder with an index.
QString notificationIcon(const QString& program)
{
    const QDir prefix = QFileInfo(QFileInfo(program).absolutePath()).dir();
    if (prefix.absolutePath() == QLatin1String("/usr")) return kIcon;
    for (const char* size : {"128x128", "64x64", "48x48", "32x32"}) {
        const QString file =
            prefix.filePath(QStringLiteral("share/icons/hicolor/%1/apps/bytesnip.png").arg(QLatin1String(size)));
        if (QFileInfo(file).isFile()) return file;
    }
    return kIcon;
}

}  // namespace desktopbus

#include "notification.moc"
