#pragma once

#include <functional>
#include <string>

#include "copy/copyhost.h"

// The source probe behind leaving the source field: opens the file the source
// field names (reading only), hands its size as decimal text to setEnd, and
// closes it again.
//
// A file that does not open is reported as "Error #<code> accessing <name>."
// titled "Problem." (plain), and nothing else happens; an empty field is a
// missing file. A failed size query or close raises EInOutError. The file is
// closed on every way out.
void probeSource(CopyHost& host, const std::function<void(const std::string& endText)>& setEnd);
