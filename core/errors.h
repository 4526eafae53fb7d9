#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "core/text.h"

// The program's own errors. Anything derived from Error that leaves a window
// handler is shown by the framework error report with its message; Abort is
// the silent one and shows nothing.
class Error : public std::runtime_error {
public:
    // A message of no catalog, shown as it is.
    using std::runtime_error::runtime_error;
    // A message the report shows in the user's language; what() is its English.
    explicit Error(const Text& text);

    // The message as a text of the catalogs; null for one given as it is.
    const Text* text() const noexcept { return text_.get(); }

private:
    // Shared, so that copying an error never throws.
    std::shared_ptr<const Text> text_;
};

class SilentAbort : public Error {
public:
    SilentAbort() : Error(std::string()) {}
};

// A field text that is not a whole number.
class ConversionError : public Error {
public:
    using Error::Error;
};

// A failed positioning, read, write, size query or close of a raw file:
// either a system error, carrying its errno value, or one of the file layer's
// own conditions. The two are kept apart because the layer's own numbers are
// errno values too (ENETDOWN, ENETUNREACH, EISCONN on Linux), and a share
// that has gone away is no full disk.
class IoError : public Error {
public:
    // The layer's own conditions, under the numbers they have always had.
    enum class Own { ReadBeyondEnd = 100, DiskFull = 101, InvalidNumericInput = 106 };

    // A system error: `code` is its errno value.
    explicit IoError(int code);
    explicit IoError(Own condition);

    // The errno value, or the number of an own condition.
    int code() const noexcept { return code_; }
    bool isOwn() const noexcept { return own_; }

    // "File not found", "I/O error 22", ... for a system error code.
    static Text textFor(int code);
    // "Read beyond end of file", ... for an own condition.
    static Text textFor(Own condition);

private:
    int code_;
    bool own_ = false;
};

// Raised by the settings writer.
class SettingsError : public Error {
public:
    using Error::Error;
};
