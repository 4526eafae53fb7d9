// How often a copy through the main window lets its events run: at the slow
// tick while nothing happens, every millisecond once input reaches the window.
// The lower bounds are the pacer's own and hold under any load; how soon a
// step comes at most is a matter of the machine, and `make bench` measures it.
#include <QExposeEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QtTest>

#include <chrono>
#include <functional>

#include "app/startup.h"
#include "copy/steppacer.h"
#include "windowfixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each event step as the window runs it: when it began, when the step before
// it ended, and the bar's value in it. `beforeStep` runs first in each step.
struct StepRecording {
    struct Step {
        Clock::time_point begun, previousEnded;
        int bar;
    };
    QList<Step> steps;
    QProgressBar* bar = nullptr;
    std::function<void()> beforeStep;

    explicit StepRecording(RecordingPlatform& platform)
    {
        platform.eventStep = [this](const std::function<void()>& step) {
            const Clock::time_point begun = Clock::now();
            steps.append({begun, ended_, bar ? bar->value() : -1});
            if (beforeStep) beforeStep();
            step();
            ended_ = Clock::now();
        };
    }

private:
    Clock::time_point ended_{};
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
    // step runs the window's events.
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("lively");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("the window's own repaint is no input") << "update" << false;
    QTest::newRow("a pointer move over the window") << "move" << true;
    QTest::newRow("a key") << "key" << true;
    QTest::newRow("a paint request of the window system") << "expose" << true;
}

void TestLiveness::stepsFollowInput()
{
    QFETCH(QString, input);
    QFETCH(bool, lively);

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
        if (input == "move")
            event = new QMouseEvent(QEvent::MouseMove, at, at, form.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                                    Qt::NoModifier);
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
    int gaps = 0, quick = 0;
    for (int i = 1; i + 1 < steps.size(); ++i) {
        QCOMPARE(steps[i].bar, steps[i - 1].bar);
        const auto gap = steps[i].begun - steps[i].previousEnded;
        const auto least = lively ? StepPacer::kLively : StepPacer::kIdle;
        QVERIFY2(gap >= least,
                 qPrintable(QString("step %1 came %2 us after the one before")
                                .arg(i)
                                .arg(std::chrono::duration_cast<std::chrono::microseconds>(gap).count())));
        ++gaps;
        if (gap < StepPacer::kIdle) ++quick;
    }
    // Once input is handled, the steps come at once a millisecond; a loaded
    // machine may hold some of them back, not most.
    if (lively) QVERIFY2(quick * 2 >= gaps, qPrintable(QString("%1 of %2 gaps were short").arg(quick).arg(gaps)));
}

QTEST_MAIN(TestLiveness)
#include "test_liveness.moc"
