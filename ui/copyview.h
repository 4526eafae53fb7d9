#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "copy/bytecopy.h"
#include "copy/copyhost.h"

class DesktopJob;
struct JobEnd;
class Platform;
class QLineEdit;
class QProgressBar;

// The copy behind OK as the main window shows it: the copy reads the window's
// four fields, reports through the desktop, moves the bar, and runs the
// window's events at its event steps. The fields' texts are the copy's only
// input, read afresh each time it asks; numbers are their texts converted.
// The desktop hears of each copy through `job`: its start once the range is
// fixed, each new bar value in the step that paints it, and its end, as the
// copy tells it, just before the report that shows it.
class CopyView final : private CopyHost {
public:
    struct Controls {
        QLineEdit* source;
        QLineEdit* destination;
        QLineEdit* start;
        QLineEdit* end;
        QProgressBar* bar;
    };

    // `closeRequested` says whether a close of the window was asked for
    // since the copy began.
    CopyView(const Controls& controls, Platform& platform, std::function<bool()> closeRequested,
             std::unique_ptr<DesktopJob> job);
    ~CopyView() override;

    // One copy, to its end. An error the copy does not handle itself leaves
    // here once both files are closed.
    void run();
    // True from the start of run() to its end, its event steps and reports included.
    bool running() const { return copy_.running(); }

private:
    std::string fieldText(Field field) override;
    void report(const Text& text, const Text& title, ReportKind kind, CopyOutcome outcome) override;
    void showBar() override;
    void setBar(std::int64_t position, std::int64_t copied) override;
    void pumpEvents() override;
    UserInput inputArrived() override;
    bool closeRequested() override { return closeRequested_(); }
    void rangeFixed(std::int64_t span) override;

    // The copy's end as the desktop hears it, once.
    void endJob(const JobEnd& end);

    Controls controls_;
    Platform& platform_;
    std::function<bool()> closeRequested_;
    std::unique_ptr<DesktopJob> job_;
    bool jobRunning_ = false;
    int jobBar_ = -1;  // the last value the job heard
    // Input reached the program's windows since the copy last asked.
    UserInput inputSeen_ = UserInput::None;
    ByteCopy copy_{*this};
};
