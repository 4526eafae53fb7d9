// The source probe without a window: the code it finds for the files a user
// may name, and the end field's text that the window makes of it.
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "core/errors.h"
#include "copy/probe.h"
#include "tests/copy/support.h"

using support::AsNobody;
using support::FaultScript;

namespace {

enum class Make { Nothing, File, Folder, Fifo };

const QString kEndBefore = QStringLiteral("7");

// The end field after the probe, as the window sets it: the size when the
// file opened, else as it was.
QString endAfter(const ProbeResult& found) { return found.code == 0 ? QString::number(found.size) : kEndBefore; }

}  // namespace

Q_DECLARE_METATYPE(Make)

class TestProbe : public QObject {
    Q_OBJECT

private slots:
    void probeFile_data();
    void probeFile();
    void sizeOrCloseFails_data();
    void sizeOrCloseFails();
};

void TestProbe::probeFile_data()
{
    QTest::addColumn<QString>("name");  // below a temporary folder; empty: an empty field
    QTest::addColumn<Make>("make");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("mode");  // -1: as created
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<QString>("end");  // the end field afterwards
    QTest::addColumn<int>("code");     // in the report; 0: no report

    const QString folder150 = QString(150, u'd');
    const QString name149 = QString(148, u'f') + u'x';

    // clang-format off
    QTest::newRow("empty field") << "" << Make::Nothing << 0LL << -1 << false << kEndBefore << ENOENT;
    QTest::newRow("missing file") << "missing.bin" << Make::Nothing << 0LL << -1 << false << kEndBefore << ENOENT;
    QTest::newRow("missing folder") << "nofolder/x.bin" << Make::Nothing << 0LL << -1 << false << kEndBefore << ENOENT;
    QTest::newRow("a folder's name") << "sub" << Make::Folder << 0LL << -1 << false << kEndBefore << EISDIR;
    QTest::newRow("a file used as a folder") << "sub/x.bin/y" << Make::Nothing << 0LL << -1 << false << kEndBefore << ENOTDIR;
    QTest::newRow("zero-length file") << "empty.bin" << Make::File << 0LL << -1 << false << "0" << 0;
    QTest::newRow("small file") << "small.bin" << Make::File << 5000LL << -1 << false << "5000" << 0;
    // Sparse: the size without the disk space.
    QTest::newRow("3 GiB") << "big.bin" << Make::File << 3221225472LL << -1 << false << "3221225472" << 0;
    QTest::newRow("beyond 4 GiB") << "huge.bin" << Make::File << 5368709123LL << -1 << false << "5368709123" << 0;
    QTest::newRow("FIFO without a writer") << "fifo" << Make::Fifo << 0LL << -1 << false << "0" << 0;
    QTest::newRow("read-only file") << "ro.bin" << Make::File << 1234LL << 0444 << true << "1234" << 0;
    QTest::newRow("unreadable file") << "wo.bin" << Make::File << 1234LL << 0200 << true << kEndBefore << EACCES;
    // Names are used whole: a 300-character path is opened as it is...
    QTest::newRow("300-character path") << folder150 + '/' + name149 << Make::File << 10LL << -1 << false << "10" << 0;
    // ...and a name the system refuses is reported whole.
    QTest::newRow("300-character file name") << QString(300, u'n') << Make::Nothing << 0LL << -1 << false << kEndBefore << ENAMETOOLONG;
    // The system would cut the name at the NUL and probe sub/x.bin, which exists.
    QTest::newRow("NUL in the name") << QString("sub/x.bin") + QChar(0) + ".bak" << Make::Nothing << 0LL << -1 << false << kEndBefore << EINVAL;
    // clang-format on
}

void TestProbe::probeFile()
{
    QFETCH(QString, name);
    QFETCH(Make, make);
    QFETCH(qint64, size);
    QFETCH(int, mode);
    QFETCH(bool, asNobody);
    QFETCH(QString, end);
    QFETCH(int, code);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The unprivileged user must reach the files.
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    support::writeFile(dir.filePath("sub/x.bin"), "x");

    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    const QByteArray native = QFile::encodeName(path);
    switch (make) {
    case Make::Nothing:
    case Make::Folder: break;
    case Make::File:
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        support::writeFile(path, {});
        QCOMPARE(::truncate(native.constData(), size), 0);
        break;
    case Make::Fifo: QCOMPARE(::mkfifo(native.constData(), 0644), 0); break;
    }
    if (mode >= 0) QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);

    const int descriptors = support::openDescriptors();
    // Only the size is asked for: nothing is read, so a FIFO without a writer
    // or a sparse 5 GiB file costs no wait.
    support::FaultScript calls([](rawfault::Op, int) { return rawfault::Injection{}; });
    ProbeResult found;
    {
        AsNobody nobody;
        if (asNobody) QVERIFY2(nobody.switched() || ::geteuid() != 0, "could not give up root");
        // A FIFO or device without a peer must not hold it: a hang ends the test by its time limit.
        found = probeSource(path.toStdString());
    }
    QCOMPARE(calls.calls(rawfault::Op::Read), 0);
    // The count above is the layer's own (an empty name or one with a NUL never gets that far).
    if (!name.isEmpty() && !name.contains(QChar(0))) QVERIFY(calls.calls(rawfault::Op::OpenExisting) > 0);
    QCOMPARE(support::openDescriptors(), descriptors);

    QCOMPARE(found.code, code);
    QCOMPARE(endAfter(found), end);
    QCOMPARE(found.closeError, 0);
}

void TestProbe::sizeOrCloseFails_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("end");
    // clang-format off
    // The size goes into the field before the close, as the steps come.
    QTest::newRow("size query") << int(rawfault::Op::Size) << kEndBefore;
    QTest::newRow("close") << int(rawfault::Op::Close) << "300";
    // clang-format on
}

void TestProbe::sizeOrCloseFails()
{
    QFETCH(int, op);
    QFETCH(QString, end);
    QTemporaryDir dir;
    const QString path = dir.filePath("src.bin");
    support::writeFile(path, support::pattern(300));

    const int descriptors = support::openDescriptors();
    int code = 0;
    QString endText = kEndBefore;
    {
        FaultScript faults([op](rawfault::Op o, int) { return rawfault::Injection{o == rawfault::Op(op) ? EIO : 0}; });
        try {
            const ProbeResult found = probeSource(path.toStdString());
            endText = endAfter(found);
            code = found.closeError;
        } catch (const IoError& e) {
            code = e.code();
            QCOMPARE(QString::fromStdString(e.what()), QString("I/O error 5"));
        }
    }
    QCOMPARE(code, EIO);
    QCOMPARE(support::openDescriptors(), descriptors);
    QCOMPARE(endText, end);
}

QTEST_GUILESS_MAIN(TestProbe)
#include "test_probe.moc"
