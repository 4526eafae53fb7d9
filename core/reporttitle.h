#pragma once

#include "core/text.h"

// The titles of the program's message reports, shared by the copy and the
// source probe.
namespace reporttitle {
//: A report's title: the copy or the check of the source was refused. Window titles have no full stop.
inline Text problem() { return BYTESNIP_TEXT("Report", "Problem."); }
//: A report's title: the source could not be read.
inline Text error() { return BYTESNIP_TEXT("Report", "Error"); }
//: A report's title: the copy is complete.
inline Text succeeded() { return BYTESNIP_TEXT("Report", "Succeeded."); }
//: A report's title: the copy stopped before the end (the window was closed, a write fell short); its text says how
//: many bytes were written.
inline Text partialSuccess() { return BYTESNIP_TEXT("Report", "Partial success."); }
}  // namespace reporttitle
