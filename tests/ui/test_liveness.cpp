// How often a copy through the main window lets its events run: at the slow
// tick while nothing happens, every millisecond once input reaches the window,
// and at the pointer's pace while the pointer only moves over it.
// The lower bounds are the pacer's own and hold under any load. How soon a
// step comes at most is a matter of the machine (`make bench` measures it),
// but where the copying thread ran all the time from one step to the next,
// the gap between them is the pace.
#include <QExposeEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QtTest>

#include <chrono>
#include <ctime>
#include <functional>

#include "app/startup.h"
#include "copy/steppacer.h"
#include "windowfixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// The calling thread's processor time.
std::chrono::nanoseconds threadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Each event step as the window runs it: when it began, when the step before
// it ended, the copying thread's processor time between the two, and the
// bar's value in it. `beforeStep` runs first in each step.
struct StepRecording {
    struct Step {
        Clock::time_point begun, previousEnded;
        std::chrono::nanoseconds cpuSincePrevious;
        int bar;
    };
    QList<Step> steps;
    QProgressBar* bar = nullptr;
    std::function<void()> beforeStep;

    explicit StepRecording(RecordingPlatform& platform)
    {
        platform.eventStep = [this](const std::function<void()>& step) {
            const Clock::time_point begun = Clock::now();
            steps.append({begun, ended_, threadCpu() - cpuEnded_, bar ? bar->value() : -1});
            if (beforeStep) beforeStep();
            step();
            ended_ = Clock::now();
            cpuEnded_ = threadCpu();
        };
    }

private:
    Clock::time_point ended_{};
    std::chrono::nanoseconds cpuEnded_{};
};

}  // namespace

class TestLiveness : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void stepsFollowInput_data();
    void stepsFollowInput();
};

void TestLiveness::stepsFollowInput_data()
{
    // What reaches the window in every event step, posted just before the
    // step runs the window's events, and the least gap it allows between
    // two steps (the slow tick: none of them quick).
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("leastMs");
    const int idle = int(StepPacer::kIdle.count());
    const int pointer = int(StepPacer::kPointer.count());
    const int lively = int(StepPacer::kLively.count());
    QTest::newRow("nothing") << "" << idle;
    QTest::newRow("the window's own repaint is no input") << "update" << idle;
    QTest::newRow("a pointer move over the window") << "move" << pointer;
    QTest::newRow("a move with a button held (a drag)") << "drag" << lively;
    QTest::newRow("a key") << "key" << lively;
    QTest::newRow("a paint request of the window system") << "expose" << lively;
}

void TestLiveness::stepsFollowInput()
{
    QFETCH(QString, input);
    QFETCH(int, leastMs);
    const bool quickSteps = std::chrono::milliseconds(leastMs) < StepPacer::kIdle;

    TemporaryProgram own;
    RecordingPlatform platform;
    StepRecording recording(platform);
    MainWindow form(platform, QFile::encodeName(own.program));
    form.showCentred();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    recording.bar = form.findChild<QProgressBar*>("progressBar");
    QWidget* client = form.clientArea();
    recording.beforeStep = [&] {
        QObject* to = &form;
        QEvent* event = nullptr;
        const QPointF at(5, 5);
        if (input == "update") event = new QEvent(QEvent::UpdateRequest);
        if (input == "move" || input == "drag") {
            const Qt::MouseButtons held = input == "drag" ? Qt::LeftButton : Qt::NoButton;
            event =
                new QMouseEvent(QEvent::MouseMove, at, at, form.mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
        }
        if (input == "key") {
            // A key that changes nothing in the focused field.
            event = new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
            to = QApplication::focusWidget() ? QApplication::focusWidget() : client;
        }
        if (input == "expose") {
            event = new QExposeEvent(QRegion(form.rect()));
            to = form.windowHandle();
        }
        if (event) QCoreApplication::postEvent(to, event);
    };

    // The range ends far past the source: the bar keeps its value, and no
    // step is one for a new bar value. The bytes are other tests' concern:
    // a file of zeros without blocks is made at once.
    Files files;
    const int size = 128 << 20;
    {
        QFile source(files.source);
        QVERIFY(source.open(QIODevice::WriteOnly) && source.resize(size));
    }
    client->findChild<QLineEdit*>("sourceField")->setText(files.source);
    client->findChild<QLineEdit*>("destinationField")->setText(files.destination);
    client->findChild<QLineEdit*>("startField")->setText("0");
    client->findChild<QLineEdit*>("endField")->setText(QString::number(qint64(size) * 1000));
    platform.log.clear();
    QTest::mouseClick(client->findChild<QWidget*>("okButton"), Qt::LeftButton);
    recording.beforeStep = nullptr;

    QCOMPARE(platform.log, QStringList{QString("report Succeeded. | %1 bytes have been written.").arg(size)});
    QCOMPARE(QFileInfo(files.destination).size(), qint64(size));

    // The first step has no step before it, and the last pass's comes at once.
    const auto& steps = recording.steps;
    QVERIFY2(steps.size() >= 6, qPrintable(QString::number(steps.size())));
    int unheld = 0, quick = 0;
    for (int i = 1; i + 1 < steps.size(); ++i) {
        QCOMPARE(steps[i].bar, steps[i - 1].bar);
        const auto gap = steps[i].begun - steps[i].previousEnded;
        QVERIFY2(gap >= std::chrono::milliseconds(leastMs),
                 qPrintable(QString("step %1 came %2 us after the one before")
                                .arg(i)
                                .arg(std::chrono::duration_cast<std::chrono::microseconds>(gap).count())));
        // Not held back: the copying thread ran (its processor time) nearly
        // all the time.
        if (gap - steps[i].cpuSincePrevious < std::chrono::microseconds(500)) {
            ++unheld;
            if (gap < StepPacer::kIdle) ++quick;
        }
    }
    // Once input is handled, the steps come at its pace, quicker than the
    // slow tick; a pass that takes long in the kernel may hold one back.
    if (quickSteps) {
        QVERIFY2(unheld > 0, "the machine held back every step: nothing tells the pace");
        QVERIFY2(quick * 2 >= unheld,
                 qPrintable(QString("%1 of %2 gaps were short where the copy ran throughout").arg(quick).arg(unheld)));
    }
}

QTEST_MAIN(TestLiveness)
#include "test_liveness.moc"
