#pragma once

// How a message report looks: plain (no icon) or error (the error icon).
enum class ReportKind { Plain, Error };
