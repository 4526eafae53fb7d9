#pragma once

#include <chrono>
#include <string>

#include <QString>

#include <sys/types.h>

// Whether the session bus answers, found out before Qt first reaches it. Qt
// connects to the bus on the window's thread (its accessibility bridge, as
// the first window is made) and waits for the bus as long as the bus keeps
// the connection open: a bus that accepts and never speaks (a stale or wedged
// address, a bus daemon stopped) would keep the window from ever showing.
namespace sessionbus {

enum class Answer {
    // The bus took the connection and answered the authentication (or hung
    // up): Qt finds out at once whether it can use it.
    Answered,
    // A bus took the connection, or left it waiting, and said nothing.
    Silent,
    // Nothing to connect to: no address, no socket, nobody listening there.
    Absent,
    // autolaunch:, reached with nobody at the addresses before it: the D-Bus
    // library would start a bus of its own, which outlives the program.
    Launches,
    // An address the probe does not try (tcp: and the rest), left to Qt as
    // it is.
    NotChecked,
};

// Connects to the first bus of `addresses` (D-Bus addresses separated by
// ";", unix:path= and unix:abstract= tried in turn until one takes the
// connection) and waits at most `wait` for it to answer the authentication
// of user `uid`. Never starts a bus; the connection is closed again.
Answer probe(const std::string& addresses, std::chrono::milliseconds wait, uid_t uid);

// The address Qt's D-Bus would use for the session bus: the variable, or
// where a systemd user session keeps the bus when it is not set; empty for
// none.
std::string sessionAddress();

// Before the application object: a session bus that does not answer within
// half a second is set aside for this process and the programs it starts,
// which then run as if there were none (no screen reader, no desktop job).
// The variable then names no bus, so that nothing falls back to a bus of its
// own finding or launching. True when it was set aside.
//
// Where there is no bus to set aside, or only autolaunch:, the variable is
// made to name none too, silently: otherwise the first part of Qt to ask
// (the accessibility bridge, as the first window is made) would have the
// D-Bus library launch a bus for this process.
bool setAsideSilentBus();

// What the program says on standard error once it has set the bus aside, in
// the user's language.
QString setAsideMessage();

}  // namespace sessionbus
