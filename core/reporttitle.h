#pragma once

#include "core/text.h"

// The titles of the program's message reports, shared by the copy and the
// source probe.
namespace reporttitle {
inline Text problem() { return BYTESNIP_TEXT("Report", "Problem."); }
inline Text error() { return BYTESNIP_TEXT("Report", "Error"); }
inline Text succeeded() { return BYTESNIP_TEXT("Report", "Succeeded."); }
inline Text partialSuccess() { return BYTESNIP_TEXT("Report", "Partial success."); }
}  // namespace reporttitle
