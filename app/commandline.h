#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

// The command's name, as the usage and its messages give it.
inline constexpr char kCommand[] = "bytesnip";

// What `bytesnip [FILE]`, `--help` and `--version` ask for.
struct CommandLine {
    // Open the window; `file` is the source field's text when a FILE was given.
    bool openWindow = true;
    std::optional<QString> file;
    // Otherwise print these and end with this status.
    int exitCode = 0;
    QByteArray standardOutput;
    QByteArray standardError;
};

// The arguments as the system passed them, the program's name first. Needs no
// application object and no display. A relative FILE is taken from the
// current folder; a name of any bytes comes through (see fileNameText).
CommandLine parseCommandLine(const QList<QByteArray>& arguments);

// Prints what a command line that opens no window has to say; the status to
// end with (1 when the output could not be written).
int finishWithoutWindow(const CommandLine& command);
