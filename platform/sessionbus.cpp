#include "platform/sessionbus.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QPointer>

#include <string>

#include "platform/sessionbusprobe.h"

Q_LOGGING_CATEGORY(lcDesktop, "bytesnip.desktop", QtCriticalMsg)

namespace {

int replyTimeoutMs = 5000;
int pendingCount = 0;

// Whether Qt may connect to the session bus without one being started for
// it: a bus named or waiting in the user's runtime folder, by libdbus's own
// rules, and no autolaunch:.
bool mayConnect()
{
    const std::string address = sessionbus::sessionAddress();
    return !address.empty() && address.find("autolaunch:") == std::string::npos;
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
