#pragma once

#include <QByteArray>
#include <QByteArrayView>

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

// Reads a settings file without ever blocking: only a regular file is read
// (a FIFO, a device or a folder reads as missing). False when there is none
// or it cannot be read.
bool load(const QByteArray& path, QByteArray& content);

// Replaces the file at path by edit(old content) through a new file in the
// same folder renamed over it, so the old file stays whole until the new one
// is complete. A symbolic link is written through to its target. Refused,
// with nothing created or replaced: a target that is not a regular file, one
// that this user may not write or read, a folder that cannot take the new file.
// Leftover new files of earlier saves that were killed are removed first.
// When another writer changes the target between the read and the rename (a
// second copy of the program saving at the same moment), the target is read
// again and edit applied to what is there now, up to kReplaceTries times in
// all; so edit may be called more than once. False when it never held still.
bool replace(const QByteArray& path, const std::function<QByteArray(const QByteArray& old)>& edit);
inline constexpr int kReplaceTries = 10;

// Whether replace() would be allowed to write path by its permissions: the
// target (through links) is writable when it exists, and its folder is.
bool mayReplace(const QByteArray& path);

// The name pattern of replace()'s new files beside target file "name" is
// name + kTempInfix + "<pid>-" + six letters or digits.
inline constexpr char kTempInfix[] = ".saving-";

}  // namespace inifile
