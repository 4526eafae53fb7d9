/*
 * Drives one copy through the real window and measures it from outside. The fields are filled and
 * pending events handled before the idle memory is read; then the step timer and any input start,
 * and the click runs the whole copy before it returns. The harness's timer and log are shared
 * between copies, so the log is cleared first and must hold just the success report at the end.
 */
#include "bench/windowcopy.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QtTest>

#include <algorithm>
#include <vector>

#include "bench/harness.h"
#include "ui/mainwindow.h"

namespace bench {

namespace {

// The window shown and active, its fields filled for the job.
void fillFields(const Job& job, MainWindow& form)
{
    form.showCentred();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) fail("the main window did not come up");
    // Looks fields up by object name; findChild returns null for an unknown one, so the names must
    // match those set in the window.
    const auto field = [&form](const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); };
    field("sourceField")->setText(QString::fromStdString(job.source));
    field("destinationField")->setText(QString::fromStdString(job.destination));
    field("startField")->setText(QString::number(kStart));
    field("endField")->setText(QString::number(job.size));
}

// Clicks OK and times the copy that runs inside the click.
void clickOk(MainWindow& form, CopyFigures& f)
{
    // The wall clock is read last before the click and first after it, which keeps the other
    // readings out of the copy's time.
    const double cpu0 = processCpuSeconds();
    const SchedTimes sched0 = threadSchedTimes();
    const std::int64_t t0 = nowNs();
    QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("okButton")), Qt::LeftButton);
    f.time.wall = double(nowNs() - t0) / 1e9;
    f.time.cpu = processCpuSeconds() - cpu0;
    // Asleep is what remains of the wall time after running and queueing: 2.0 s with 1.7 s run and
    // 0.1 s queued leaves 0.2 s. A run time of 0 is taken as no figures, and gives 0.
    const SchedTimes sched1 = threadSchedTimes();
    // The two clocks are read a moment apart: a difference below zero is none.
    f.time.asleep =
        sched1.run > 0 ? std::max(0.0, f.time.wall - (sched1.run - sched0.run) - (sched1.queued - sched0.queued)) : 0;
}

// The event steps' figures, as the timer counted them.
void takeSteps(const Job& job, const StepTimer& timer, CopyFigures& f)
{
    f.steps = timer.steps;
    // Scaled to a full GiB: 375 steps over 512 MiB count as 750.
    f.stepsPerGiB = double(timer.steps) * double(1024 * kMiB) / double(job.length());
    f.inStepsMs = double(timer.inStepsNs) / 1e6;
    f.stepsCpuMs = double(timer.stepsCpuNs) / 1e6;
    f.barStepsCpuMs = double(timer.barStepsCpuNs) / 1e6;
    f.firstStepMs = double(timer.firstStepNs) / 1e6;
    f.longestGapMs = timer.gapsMs.empty() ? 0 : *std::max_element(timer.gapsMs.begin(), timer.gapsMs.end());
    f.p99GapMs = percentile(timer.gapsMs, 0.99);
}

}  // namespace

CopyFigures copyThroughWindow(const Job& job, MainWindow& form, Harness& harness, CopyInput* input)
{
    harness.platform.log.clear();
    fillFields(job, form);

    CopyFigures f;
    QProgressBar* bar = form.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    std::vector<bool> shown(101);
    const auto see = [&shown](int value) {
        if (value >= 0 && value <= 100) shown[size_t(value)] = true;
    };
    // The signal tells of changes alone, so the value already on the bar is marked here.
    see(bar->value());
    const QMetaObject::Connection counting = QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        ++f.barChanges;
        harness.timer.barChanged = true;
        see(value);
    });
    QCoreApplication::processEvents();
    // Read before the peak is reset, so that VmHWM afterwards covers the copy and not the window's
    // setting up.
    f.idleKiB = statusKiB("VmRSS");
    resetPeakResident();

    harness.timer.start();
    if (input) input->start();
    clickOk(form, f);
    harness.timer.stop();
    if (input) input->stop();
    takeSteps(job, harness.timer, f);
    f.barValuesShown = int(std::count(shown.begin(), shown.end(), true));

    f.peakKiB = statusKiB("VmHWM");
    // The lambda refers to locals of this call, while the bar belongs to the caller's window and
    // lives on.
    QObject::disconnect(counting);
    const QString expected = QStringLiteral("report Succeeded. | %1 bytes have been written.").arg(job.length());
    if (harness.platform.log != QStringList{expected})
        fail("the copy said: " + harness.platform.log.join(QStringLiteral(" / ")).toStdString());
    return f;
}

}  // namespace bench
