// What the desktop hears of a copy through the main window: its start once
// the range is fixed, each new bar value, and its end told before the report
// that shows it, whichever report that is.
#include <QLineEdit>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <optional>

#include "tests/copy/support.h"
#include "windowfixture.h"

namespace {

struct JobWindow {
    TemporaryProgram own;
    RecordingPlatform platform;
    // What the copies tell the desktop goes with the reports, so that their
    // order shows: set before the window makes its job.
    bool oneLog = (platform.desktopInLog = true);
    MainWindow form{platform, QFile::encodeName(own.program)};

    JobWindow()
    {
        form.watchHandlers([this](MainWindow::Handler handler) { platform.log << handlerName(handler); });
    }
    bool open()
    {
        form.showCentred();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }
    QLineEdit* field(const char* name) const { return form.clientArea()->findChild<QLineEdit*>(name); }
    void copy(const QString& source, const QString& destination, const QString& start, const QString& end)
    {
        field("sourceField")->setText(source);
        field("destinationField")->setText(destination);
        field("startField")->setText(start);
        field("endField")->setText(end);
        platform.log.clear();
        QTest::mouseClick(form.clientArea()->findChild<QWidget*>("okButton"), Qt::LeftButton);
    }
};

}  // namespace

class TestCopyJob : public QObject {
    Q_OBJECT

private slots:
    void copyAsTheDesktopHearsIt_data();
    void copyAsTheDesktopHearsIt();
    void eachCopyHearsItsOwnBar();
};

void TestCopyJob::copyAsTheDesktopHearsIt_data()
{
    QTest::addColumn<QString>("destination");  // empty: the one beside the source
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("faultOp");  // a failing system call of the file layer, -1: none
    QTest::addColumn<int>("faultNth");
    // In the copy's first event step: "end=TEXT" puts TEXT into the end
    // field, "close" closes the window; the source then is a terminal
    // nobody types into, which keeps the copy waiting.
    QTest::addColumn<QString>("duringCopy");
    // <src> and <dst> stand for the names.
    QTest::addColumn<QStringList>("log");

    const int none = -1, read = int(rawfault::Op::Read), close = int(rawfault::Op::Close);
    // clang-format off
    QTest::newRow("two passes") << "" << "1000" << "5000" << none << 0 << "" << QStringList{
        "copyRange", "started <src> | <dst> | 4000", "progressed 51 | 2048", "progressed 100 | 4000",
        "finished succeeded | Succeeded. | 4000 bytes have been written.",
        "report Succeeded. | 4000 bytes have been written."};
    QTest::newRow("a byte past one chunk") << "" << "0" << "2049" << none << 0 << "" << QStringList{
        "copyRange", "started <src> | <dst> | 2049", "progressed 99 | 2048", "progressed 100 | 2049",
        "finished succeeded | Succeeded. | 2049 bytes have been written.",
        "report Succeeded. | 2049 bytes have been written."};
    QTest::newRow("the source ends inside") << "" << "19000" << "21000" << none << 0 << "" << QStringList{
        "copyRange", "started <src> | <dst> | 2000", "progressed 50 | 1000",
        "finished succeeded | Succeeded. | 1000 bytes have been written.",
        "report Succeeded. | 1000 bytes have been written."};
    // The read failure's report ends the job: the copy stopped short, and the
    // partial success after it is not told again.
    QTest::newRow("a read fails") << "" << "0" << "5000" << read << 2 << "" << QStringList{
        "copyRange", "started <src> | <dst> | 5000", "progressed 40 | 2048",
        "finished partial | Error | Error reading source file <src> ..",
        "report Error | Error reading source file <src> .. | error",
        "report Partial success. | 2048 bytes have been written."};
    QTest::newRow("a short write") << "" << "0" << "5000" << int(rawfault::Op::Write) << -2 << "" << QStringList{
        "copyRange", "started <src> | <dst> | 5000", "progressed 40 | 2048", "progressed 42 | 2148",
        "finished partial | Partial success. | 2148 bytes have been written.",
        "report Partial success. | 2148 bytes have been written."};
    // Errors the guard shows are told with the words it shows.
    QTest::newRow("the disk is full") << "/dev/full" << "0" << "2049" << none << 0 << "" << QStringList{
        "copyRange", "started <src> | /dev/full | 2049", "finished failed | Byte Snip | I/O error 28.",
        "error I/O error 28."};
    QTest::newRow("a close fails") << "" << "0" << "2049" << close << 1 << "" << QStringList{
        "copyRange", "started <src> | <dst> | 2049", "progressed 99 | 2048", "progressed 100 | 2049",
        "finished failed | Byte Snip | I/O error 5.", "error I/O error 5."};
    QTest::newRow("the end field stops converting") << "" << "0" << "20000" << none << 0 << "end=12x" << QStringList{
        "copyRange", "started <src> | <dst> | 20000", "progressed 10 | 2048",
        "finished failed | Byte Snip | '12x' is not a valid integer value.",
        "error '12x' is not a valid integer value."};
    // A close ends the wait: the copy stopped short, and the program ends after its report.
    QTest::newRow("a close during a wait") << "" << "0" << "10" << none << 0 << "close" << QStringList{
        "copyRange", "started <src> | <dst> | 10", "saveNames", "progressed 0 | 0",
        "finished partial | Partial success. | 0 bytes have been written.",
        "report Partial success. | 0 bytes have been written.", "quit"};
    // Refused before the passes: the desktop hears nothing.
    QTest::newRow("no destination") << "<none>" << "0" << "10" << none << 0 << "" << QStringList{
        "copyRange", "report Problem. | No destination filename entered."};
    QTest::newRow("end before start") << "" << "20" << "10" << none << 0 << "" << QStringList{
        "copyRange", "report Problem. | The end position lies before the start position."};
    QTest::newRow("start does not convert") << "" << "x" << "10" << none << 0 << "" << QStringList{
        "copyRange", "error 'x' is not a valid integer value."};
    QTest::newRow("negative start") << "" << "-5" << "10" << none << 0 << "" << QStringList{
        "copyRange", QString("error I/O error %1.").arg(EINVAL)};
    // clang-format on
}

void TestCopyJob::copyAsTheDesktopHearsIt()
{
    QFETCH(QString, destination);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, faultOp);
    QFETCH(int, faultNth);
    QFETCH(QString, duringCopy);
    QFETCH(QStringList, log);
    Files files;
    QVERIFY(files.make(20000));
    if (destination.isEmpty()) destination = files.destination;
    if (destination == QLatin1String("<none>")) destination.clear();
    std::optional<support::SilentTerminal> terminal;
    QString source = files.source;
    JobWindow w;
    QVERIFY(w.open());
    if (duringCopy.startsWith(QLatin1String("end="))) {
        QLineEdit* edited = w.field("endField");
        QMetaObject::invokeMethod(
            edited, [=] { edited->setText(duringCopy.mid(4)); }, Qt::QueuedConnection);
    } else if (duringCopy == QLatin1String("close")) {
        source = terminal.emplace().device();
        QMetaObject::invokeMethod(
            &w.form, [&w] { w.form.close(); }, Qt::QueuedConnection);
    }
    {
        // A negative count caps that call's transfer at 100 bytes instead of failing it.
        support::FaultScript faults([=](rawfault::Op op, int nth) {
            if (int(op) != faultOp || nth != std::abs(faultNth)) return rawfault::Injection{};
            return faultNth < 0 ? rawfault::Injection{0, 100} : rawfault::Injection{EIO};
        });
        w.copy(source, destination, start, end);
    }
    log.replaceInStrings("<src>", source).replaceInStrings("<dst>", destination);
    QCOMPARE(w.platform.log, log);
}

void TestCopyJob::eachCopyHearsItsOwnBar()
{
    // The second copy's only value is the one the bar already shows: the
    // desktop still hears it. One job, made with the window, serves both.
    Files files;
    QVERIFY(files.make(2048));
    JobWindow w;
    QCOMPARE(w.platform.jobsMade, 1);
    QVERIFY(w.open());
    for (int copy = 0; copy < 2; ++copy) {
        w.copy(files.source, files.destination, "0", "2048");
        QCOMPARE(
            w.platform.log,
            QStringList({"copyRange", "started " + files.source + " | " + files.destination + " | 2048",
                         "progressed 100 | 2048", "finished succeeded | Succeeded. | 2048 bytes have been written.",
                         "report Succeeded. | 2048 bytes have been written."}));
    }
    QCOMPARE(w.platform.jobsMade, 1);
}

QTEST_MAIN(TestCopyJob)
#include "test_copyjob.moc"
