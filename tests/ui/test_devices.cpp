// The main window with names and files that are not plain files: a name
// holding a NUL, a pipe whose reader leaves, a pipe whose writer comes late
// or never, a pipe or terminal that never moves, an endless device, a
// file-size limit. Nothing may freeze, kill the program or reach a file other
// than the one named.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

#include <csignal>

#include "tests/common/filesizelimit.h"
#include "tests/copy/support.h"
#include "app/startup.h"
#include "ui/aboutwindow.h"
#include "windowfixture.h"

namespace {

const QString kNul = QString(QChar(0));

enum class Stall { FifoNeverRead, FifoNeverWritten, SilentTerminal };

// Where the name with a NUL goes, and what then runs: a copy, or the source field's probe.
enum class OddName { Destination, Source, Probe };

}  // namespace

Q_DECLARE_METATYPE(Stall)
Q_DECLARE_METATYPE(OddName)

class TestDevices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nulInNames_data();
    void nulInNames();
    void readerThatLeaves();
    void writerThatComesLater_data();
    void writerThatComesLater();
    void stalledTransfer_data();
    void stalledTransfer();
    void closeEndsEndlessDeviceCopy();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void writeFailsWithAnOwnConditionsNumber_data();
    void writeFailsWithAnOwnConditionsNumber();
};

void TestDevices::initTestCase()
{
    // The program's own start-up: among others, a pipe without reader and a
    // file-size limit fail the write instead of ending the program.
    setUpApplication();
    QVERIFY(testfiles::signalIgnored(SIGPIPE));
    QVERIFY(testfiles::signalIgnored(SIGXFSZ));
}

void TestDevices::nulInNames_data()
{
    // A name pasted or restored with a NUL in it: the system would take only
    // what comes before, "victim.txt", an existing file.
    QTest::addColumn<OddName>("field");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("destination") << OddName::Destination << "report Problem. | Could not open destination file.";
    QTest::newRow("source") << OddName::Source << "report Problem. | Could not open source file.";
    QTest::newRow("probe") << OddName::Probe << QString("report Problem. | Error #%1 accessing %2.").arg(EINVAL);
    // clang-format on
}

void TestDevices::nulInNames()
{
    QFETCH(OddName, field);
    QFETCH(QString, expected);
    Files files;
    QVERIFY(files.make(5000));
    const QString victim = files.dir.filePath("victim.txt");
    support::writeFile(victim, "keep me");
    const QString odd = victim + kNul + ".bak";

    Window w;
    QVERIFY(w.open());
    switch (field) {
    case OddName::Destination: w.fill(files.source, odd, "0", "100"); break;
    case OddName::Source:
    case OddName::Probe: w.fill(odd, files.destination, "0", "100"); break;
    }
    w.platform.log.clear();
    switch (field) {
    case OddName::Probe:
        w.control("sourceField")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.control("sourceField"), Qt::Key_Tab);
        QCOMPARE(w.platform.log, QStringList({"probeSourceField", expected.arg(odd)}));
        QCOMPARE(w.text("endField"), QString("100"));
        break;
    case OddName::Source:
    case OddName::Destination:
        QTest::mouseClick(w.control("okButton"), Qt::LeftButton);
        QCOMPARE(w.platform.log, QStringList({"copyRange", expected}));
        break;
    }
    QCOMPARE(readFile(victim), QByteArray("keep me"));
    QVERIFY(!QFile::exists(files.destination));
}

void TestDevices::readerThatLeaves()
{
    // The reader takes 1000 bytes and goes; the next write meets no reader.
    Files files;
    const QString fifo = files.dir.filePath("fifo");
    Window w;
    QVERIFY(w.open());
    w.fill("/dev/zero", fifo, "0", "10000000");
    {
        support::LeavingReader reader(fifo, 1000);
        w.platform.log.clear();
        QTest::mouseClick(w.control("okButton"), Qt::LeftButton);
        QCOMPARE(w.platform.log, QStringList({"copyRange", QString("error I/O error %1.").arg(EPIPE)}));
    }
    // The program goes on: names are saved on close.
    w.form.close();
    QCOMPARE(w.platform.log.mid(2), QStringList({"saveNames", "quit"}));
    QVERIFY(readFile(w.own.ini).contains("ToName=" + fifo.toUtf8()));
}

void TestDevices::writerThatComesLater_data()
{
    QTest::addColumn<QByteArray>("written");
    // clang-format off
    QTest::newRow("writes five bytes") << QByteArray("hello");
    QTest::newRow("comes and goes without writing") << QByteArray();
    // clang-format on
}

// A FIFO source that nobody writes to yet: the copy waits for its writer, as
// any reader of a pipe does, and copies what it writes until it leaves.
void TestDevices::writerThatComesLater()
{
    QFETCH(QByteArray, written);
    Files files;
    const QString fifo = files.dir.filePath("fifo");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Window w;
    QVERIFY(w.open());
    w.fill(fifo, files.destination, "0", "5");

    QStringList logWhenWriterCame;
    bool wrote = false;
    QTimer::singleShot(300, &w.form, [&] {
        logWhenWriterCame = w.platform.log;
        // The copy holds the FIFO open for reading, so a writer connects at once.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        wrote = fd >= 0 && ::write(fd, written.constData(), size_t(written.size())) == written.size();
        if (fd >= 0) ::close(fd);
    });
    w.platform.log.clear();
    QTest::mouseClick(w.control("okButton"), Qt::LeftButton);

    QCOMPARE(
        w.platform.log,
        QStringList({"copyRange", QString("report Succeeded. | %1 bytes have been written.").arg(written.size())}));
    QCOMPARE(readFile(files.destination), written);
    // The copy was still waiting when the writer came.
    QCOMPARE(logWhenWriterCame, QStringList({"copyRange"}));
    QVERIFY2(wrote, "the writer could not reach the copy");
}

void TestDevices::stalledTransfer_data()
{
    QTest::addColumn<Stall>("stall");
    // clang-format off
    QTest::newRow("FIFO whose reader never reads") << Stall::FifoNeverRead;
    QTest::newRow("FIFO nobody writes to") << Stall::FifoNeverWritten;
    QTest::newRow("terminal nobody types into") << Stall::SilentTerminal;
    // clang-format on
}

void TestDevices::stalledTransfer()
{
    QFETCH(Stall, stall);
    Files files;
    std::unique_ptr<support::StalledFifo> fifo;
    std::unique_ptr<support::SilentTerminal> terminal;
    qint64 expected = 0;
    Window w;
    QVERIFY(w.open());
    switch (stall) {
    case Stall::FifoNeverRead:
        fifo = std::make_unique<support::StalledFifo>(files.dir.filePath("fifo"));
        w.fill("/dev/zero", files.dir.filePath("fifo"), "0", "9223372036854775807");
        expected = fifo->capacity();
        break;
    case Stall::FifoNeverWritten:
        QCOMPARE(mkfifo(QFile::encodeName(files.dir.filePath("fifo")).constData(), 0600), 0);
        w.fill(files.dir.filePath("fifo"), files.destination, "0", "5");
        break;
    case Stall::SilentTerminal:
        terminal = std::make_unique<support::SilentTerminal>();
        w.fill(terminal->device(), files.destination, "0", "9223372036854775807");
        break;
    }

    // While the transfer waits: a repaint, then About opens (and is closed
    // with its OK), then the window is closed.
    auto* bar = w.control<QProgressBar>("progressBar");
    EventCounter painted(bar, QEvent::Paint);
    int paintsDuringWait = -1;
    bool aboutShown = false;
    QTimer::singleShot(300, &w.form, [&] {
        painted.count = 0;
        bar->update();
        QTimer::singleShot(100, &w.form, [&] { paintsDuringWait = painted.count; });
        QTimer::singleShot(200, &w.form, [&] {
            QTimer::singleShot(100, [&] {
                aboutShown = shownAbout() && shownAbout()->isVisible();
                if (shownAbout()) shownAbout()->findChild<QAbstractButton*>("okButton")->click();
            });
            QTest::mouseClick(w.control("aboutButton"), Qt::LeftButton);
            QTimer::singleShot(100, &w.form, [&] { w.form.close(); });
        });
    });
    w.platform.log.clear();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(w.control("okButton"), Qt::LeftButton);
    qInfo("the copy ended %lld ms after OK", static_cast<long long>(clock.elapsed()));

    QVERIFY2(paintsDuringWait > 0, "the window did not repaint while the transfer waited");
    QVERIFY2(aboutShown, "the About window did not open while the transfer waited");
    QCOMPARE(w.platform.log,
             QStringList({"copyRange", "showAbout", "saveNames",
                          QString("report Partial success. | %1 bytes have been written.").arg(expected), "quit"}));
    QVERIFY(!w.form.isVisible());
}

void TestDevices::closeEndsEndlessDeviceCopy()
{
    // /dev/zero into /dev/null never ends by itself; Cancel ends it.
    Window w;
    QVERIFY(w.open());
    w.fill("/dev/zero", "/dev/null", "0", "9223372036854775807");
    w.platform.log.clear();
    QTimer::singleShot(200, &w.form, [&] { QTest::mouseClick(w.control("cancelButton"), Qt::LeftButton); });
    QTest::mouseClick(w.control("okButton"), Qt::LeftButton);

    QCOMPARE(w.platform.log.size(), 5);
    QCOMPARE(w.platform.log.mid(0, 3), QStringList({"copyRange", "closeWindow", "saveNames"}));
    QVERIFY2(w.platform.log[3].startsWith("report Partial success. | "), qPrintable(w.platform.log[3]));
    QCOMPARE(w.platform.log[4], QString("quit"));
}

void TestDevices::fileSizeLimit_data()
{
    QTest::addColumn<qint64>("limit");
    // clang-format off
    QTest::newRow("on a chunk boundary") << qint64(4096);
    QTest::newRow("inside a chunk") << qint64(5000);
    // clang-format on
}

// Under `ulimit -f` the copy of 10000 bytes ends as a partial success with
// what fitted, and the program lives on to save the names.
void TestDevices::fileSizeLimit()
{
    QFETCH(qint64, limit);
    Files files;
    QVERIFY(files.make(10000));
    Window w;
    QVERIFY(w.open());
    w.fill(files.source, files.destination, "0", "10000");
    // Else the limit would end this test program too.
    QVERIFY2(testfiles::signalIgnored(SIGXFSZ), "the start-up leaves SIGXFSZ to end the program");
    testfiles::FileSizeLimit cap{rlim_t(limit)};
    QVERIFY(cap.active());

    w.platform.log.clear();
    QTest::mouseClick(w.control("okButton"), Qt::LeftButton);
    QCOMPARE(w.platform.log,
             QStringList({"copyRange", QString("report Partial success. | %1 bytes have been written.").arg(limit)}));
    QCOMPARE(readFile(files.destination), files.bytes.left(limit));
    w.form.close();
    QCOMPARE(w.platform.log.mid(2), QStringList({"saveNames", "quit"}));
    QVERIFY(readFile(w.own.ini).contains("ToName=" + files.destination.toUtf8()));
}

void TestDevices::writeFailsWithAnOwnConditionsNumber_data()
{
    // System errors whose numbers the file layer also gives its own conditions.
    QTest::addColumn<int>("code");
    // clang-format off
    QTest::newRow("100, ENETDOWN") << 100;
    QTest::newRow("101, ENETUNREACH: a network share gone away") << 101;
    QTest::newRow("106, EISCONN") << 106;
    // clang-format on
}

// A network share that goes away under a copy fails its write with the
// network's error, which the error report shows by number: it is no full disk.
void TestDevices::writeFailsWithAnOwnConditionsNumber()
{
    QFETCH(int, code);
    Files files;
    QVERIFY(files.make(5000));
    Window w;
    QVERIFY(w.open());
    w.fill(files.source, files.destination, "0", "5000");
    w.platform.log.clear();
    {
        support::FaultScript script([code](rawfault::Op op, int nth) {
            return op == rawfault::Op::Write && nth == 2 ? rawfault::Injection{code} : rawfault::Injection{};
        });
        QTest::mouseClick(w.control("okButton"), Qt::LeftButton);
    }
    QCOMPARE(w.platform.log, QStringList({"copyRange", QString("error I/O error %1.").arg(code)}));
    QCOMPARE(readFile(files.destination), files.bytes.left(2048));
}

QTEST_MAIN(TestDevices)
#include "test_devices.moc"
