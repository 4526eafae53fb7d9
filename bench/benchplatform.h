#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QStringList>

#include "platform/platform.h"

namespace bench {

// Reports are recorded instead of waiting for a click; of the desktop, only
// the copies' job is told, as the program tells it. During a copy the gaps
// between its event steps are timed: from the end of one to the start of the
// next.
class BenchPlatform : public Platform {
public:
    QStringList log;
    void messageReport(const QString& text, const QString& title, ReportKind) override
    {
        log << title + QLatin1String(" | ") + text;
    }
    void errorReport(const QString& message) override { log << QLatin1String("error ") + message; }
    void beep() override { log << QStringLiteral("beep"); }
    void openUrl(const QUrl&) override {}
    std::optional<QString> chooseOpenFile(QWidget*, const QString&, const QString&) override { return {}; }
    void quitApplication() override { log << QStringLiteral("quit"); }

    void processEvents() override;
    void startTiming();

    bool timing = false;
    std::int64_t steps = 0;
    std::int64_t inStepsNs = 0;      // from the start of each step to its end
    std::int64_t stepsCpuNs = 0;     // the copying thread's processor time in them
    std::int64_t barStepsCpuNs = 0;  // of it, in the steps that repaint the bar
    bool barChanged = false;
    std::vector<double> gapsMs;
    std::int64_t firstStepNs = 0;  // from the click
    std::int64_t clickedAt = 0;

private:
    std::int64_t lastReturn_ = 0;
};

}  // namespace bench
