#pragma once

#include <QString>

#include <chrono>

// The desktop job's side of the session bus as the tests see it: whether
// the program has a bus, what is still under way, and the hooks that make a
// test quick. Only the desktop job's files and tests include this header.
namespace desktopbus {

enum class State { Connected, Absent };
State state();

// Calls still waiting for their reply (a job view waiting to be asked for
// counts as one), and jobs still open in the job list.
int pendingCalls();
int openJobViews();

// How long a reply is waited for before the call is given up.
void setReplyTimeout(std::chrono::milliseconds timeout);

// The notification's icon for the program file at `program`: a name of the
// icon theme, or the installed icon's file.
QString notificationIcon(const QString& program);

}  // namespace desktopbus
