/*
 * Sizes a named file through a local RawFile, returning open and close failures as codes.
 */
#include "copy/probe.h"

#include "copy/rawfile.h"
#include "core/errors.h"

ProbeResult probeSource(const std::string& name)
{
    RawFile file;  // closes quietly when the size query throws
    file.bind(name);
    if (const int code = file.openExisting(); code != 0) return {code, 0};
    const std::int64_t size = file.size();
    try {
        file.close();
    } catch (const IoError& e) {
        // close() gave up the descriptor before throwing, so the destructor closes nothing twice.
        return {0, size, e.code()};
    }
    return {0, size, 0};
}
