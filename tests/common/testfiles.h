#pragma once

// File fixtures and a change of user, shared by every test program.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <fstream>
#include <iterator>
#include <string>

#include <ftw.h>
#include <grp.h>
#include <unistd.h>

namespace testfiles {

// Bytes that differ from position to position, so a slice taken from the
// wrong offset shows.
inline QByteArray pattern(qint64 size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) data[i] = char((i * 7 + i / 251) & 0xff);
    return data;
}

// A fixture that cannot be written leaves nothing to test: the run stops.
// Names may be bytes, as a file name need not be UTF-8 (QFile takes text).
inline void writeFile(const QByteArray& path, const QByteArray& data)
{
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    if (!out.write(data.constData(), data.size()).flush()) qFatal("cannot write fixture %s", path.constData());
}
inline void writeFile(const QString& path, const QByteArray& data) { writeFile(QFile::encodeName(path), data); }

// The whole file; a marker no test writes when it cannot be read, so that a
// missing file never compares equal to an empty one.
inline QByteArray readFile(const QByteArray& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    if (!in) return QByteArray("<missing>");
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}
inline QByteArray readFile(const QString& path) { return readFile(QFile::encodeName(path)); }

// Removes folder and everything below it, by the names' bytes.
inline void removeTree(const QByteArray& folder)
{
    ::nftw(
        folder.constData(), [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

// A temporary folder that also goes when it holds files named with bytes
// that are no UTF-8: QTemporaryDir removes by Qt's text names, which cannot
// name such a file, and would leave the folder behind.
class TempDir : public QTemporaryDir {
public:
    using QTemporaryDir::QTemporaryDir;
    ~TempDir()
    {
        if (isValid() && autoRemove()) removeTree(QFile::encodeName(path()));
    }
};

// The user "nobody": permission bits stop it as they stop any user.
inline constexpr unsigned kNobody = 65534;

// Runs file access as "nobody" until destroyed, so that permission bits count
// even when the tests run as root.
class AsNobody {
public:
    AsNobody()
    {
        if (::geteuid() == 0) active_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    }
    ~AsNobody()
    {
        if (active_) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;
    // False when the process cannot change users; permission bits then apply anyway.
    bool switched() const { return active_; }

private:
    bool active_ = false;
};

// Becomes "nobody" for the rest of the process (a forked child's), groups
// included. True when permission bits now apply, also when root was never held.
inline bool becomeNobodyForGood()
{
    if (::geteuid() != 0) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && ::geteuid() != 0;
}

}  // namespace testfiles
