#include "core/errors.h"

#include <cerrno>

Error::Error(const Text& text) : std::runtime_error(text.english()), text_(std::make_shared<const Text>(text)) {}

namespace {
//: Error report: a system error without words of its own; %1 is its number (errno). No full stop: the report adds one.
Text numbered(int code) { return BYTESNIP_TEXT("IoError", "I/O error %1").with(std::to_string(code)); }
}  // namespace

IoError::IoError(int code) : Error(textFor(code)), code_(code) {}

IoError::IoError(Own condition) : Error(textFor(condition)), code_(static_cast<int>(condition)), own_(true) {}

Text IoError::textFor(int code)
{
    switch (code) {
    //: Error report: the file or a folder of its path does not exist. No full stop: the report adds one.
    case ENOENT: return BYTESNIP_TEXT("IoError", "File not found");
    //: Error report: the name is too long, or a part of its path is no folder.
    case ENOTDIR:
    case ENAMETOOLONG: return BYTESNIP_TEXT("IoError", "Invalid filename");
    //: Error report: the program or the system has no file handle left.
    case EMFILE:
    case ENFILE: return BYTESNIP_TEXT("IoError", "Too many open files");
    //: Error report: no permission, or a read-only file system.
    case EACCES:
    case EPERM:
    case EROFS: return BYTESNIP_TEXT("IoError", "File access denied");
    default: return numbered(code);
    }
}

Text IoError::textFor(Own condition)
{
    switch (condition) {
    //: Error report: a read past the end of a file.
    case Own::ReadBeyondEnd: return BYTESNIP_TEXT("IoError", "Read beyond end of file");
    //: Error report: the destination's disk is full.
    case Own::DiskFull: return BYTESNIP_TEXT("IoError", "Disk full");
    //: Error report: a number that cannot be read.
    case Own::InvalidNumericInput: return BYTESNIP_TEXT("IoError", "Invalid numeric input");
    }
    return numbered(static_cast<int>(condition));
}
