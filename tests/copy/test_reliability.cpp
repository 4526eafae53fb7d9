// Whatever goes wrong during a copy, the user is told in the program's words,
// the source stays as it was, the destination holds a prefix of the slice, no
// descriptor leaks and the copy ends.

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "copy/bytecopy.h"
#include "core/errors.h"
#include "tests/copy/support.h"

using namespace support;
using Field = CopyHost::Field;
using Op = rawfault::Op;

namespace {

// What one copy ended with: the reports it gave, or the error it raised.
struct Outcome {
    QList<Report> reports;
    std::optional<QString> raised;
};

Outcome runCopy(FakeHost& host)
{
    ByteCopy copy(host);
    Outcome out;
    try {
        copy.run();
    } catch (const Error& e) {
        out.raised = QString::fromUtf8(e.what());
    }
    if (copy.running()) out.raised = QStringLiteral("<copy still marked running>");
    out.reports = host.reports;
    return out;
}

QString describe(const Outcome& o)
{
    QStringList parts;
    for (const Report& r : o.reports)
        parts << QStringLiteral("report \"%1\" \"%2\"%3 (%4)")
                     .arg(r.text, r.title, r.error ? " (error)" : "")
                     .arg(int(r.outcome));
    if (o.raised) parts << QStringLiteral("raised \"%1\"").arg(*o.raised);
    return parts.isEmpty() ? QStringLiteral("nothing") : parts.join("; ");
}

Report outcomeReport(qint64 count, bool partial)
{
    return {QStringLiteral("%1 bytes have been written.").arg(count),
            partial ? QStringLiteral("Partial success.") : QStringLiteral("Succeeded."), false,
            partial ? CopyOutcome::Partial : CopyOutcome::Succeeded};
}

bool sameReports(const QList<Report>& a, const QList<Report>& b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || a[i].title != b[i].title || a[i].error != b[i].error ||
            a[i].outcome != b[i].outcome)
            return false;
    return true;
}

// Everything about a file that a copy must not change.
struct FileState {
    QByteArray bytes;
    timespec mtime{}, ctime{};
    bool operator==(const FileState& o) const
    {
        return bytes == o.bytes && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
               ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

FileState stateOf(const QString& path)
{
    FileState s;
    s.bytes = readFile(path);
    struct stat st;
    if (::stat(path.toLocal8Bit().constData(), &st) == 0) {
        s.mtime = st.st_mtim;
        s.ctime = st.st_ctim;
    }
    return s;
}

// An old, fixed modification time, so that any write to the source shows.
void ageFile(const QString& path)
{
    const timespec times[2] = {{981158400, 123456789}, {981158400, 123456789}};
    if (::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0) != 0) qFatal("cannot set the file's times");
}

// The codes a real system gives for each call, with the text the user then sees.
struct Code {
    int error;
    const char* message;
};
const Code kEIO{EIO, "I/O error 5"};
const Code kENOSPC{ENOSPC, "I/O error 28"};
const Code kEBADF{EBADF, "I/O error 9"};
const Code kEINTR{EINTR, "I/O error 4"};
const Code kEACCES{EACCES, "File access denied"};
const Code kEMFILE{EMFILE, "Too many open files"};
const Code kEINVAL{EINVAL, "I/O error 22"};
const Code kEFBIG{EFBIG, "I/O error 27"};

QList<Code> codesFor(Op op)
{
    switch (op) {
    case Op::OpenExisting: return {kEACCES, kEIO, kEMFILE, kEINTR};
    case Op::Create: return {kENOSPC, kEIO, kEACCES, kEINTR};
    case Op::Position: return {kEBADF, kEINVAL};
    case Op::Read: return {kEIO, kEBADF, kEINTR};
    case Op::Write: return {kENOSPC, kEIO, kEBADF, kEINTR, kEFBIG};
    case Op::Close: return {kEIO, kENOSPC, kEBADF, kEINTR};  // a close is never retried
    case Op::Size: break;
    }
    return {};
}

const char* opName(Op op)
{
    switch (op) {
    case Op::OpenExisting: return "open source";
    case Op::Create: return "open destination";
    case Op::Position: return "position";
    case Op::Read: return "read";
    case Op::Write: return "write";
    case Op::Size: return "size";
    case Op::Close: return "close";
    }
    return "?";
}

// Calls that the layer repeats when interrupted; the copy then ends as if
// nothing had happened.
bool retried(Op op, int error) { return error == EINTR && op != Op::Close; }

// A write past the file-size limit takes what fits, as a short write does:
// nothing, when the limit falls just before it.
bool fileTooLarge(Op op, int error) { return error == EFBIG && op == Op::Write; }

// One fault: the nth call of a kind fails with a code, or moves at most `limit` bytes.
struct Fault {
    Op op;
    int nth;
    Code code;
    qint64 limit;
};

constexpr qint64 kSourceSize = 12000;
const QByteArray kPrevious("previous contents");

// What happens to the source while it is being copied.
enum class Change { Delete, Replace, Truncate, Grow, Rewrite };

}  // namespace

Q_DECLARE_METATYPE(Change)

class TestReliability : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void faultSweep_data();
    void faultSweep();
    void sweepFigures();
    void realFullDisk();
    void changingSource_data();
    void changingSource();

private:
    QString path(const QString& name) const { return dir_->filePath(name); }
    void setUpCopy(FakeHost& host, const QString& dest, qint64 start, qint64 end) const
    {
        host.field(Field::Source) = path("src");
        host.field(Field::Destination) = dest;
        host.field(Field::Start) = QString::number(start);
        host.field(Field::End) = QString::number(end);
    }

    std::unique_ptr<QTemporaryDir> dir_;
    int fdsBefore_ = 0;
    // Totals over all rows of the sweep.
    static inline int runs_ = 0, failedCalls_ = 0, shortCalls_ = 0, retriedCalls_ = 0;
};

void TestReliability::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    fdsBefore_ = openDescriptors();
}

void TestReliability::cleanup()
{
    rawfault::setHook(nullptr, nullptr);
    QCOMPARE(openDescriptors(), fdsBefore_);
    dir_.reset();
}

void TestReliability::faultSweep_data()
{
    // Ranges of a 12000-byte source.
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    // clang-format off
    QTest::newRow("empty") << qint64(100) << qint64(100);
    QTest::newRow("1 byte") << qint64(100) << qint64(101);
    QTest::newRow("2047 bytes") << qint64(0) << qint64(2047);
    QTest::newRow("2048 bytes") << qint64(0) << qint64(2048);
    QTest::newRow("2049 bytes") << qint64(1) << qint64(2050);
    QTest::newRow("10000 bytes") << qint64(7) << qint64(10007);
    QTest::newRow("end past the end") << qint64(11000) << qint64(14000);
    QTest::newRow("start past the end") << qint64(13000) << qint64(14000);
    // clang-format on
}

// Every single system call of one copy fails in turn, or transfers less.
void TestReliability::faultSweep()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);

    const QByteArray source = pattern(kSourceSize);
    writeFile(path("src"), source);
    ageFile(path("src"));
    const FileState sourceBefore = stateOf(path("src"));
    const QByteArray slice = start < kSourceSize ? source.mid(start, qMin(end, kSourceSize) - start) : QByteArray();

    // A clean run tells how many calls of each kind one copy makes and how
    // many bytes stand in the destination after each pass.
    QList<qint64> copiedAfterPass{0};
    int calls[8] = {};
    {
        writeFile(path("dst"), kPrevious);
        FakeHost host;
        setUpCopy(host, path("dst"), start, end);
        host.onPump = [&](FakeHost&, int) { copiedAfterPass.append(QFileInfo(path("dst")).size()); };
        FaultScript counter([](Op, int) { return rawfault::Injection{}; });
        const Outcome clean = runCopy(host);
        QVERIFY2(sameReports(clean.reports, {outcomeReport(slice.size(), false)}) && !clean.raised,
                 qPrintable(describe(clean)));
        QCOMPARE(readFile(path("dst")), slice);
        for (Op op : {Op::OpenExisting, Op::Create, Op::Position, Op::Read, Op::Write, Op::Close})
            calls[int(op)] = counter.calls(op);
        QCOMPARE(calls[int(Op::Read)], int(copiedAfterPass.size() - 1));
    }
    const auto before = [&](int pass) { return copiedAfterPass[pass - 1]; };  // bytes written before pass n
    const auto chunk = [&](int pass) { return copiedAfterPass[pass] - copiedAfterPass[pass - 1]; };
    const Outcome cleanOutcome{{outcomeReport(slice.size(), false)}, std::nullopt};

    QList<Fault> faults;
    for (Op op : {Op::OpenExisting, Op::Create, Op::Position, Op::Read, Op::Write, Op::Close})
        for (int nth = 1; nth <= calls[int(op)]; ++nth) {
            for (const Code& code : codesFor(op)) faults.append({op, nth, code, -1});
            if (op == Op::Read || op == Op::Write)
                for (qint64 limit : {0, 1, 1000}) faults.append({op, nth, {0, ""}, limit});
        }

    const QString readFailure = "Error reading source file " + path("src") + " ..";
    for (const Fault& f : faults) {
        const QString label = QStringLiteral("%1 #%2 %3")
                                  .arg(opName(f.op))
                                  .arg(f.nth)
                                  .arg(f.code.error ? QString::fromLatin1(f.code.message)
                                                    : QStringLiteral("moving at most %1").arg(f.limit));

        // What the user must see, and how many bytes of the slice the
        // destination then holds (-1: never opened, so untouched).
        Outcome expected = cleanOutcome;
        qint64 kept = slice.size();
        const qint64 limit = fileTooLarge(f.op, f.code.error) ? 0 : f.limit;
        if (f.code.error != 0 && retried(f.op, f.code.error)) {
            // as clean
        } else if (f.code.error != 0 && limit < 0) {
            switch (f.op) {
            case Op::OpenExisting:
                expected = {{{"Could not open source file.", "Problem.", false, CopyOutcome::Refused}}, std::nullopt};
                kept = -1;
                break;
            case Op::Create:
                expected = {{{"Could not open destination file.", "Problem.", false, CopyOutcome::Refused}},
                            std::nullopt};
                kept = -1;
                break;
            case Op::Read:
                kept = before(f.nth);
                expected = {{{readFailure, "Error", true, CopyOutcome::Partial}, outcomeReport(kept, true)},
                            std::nullopt};
                break;
            case Op::Position:
            case Op::Write:
                kept = f.op == Op::Position ? 0 : before(f.nth);
                expected = {{}, QString::fromLatin1(f.code.message)};
                break;
            case Op::Close:
            case Op::Size: expected = {{}, QString::fromLatin1(f.code.message)}; break;
            }
        } else if (limit < chunk(f.nth)) {
            // A short write ends the copy; a short read only ends it when
            // nothing came, else the next pass reads on.
            if (f.op == Op::Write || limit == 0) {
                kept = before(f.nth) + limit;
                expected = {{outcomeReport(kept, f.op == Op::Write)}, std::nullopt};
            }
        }

        writeFile(path("dst"), kPrevious);
        const int fds = openDescriptors();
        FakeHost host;
        setUpCopy(host, path("dst"), start, end);
        Outcome got;
        {
            FaultScript script([&f](Op op, int nth) {
                if (op != f.op || nth != f.nth) return rawfault::Injection{};
                return f.code.error ? rawfault::Injection{f.code.error} : rawfault::Injection{0, f.limit};
            });
            got = runCopy(host);
        }
        ++runs_;
        if (f.code.error == 0)
            ++shortCalls_;
        else if (retried(f.op, f.code.error))
            ++retriedCalls_;
        else
            ++failedCalls_;

        QVERIFY2(sameReports(got.reports, expected.reports) && got.raised == expected.raised,
                 qPrintable(QStringLiteral("%1: expected %2, got %3").arg(label, describe(expected), describe(got))));
        QVERIFY2(stateOf(path("src")) == sourceBefore, qPrintable(label + ": the source changed"));
        const QByteArray dest = readFile(path("dst"));
        QVERIFY2(kept < 0 ? dest == kPrevious : dest == slice.left(kept),
                 qPrintable(QStringLiteral("%1: the destination holds %2 bytes, expected %3")
                                .arg(label)
                                .arg(dest.size())
                                .arg(kept < 0 ? QStringLiteral("its previous contents") : QString::number(kept))));
        QVERIFY2(openDescriptors() == fds, qPrintable(label + ": a descriptor was left open"));
    }
}

void TestReliability::sweepFigures()
{
    if (runs_ == 0) QSKIP("the sweep did not run");
    qInfo("fault sweep: %d copies; %d calls failed, %d interrupted and retried, %d moved fewer bytes", runs_,
          failedCalls_, retriedCalls_, shortCalls_);
}

// A small tmpfs fills up under the copy: the write fails with the system's
// code and the destination keeps what fitted.
void TestReliability::realFullDisk()
{
    if (geteuid() != 0) QSKIP("mounting a small tmpfs needs root; run the tests as root to fill a real disk");
    const QString mountPoint = path("small");
    QVERIFY(QDir().mkdir(mountPoint));
    if (::mount("tmpfs", mountPoint.toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                "size=64k,mode=0755") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: %1").arg(QString::fromLocal8Bit(strerror(errno)))));
    struct Unmount {
        QByteArray where;
        ~Unmount()
        {
            if (::umount(where.constData()) != 0) ::umount2(where.constData(), MNT_DETACH);
        }
    } unmount{mountPoint.toLocal8Bit()};

    const QByteArray source = pattern(200000);
    writeFile(path("src"), source);
    ageFile(path("src"));
    const FileState sourceBefore = stateOf(path("src"));
    const int fds = openDescriptors();

    FakeHost host;
    setUpCopy(host, mountPoint + "/dst", 100, 200000);
    const Outcome got = runCopy(host);

    QVERIFY2(got.reports.isEmpty() && got.raised == QStringLiteral("I/O error %1").arg(ENOSPC),
             qPrintable(describe(got)));
    const QByteArray dest = readFile(mountPoint + "/dst");
    QVERIFY2(dest.size() > 0 && dest.size() < source.size() - 100, qPrintable(QString::number(dest.size())));
    QVERIFY(dest == source.mid(100, dest.size()));
    QCOMPARE(QDir(mountPoint).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"dst"});
    QVERIFY(stateOf(path("src")) == sourceBefore);
    QCOMPARE(openDescriptors(), fds);
    qInfo("the full disk took %lld of %lld bytes", qint64(dest.size()), qint64(source.size() - 100));
}

void TestReliability::changingSource_data()
{
    // A 10000-byte source, range 0..12000; the change happens while the
    // first pass lets events run (2048 bytes copied by then).
    QTest::addColumn<Change>("change");
    QTest::addColumn<qint64>("size");  // truncated to, or grown by; 0 for the others
    QTest::addColumn<qint64>("count");
    // clang-format off
    QTest::newRow("deleted: the open file reads on") << Change::Delete << qint64(0) << qint64(10000);
    QTest::newRow("replaced by another file: the open file reads on") << Change::Replace << qint64(0) << qint64(10000);
    QTest::newRow("truncated inside the range") << Change::Truncate << qint64(3000) << qint64(3000);
    QTest::newRow("truncated to nothing") << Change::Truncate << qint64(0) << qint64(2048);
    QTest::newRow("truncated below the copied bytes") << Change::Truncate << qint64(1000) << qint64(2048);
    QTest::newRow("grown past the end of the range") << Change::Grow << qint64(5000) << qint64(12000);
    QTest::newRow("grown inside the range") << Change::Grow << qint64(1000) << qint64(11000);
    QTest::newRow("rewritten in place") << Change::Rewrite << qint64(0) << qint64(10000);
    // clang-format on
}

// The copy takes the source as it reads it: no crash, the count is what was
// written and the destination is what was read.
void TestReliability::changingSource()
{
    QFETCH(Change, change);
    QFETCH(qint64, size);
    QFETCH(qint64, count);

    const QByteArray original = pattern(10000);
    writeFile(path("src"), original);
    // What a read finds after the change: the first 2048 bytes came before it.
    QByteArray after = original;

    FakeHost host;
    setUpCopy(host, path("dst"), 0, 12000);
    bool changed = false;
    host.onPump = [&](FakeHost&, int pass) {
        if (pass != 1) return;
        const QByteArray src = path("src").toLocal8Bit();
        switch (change) {
        case Change::Delete: QVERIFY(QFile::remove(path("src"))); break;
        case Change::Replace:
            writeFile(path("other"), QByteArray(300, 'r'));
            QCOMPARE(::rename(path("other").toLocal8Bit().constData(), src.constData()), 0);
            break;
        case Change::Truncate:
            QCOMPARE(::truncate(src.constData(), size), 0);
            after = original.left(size);
            break;
        case Change::Grow: {
            QFile f(path("src"));
            QVERIFY(f.open(QIODevice::Append));
            const QByteArray more(size, 'g');
            QCOMPARE(f.write(more), more.size());
            after = original + more;
            break;
        }
        case Change::Rewrite: {
            QFile f(path("src"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            after = QByteArray(original.size(), 'w');
            QCOMPARE(f.write(after), after.size());
            break;
        }
        }
        changed = true;
    };
    const Outcome got = runCopy(host);

    QVERIFY2(changed, "the source was not changed during the copy");
    QVERIFY2(sameReports(got.reports, {outcomeReport(count, false)}) && !got.raised, qPrintable(describe(got)));
    const QByteArray expected = original.left(2048) + after.mid(2048, count - 2048);
    QCOMPARE(readFile(path("dst")).size(), count);
    QVERIFY(readFile(path("dst")) == expected.left(count));
}

QTEST_GUILESS_MAIN(TestReliability)
#include "test_reliability.moc"
