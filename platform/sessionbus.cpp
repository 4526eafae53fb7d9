#include "platform/sessionbus.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QPointer>

#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcDesktop, "bytesnip.desktop", QtCriticalMsg)

namespace {

int replyTimeoutMs = 5000;
int pendingCount = 0;

// Whether Qt may connect to the session bus without one being started for
// it: a named bus that is no autolaunch:, or none named and the socket of
// the user's session where libdbus looks for it then (its own rules: not a
// link, owned by this user).
bool mayConnect()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty()) return !address.contains("autolaunch:");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return false;
    struct stat info {};
    const QByteArray socket = runtime + "/bus";
    return ::lstat(socket.constData(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
}

}  // namespace

namespace sessionbus {

bool available()
{
    static const bool allowed = mayConnect();
    return allowed && QDBusConnection::sessionBus().isConnected();
}

QDBusConnection connection() { return QDBusConnection::sessionBus(); }

int replyTimeout() { return replyTimeoutMs; }

void setReplyTimeout(int milliseconds) { replyTimeoutMs = milliseconds; }

int callsPending() { return pendingCount; }

void watch(const QDBusPendingCall& call, QObject* context, const char* what,
           std::function<void(const QDBusPendingCall& finished)> done)
{
    // Owned by the application, so that every call is counted to its end.
    QObject* owner = QCoreApplication::instance();
    auto* watcher = new QDBusPendingCallWatcher(call, owner);
    ++pendingCount;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                     [watcher, what, guard = QPointer<QObject>(context), done = std::move(done)] {
                         --pendingCount;
                         watcher->deleteLater();
                         if (watcher->isError())
                             qCDebug(lcDesktop, "%s failed: %s: %s", what, qUtf8Printable(watcher->error().name()),
                                     qUtf8Printable(watcher->error().message()));
                         if (guard && done) done(*watcher);
                     });
}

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

}  // namespace sessionbus
