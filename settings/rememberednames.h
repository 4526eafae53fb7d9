#pragma once

#include <QByteArray>
#include <QString>

// The source and destination names of the last run, kept in section Setup
// (keys FromName and ToName) of an INI file beside the program file, or in a
// per-user file where the user may not write beside the program.
struct RememberedNames {
    QString from;  // FromName: the text of eSrcFile
    QString to;    // ToName: the text of eDestFile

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

// Where a close of the program file `programFile` saves the names: beside it
// when this user may write there (the settings file, or its folder while it
// does not exist), else the per-user file.
QByteArray settingsFileToWrite(const QByteArray& programFile);

// Where its start reads them: the per-user file when the names are saved there
// (as above) and it exists, else the file beside the program. Reading and
// writing always agree, so a start shows what the last close saved.
QByteArray settingsFileToRead(const QByteArray& programFile);

// Never fails and never blocks: a missing or unreadable file, a file that is
// not a regular file, a missing section or key read as empty names. A value
// that is not exactly UTF-8, or that holds a NUL, names no file it could have
// been saved from: it is not restored either. Names come back whole.
RememberedNames readNames(const QByteArray& iniPath);

// Writes both names in one replacement of the file, empty ones as empty
// values; every other byte of the file is kept. A name that cannot be one
// line of the file (a line break or a NUL) is left out and its key keeps its
// old value; the other is still written. Either the whole new file is in place
// afterwards or the old one is left exactly as it was, and then
// EIniFileException "Unable to write to " + iniPath is thrown.
void writeNames(const QByteArray& iniPath, const RememberedNames& names);
