#pragma once

#include <QByteArray>

class QWidget;

// Gives `window` the focus, in front, at a request the user made outside
// the program: a click on its notification. An X11 window manager grants it
// only to a request dated after the user's last move elsewhere, so the
// request carries the server's time of now (EWMH _NET_ACTIVE_WINDOW); a
// Wayland compositor only with the activation token the notification server
// sent.
void bringForward(QWidget* window, const QByteArray& activationToken);
