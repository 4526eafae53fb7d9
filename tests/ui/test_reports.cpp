// The main window's reports as the desktop's window manager and the
// keyboard meet them: each belongs to the main window, and OK's key held
// down copies once and leaves the copy's report standing.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "app/startup.h"
#include "tests/copy/support.h"
#include "usermoves.h"
#include "windowfixture.h"

namespace {

// The report box up now, if any; several count as none.
QMessageBox* shownReport()
{
    QMessageBox* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        if (shown) return nullptr;
        shown = box;
    }
    return shown;
}

// A report as the window system saw it, answered with its OK button.
struct ReportSeen {
    QString title;
    QWindow* transientParent;
    Qt::WindowModality modality;
};

// Notes and answers every report that comes up while it lives.
class ReportAnswers : public QObject {
public:
    ReportAnswers()
    {
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, [this] {
            QMessageBox* box = shownReport();
            // Answered once its window is active, as a user would.
            if (!box || !box->isActiveWindow()) return;
            seen << ReportSeen{box->windowTitle(), box->windowHandle()->transientParent(), box->windowModality()};
            box->button(QMessageBox::Ok)->click();
        });
        poll_.start();
    }
    QList<ReportSeen> seen;

private:
    QTimer poll_;
};

// How a report of the main window comes up.
enum class Cause { Outcome, ReadFailure, Probe, HandlerError };

}  // namespace

Q_DECLARE_METATYPE(Cause)

class TestReports : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void reportsBelongToTheMainWindow_data();
    void reportsBelongToTheMainWindow();
    void heldOkKeyCopiesOnce_data();
    void heldOkKeyCopiesOnce();
};

// Transient for the main window, every window manager keeps a report above
// it; the message reports leave it usable, the error report does not.
void TestReports::reportsBelongToTheMainWindow_data()
{
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<Qt::WindowModality>("modality");
    // clang-format off
    QTest::newRow("the copy's outcome") << Cause::Outcome << QStringList{"Succeeded."} << Qt::NonModal;
    QTest::newRow("a read failure and its outcome") << Cause::ReadFailure << QStringList{"Error", "Partial success."} << Qt::NonModal;
    QTest::newRow("the probe's report") << Cause::Probe << QStringList{"Problem."} << Qt::NonModal;
    QTest::newRow("the error report") << Cause::HandlerError << QStringList{"Byte Snip"} << Qt::ApplicationModal;
    // clang-format on
}

void TestReports::reportsBelongToTheMainWindow()
{
    QFETCH(Cause, cause);
    QFETCH(QStringList, titles);
    QFETCH(Qt::WindowModality, modality);
    Files files;
    QVERIFY(files.make(5000));
    Window w;
    w.platform.realReports = true;
    QVERIFY(w.open());
    ReportAnswers answers;
    support::FaultScript faults([=](rawfault::Op op, int nth) {
        const bool fails = cause == Cause::ReadFailure && op == rawfault::Op::Read && nth == 2;
        return fails ? rawfault::Injection{EIO} : rawfault::Injection{};
    });
    switch (cause) {
    case Cause::Outcome:
    case Cause::ReadFailure: w.copy(files.source, files.destination, "0", "5000"); break;
    case Cause::Probe:
        w.fill(files.dir.filePath("missing"), files.destination, "0", "5000");
        QTest::keyClick(w.control("sourceField"), Qt::Key_Tab);
        break;
    case Cause::HandlerError: w.copy(files.source, files.destination, "x", "5000"); break;
    }

    QCOMPARE(answers.seen.size(), titles.size());
    for (qsizetype i = 0; i < titles.size(); ++i) {
        QCOMPARE(answers.seen[i].title, titles[i]);
        QCOMPARE(answers.seen[i].transientParent, w.form.windowHandle());
        QCOMPARE(answers.seen[i].modality, modality);
    }
    for (QWidget* window : w.platform.reportWindows) QCOMPARE(window, &w.form);
}

// Held, OK's key presses OK once: its repeats, which reach the window
// while it copies and then the copy's report, start nothing and answer
// nothing; the report stands until a key pressed while it is up answers it.
void TestReports::heldOkKeyCopiesOnce_data() { okKeyRows(); }

void TestReports::heldOkKeyCopiesOnce()
{
    QFETCH(int, key);
    Files files;
    QVERIFY(files.make(20 * 2048));
    Window w;
    w.platform.realReports = true;
    QVERIFY(w.open());
    // A copy that lasts, a slow read each pass: repeats come while it runs.
    support::FaultScript slowReads([](rawfault::Op op, int) {
        if (op == rawfault::Op::Read) QThread::msleep(15);
        return rawfault::Injection{};
    });
    w.fill(files.source, files.destination, "1000", QString::number(files.bytes.size()));
    w.platform.log.clear();

    HeldKey held(Qt::Key(key), okKeyModifiers(Qt::Key(key)), 20);
    QWindow* report = nullptr;
    bool standing = false;
    held.after = [&](int repeat) {
        if (QMessageBox* box = shownReport()) report = box->windowHandle();
        if (repeat != 0) return;
        standing = shownReport() != nullptr;
        if (standing) QTest::keyClick(report, Qt::Key_Return);
    };
    held.press();
    QTRY_VERIFY(held.released());

    QVERIFY(report);
    QVERIFY2(held.reached.contains(w.form.windowHandle()), "no repeat reached the copying window");
    QVERIFY2(held.reached.contains(report), "no repeat reached the report");
    QVERIFY(standing);
    QCOMPARE(w.platform.log, QStringList({"copyRange", "report Succeeded. | 39960 bytes have been written."}));
    QCOMPARE(readFile(files.destination), files.bytes.mid(1000));
    QTRY_VERIFY(!shownReport());
}

QTEST_MAIN(TestReports)
#include "test_reports.moc"
