#include "core/errors.h"

#include <cerrno>

Error::Error(const Text& text) : std::runtime_error(text.english()), text_(std::make_shared<const Text>(text)) {}

namespace {
Text numbered(int code) { return BYTESNIP_TEXT("EInOutError", "I/O error %1").with(std::to_string(code)); }
}  // namespace

EInOutError::EInOutError(int code) : Error(textFor(code)), code_(code) {}

EInOutError::EInOutError(Own condition) : Error(textFor(condition)), code_(static_cast<int>(condition)), own_(true) {}

Text EInOutError::textFor(int code)
{
    switch (code) {
    case ENOENT: return BYTESNIP_TEXT("EInOutError", "File not found");
    case ENOTDIR:
    case ENAMETOOLONG: return BYTESNIP_TEXT("EInOutError", "Invalid filename");
    case EMFILE:
    case ENFILE: return BYTESNIP_TEXT("EInOutError", "Too many open files");
    case EACCES:
    case EPERM:
    case EROFS: return BYTESNIP_TEXT("EInOutError", "File access denied");
    default: return numbered(code);
    }
}

Text EInOutError::textFor(Own condition)
{
    switch (condition) {
    case Own::ReadBeyondEnd: return BYTESNIP_TEXT("EInOutError", "Read beyond end of file");
    case Own::DiskFull: return BYTESNIP_TEXT("EInOutError", "Disk full");
    case Own::InvalidNumericInput: return BYTESNIP_TEXT("EInOutError", "Invalid numeric input");
    }
    return numbered(static_cast<int>(condition));
}
