#pragma once

#include <QByteArray>
#include <QByteArrayView>

// A small INI editor that follows the old profile-string functions: it reads
// one key, and it changes one key's line while every other byte of the file
// stays as it was. Files and values are bytes; no escapes of any kind. A line
// ends at "\r\n", "\n" or a lone "\r". Pure functions over the file's bytes:
// reading and replacing the file itself is savefile's job.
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

}  // namespace inifile
