// Fuzz target for the text-to-integer conversion: every input is checked
// against a reference parser written out plainly from the rules. Built with
// libFuzzer by `make fuzz`, and fed by corpus_run.cpp inside the test suite.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/numtext.h"

namespace {

// The value of one digit in the given base, or -1.
int digitValue(char c, int base)
{
    const std::string_view upper = "0123456789ABCDEF";
    const std::string_view lower = "0123456789abcdef";
    std::size_t at = upper.substr(0, base).find(c);
    if (at == std::string_view::npos) at = lower.substr(0, base).find(c);
    return at == std::string_view::npos ? -1 : int(at);
}

// The rules, one at a time; 128-bit arithmetic so that no step can overflow.
std::optional<std::int64_t> reference(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);

    int base = 10;
    bool negative = false;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with("$") || text.starts_with("x") || text.starts_with("X")) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("+") || text.starts_with("-")) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (digitValue(c, base) < 0) return std::nullopt;

    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    if (text.size() > (base == 16 ? 16u : 19u)) return std::nullopt;  // too many for 64 bits either way

    // Wide enough for any 19 digits and their sign; a compiler extension.
    __extension__ typedef __int128 Wide;
    __extension__ typedef unsigned __int128 WideUnsigned;
    WideUnsigned magnitude = 0;
    for (char c : text) magnitude = magnitude * unsigned(base) + unsigned(digitValue(c, base));
    if (base == 16) return std::int64_t(std::uint64_t(magnitude));  // two's complement

    const Wide value = negative ? -Wide(magnitude) : Wide(magnitude);
    if (value < std::numeric_limits<std::int64_t>::min() || value > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return std::int64_t(value);
}

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += char(c);
        } else {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02x", c);
            out += esc;
        }
    }
    return out + "\"";
}

std::string show(std::optional<std::int64_t> v) { return v ? std::to_string(*v) : std::string("failure"); }

// Empty when the conversions agree with the reference on this text.
std::string disagreement(std::string_view text)
{
    const std::optional<std::int64_t> want = reference(text);

    std::int64_t tried = 0;
    const bool ok = tryParseInteger(text, tried);
    const std::optional<std::int64_t> got = ok ? std::optional(tried) : std::nullopt;
    if (got != want) return "tryParseInteger gives " + show(got) + ", the reference " + show(want);

    // Each byte as a UTF-16 unit of its own: beyond ASCII, neither form matches anything.
    std::u16string wide;
    for (char c : text) wide += char16_t(static_cast<unsigned char>(c));
    const bool wideOk = tryParseInteger(std::u16string_view(wide), tried);
    if ((wideOk ? std::optional(tried) : std::nullopt) != want)
        return "tryParseInteger on UTF-16 gives " + show(wideOk ? std::optional(tried) : std::nullopt) +
               ", the reference " + show(want);

    try {
        const std::int64_t value = parseInteger(text);
        if (!want || value != *want)
            return "parseInteger gives " + std::to_string(value) + ", the reference " + show(want);
    } catch (const ConversionError& e) {
        if (want) return "parseInteger refuses it, the reference gives " + show(want);
        // what() is a C string, so a text with a NUL byte is quoted up to it.
        std::string message = "'" + std::string(text) + "' is not a valid integer value";
        message.resize(message.find('\0') == std::string::npos ? message.size() : message.find('\0'));
        if (e.what() != message) return "parseInteger's message is " + quoted(e.what());
    }

    if (want && formatInteger(*want) != std::to_string(*want))
        return "formatInteger(" + std::to_string(*want) + ") gives " + quoted(formatInteger(*want));
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string problem = disagreement(text);
    if (!problem.empty()) {
        std::fprintf(stderr, "number text %s: %s\n", quoted(text).c_str(), problem.c_str());
        std::abort();
    }
    return 0;
}
