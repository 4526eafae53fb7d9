#pragma once

// File fixtures and a change of user, shared by every test program.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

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
inline void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

// The whole file; a marker no test writes when it cannot be read, so that a
// missing file never compares equal to an empty one.
inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
}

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
