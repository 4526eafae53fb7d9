#include "core/errors.h"

#include <cerrno>

namespace {
std::string numbered(int code) { return "I/O error " + std::to_string(code); }
}  // namespace

EInOutError::EInOutError(int code) : Error(messageFor(code)), code_(code) {}

EInOutError::EInOutError(Own condition) : Error(messageFor(condition)), code_(static_cast<int>(condition)), own_(true)
{
}

std::string EInOutError::messageFor(int code)
{
    switch (code) {
    case ENOENT: return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG: return "Invalid filename";
    case EMFILE:
    case ENFILE: return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS: return "File access denied";
    default: return numbered(code);
    }
}

std::string EInOutError::messageFor(Own condition)
{
    switch (condition) {
    case Own::ReadBeyondEnd: return "Read beyond end of file";
    case Own::DiskFull: return "Disk full";
    case Own::InvalidNumericInput: return "Invalid numeric input";
    }
    return numbered(static_cast<int>(condition));
}
