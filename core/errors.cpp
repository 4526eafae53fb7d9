#include "core/errors.h"

#include <cerrno>

Error::Error(const Text& text) : std::runtime_error(text.english()), text_(std::make_shared<const Text>(text)) {}

namespace {
Text numbered(int code) { return BYTESNIP_TEXT("IoError", "I/O error %1").with(std::to_string(code)); }
}  // namespace

IoError::IoError(int code) : Error(textFor(code)), code_(code) {}

IoError::IoError(Own condition) : Error(textFor(condition)), code_(static_cast<int>(condition)), own_(true) {}

Text IoError::textFor(int code)
{
    switch (code) {
    case ENOENT: return BYTESNIP_TEXT("IoError", "File not found");
    case ENOTDIR:
    case ENAMETOOLONG: return BYTESNIP_TEXT("IoError", "Invalid filename");
    case EMFILE:
    case ENFILE: return BYTESNIP_TEXT("IoError", "Too many open files");
    case EACCES:
    case EPERM:
    case EROFS: return BYTESNIP_TEXT("IoError", "File access denied");
    default: return numbered(code);
    }
}

Text IoError::textFor(Own condition)
{
    switch (condition) {
    case Own::ReadBeyondEnd: return BYTESNIP_TEXT("IoError", "Read beyond end of file");
    case Own::DiskFull: return BYTESNIP_TEXT("IoError", "Disk full");
    case Own::InvalidNumericInput: return BYTESNIP_TEXT("IoError", "Invalid numeric input");
    }
    return numbered(static_cast<int>(condition));
}
