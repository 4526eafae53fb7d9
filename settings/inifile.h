#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <chrono>
#include <functional>

// A small INI editor that follows the old profile-string functions: it reads
// one key, and it changes one key's line while every other byte of the file
// stays as it was. Files and values are bytes; no escapes of any kind. A line
// ends at "\r\n", "\n" or a lone "\r".
namespace inifile {

// The value of key in section: section and key names match without regard to
// case (ASCII), the first matching section is the one used, the value is the
// text after the first "=" with blanks (space, tab) trimmed and one pair of
// enclosing quotes (" or ') removed. Missing section or key: empty.
QByteArray value(QByteArrayView file, QByteArrayView section, QByteArrayView key);

// The file with key of section set to the raw text rawValue (written as it is:
// see quoted()). Only the key's text after its "=" changes; a missing key is
// added after the section's last line that is not blank, a missing section at
// the end of the file. New lines take the file's own line end: its first one
// ("\r\n", "\n" or a lone "\r"), "\n" when it has none.
QByteArray withValue(QByteArrayView file, QByteArrayView section, QByteArrayView key, QByteArrayView rawValue);

// False for a value that cannot be one line of the file (a line break or a NUL).
bool fitsOnOneLine(QByteArrayView value);

// The text to write so that value() gives the value back: the value itself,
// or, where blanks or quotes at its ends would be trimmed on reading, the
// value in double quotes.
QByteArray quoted(QByteArrayView value);

// The folder part of path: "." for a bare name, "/" for a name in the root.
QByteArray folderOf(const QByteArray& path);

// Reads a settings file without ever blocking: only a regular file is read
// (a FIFO, a device or a folder reads as missing). False when there is none
// or it cannot be read.
bool load(const QByteArray& path, QByteArray& content);

// Replaces the file at path by edit(old content) through a new file in the
// same folder renamed over it, so the old file stays whole until the new one
// is complete. A symbolic link is written through to its target. Refused,
// with nothing created or replaced: a target that is not a regular file, one
// that this user may not write or read, a folder that cannot take the new file.
//
// One save at a time: the save holds an exclusive flock on the target's folder
// from its read to its rename, so a second copy of the program saving at the
// same moment waits, then edits what the first wrote. The new file is
// name + kTempSuffix, created exclusively and never through a link, for its
// owner alone until it has the old file's mode and owner (or, new, the mode
// the umask gives), before a byte is written; one left by a killed save is
// removed. Where the folder cannot be locked (one that this user may write
// but not list, a file system that refuses locks, or the lock held past
// lockWait), the save goes on without it under a new file name of its own,
// so saves still never mix and the old file stays whole until the rename;
// the last rename wins.
bool replace(const QByteArray& path, const std::function<QByteArray(const QByteArray& old)>& edit);
inline constexpr char kTempSuffix[] = ".saving";

// How long replace() waits for another holder of the folder's lock.
inline std::chrono::milliseconds lockWait{5000};

// Whether replace() would be allowed to write path by its permissions: the
// target (through links) is writable when it exists, and its folder is.
bool mayReplace(const QByteArray& path);

}  // namespace inifile
