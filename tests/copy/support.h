#pragma once

// Small fixtures shared by the copy engine's tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <QList>

#include <functional>
#include <unistd.h>

#include "copy/bytecopy.h"
#include "copy/copyhost.h"
#include "copy/rawfile.h"

namespace support {

// Bytes that differ from position to position, so a slice taken from the
// wrong offset shows.
inline QByteArray pattern(qint64 size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) data[i] = char((i * 7 + i / 251) & 0xff);
    return data;
}

inline void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
}

inline int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Runs file access as the unprivileged user "nobody" until destroyed, so that
// permission bits count even when the tests run as root.
class AsNobody {
public:
    AsNobody()
    {
        if (geteuid() == 0) {
            active_ = setegid(65534) == 0 && seteuid(65534) == 0;
        }
    }
    ~AsNobody()
    {
        if (active_) {
            (void)seteuid(0);
            (void)setegid(0);
        }
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;
    // False when the process cannot change users; permission bits then apply anyway.
    bool switched() const { return active_; }

private:
    bool active_ = false;
};

// Installs a fault hook for the life of the object. The callback sees each
// system call of the raw file layer and its running number per kind.
class FaultScript {
public:
    using Callback = std::function<rawfault::Injection(rawfault::Op op, int nth)>;
    explicit FaultScript(Callback cb) : cb_(std::move(cb)) { rawfault::setHook(&FaultScript::thunk, this); }
    ~FaultScript() { rawfault::setHook(nullptr, nullptr); }
    FaultScript(const FaultScript&) = delete;
    FaultScript& operator=(const FaultScript&) = delete;
    int calls(rawfault::Op op) const { return counts_[int(op)]; }

private:
    static rawfault::Injection thunk(rawfault::Op op, void* self)
    {
        auto* s = static_cast<FaultScript*>(self);
        const int nth = ++s->counts_[int(op)];
        return s->cb_(op, nth);
    }
    Callback cb_;
    int counts_[8] = {};
};

struct Report {
    QString text, title;
    bool error;
};

// A window stand-in: four field texts, and a log of everything the copy does.
class FakeHost : public CopyHost {
public:
    QString fields[4];
    QList<Report> reports;
    QList<qint64> bars;
    int shows = 0;
    int pumps = 0;
    // Runs inside "let pending events run", with the number of the pass (1-based).
    std::function<void(FakeHost&, int)> onPump;
    ByteCopy* copy = nullptr;
    bool runningDuringPump = false;

    QString& field(Field f) { return fields[int(f)]; }

    std::string fieldText(Field f) override { return fields[int(f)].toStdString(); }
    void report(const std::string& text, const std::string& title, ReportKind kind) override
    {
        reports.append({QString::fromStdString(text), QString::fromStdString(title), kind == ReportKind::Error});
    }
    void showBar() override { ++shows; }
    void setBar(std::int64_t position) override { bars.append(position); }
    void pumpEvents() override
    {
        ++pumps;
        if (copy) runningDuringPump = copy->running();
        if (onPump) onPump(*this, pumps);
    }
};

}  // namespace support
