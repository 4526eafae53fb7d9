#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "copy/bytecopy.h"
#include "copy/copyhost.h"

class Platform;
class QLineEdit;
class QProgressBar;

// The copy behind OK as the main window shows it: the copy reads the window's
// four fields, reports through the desktop, moves the bar, and runs the
// window's events at its event steps. The fields' texts are the copy's only
// input, read afresh each time it asks; numbers are their texts converted.
class CopyView final : private CopyHost {
public:
    struct Controls {
        QLineEdit* srcFile;
        QLineEdit* destFile;
        QLineEdit* start;
        QLineEdit* end;
        QProgressBar* bar;
    };

    // `closeRequested` says whether a close of the window was asked for
    // since the copy began.
    CopyView(const Controls& controls, Platform& platform, std::function<bool()> closeRequested);

    // One copy, to its end. An error the copy does not handle itself leaves
    // here once both files are closed.
    void run();
    // True from the start of run() to its end, its event steps and reports included.
    bool running() const { return copy_.running(); }

private:
    std::string fieldText(Field field) override;
    void report(const std::string& text, const std::string& title, ReportKind kind) override;
    void showBar() override;
    void setBar(std::int64_t position) override;
    void pumpEvents() override;
    bool inputArrived() override;
    bool closeRequested() override { return closeRequested_(); }

    Controls controls_;
    Platform& platform_;
    std::function<bool()> closeRequested_;
    // Input reached the program's windows since the copy last asked.
    bool inputSeen_ = false;
    ByteCopy copy_{*this};
};
