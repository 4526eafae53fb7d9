#include <QtTest>

#include <cerrno>
#include <csignal>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "core/errors.h"
#include "copy/rawfile.h"
#include "support.h"
#include "tests/common/filesizelimit.h"

using namespace support;
using Op = rawfault::Op;

namespace {
// Binds and opens as an existing file, or creates; the pending code comes back.
int openFile(RawFile& f, const QString& name, bool create = false)
{
    f.bind(name.toStdString());
    return create ? f.create() : f.openExisting();
}
}  // namespace

class TestRawFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openFailures_data();
    void openFailures();
    void readOnlyFileOpensForReading();
    void createEmptiesExistingFile();
    void positionPastEndReadsNothing();
    void negativePositionRaises();
    void readAndWriteTransferCounts();
    void sizeIsSixtyFourBit();
    void fifoWithoutWriterOpensAtOnce();
    void fifoReadWaitsForAWriter_data();
    void fifoReadWaitsForAWriter();
    void longNameUsedWhole();
    void injectedFailuresRaise_data();
    void injectedFailuresRaise();
    void interruptedCallsAreRetried();
    void injectedShortTransfer();
    void failedCloseStillReleasesDescriptor();
    void identityFollowsLinks();
    void blockCountsOutsideTheChunkRaise_data();
    void blockCountsOutsideTheChunkRaise();
    void streamsTakeOnlyPositionZero();
    void pipeTransfersWaitInSlices();
    void writeStopsAtTheFileSizeLimit_data();
    void writeStopsAtTheFileSizeLimit();

private:
    QString path(const QString& name) const { return dir_->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir_;
    int fdsBefore_ = 0;
};

void TestRawFile::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    fdsBefore_ = openDescriptors();
}

void TestRawFile::cleanup()
{
    rawfault::setHook(nullptr, nullptr);
    QCOMPARE(openDescriptors(), fdsBefore_);  // nothing leaked
    dir_.reset();
}

void TestRawFile::openFailures_data()
{
    QTest::addColumn<bool>("create");  // else opened as an existing file
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    // clang-format off
    QTest::newRow("open: missing file") << false << "missing" << ENOENT;
    QTest::newRow("open: missing folder") << false << "nofolder/file" << ENOENT;
    QTest::newRow("open: through a file") << false << "plain/file" << ENOTDIR;
    QTest::newRow("open: a folder") << false << "folder" << EISDIR;
    QTest::newRow("open: empty name") << false << "" << ENOENT;
    QTest::newRow("open: component too long") << false << QString(300, 'n') << ENAMETOOLONG;
    // The system would take "plain", which exists.
    QTest::newRow("open: NUL in the name") << false << QString("plain") + QChar(0) + ".bak" << EINVAL;
    QTest::newRow("create: missing folder") << true << "nofolder/file" << ENOENT;
    QTest::newRow("create: a folder") << true << "folder" << EISDIR;
    QTest::newRow("create: empty name") << true << "" << ENOENT;
    QTest::newRow("create: fifo without reader") << true << "fifo" << ENXIO;
    QTest::newRow("create: NUL in the name") << true << QString("plain") + QChar(0) + ".bak" << EINVAL;
    // clang-format on
}

void TestRawFile::openFailures()
{
    QFETCH(bool, create);
    QFETCH(QString, name);
    QFETCH(int, code);
    writeFile(path("plain"), "keep me");
    QVERIFY(QDir(dir_->path()).mkdir("folder"));
    QCOMPARE(mkfifo(path("fifo").toLocal8Bit().constData(), 0600), 0);

    RawFile f;
    f.bind(name.isEmpty() ? std::string() : path(name).toStdString());
    QCOMPARE(create ? f.create() : f.openExisting(), code);
    QVERIFY(!f.isOpen());
    QCOMPARE(readFile(path("plain")), QByteArray("keep me"));
}

void TestRawFile::readOnlyFileOpensForReading()
{
    // A source that may be read but not written is still a source.
    writeFile(path("ro"), "abc");
    QCOMPARE(chmod(path("ro").toLocal8Bit().constData(), 0444), 0);
    QCOMPARE(chmod(dir_->path().toLocal8Bit().constData(), 0755), 0);
    AsNobody nobody;
    QVERIFY2(nobody.switched() || geteuid() != 0, "could not drop privileges");

    RawFile f;
    f.bind(path("ro").toStdString());
    QCOMPARE(f.openExisting(), 0);
    char buf[8];
    QCOMPARE(f.readBlock(buf, 8), 3);

    RawFile w;
    w.bind(path("ro").toStdString());
    QCOMPARE(w.create(), EACCES);  // permission bits hold for the destination
}

void TestRawFile::createEmptiesExistingFile()
{
    writeFile(path("dst"), "old contents");
    {
        RawFile f;
        f.bind(path("dst").toStdString());
        QCOMPARE(f.create(), 0);
        f.close();
    }
    QCOMPARE(QFileInfo(path("dst")).size(), 0);
}

void TestRawFile::positionPastEndReadsNothing()
{
    writeFile(path("ten"), pattern(10));
    RawFile f;
    f.bind(path("ten").toStdString());
    QCOMPARE(f.openExisting(), 0);
    f.position(20);
    char buf[5];
    QCOMPARE(f.readBlock(buf, 5), 0);
    f.close();
}

void TestRawFile::negativePositionRaises()
{
    writeFile(path("ten"), pattern(10));
    RawFile f;
    f.bind(path("ten").toStdString());
    QCOMPARE(f.openExisting(), 0);
    try {
        f.position(-1);
        QFAIL("no error");
    } catch (const IoError& e) {
        QCOMPARE(e.code(), EINVAL);
        QCOMPARE(QString::fromUtf8(e.what()), QString("I/O error %1").arg(EINVAL));
    }
}

void TestRawFile::readAndWriteTransferCounts()
{
    const QByteArray data = pattern(3000);
    writeFile(path("src"), data);
    RawFile src, dst;
    src.bind(path("src").toStdString());
    QCOMPARE(src.openExisting(), 0);
    dst.bind(path("dst").toStdString());
    QCOMPARE(dst.create(), 0);

    char buf[kChunkSize];
    src.position(1000);
    QCOMPARE(src.readBlock(buf, 2048), 2000);  // short at the end: no error
    QCOMPARE(dst.writeBlock(buf, 2000), 2000);
    QCOMPARE(src.readBlock(buf, 2048), 0);
    QCOMPARE(dst.writeBlock(buf, 0), 0);
    QCOMPARE(src.size(), 3000);
    src.close();
    dst.close();
    QCOMPARE(readFile(path("dst")), data.mid(1000));
}

void TestRawFile::sizeIsSixtyFourBit()
{
    // Sparse: no real disk use.
    QFile big(path("big"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(3221225472LL));
    big.close();

    RawFile f;
    f.bind(path("big").toStdString());
    QCOMPARE(f.openExisting(), 0);
    QCOMPARE(f.size(), 3221225472LL);
}

void TestRawFile::fifoWithoutWriterOpensAtOnce()
{
    QCOMPARE(mkfifo(path("fifo").toLocal8Bit().constData(), 0600), 0);
    RawFile f;
    f.bind(path("fifo").toStdString());
    QCOMPARE(f.openExisting(), 0);
    QCOMPARE(f.size(), 0);
    // No writer yet is no end of data: a read would have to wait, and without
    // a wait that is an error, never a hang.
    char buf[16];
    try {
        f.readBlock(buf, 16);
        QFAIL("no error");
    } catch (const IoError& e) {
        QCOMPARE(e.code(), EAGAIN);
    }
}

namespace {
// The writers of a FIFO, played one slice of the reader's wait at a time.
// A script lists the slices, split by "|"; in each, steps split by blanks:
// "A+" connects writer A, "A:text" makes it write the text, "A-" makes it
// leave. Once the script has run out, the third slice gives up, as a close
// of the window does.
class FifoWriters : public RawFile::TransferWait {
public:
    FifoWriters(const QString& fifo, const QString& script)
        : fifo_(fifo.toLocal8Bit()), slices_(script.isEmpty() ? QStringList() : script.split('|'))
    {
    }
    ~FifoWriters()
    {
        for (const auto& [name, fd] : writers_) ::close(fd);
    }
    bool keepWaiting() override
    {
        const qsizetype slice = slices++;
        if (slice < slices_.size()) {
            for (const QString& step : slices_[slice].split(' ', Qt::SkipEmptyParts)) play(step);
            return true;
        }
        gaveUp = slice + 1 - slices_.size() >= 3;
        return !gaveUp;
    }
    int slices = 0;
    bool gaveUp = false;
    QStringList failedSteps;

private:
    void play(const QString& step)
    {
        const QChar name = step[0];
        bool done = false;
        if (step.mid(1) == "+") {
            // The reader is there, so a writer connects at once.
            const int fd = ::open(fifo_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            done = fd >= 0 && writers_.emplace(name, fd).second;
        } else if (step.mid(1) == "-" && writers_.count(name)) {
            done = ::close(writers_[name]) == 0;
            writers_.erase(name);
        } else if (step[1] == ':' && writers_.count(name)) {
            const QByteArray text = step.mid(2).toUtf8();
            done = ::write(writers_[name], text.constData(), size_t(text.size())) == text.size();
        }
        if (!done) failedSteps << step;
    }

    QByteArray fifo_;
    QStringList slices_;
    std::map<QChar, int> writers_;
};
}  // namespace

void TestRawFile::fifoReadWaitsForAWriter_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("slices");   // waited for
    QTest::addColumn<bool>("gaveUp");  // else the FIFO ended
    // clang-format off
    QTest::newRow("writer never comes") << "" << QByteArray() << 3 << true;
    QTest::newRow("writer comes later, writes and leaves") << "||A+|A:hello|A-" << QByteArray("hello") << 5 << false;
    QTest::newRow("writer comes and goes without writing") << "|A+|A-" << QByteArray() << 3 << false;
    QTest::newRow("writer comes, writes and leaves in one go") << "|A+ A:hello A-" << QByteArray("hello") << 2 << false;
    QTest::newRow("writer comes and never writes") << "|A+" << QByteArray() << 5 << true;
    QTest::newRow("writer writes, stays silent") << "|A+ A:hello" << QByteArray("hello") << 5 << true;
    QTest::newRow("writers in turn, each there before the last leaves") << "|A+ A:he|B+ A-|B:ll C+|B- C:o|C-" << QByteArray("hello") << 6 << false;
    QTest::newRow("writers in turn, the next after the first left") << "|A+ A:hel A-|B+ B:lo B-" << QByteArray("hel") << 2 << false;
    // clang-format on
}

// A FIFO reads as ended only once a writer has come and gone: until one
// comes, its read waits in slices, as a reader of a pipe waits for its writer.
void TestRawFile::fifoReadWaitsForAWriter()
{
    QFETCH(QString, script);
    QFETCH(QByteArray, expected);
    QFETCH(int, slices);
    QFETCH(bool, gaveUp);
    QCOMPARE(mkfifo(path("fifo").toLocal8Bit().constData(), 0600), 0);
    RawFile f;
    QCOMPARE(openFile(f, path("fifo")), 0);
    FifoWriters writers(path("fifo"), script);
    QByteArray got;
    char buf[kChunkSize];
    while (const qint64 n = f.readBlock(buf, sizeof buf, &writers)) got.append(buf, n);
    QVERIFY2(writers.failedSteps.isEmpty(), qPrintable(writers.failedSteps.join(' ')));
    QCOMPARE(got, expected);
    QCOMPARE(writers.slices, slices);
    QCOMPARE(writers.gaveUp, gaveUp);
}

void TestRawFile::longNameUsedWhole()
{
    // 300 characters in all, each component within the system's limit.
    const QString folder(150, 'd');
    QVERIFY(QDir(dir_->path()).mkdir(folder));
    QString name = path(folder + "/");
    name += QString(300 - name.size(), 'f');
    QCOMPARE(name.size(), 300);
    writeFile(name, "whole");

    RawFile f;
    f.bind(name.toStdString());
    QCOMPARE(QString::fromStdString(f.name()), name);
    QCOMPARE(f.openExisting(), 0);
    char buf[8];
    QCOMPARE(f.readBlock(buf, 8), 5);
}

void TestRawFile::injectedFailuresRaise_data()
{
    QTest::addColumn<int>("op");
    // clang-format off
    QTest::newRow("position") << int(Op::Position);
    QTest::newRow("read") << int(Op::Read);
    QTest::newRow("write") << int(Op::Write);
    QTest::newRow("size") << int(Op::Size);
    QTest::newRow("close") << int(Op::Close);
    // clang-format on
}

void TestRawFile::injectedFailuresRaise()
{
    QFETCH(int, op);
    writeFile(path("f"), pattern(100));
    RawFile f;
    f.bind(path("f").toStdString());
    QCOMPARE(f.create(), 0);  // a file open for writing also serves the read test: it fails anyway

    FaultScript script(
        [op](Op called, int) { return called == Op(op) ? rawfault::Injection{EIO} : rawfault::Injection{}; });
    char buf[16] = {};
    try {
        switch (Op(op)) {
        case Op::Position: f.position(0); break;
        case Op::Read: f.readBlock(buf, 16); break;
        case Op::Write: f.writeBlock(buf, 16); break;
        case Op::Size: f.size(); break;
        case Op::Close: f.close(); break;
        default: break;
        }
        QFAIL("no error");
    } catch (const IoError& e) {
        QCOMPARE(e.code(), EIO);
    }
}

void TestRawFile::interruptedCallsAreRetried()
{
    writeFile(path("f"), pattern(100));
    // The first call of each kind is interrupted once.
    FaultScript script([](Op, int nth) { return nth == 1 ? rawfault::Injection{EINTR} : rawfault::Injection{}; });
    RawFile f;
    f.bind(path("f").toStdString());
    QCOMPARE(f.openExisting(), 0);
    QCOMPARE(script.calls(Op::OpenExisting), 2);
    char buf[100];
    QCOMPARE(f.readBlock(buf, 100), 100);
    QCOMPARE(script.calls(Op::Read), 2);

    RawFile g;
    g.bind(path("g").toStdString());
    QCOMPARE(g.create(), 0);
    QCOMPARE(script.calls(Op::Create), 2);
    QCOMPARE(g.writeBlock(buf, 100), 100);
    QCOMPARE(script.calls(Op::Write), 2);
}

void TestRawFile::injectedShortTransfer()
{
    RawFile f;
    f.bind(path("f").toStdString());
    QCOMPARE(f.create(), 0);
    FaultScript script([](Op, int) { return rawfault::Injection{0, 10}; });
    const QByteArray data = pattern(100);
    QCOMPARE(f.writeBlock(data.constData(), 100), 10);
    f.close();
    QCOMPARE(readFile(path("f")), data.left(10));
}

void TestRawFile::failedCloseStillReleasesDescriptor()
{
    RawFile f;
    f.bind(path("f").toStdString());
    QCOMPARE(f.create(), 0);
    {
        FaultScript script([](Op, int) { return rawfault::Injection{EIO}; });
        QVERIFY_THROWS_EXCEPTION(IoError, f.close());
    }
    QVERIFY(!f.isOpen());  // and cleanup() finds no descriptor left
}

void TestRawFile::identityFollowsLinks()
{
    writeFile(path("a"), "a");
    writeFile(path("b"), "b");
    QCOMPARE(link(path("a").toLocal8Bit().constData(), path("hard").toLocal8Bit().constData()), 0);
    QVERIFY(QFile::link(path("a"), path("soft")));
    RawFile f;
    f.bind(path("a").toStdString());
    QCOMPARE(f.openExisting(), 0);
    const RawFile::Identity id = f.identity();
    RawFile::Identity other;
    QVERIFY(RawFile::identityOf(path("hard").toStdString(), other) && other == id);
    QVERIFY(RawFile::identityOf(path("soft").toStdString(), other) && other == id);
    QVERIFY(RawFile::identityOf(path("b").toStdString(), other) && !(other == id));
    QVERIFY(!RawFile::identityOf(path("missing").toStdString(), other));
    QVERIFY(!RawFile::identityOf((path("a") + QChar(0) + "x").toStdString(), other));
}

void TestRawFile::blockCountsOutsideTheChunkRaise_data()
{
    QTest::addColumn<qint64>("count");
    // clang-format off
    QTest::newRow("-1") << qint64(-1);
    QTest::newRow("one past the chunk") << qint64(kChunkSize + 1);
    QTest::newRow("lowest") << std::numeric_limits<qint64>::min();
    // clang-format on
}

void TestRawFile::blockCountsOutsideTheChunkRaise()
{
    // Checked in every build: such a count must never reach the system.
    QFETCH(qint64, count);
    writeFile(path("src"), pattern(5000));
    RawFile src, dst;
    QCOMPARE(openFile(src, path("src")), 0);
    QCOMPARE(openFile(dst, path("dst"), true), 0);
    char buf[kChunkSize * 3] = {};
    for (bool reading : {true, false}) {
        try {
            reading ? src.readBlock(buf, count) : dst.writeBlock(buf, count);
            QFAIL("no error");
        } catch (const IoError& e) {
            QCOMPARE(e.code(), EINVAL);
        }
    }
    dst.close();
    QCOMPARE(QFileInfo(path("dst")).size(), 0);
}

void TestRawFile::streamsTakeOnlyPositionZero()
{
    StalledFifo fifo(path("fifo"));
    RawFile f;
    QCOMPARE(openFile(f, path("fifo")), 0);
    QVERIFY(!f.isRegular());
    f.position(0);  // where it stands
    try {
        f.position(5);
        QFAIL("no error");
    } catch (const IoError& e) {
        QCOMPARE(e.code(), ESPIPE);
    }
}

namespace {
// Gives up after a number of slices, counting them.
struct CountedWait : RawFile::TransferWait {
    int slices = 0;
    int giveUpAfter = 3;
    bool keepWaiting() override { return ++slices < giveUpAfter; }
};
}  // namespace

void TestRawFile::pipeTransfersWaitInSlices()
{
    StalledFifo fifo(path("fifo"));
    RawFile w;
    QCOMPARE(openFile(w, path("fifo"), true), 0);
    QVERIFY(!w.isRegular());

    const QByteArray chunk = pattern(kChunkSize);
    CountedWait wait;
    qint64 written = 0;
    while (wait.slices == 0) written += w.writeBlock(chunk.constData(), chunk.size(), &wait);
    // Full: the last write gave up after its slices with what it had put in.
    QCOMPARE(wait.slices, 3);
    QCOMPARE(written, fifo.capacity());
    // Without a wait a full pipe is an error, never a hang.
    QVERIFY_THROWS_EXCEPTION(IoError, w.writeBlock(chunk.constData(), chunk.size()));

    SilentTerminal terminal;
    RawFile r;
    QCOMPARE(openFile(r, terminal.device()), 0);
    char buf[16];
    CountedWait readWait;
    QCOMPARE(r.readBlock(buf, sizeof buf, &readWait), 0);
    QCOMPARE(readWait.slices, 3);

    writeFile(path("regular"), "abc");
    RawFile plain;
    QCOMPARE(openFile(plain, path("regular")), 0);
    QVERIFY(plain.isRegular());
}

void TestRawFile::writeStopsAtTheFileSizeLimit_data()
{
    QTest::addColumn<qint64>("limit");
    // clang-format off
    QTest::newRow("on a chunk boundary") << qint64(2 * kChunkSize);
    QTest::newRow("inside a chunk") << qint64(2 * kChunkSize + 904);
    QTest::newRow("before the first byte") << qint64(0);
    // clang-format on
}

// Past the limit (`ulimit -f`) a write takes what fits, as a full disk's
// does, so the copy ends as a partial success.
void TestRawFile::writeStopsAtTheFileSizeLimit()
{
    QFETCH(qint64, limit);
    // As the program's start-up has it: the write fails instead of the process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    const QByteArray data = pattern(3 * kChunkSize);
    qint64 written = 0;
    {
        RawFile f;
        QCOMPARE(openFile(f, path("dst"), true), 0);
        testfiles::FileSizeLimit cap{rlim_t(limit)};
        QVERIFY(cap.active());
        for (qint64 put = kChunkSize; put == kChunkSize && written < data.size(); written += put)
            put = f.writeBlock(data.constData() + written, kChunkSize);
        f.close();
    }
    std::signal(SIGXFSZ, previous);
    QCOMPARE(written, limit);
    QCOMPARE(readFile(path("dst")), data.left(limit));
}

QTEST_GUILESS_MAIN(TestRawFile)
#include "test_rawfile.moc"
