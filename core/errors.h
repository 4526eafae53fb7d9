#pragma once

#include <stdexcept>
#include <string>

// The program's own errors. Anything derived from Error that leaves a window
// handler is shown by the framework error report with its message; Abort is
// the silent one and shows nothing.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EAbort : public Error {
public:
    EAbort() : Error(std::string()) {}
};

// A field text that is not a whole number.
class EConvertError : public Error {
public:
    using Error::Error;
};

// A failed positioning, read, write, size query or close of a raw file.
class EInOutError : public Error {
public:
    explicit EInOutError(int code);
    int code() const noexcept { return code_; }

    // "File not found", "I/O error 22", ... for an error code.
    static std::string messageFor(int code);

private:
    int code_;
};

// Raised by the settings writer.
class EIniFileException : public Error {
public:
    using Error::Error;
};
