#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/numtext.h"
#include "core/outcome.h"
#include "core/reportkind.h"
#include "core/text.h"
#include "copy/userinput.h"

// Everything the byte-range copy needs from its window. The main window
// implements it privately; tests implement it with a scripted fake.
class CopyHost {
public:
    enum class Field { Source, Destination, Start, End };

    virtual ~CopyHost() = default;

    // The field's current text, unchanged (UTF-8).
    virtual std::string fieldText(Field field) = 0;
    // The field's current text converted to a number (parseInteger, whose error
    // it raises). The copy converts the start and end fields twice at every
    // event step; a host may keep the number until the text changes.
    virtual std::int64_t fieldNumber(Field field) { return parseInteger(fieldText(field)); }
    // A message report, its texts in the user's language; returns when the
    // user has dismissed it. Every report of the copy tells its end, and
    // `outcome` says how it ended: a read failure's report and the partial
    // success after it both end a copy that stopped short.
    virtual void report(const Text& text, const Text& title, ReportKind kind, CopyOutcome outcome) = 0;
    virtual void showBar() = 0;
    // The percentage as computed, and the bytes written so far; the bar
    // ignores values outside 0..100.
    virtual void setBar(std::int64_t position, std::int64_t copied) = 0;
    // Both files are open and the copy is about to run its passes over
    // `span` bytes, end minus start as the copy began.
    virtual void rangeFixed(std::int64_t span) { (void)span; }
    // Runs all pending window events; any handler may run inside.
    virtual void pumpEvents() = 0;
    // What input the window handled since the last call: the steps then
    // come often, the more so for a key or a click than for a pointer move.
    virtual UserInput inputArrived() { return UserInput::None; }
    // The monotonic clock that paces the event steps between chunks.
    virtual std::chrono::steady_clock::time_point now() { return std::chrono::steady_clock::now(); }
    // A close of the window was asked for while this copy runs.
    virtual bool closeRequested() = 0;
};
