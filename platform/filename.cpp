#include "platform/filename.h"

#include <algorithm>

#include <QUrl>

#include <sys/stat.h>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// How many bytes a UTF-8 sequence that begins with `lead` would take.
qsizetype claimedLength(unsigned char lead)
{
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// An escaped byte, unless it is the second half of a surrogate pair.
bool escapedByteAt(QStringView text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF && !(i > 0 && text[i - 1].isHighSurrogate());
}

}  // namespace

QString fileNameText(const QByteArray& name)
{
    if (name.isValidUtf8()) return QString::fromUtf8(name);
    QString text;
    text.reserve(name.size());
    for (qsizetype i = 0; i < name.size();) {
        const unsigned char lead = static_cast<unsigned char>(name[i]);
        const QByteArrayView sequence = QByteArrayView(name).sliced(i, std::min(claimedLength(lead), name.size() - i));
        if (sequence.isValidUtf8()) {
            text += QString::fromUtf8(sequence);
            i += sequence.size();
        } else {
            text += QChar(char16_t(kEscapeBase + lead));
            ++i;
        }
    }
    return text;
}

QByteArray fileNameBytes(const QString& text)
{
    // The runs between escaped bytes go through Qt's own UTF-8.
    QByteArray name;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!escapedByteAt(text, i)) continue;
        name += QStringView(text).sliced(run, i - run).toUtf8();
        name += char(text[i].unicode() - kEscapeBase);
        run = i + 1;
    }
    name += QStringView(text).sliced(run).toUtf8();
    return name;
}

QByteArray localFileName(const QUrl& url)
{
    if (!url.isLocalFile() || !url.host().isEmpty()) return {};
    const QByteArray name = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // A NUL would cut the name short at the system call: it names no file.
    return name.startsWith('/') && !name.contains('\0') ? name : QByteArray();
}

bool isFolder(const QByteArray& name)
{
    struct stat info {};
    return ::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}
