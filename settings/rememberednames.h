#pragma once

#include <QByteArray>

// The source and destination names of the last run, kept in section Setup
// (keys FromName and ToName) of an INI file beside the program file, or in a
// per-user file for a program installed for the whole system or where the
// user may not write beside the program. Names are file names, so bytes: any
// byte string but a line break or a NUL is stored and comes back as it is.
struct RememberedNames {
    QByteArray from;  // FromName: the name in sourceField
    QByteArray to;    // ToName: the name in destinationField

    bool operator==(const RememberedNames&) const = default;
};

// Paths are bytes, as the system has them: a folder name need not be UTF-8.

// The settings file of a program file: the extension after the last "/" is
// replaced by ".ini", a name without one gets ".ini" appended. A "." that
// opens the name (a hidden file such as ".app") is part of the name, and a
// program file that itself ends in ".ini" gets a second ".ini", so the
// settings file never replaces the program.
QByteArray settingsFilePath(const QByteArray& programFilePath);

// The running program's file as the system reports it (/proc/self/exe).
QByteArray programFilePath();

// $XDG_CONFIG_HOME/bytesnip/bytesnip.ini, or ~/.config/bytesnip/bytesnip.ini
// when XDG_CONFIG_HOME is unset, empty or not an absolute path.
QByteArray perUserSettingsFilePath();

// Whether the program file's real path lies under /usr/ or /opt/ (a package,
// a system-wide install, a copy unpacked in /opt): nothing there is written
// at run time, and it is every user's, so each keeps names of their own.
bool installedForEveryone(const QByteArray& programFile);

// Where a close of the program file `programFile` saves the names: the
// per-user file for a program installed for everyone; else beside it when
// this user may write there (the settings file, or its folder while it does
// not exist), else the per-user file.
QByteArray settingsFileToWrite(const QByteArray& programFile);

// Where its start reads them: the file that a close writes; only where a
// program outside /usr and /opt saves per user and that file does not exist
// yet, the file beside the program. So a start shows what the last close
// saved, and a program installed for everyone never reads beside itself.
QByteArray settingsFileToRead(const QByteArray& programFile);

// Never fails and never blocks: a missing or unreadable file, a file that is
// not a regular file, a missing section or key read as empty names. A value
// holding a NUL names no file: it reads as empty. Names come back whole.
RememberedNames readNames(const QByteArray& iniPath);

// Writes both names in one replacement of the file, empty ones as empty
// values; every other byte of the file is kept. A name that cannot be one
// line of the file (a line break or a NUL) is left out and its key keeps its
// old value; the other is still written. Either the whole new file is in place
// afterwards or the old one is left exactly as it was, and then
// SettingsError "Unable to write to " + iniPath is thrown.
void writeNames(const QByteArray& iniPath, const RememberedNames& names);
