/*
 * These tests run a ByteCopy against a FakeHost, whose four field texts are the input and whose
 * log of reports, bars, spans and pumps is what the checks read. Most go the same way: setUp()
 * writes a source file and fills the fields, run() copies in chunks of 2048 bytes, and the log and
 * the destination file are compared with worked-out values. The host's clock moves only as a test
 * tells it, so the number of event steps does not depend on the machine's speed. System call
 * failures come from a FaultScript, while FIFOs, a terminal and device files supply transfers that
 * wait or never end. init() and cleanup() frame each run with a new folder and a count of open
 * descriptors.
 */
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "copy/bytecopy.h"
#include "core/errors.h"
#include "support.h"

using namespace support;
using Field = CopyHost::Field;
using Op = rawfault::Op;
// closeDuringCopy_data() has a column of this type, and Qt Test keeps column values as QVariants,
// which need the type known to the meta-object system.
Q_DECLARE_METATYPE(CopyOutcome)

class TestByteCopy : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls these two by name around each test function, and once per row where there is a
    // data table. Nothing in the folder or in fdsBefore_ therefore carries over from one row to
    // the next.
    void init();
    void cleanup();

    // A slot ending in _data is not a test of its own: Qt Test runs it to build the table for the
    // slot of the same name without the ending. The two names must be changed together, and the
    // column names must match the QFETCH variables.
    void percentage_data();
    void percentage();
    void barMovesAt_data();
    void barMovesAt();
    void copiesRange_data();
    void copiesRange();
    void refusals_data();
    void refusals();
    void raisedErrors_data();
    void raisedErrors();
    void readFailureInThirdPass();
    void shortWriteIsPartialSuccess();
    void writeFailsWithAnOwnConditionsNumber_data();
    void writeFailsWithAnOwnConditionsNumber();
    void failingCloseGivesNoOutcome_data();
    void failingCloseGivesNoOutcome();
    void editsDuringCopy_data();
    void editsDuringCopy();
    void stepsByTime_data();
    void stepsByTime();
    void stepsFollowInput();
    void slowPipeStepsAfterEveryWait();
    void sameFileRefused_data();
    void sameFileRefused();
    void readOnlySourceIsCopied();
    void runningFlag();
    void closeDuringCopy_data();
    void closeDuringCopy();
    void stalledTransferKeepsWindowLive_data();
    void stalledTransferKeepsWindowLive();
    void readerLeavesFailsTheWrite();
    void progressReachesTheHost_data();
    void progressReachesTheHost();

private:
    // Gives an absolute name inside the folder of the current row; it is usable only between
    // init() and cleanup().
    QString path(const QString& name) const { return dir_->filePath(name); }
    // Fields for a copy of src into dst over [start, end).
    void setUp(FakeHost& host, const QByteArray& source, const QString& start, const QString& end)
    {
        // Only the source is created here. The destination does not exist until the copy opens it,
        // unless the test writes one first. Start and end stay text, so that a test can pass
        // something that does not convert, and tests may replace any field after this call.
        writeFile(path("src"), source);
        host.field(Field::Source) = path("src");
        host.field(Field::Destination) = path("dst");
        host.field(Field::Start) = start;
        host.field(Field::End) = end;
    }
    std::unique_ptr<QTemporaryDir> dir_;
    // Taken by init() after the folder is made, so that whatever the folder object may hold open
    // counts as there before the test.
    int fdsBefore_ = 0;
};

void TestByteCopy::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    fdsBefore_ = openDescriptors();
}

void TestByteCopy::cleanup()
{
    // The hook is global to the raw file layer, so one left in place would go on acting in the
    // next test.
    rawfault::setHook(nullptr, nullptr);
    // The count covers the whole process, so a test must also have closed its own FIFOs, terminals
    // and threads' descriptors by now. Fixtures that are locals of the test function have already
    // been destroyed at this point.
    QCOMPARE(openDescriptors(), fdsBefore_);  // every way out closes both files
    dir_.reset();
}

void TestByteCopy::percentage_data()
{
    QTest::addColumn<qint64>("copied");
    QTest::addColumn<qint64>("span");
    QTest::addColumn<qint64>("bar");
    // clang-format off
    QTest::newRow("1 of 3") << qint64(1) << qint64(3) << qint64(33);
    // The value is cut, not rounded: 2048 * 100 / 5000 is 40.96 and shows as 40, and 4096 gives
    // 81.92, shown as 81.
    QTest::newRow("2048 of 5000") << qint64(2048) << qint64(5000) << qint64(40);
    QTest::newRow("4096 of 5000") << qint64(4096) << qint64(5000) << qint64(81);
    // The exact quotient would be 53, yet 52 is expected, so this row and the next fix how the
    // calculation falls just under a whole number. Plain integer arithmetic, 53 * 100 / 100, would
    // fail here.
    QTest::newRow("53 of 100 falls below") << qint64(53) << qint64(100) << qint64(52);
    QTest::newRow("59 of 100 falls below") << qint64(59) << qint64(100) << qint64(58);
    QTest::newRow("whole") << qint64(5000) << qint64(5000) << qint64(100);
    QTest::newRow("nothing of something") << qint64(0) << qint64(10) << qint64(0);
    // A span of zero or less counts as finished and gives 100, whatever was copied; there is no
    // division by zero to reach.
    QTest::newRow("empty span") << qint64(0) << qint64(0) << qint64(100);
    QTest::newRow("negative span") << qint64(10) << qint64(-5) << qint64(100);
    // Values above 100 are passed on and not capped. editsDuringCopy() meets this when the end
    // field is lowered during a copy.
    QTest::newRow("more than the span") << qint64(3000) << qint64(1000) << qint64(300);
    QTest::newRow("beyond 32 bits") << qint64(3LL << 32) << qint64(4LL << 32) << qint64(75);
    // The true result would be a hundred times the largest qint64. The expected value is that
    // largest number itself, so the result saturates and does not wrap.
    QTest::newRow("product past int64") << std::numeric_limits<qint64>::max() << qint64(1) << std::numeric_limits<qint64>::max();
    // clang-format on
}

void TestByteCopy::percentage()
{
    QFETCH(qint64, copied);
    QFETCH(qint64, span);
    QFETCH(qint64, bar);
    QCOMPARE(qint64(ByteCopy::percentage(copied, span)), bar);
}

// The result is the lowest byte count at which percentage() shows a greater value than it does for
// `copied`. The largest qint64 stands for "it will not move again".
void TestByteCopy::barMovesAt_data()
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    QTest::addColumn<qint64>("copied");
    QTest::addColumn<qint64>("span");
    QTest::addColumn<qint64>("movesAt");
    // clang-format off
    QTest::newRow("nothing of 100: the first byte") << qint64(0) << qint64(100) << qint64(1);
    // These two rows follow the same falling below as in percentage_data(): at 53 the bar still
    // reads 52, so the next value is first seen at 54.
    QTest::newRow("52 of 100: 53 still shows 52") << qint64(52) << qint64(100) << qint64(54);
    QTest::newRow("58 of 100: 59 still shows 58") << qint64(58) << qint64(100) << qint64(60);
    QTest::newRow("a third of 3: the last byte") << qint64(2) << qint64(3) << qint64(3);
    // The first pass leaves the bar at 40. The next value, 41, needs 41 * 5000 / 100 = 2050 bytes.
    QTest::newRow("first pass of 5000") << qint64(2048) << qint64(5000) << qint64(2050);
    // One percent of this span is 10737408.24 bytes, and a part of a byte cannot be copied, so the
    // count is rounded up to 10737409.
    QTest::newRow("a value every 10 MiB and more") << qint64(0) << qint64(1073740824) << qint64(10737409);
    // The bar stands at 75. For 76 it takes 0.76 * 2^34 = 13056700579.84 bytes, which is
    // 171798691.84 more than 3 * 2^32, rounded up.
    QTest::newRow("beyond 32 bits") << qint64(3LL << 32) << qint64(4LL << 32) << qint64((3LL << 32) + 171798692);
    QTest::newRow("the largest span") << qint64(0) << most << qint64(92233720368547759);
    QTest::newRow("the whole span: no other value") << qint64(5000) << qint64(5000) << most;
    QTest::newRow("past the span") << qint64(6000) << qint64(5000) << most;
    QTest::newRow("empty span") << qint64(0) << qint64(0) << most;
    QTest::newRow("negative span") << qint64(0) << qint64(-5) << most;
    // clang-format on
}

void TestByteCopy::barMovesAt()
{
    QFETCH(qint64, copied);
    QFETCH(qint64, span);
    QFETCH(qint64, movesAt);
    QCOMPARE(qint64(ByteCopy::barMovesAt(copied, span)), movesAt);
    // The count before it still shows the old value.
    if (movesAt < std::numeric_limits<qint64>::max()) {
        // Ties the two functions together, so the table cannot agree with one and contradict the
        // other. For 52 of 100, percentage() must be above 52 at 54 bytes and still 52 at 53. Rows
        // expecting the largest qint64 are left out, as no move follows there.
        QVERIFY(ByteCopy::percentage(movesAt, span) > ByteCopy::percentage(copied, span));
        QCOMPARE(ByteCopy::percentage(movesAt - 1, span), ByteCopy::percentage(copied, span));
    }
}

void TestByteCopy::copiesRange_data()
{
    QTest::addColumn<qint64>("sourceSize");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // What the bar shows when the passes come quickly: the first pass's
    // value and the last one's.
    QTest::addColumn<QList<qint64>>("bars");
    QTest::addColumn<qint64>("count");

    using L = QList<qint64>;
    // clang-format off
    QTest::newRow("one full chunk") << qint64(3000) << "0" << "2048" << L{100} << qint64(2048);
    // The second pass carries a single byte. After the first, 2048 of 2049 is 99.95 percent, which
    // must show as 99, not 100.
    QTest::newRow("one byte more") << qint64(3000) << "0" << "2049" << L{99, 100} << qint64(2049);
    QTest::newRow("middle slice") << qint64(100) << "10" << "20" << L{100} << qint64(10);
    QTest::newRow("to the end") << qint64(5000) << "1000" << "5000" << L{51, 100} << qint64(4000);
    QTest::newRow("whole file") << qint64(5000) << "0" << "5000" << L{40, 100} << qint64(5000);
    // The span is 5000, but only 3000 bytes lie between 1000 and the end of the source. The bar
    // ends at 60, and the outcome is still a success, since running out of source is not an error.
    QTest::newRow("source ends inside") << qint64(4000) << "1000" << "6000" << L{40, 60} << qint64(3000);
    // The first pass reads all 53 bytes and a second one finds nothing more, which is what ends
    // the copy. Both have a step, so 52 is shown twice.
    QTest::newRow("53 of 100 exist") << qint64(53) << "0" << "100" << L{52, 52} << qint64(53);
    QTest::newRow("start past the end") << qint64(100) << "200" << "300" << L{0} << qint64(0);
    // Even a copy of nothing draws its bar once, and an empty span shows as 100. The row above
    // also copies nothing, but its span is 100, so it shows 0.
    QTest::newRow("empty range") << qint64(100) << "0" << "0" << L{100} << qint64(0);
    // Both hex spellings are accepted: $10 is 16 and 0x810 is 2064, which makes a range of exactly
    // one chunk.
    QTest::newRow("hex fields") << qint64(5000) << "$10" << "0x810" << L{100} << qint64(2048);
    QTest::newRow("empty source file") << qint64(0) << "0" << "10" << L{0} << qint64(0);
    // clang-format on
}

void TestByteCopy::copiesRange()
{
    QFETCH(qint64, sourceSize);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QList<qint64>, bars);
    QFETCH(qint64, count);

    FakeHost host;
    // With the clock standing still, the first pass and the last have an event step and those
    // between have none, which is why the table lists at most two bars.
    host.clockTick = {};
    const QByteArray source = pattern(sourceSize);
    setUp(host, source, start, end);
    // The old contents are 17 bytes long, more than some rows copy. If the destination were not
    // emptied on opening, their tail would show up in the comparison below.
    writeFile(path("dst"), "previous contents");
    ByteCopy(host).run();

    QCOMPARE(host.shows, 1);
    QCOMPARE(host.bars, bars);
    // Each bar is followed by one run of the events. Regular files never make the copy wait, so
    // there are no further pumps.
    QCOMPARE(host.pumps, bars.size());
    QCOMPARE(host.reports.size(), 1);
    QCOMPARE(host.reports[0].text, QString("%1 bytes have been written.").arg(count));
    QCOMPARE(host.reports[0].title, QString("Succeeded."));
    QVERIFY(!host.reports[0].error);
    QCOMPARE(host.reports[0].outcome, CopyOutcome::Succeeded);
    // Works out the start apart from the code under test. toLongLong() cannot read "$10", so that
    // one row is given as 16, and a start of 200 in a 100-byte source is brought down to 100.
    const qint64 from = qMin<qint64>(start.startsWith("$") ? 16 : start.toLongLong(), sourceSize);
    QCOMPARE(readFile(path("dst")), source.mid(from, count));
    QCOMPARE(readFile(path("src")), source);
}

void TestByteCopy::refusals_data()
{
    // Refused by a report of the copy's own, nothing raised.
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("dst");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("destTouched");
    // clang-format off
    QTest::newRow("no destination") << "src" << "" << "0" << "10" << "No destination filename entered." << false;
    QTest::newRow("missing source") << "missing" << "dst" << "0" << "10" << "Could not open source file." << false;
    QTest::newRow("source is a folder") << "folder" << "dst" << "0" << "10" << "Could not open source file." << false;
    QTest::newRow("empty source name") << "" << "dst" << "0" << "10" << "Could not open source file." << false;
    QTest::newRow("destination folder missing") << "src" << "nofolder/dst" << "0" << "10" << "Could not open destination file." << false;
    QTest::newRow("destination is a folder") << "src" << "folder" << "0" << "10" << "Could not open destination file." << false;
    // The range is looked at only after both files are open, so the destination has already been
    // emptied. The refusals above come before that and leave it as it was.
    QTest::newRow("end before start") << "src" << "dst" << "20" << "10" << "The end position lies before the start position." << true;
    // end - start wraps to a huge positive count here
    QTest::newRow("end before start, far below") << "src" << "dst" << "5" << "-9223372036854775808" << "The end position lies before the start position." << true;
    // The system would cut the name at the NUL and reach "src" or "dst".
    QTest::newRow("NUL in the source name") << QString("src") + QChar(0) + ".bak" << "dst" << "0" << "10" << "Could not open source file." << false;
    QTest::newRow("NUL in the destination name") << "src" << QString("dst") + QChar(0) + ".bak" << "0" << "10" << "Could not open destination file." << false;
    // clang-format on
}

void TestByteCopy::refusals()
{
    QFETCH(QString, src);
    QFETCH(QString, dst);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, message);
    QFETCH(bool, destTouched);

    writeFile(path("src"), pattern(100));
    writeFile(path("dst"), "keep me");
    QVERIFY(QDir(dir_->path()).mkdir("folder"));
    FakeHost host;
    // An empty name has to stay empty: path() would turn it into the name of the test's folder,
    // and the row would check a different refusal.
    host.field(Field::Source) = src.isEmpty() ? QString() : src.startsWith('/') ? src : path(src);
    host.field(Field::Destination) = dst.isEmpty() ? QString() : path(dst);
    host.field(Field::Start) = start;
    host.field(Field::End) = end;

    ByteCopy(host).run();

    QCOMPARE(host.reports.size(), 1);
    QCOMPARE(host.reports[0].text, message);
    QCOMPARE(host.reports[0].title, QString("Problem."));
    QVERIFY(!host.reports[0].error);
    QCOMPARE(host.reports[0].outcome, CopyOutcome::Refused);
    QVERIFY(host.bars.isEmpty());
    QCOMPARE(readFile(path("dst")), destTouched ? QByteArray() : QByteArray("keep me"));
    // The bar is shown once both files are open, so it goes together with the emptied destination.
    QCOMPARE(host.shows, destTouched ? 1 : 0);
    // A missing destination folder must be refused, not created.
    QVERIFY(!QFile::exists(path("nofolder")));
}

void TestByteCopy::raisedErrors_data()
{
    // Raised to the caller after both files are closed; no outcome report.
    QTest::addColumn<QString>("dst");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qint64>("written");
    QTest::addColumn<bool>("fromDevice");  // the source is /dev/zero instead of a 100-byte file
    // clang-format off
    QTest::newRow("start not a number") << "dst" << "abc" << "10" << "'abc' is not a valid integer value" << qint64(0) << false;
    QTest::newRow("end empty") << "dst" << "0" << "" << "'' is not a valid integer value" << qint64(0) << false;
    // Neither field converts here. The message names 'e', which fixes the order in which the
    // fields are read.
    QTest::newRow("end is read first") << "dst" << "s" << "e" << "'e' is not a valid integer value" << qint64(0) << false;
    QTest::newRow("negative start") << "dst" << "-5" << "10" << QString("I/O error %1").arg(EINVAL) << qint64(0) << false;
    // Linux's /dev/full refuses each write with ENOSPC. It has no size worth checking, so
    // `written` is -1 and the size check is skipped.
    QTest::newRow("disk full") << "/dev/full" << "0" << "100" << QString("I/O error %1").arg(ENOSPC) << qint64(-1) << false;
    // The end lies after the start, but the span does not fit in 64 bits:
    // the negative start is refused as any other.
    QTest::newRow("span too large, lowest start") << "dst" << "-9223372036854775808" << "0" << QString("I/O error %1").arg(EINVAL) << qint64(0) << false;
    QTest::newRow("span too large, highest end") << "dst" << "-1" << "9223372036854775807" << QString("I/O error %1").arg(EINVAL) << qint64(0) << false;
    // A device that would take a negative position never sees a negative count.
    QTest::newRow("device source, span too large") << "dst" << "-1" << "9223372036854775807" << QString("I/O error %1").arg(EINVAL) << qint64(0) << true;
    // clang-format on
}

void TestByteCopy::raisedErrors()
{
    QFETCH(QString, dst);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, message);
    QFETCH(qint64, written);
    QFETCH(bool, fromDevice);

    FakeHost host;
    setUp(host, pattern(100), start, end);
    if (dst.startsWith('/')) host.field(Field::Destination) = dst;
    if (fromDevice) host.field(Field::Source) = "/dev/zero";
    // Error is the common base of what is raised here, so conversion errors and I/O errors pass
    // through the same handler and are told apart by their text.
    try {
        ByteCopy(host).run();
        QFAIL("no error");
    } catch (const Error& e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
    QVERIFY(host.reports.isEmpty());
    QCOMPARE(host.shows, 1);  // both files were open
    if (written >= 0) QCOMPARE(QFileInfo(path("dst")).size(), written);
}

void TestByteCopy::readFailureInThirdPass()
{
    FakeHost host;
    const QByteArray source = pattern(10000);
    setUp(host, source, "0", "10000");
    // FaultScript counts each kind of call apart, so nth is 3 at the third read however many
    // writes came between. By then two chunks, 4096 bytes, have been written.
    FaultScript script(
        [](Op op, int nth) { return op == Op::Read && nth == 3 ? rawfault::Injection{EIO} : rawfault::Injection{}; });
    ByteCopy(host).run();

    // A failed read is not raised, unlike a failed write. The copy reports it, then ends with the
    // usual report of what did reach the destination.
    QCOMPARE(host.reports.size(), 2);
    QCOMPARE(host.reports[0].text, "Error reading source file " + path("src") + " ..");
    QCOMPARE(host.reports[0].title, QString("Error"));
    QVERIFY(host.reports[0].error);
    QCOMPARE(host.reports[1].text, QString("4096 bytes have been written."));
    QCOMPARE(host.reports[1].title, QString("Partial success."));
    // Both tell a copy that stopped short.
    QCOMPARE(host.reports[0].outcome, CopyOutcome::Partial);
    QCOMPARE(host.reports[1].outcome, CopyOutcome::Partial);
    // 2048 and 4096 of 10000 are 20.48 and 40.96 percent. The failing pass adds no bytes but still
    // has its step, so 40 appears again.
    QCOMPARE(host.bars, (QList<qint64>{20, 40, 40}));
    QCOMPARE(readFile(path("dst")), source.left(4096));
}

void TestByteCopy::shortWriteIsPartialSuccess()
{
    FakeHost host;
    const QByteArray source = pattern(5000);
    setUp(host, source, "0", "5000");
    // The second value of an Injection limits the transfer without an error. The second write
    // takes 100 of its 2048 bytes, the copy stops there, and the total is 2048 + 100 = 2148.
    FaultScript script([](Op op, int nth) {
        return op == Op::Write && nth == 2 ? rawfault::Injection{0, 100} : rawfault::Injection{};
    });
    ByteCopy(host).run();

    QCOMPARE(host.reports.size(), 1);
    QCOMPARE(host.reports[0].text, QString("2148 bytes have been written."));
    QCOMPARE(host.reports[0].title, QString("Partial success."));
    QCOMPARE(host.reports[0].outcome, CopyOutcome::Partial);
    QCOMPARE(readFile(path("dst")), source.left(2148));
}

void TestByteCopy::writeFailsWithAnOwnConditionsNumber_data()
{
    // System errors whose numbers the file layer also gives its own
    // conditions ("Read beyond end of file", "Disk full", "Invalid numeric input").
    QTest::addColumn<int>("code");
    // clang-format off
    QTest::newRow("100, ENETDOWN") << 100;
    QTest::newRow("101, ENETUNREACH: a network share gone away") << 101;
    QTest::newRow("106, EISCONN") << 106;
    // clang-format on
}

void TestByteCopy::writeFailsWithAnOwnConditionsNumber()
{
    QFETCH(int, code);
    FakeHost host;
    const QByteArray source = pattern(5000);
    setUp(host, source, "0", "5000");
    // The first write goes through and the second fails, so exactly one chunk is in the
    // destination when the error is raised.
    FaultScript script([code](Op op, int nth) {
        return op == Op::Write && nth == 2 ? rawfault::Injection{code} : rawfault::Injection{};
    });
    try {
        ByteCopy(host).run();
        QFAIL("no error");
    } catch (const IoError& e) {
        QCOMPARE(e.code(), code);
        // The number alone cannot tell a system error from one of the layer's own conditions, so
        // the error must carry its origin, and its text must be the plain numbered one.
        QVERIFY(!e.isOwn());
        QCOMPARE(QString::fromUtf8(e.what()), QString("I/O error %1").arg(code));
    }
    QVERIFY(host.reports.isEmpty());
    QCOMPARE(readFile(path("dst")), source.left(2048));  // what was written stays
}

void TestByteCopy::failingCloseGivesNoOutcome_data()
{
    QTest::addColumn<int>("nth");  // first close is the source's, second the destination's
    // clang-format off
    QTest::newRow("source close") << 1;
    QTest::newRow("destination close") << 2;
    // clang-format on
}

void TestByteCopy::failingCloseGivesNoOutcome()
{
    QFETCH(int, nth);
    FakeHost host;
    const QByteArray source = pattern(3000);
    setUp(host, source, "0", "3000");
    // Reads and writes all succeed, so the only thing wrong is the result of one close. An outcome
    // may be reported only after both closes have succeeded, or the host would hear of a success
    // and then get an error. cleanup() also checks that neither descriptor stays open, whichever
    // close failed.
    FaultScript script(
        [nth](Op op, int n) { return op == Op::Close && n == nth ? rawfault::Injection{EIO} : rawfault::Injection{}; });
    try {
        ByteCopy(host).run();
        QFAIL("no error");
    } catch (const IoError& e) {
        QCOMPARE(e.code(), EIO);
    }
    QVERIFY(host.reports.isEmpty());
    QCOMPARE(readFile(path("dst")), source);  // what was written stays
}

void TestByteCopy::editsDuringCopy_data()
{
    // Range 0..end0 of a 20000-byte source, passes coming quickly; the end
    // field is edited in the first pass's event step (its bar, 2048 of 3000,
    // is 68). The next pass goes by the edited field.
    QTest::addColumn<QString>("end0");
    QTest::addColumn<QString>("newEnd");
    QTest::addColumn<QList<qint64>>("bars");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("error");
    using L = QList<qint64>;
    // clang-format off
    QTest::newRow("end lowered below the copied count") << "3000" << "1000" << L{68} << qint64(2048) << QString();
    // Two different ends are at work. The amount to copy stays at the 3000 fixed at the start,
    // while the bar goes by the edited field: 3000 of 20000 is 15.
    QTest::newRow("end raised: never past the count fixed at the start") << "3000" << "20000" << L{68, 15} << qint64(3000) << QString();
    QTest::newRow("end equal to start") << "3000" << "0" << L{68} << qint64(2048) << QString();
    // The field is converted again after the first step, so the bad text raises an error in the
    // middle of the copy. The chunk already written stays, and there is no report.
    QTest::newRow("end stops converting") << "3000" << "12x" << L{68} << qint64(2048) << "'12x' is not a valid integer value";
    // The pass that reaches the new end stops, as it would with a step after every pass.
    QTest::newRow("end lowered ahead of the copy") << "20000" << "5000" << L{10, 122} << qint64(6144) << QString();
    // clang-format on
}

void TestByteCopy::editsDuringCopy()
{
    QFETCH(QString, end0);
    QFETCH(QString, newEnd);
    QFETCH(QList<qint64>, bars);
    QFETCH(qint64, count);
    QFETCH(QString, error);

    FakeHost host;
    host.clockTick = {};
    const QByteArray source = pattern(20000);
    setUp(host, source, "0", end0);
    host.onPump = [&](FakeHost& h, int pass) {
        if (pass == 1) h.field(Field::End) = newEnd;
    };
    try {
        ByteCopy(host).run();
        // Reached when nothing was raised, so a row that names an error fails here. The other way
        // round, an unexpected error fails in the handler, where its text is compared with an
        // empty string.
        QVERIFY2(error.isEmpty(), "an error was expected");
        QCOMPARE(host.reports.size(), 1);
        QCOMPARE(host.reports[0].text, QString("%1 bytes have been written.").arg(count));
    } catch (const ConversionError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), error);
        QVERIFY(host.reports.isEmpty());
    }
    QCOMPARE(host.bars, bars);
    QCOMPARE(readFile(path("dst")), source.left(count));
}

void TestByteCopy::stepsByTime_data()
{
    // Each read takes `passTime` microseconds of the host's clock. The range
    // ends at `end` times the source's size: far past it, the bar keeps its
    // value until the source ends.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("passTime");
    QTest::addColumn<int>("fewestSteps");
    QTest::addColumn<int>("mostSteps");
    QTest::addColumn<int>("shortestGap");  // microseconds between two steps, but for the last
    QTest::addColumn<int>("longestGap");
    // clang-format off
    QTest::newRow("4096 quick passes: a step once a millisecond") << qint64(8 << 20) << 1 << 4 << 12 << 20 << 1000 << 1100;
    QTest::newRow("10 slow passes: a step after each") << qint64(10 * 2048) << 1 << 3000 << 10 << 10 << 1000 << 3000;
    QTest::newRow("time stands still: the first pass and the last") << qint64(8 << 20) << 1 << 0 << 2 << 2 << 0 << 0;
    // A thousandth of the range shows as 0 throughout, so only the slow tick brings steps: after
    // the first pass, about 6 and 12 ms later, and at the end after some 16.4 ms.
    QTest::newRow("4096 quick passes, the bar still: the slow tick") << qint64(8 << 20) << 1000 << 4 << 4 << 4 << 6000 << 6100;
    // The read that finds the end of the source takes its 3 ms too, which makes 21 reads. Steps
    // fall at 3, 9, 15 and so on up to 63 ms, 11 in all.
    QTest::newRow("20 slow passes, the bar still: the slow tick") << qint64(20 * 2048) << 1000 << 3000 << 11 << 11 << 6000 << 6000;
    // clang-format on
}

void TestByteCopy::stepsByTime()
{
    QFETCH(qint64, size);
    QFETCH(int, end);
    QFETCH(int, passTime);
    QFETCH(int, fewestSteps);
    QFETCH(int, mostSteps);
    QFETCH(int, shortestGap);
    QFETCH(int, longestGap);
    using std::chrono::microseconds;

    FakeHost host;
    host.clockTick = {};
    const QByteArray source = pattern(size);
    setUp(host, source, "0", QString::number(size * end));
    QList<std::chrono::steady_clock::time_point> steps;
    host.onPump = [&](FakeHost& h, int) { steps.append(h.time); };
    {
        // The hook moves the clock just before each read, and now() adds nothing because clockTick
        // is zero. A pass therefore takes exactly passTime. The braces remove the hook as soon as
        // the copy is over.
        FaultScript reads([&](Op op, int) {
            if (op == Op::Read) host.time += microseconds(passTime);
            return rawfault::Injection{};
        });
        ByteCopy(host).run();
    }

    QCOMPARE(host.reports.size(), 1);
    QCOMPARE(host.reports[0].text, QString("%1 bytes have been written.").arg(size));
    QVERIFY(readFile(path("dst")) == source);
    QCOMPARE(host.bars.size(), steps.size());
    QCOMPARE(host.bars.last(), end == 1 ? qint64(100) : qint64(0));
    QVERIFY2(steps.size() >= fewestSteps && steps.size() <= mostSteps,
             qPrintable(QString("%1 steps in %2 passes").arg(steps.size()).arg(size / 2048)));
    for (int i = 1; i < steps.size(); ++i) {
        // The last step is held to the upper limit only, because the copy ends with a step however
        // little time has passed since the one before.
        const auto gap = steps[i] - steps[i - 1];
        // Only the last pass's step may come sooner.
        if (i + 1 < steps.size()) QVERIFY2(gap >= microseconds(shortestGap), qPrintable(QString::number(i)));
        QVERIFY2(gap <= microseconds(longestGap), qPrintable(QString::number(i)));
    }
}

void TestByteCopy::stepsFollowInput()
{
    // 4096 passes of 200 microseconds each, the bar keeping its value; input
    // comes in the second step. The steps come at the slow tick until then,
    // every millisecond from then on for the time the pacer holds, and at the
    // slow tick again after it.
    using std::chrono::microseconds;
    using std::chrono::milliseconds;
    FakeHost host;
    host.clockTick = {};
    const qint64 size = 8 << 20;
    const QByteArray source = pattern(size);
    setUp(host, source, "0", QString::number(size * 1000));
    QList<std::chrono::steady_clock::time_point> steps;
    host.onPump = [&](FakeHost& h, int pump) {
        steps.append(h.time);
        // The copy picks this up through inputArrived(), which also clears it, so the input counts
        // once. What keeps the steps lively afterwards is the pacer, not the host.
        if (pump == 2) h.input = UserInput::Acted;
    };
    {
        FaultScript reads([&](Op op, int) {
            if (op == Op::Read) host.time += microseconds(200);
            return rawfault::Injection{};
        });
        ByteCopy(host).run();
    }

    QCOMPARE(host.reports.size(), 1);
    QCOMPARE(host.reports[0].text, QString("%1 bytes have been written.").arg(size));
    QVERIFY(steps.size() > 2);
    // This is the second step, the one that brought the input. Regular files cause no waiting, so
    // pumps and steps have the same numbers.
    const auto input = steps[1];
    // The pass that reads nothing is the last one's, which comes sooner.
    for (int i = 1; i + 1 < steps.size(); ++i) {
        const auto gap = steps[i] - steps[i - 1];
        // A gap is judged by the step it begins at, so the one right after the input must already
        // be short. The lively time is half open: a step exactly kLivelyFor after the input is
        // followed by a slow gap again.
        const bool lively = steps[i - 1] >= input && steps[i - 1] < input + StepPacer::kLivelyFor;
        const auto interval = lively ? StepPacer::kLively : StepPacer::kIdle;
        QVERIFY2(
            gap >= interval && gap <= interval + microseconds(200),
            qPrintable(QString("gap %1 of %2 us").arg(i).arg(std::chrono::duration_cast<microseconds>(gap).count())));
    }
    // 819 ms in all: 500 steps in the lively 500 ms, some 55 in the rest.
    QVERIFY2(steps.size() >= 550 && steps.size() <= 560, qPrintable(QString::number(steps.size())));
}

void TestByteCopy::slowPipeStepsAfterEveryWait()
{
    // A FIFO whose writer puts in 100 bytes only while the copy waits for
    // them: each pass waits, and each gets its step, though no time passes.
    const QByteArray fifo = path("fifo").toLocal8Bit();
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    // Opening a FIFO for writing without blocking fails while it has no reader, so a reader is
    // opened first and closed once the writer is there. The writer stays open during the copy;
    // otherwise a read of the empty FIFO would give end of file and not wait.
    const int opener = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ::close(opener);
    QVERIFY(writer >= 0);

    FakeHost host;
    host.clockTick = {};
    const QByteArray source = pattern(500);
    setUp(host, source, "0", "500");
    host.field(Field::Source) = path("fifo");
    qsizetype stepsSoFar = 0;
    qsizetype put = 0;
    host.onPump = [&](FakeHost& h, int) {
        // A pump that follows a new bar belongs to a step; one without a new bar comes from a
        // waiting read. Only the latter puts in data, so the next read always finds the FIFO empty
        // and has to wait.
        const bool step = h.bars.size() > stepsSoFar;
        stepsSoFar = h.bars.size();
        if (!step && put < source.size()) put += ::write(writer, source.constData() + put, 100);
    };
    ByteCopy(host).run();
    ::close(writer);

    // By the clock alone, which stands still, only the first and the last pass would have a step.
    // Five bars show that having waited is itself a reason for one.
    QCOMPARE(host.bars, (QList<qint64>{20, 40, 60, 80, 100}));
    // Five passes with two pumps each: one while the read waits, one in the step after it.
    QCOMPARE(host.pumps, 10);
    QCOMPARE(host.reports.size(), 1);
    QCOMPARE(host.reports[0].text, QString("500 bytes have been written."));
    QCOMPARE(readFile(path("dst")), source);
}

void TestByteCopy::sameFileRefused_data()
{
    // The destination's name in the test's folder; "hard" and "soft" are links to "src".
    QTest::addColumn<QString>("destination");
    // clang-format off
    QTest::newRow("same name") << "src";
    QTest::newRow("other spelling") << "./src";
    QTest::newRow("hard link") << "hard";
    QTest::newRow("symbolic link") << "soft";
    // clang-format on
}

void TestByteCopy::sameFileRefused()
{
    QFETCH(QString, destination);
    FakeHost host;
    const QByteArray source = pattern(3000);
    setUp(host, source, "0", "3000");
    // Both links are made for each row, whichever name it uses. They have to exist before the
    // copy, since it is the file behind the name that is compared, not the spelling.
    QCOMPARE(link(path("src").toLocal8Bit().constData(), path("hard").toLocal8Bit().constData()), 0);
    QVERIFY(QFile::link(path("src"), path("soft")));
    host.field(Field::Destination) = path(destination);

    ByteCopy(host).run();

    QCOMPARE(host.reports.size(), 1);
    QCOMPARE(host.reports[0].text, QString("Source and destination are the same file."));
    QCOMPARE(host.reports[0].title, QString("Problem."));
    QCOMPARE(host.reports[0].outcome, CopyOutcome::Refused);
    QCOMPARE(host.shows, 0);
    // The refusal has to come before the destination is opened for writing, because that would
    // empty the very file to be read.
    QCOMPARE(readFile(path("src")), source);
}

void TestByteCopy::readOnlySourceIsCopied()
{
    FakeHost host;
    const QByteArray source = pattern(3000);
    setUp(host, source, "100", "3000");
    QCOMPARE(chmod(path("src").toLocal8Bit().constData(), 0444), 0);
    // Another user has to be able to create the destination in this folder, which a temporary
    // folder does not allow by itself.
    QCOMPARE(chmod(dir_->path().toLocal8Bit().constData(), 0777), 0);
    {
        AsNobody nobody;
        // Root may open a file for writing whatever its mode, so as root this test would pass even
        // if the copy asked for write access to the source.
        QVERIFY2(nobody.switched() || geteuid() != 0, "could not drop privileges");
        ByteCopy(host).run();
    }
    QCOMPARE(host.reports.size(), 1);
    QCOMPARE(host.reports[0].text, QString("2900 bytes have been written."));
    QCOMPARE(readFile(path("dst")), source.mid(100));
}

void TestByteCopy::runningFlag()
{
    FakeHost host;
    setUp(host, pattern(100), "0", "x");
    ByteCopy copy(host);
    // Lets FakeHost::pumpEvents() look at running() from inside the copy, where the window's own
    // event handlers would see it.
    host.copy = &copy;
    QVERIFY(!copy.running());
    QVERIFY_THROWS_EXCEPTION(ConversionError, copy.run());
    QVERIFY(!copy.running());  // also after an error

    host.field(Field::End) = "100";
    // The same object is used again after an error, so a failed run must leave nothing behind that
    // stops the next one.
    copy.run();
    QVERIFY(host.runningDuringPump);
    QVERIFY(!copy.running());
}

namespace {

enum class Kind { RegularFile, DevZero, DevNull };

QString nameOf(Kind kind, const QString& regular)
{
    switch (kind) {
    case Kind::RegularFile: return regular;
    case Kind::DevZero: return QStringLiteral("/dev/zero");
    case Kind::DevNull: return QStringLiteral("/dev/null");
    }
    // The switch has no default, so that a compiler can warn about a Kind left out. This call does
    // not return and covers a value outside the enum.
    qFatal("no such kind of file");
}

}  // namespace

void TestByteCopy::closeDuringCopy_data()
{
    // A close asked for during the second pass's events.
    QTest::addColumn<Kind>("source");
    QTest::addColumn<Kind>("destination");
    QTest::addColumn<QString>("end");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("title");
    QTest::addColumn<CopyOutcome>("outcome");
    const CopyOutcome whole = CopyOutcome::Succeeded, part = CopyOutcome::Partial;
    // clang-format off
    // Files end by themselves: the copy runs to its end, as before.
    QTest::newRow("regular files run to the end") << Kind::RegularFile << Kind::RegularFile << "10000" << qint64(10000) << "Succeeded." << whole;
    // A device may never end: the close ends it after the pass.
    QTest::newRow("endless device source") << Kind::DevZero << Kind::RegularFile << "9223372036854775807" << qint64(4096) << "Partial success." << part;
    QTest::newRow("device destination") << Kind::RegularFile << Kind::DevNull << "10000" << qint64(4096) << "Partial success." << part;
    QTest::newRow("device to device") << Kind::DevZero << Kind::DevNull << "9223372036854775807" << qint64(4096) << "Partial success." << part;
    // clang-format on
}

void TestByteCopy::closeDuringCopy()
{
    QFETCH(Kind, source);
    QFETCH(Kind, destination);
    QFETCH(QString, end);
    QFETCH(qint64, count);
    QFETCH(QString, title);
    QFETCH(CopyOutcome, outcome);

    FakeHost host;
    setUp(host, pattern(10000), "0", end);
    host.field(Field::Source) = nameOf(source, path("src"));
    host.field(Field::Destination) = nameOf(destination, path("dst"));
    // This needs the default clockTick, which gives each pass its step. With the clock standing
    // still and an endless source whose bar does not move, there would be no second step and the
    // copy would go on.
    host.onPump = [](FakeHost& h, int pump) {
        if (pump == 2) h.closing = true;
    };
    ByteCopy(host).run();

    QCOMPARE(host.reports.size(), 1);
    QCOMPARE(host.reports[0].text, QString("%1 bytes have been written.").arg(count));
    QCOMPARE(host.reports[0].title, title);
    QCOMPARE(host.reports[0].outcome, outcome);
    // /dev/null keeps nothing, so for it the reported count is the only evidence.
    if (destination == Kind::RegularFile) QCOMPARE(QFileInfo(path("dst")).size(), count);
}

void TestByteCopy::stalledTransferKeepsWindowLive_data()
{
    QTest::addColumn<bool>("stallOnWrite");  // else a read that never gets data
    // clang-format off
    QTest::newRow("FIFO whose reader never reads") << true;
    QTest::newRow("terminal nobody types into") << false;
    // clang-format on
}

void TestByteCopy::stalledTransferKeepsWindowLive()
{
    QFETCH(bool, stallOnWrite);
    FakeHost host;
    setUp(host, pattern(10), "0", "9223372036854775807");
    std::unique_ptr<StalledFifo> fifo;
    std::unique_ptr<SilentTerminal> terminal;
    qint64 expected = 0;
    if (stallOnWrite) {
        // The fixture makes the FIFO and holds its reading end open, so it must exist before the
        // copy opens the name and live until the copy is over.
        fifo = std::make_unique<StalledFifo>(path("fifo"));
        host.field(Field::Source) = "/dev/zero";
        host.field(Field::Destination) = path("fifo");
        // The copy can write until the pipe is full and no further. With Linux's usual 64 KiB that
        // is 32 chunks, after which the next write waits. The terminal row never reads a byte, so
        // it keeps 0.
        expected = fifo->capacity();
    } else {
        terminal = std::make_unique<SilentTerminal>();
        host.field(Field::Source) = terminal->device();
    }
    // Once the transfer waits, events keep running between its slices; the
    // tenth pump beyond the passes asks to close.
    int passes = 0;
    host.onPump = [&](FakeHost& h, int pump) {
        passes = int(h.bars.size());
        // Each step adds one bar and one pump, so the difference is the number of pumps that came
        // from waiting. Without the request to close, neither row would end.
        if (pump - passes >= 10) h.closing = true;
    };
    ByteCopy(host).run();

    QVERIFY2(host.pumps - passes >= 10, "no events ran while the transfer waited");
    QCOMPARE(host.reports.size(), 1);
    QCOMPARE(host.reports[0].text, QString("%1 bytes have been written.").arg(expected));
    QCOMPARE(host.reports[0].title, QString("Partial success."));
    QCOMPARE(host.reports[0].outcome, CopyOutcome::Partial);
}

void TestByteCopy::readerLeavesFailsTheWrite()
{
    // As the program has it: a write into a pipe without reader fails.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    FakeHost host;
    // A million bytes are far more than a pipe holds by default, so the copy cannot finish into
    // the buffer before the reader has left.
    setUp(host, pattern(10), "0", "1000000");
    host.field(Field::Source) = "/dev/zero";
    host.field(Field::Destination) = path("fifo");
    {
        // The reader makes the FIFO, so it is created before the copy starts. Its own block joins
        // the thread, and with it closes the descriptor, before the remaining checks.
        LeavingReader reader(path("fifo"), 1000);
        try {
            ByteCopy(host).run();
            QFAIL("no error");
        } catch (const IoError& e) {
            QCOMPARE(e.code(), EPIPE);
            QCOMPARE(QString::fromUtf8(e.what()), QString("I/O error %1").arg(EPIPE));
        }
    }
    std::signal(SIGPIPE, previous);
    QVERIFY(host.reports.isEmpty());
}

void TestByteCopy::progressReachesTheHost_data()
{
    // What the window needs to tell the desktop: the range once the copy is
    // under way, and the bytes written with each bar it draws.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("failingRead");  // 0: none
    QTest::addColumn<QList<qint64>>("spans");
    QTest::addColumn<QList<qint64>>("bars");
    QTest::addColumn<QList<qint64>>("copied");

    using L = QList<qint64>;
    // clang-format off
    QTest::newRow("three passes") << "0" << "5000" << 0 << L{5000} << L{40, 81, 100} << L{2048, 4096, 5000};
    // Only 1000 bytes lie after position 9000, a third of the span. The next pass reads nothing
    // and ends the copy, and its step gives the same bar and count again.
    QTest::newRow("the source ends inside") << "9000" << "12000" << 0 << L{3000} << L{33, 33} << L{1000, 1000};
    QTest::newRow("a read fails in the second pass") << "0" << "5000" << 2 << L{5000} << L{40, 40} << L{2048, 2048};
    // An empty range is still announced, as a span of 0. That differs from the rows below, where
    // no span is announced at all.
    QTest::newRow("an empty range") << "10" << "10" << 0 << L{0} << L{100} << L{0};
    // Refused before the passes: nothing is under way.
    QTest::newRow("end before start") << "20" << "10" << 0 << L{} << L{} << L{};
    QTest::newRow("start does not convert") << "x" << "10" << 0 << L{} << L{} << L{};
    // The conversion succeeds and the end lies after the start, but position -5 cannot be reached.
    // The span must therefore not be announced until the source is in position.
    QTest::newRow("negative start") << "-5" << "10" << 0 << L{} << L{} << L{};
    // clang-format on
}

void TestByteCopy::progressReachesTheHost()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, failingRead);
    QFETCH(QList<qint64>, spans);
    QFETCH(QList<qint64>, bars);
    QFETCH(QList<qint64>, copied);

    FakeHost host;
    setUp(host, pattern(10000), start, end);
    // FaultScript numbers calls from 1, so a failingRead of 0 matches none of them.
    FaultScript script([failingRead](Op op, int nth) {
        return op == Op::Read && nth == failingRead ? rawfault::Injection{EIO} : rawfault::Injection{};
    });
    try {
        ByteCopy(host).run();
    } catch (const Error&) {
        // An error is acceptable only in rows that expect no span; once a range has been
        // announced, these copies must end with a report. The row with the end before the start
        // raises nothing and passes by the comparisons below.
        QVERIFY(spans.isEmpty());
    }
    QCOMPARE(host.spans, spans);
    QCOMPARE(host.bars, bars);
    // Compared as a list of its own, because the same bar value can stand for many byte counts.
    QCOMPARE(host.copiedAtBars, copied);
}

QTEST_GUILESS_MAIN(TestByteCopy)
#include "test_bytecopy.moc"
