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

    // The field's current text, unchanged (UTF-8), into `text`. The copy
    // reads the number fields on every pass and keeps `text` from one read to
    // the next, so a host that reuses its storage allocates nothing per pass.
    virtual void fieldText(Field field, std::string& text) = 0;
    // A message report; returns when the user has dismissed it.
    virtual void report(const std::string& text, const std::string& title, ReportKind kind) = 0;
    virtual void showBar() = 0;
    // The percentage as computed; the bar ignores values outside 0..100.
    virtual void setBar(std::int64_t position) = 0;
    // Runs all pending window events; any handler may run inside.
    virtual void pumpEvents() = 0;
};
