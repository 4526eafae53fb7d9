#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QLoggingCategory>
#include <QString>

#include <functional>

// What the desktop's services did not take, for whoever asks:
// QT_LOGGING_RULES="bytesnip.desktop.debug=true". Silent otherwise.
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)

// The session bus as Qt shares it with the platform theme and the screen
// reader bridge. Nothing here waits for the bus: every call is answered
// later, or not at all.
namespace sessionbus {

// The program as the desktop's services know it: its name, its menu entry
// and its icon in the theme.
inline const QString kAppName = QStringLiteral("Bytesnip");
inline const QString kDesktopEntry = QStringLiteral("bytesnip");
inline const QString kIcon = QStringLiteral("bytesnip");

// Whether the program has a session bus. Where none is named and none
// waits in the user's runtime folder, libdbus would launch a bus of its own
// (dbus-launch) that outlives the program: then the program goes without.
// Connects on the first question, which the program asks as it starts.
bool available();
// The connection; only where available().
QDBusConnection connection();

// How long a call's reply is waited for, in milliseconds.
int replyTimeout();
void setReplyTimeout(int milliseconds);
// Calls made whose reply has not come yet.
int callsPending();

// Hands the finished `call` to `done` while `context` lives; a failed reply
// is logged with `what` first. Nothing waits for it.
void watch(const QDBusPendingCall& call, QObject* context, const char* what,
           std::function<void(const QDBusPendingCall& finished)> done = {});

// Text as the fields show it, fit for the bus: a byte that is no UTF-8 (held
// as a lone surrogate) and a NUL show as U+FFFD, as a field draws them. The
// bus takes only valid UTF-8 without NUL.
QString busText(QString text);

}  // namespace sessionbus
