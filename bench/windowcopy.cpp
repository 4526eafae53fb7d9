#include "bench/windowcopy.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QtTest>

#include <algorithm>
#include <vector>

#include "bench/benchplatform.h"
#include "ui/mainwindow.h"

namespace bench {

namespace {

// The window shown and active, its fields filled for the job.
void fillFields(const Job& job, MainWindow& form)
{
    form.showCentred();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) fail("the main window did not come up");
    const auto field = [&form](const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); };
    field("sourceField")->setText(QString::fromStdString(job.source));
    field("destinationField")->setText(QString::fromStdString(job.destination));
    field("startField")->setText(QString::number(kStart));
    field("endField")->setText(QString::number(job.size));
}

// Clicks OK and times the copy that runs inside the click.
void clickOk(MainWindow& form, CopyFigures& f)
{
    const double cpu0 = processCpuSeconds();
    const SchedTimes sched0 = threadSchedTimes();
    const std::int64_t t0 = nowNs();
    QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("okButton")), Qt::LeftButton);
    f.time.wall = double(nowNs() - t0) / 1e9;
    f.time.cpu = processCpuSeconds() - cpu0;
    const SchedTimes sched1 = threadSchedTimes();
    // The two clocks are read a moment apart: a difference below zero is none.
    f.time.asleep =
        sched1.run > 0 ? std::max(0.0, f.time.wall - (sched1.run - sched0.run) - (sched1.queued - sched0.queued)) : 0;
}

// The event steps' figures, as the platform counted them.
void takeSteps(const Job& job, const BenchPlatform& platform, CopyFigures& f)
{
    f.steps = platform.steps;
    f.stepsPerGiB = double(platform.steps) * double(1024 * kMiB) / double(job.length());
    f.inStepsMs = double(platform.inStepsNs) / 1e6;
    f.stepsCpuMs = double(platform.stepsCpuNs) / 1e6;
    f.barStepsCpuMs = double(platform.barStepsCpuNs) / 1e6;
    f.firstStepMs = double(platform.firstStepNs) / 1e6;
    f.longestGapMs = platform.gapsMs.empty() ? 0 : *std::max_element(platform.gapsMs.begin(), platform.gapsMs.end());
    f.p99GapMs = percentile(platform.gapsMs, 0.99);
}

}  // namespace

CopyFigures copyThroughWindow(const Job& job, MainWindow& form, BenchPlatform& platform, CopyInput* input)
{
    platform.log.clear();
    fillFields(job, form);

    CopyFigures f;
    QProgressBar* bar = form.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    std::vector<bool> shown(101);
    const auto see = [&shown](int value) {
        if (value >= 0 && value <= 100) shown[size_t(value)] = true;
    };
    see(bar->value());
    const QMetaObject::Connection counting = QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        ++f.barChanges;
        platform.barChanged = true;
        see(value);
    });
    QCoreApplication::processEvents();
    f.idleKiB = statusKiB("VmRSS");
    resetPeakResident();

    platform.startTiming();
    if (input) input->start();
    clickOk(form, f);
    platform.timing = false;
    if (input) input->stop();
    takeSteps(job, platform, f);
    f.barValuesShown = int(std::count(shown.begin(), shown.end(), true));

    f.peakKiB = statusKiB("VmHWM");
    QObject::disconnect(counting);
    const QString expected = QStringLiteral("Succeeded. | %1 bytes have been written.").arg(job.length());
    if (platform.log != QStringList{expected})
        fail("the copy said: " + platform.log.join(QStringLiteral(" / ")).toStdString());
    return f;
}

}  // namespace bench
