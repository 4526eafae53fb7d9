#pragma once

// How a copy ended, as its last report tells the user: the whole range
// written, a part of it (a failed read, a short write, a close during a wait),
// an error that ended it, or refused before a byte was copied.
enum class CopyOutcome { Succeeded, Partial, Failed, Refused };
