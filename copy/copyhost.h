#pragma once

#include <cstdint>
#include <string>

// Everything the byte-range copy needs from its window. The main window
// implements it; tests implement it with a scripted fake.
class CopyHost {
public:
    enum class Field { SrcFile, DestFile, Start, End };
    enum class ReportKind { Plain, Error };

    virtual ~CopyHost() = default;

    // The field's current text, unchanged (UTF-8).
    virtual std::string fieldText(Field field) = 0;
    // A message report; returns when the user has dismissed it.
    virtual void report(const std::string& text, const std::string& title, ReportKind kind) = 0;
    virtual void showBar() = 0;
    // The percentage as computed; the bar ignores values outside 0..100.
    virtual void setBar(std::int64_t position) = 0;
    // Runs all pending window events; any handler may run inside.
    virtual void pumpEvents() = 0;
};
