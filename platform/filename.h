#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

// A file name is bytes and a field holds text; these two convert between them
// so that every byte string comes back whole. Valid UTF-8 reads as usual;
// each byte of a sequence that is not UTF-8 is held as one lone surrogate
// U+DC80..U+DCFF, which turns back into that byte (Python's "surrogateescape").
// Qt's own QFile::decodeName turns such bytes into U+FFFD for good, and the
// file could then never be named again.
QString fileNameText(const QByteArray& name);

// Text from anywhere else comes out as UTF-8, as QString::toUtf8 gives it.
QByteArray fileNameBytes(const QString& text);

// The exact bytes of the path that a "file:" address names on this machine:
// its escapes decoded byte for byte, not as UTF-8 (QUrl::toLocalFile would
// turn a byte that is no UTF-8 into U+FFFD). Empty for any other address:
// another scheme, another host, a path that is not absolute or holds a NUL.
QByteArray localFileName(const QUrl& url);

// Whether the name is a folder, or a link to one.
bool isFolder(const QByteArray& name);
