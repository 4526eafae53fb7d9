#include "core/numtext.h"

#include <charconv>
#include <type_traits>

#include "core/errors.h"

namespace {

// The rules know only ASCII, so a text is read unit by unit, UTF-8 bytes and
// UTF-16 units alike: anything beyond ASCII matches no digit, sign or prefix.
template <class Char>
unsigned unit(Char c) noexcept
{
    return static_cast<std::make_unsigned_t<Char>>(c);
}

int hexDigit(unsigned c) noexcept
{
    if (c >= '0' && c <= '9') return int(c - '0');
    if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
    return -1;
}

template <class Char>
bool parseHex(std::basic_string_view<Char> digits, std::int64_t& value) noexcept
{
    if (digits.empty()) return false;
    std::uint64_t acc = 0;
    int significant = 0;
    for (Char c : digits) {
        const int d = hexDigit(unit(c));
        if (d < 0) return false;
        if (significant > 0 || d != 0) ++significant;
        if (significant > 16) return false;
        acc = (acc << 4) | static_cast<std::uint64_t>(d);
    }
    value = static_cast<std::int64_t>(acc);  // two's complement: 16 F digits give -1
    return true;
}

template <class Char>
bool parseDecimal(std::basic_string_view<Char> text, std::int64_t& value) noexcept
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;
    // Accumulate the magnitude unsigned so that the most negative value fits.
    // The copy converts its fields on every pass: 19 digits cannot overflow
    // 64 bits, so only digits after them are checked.
    std::uint64_t magnitude = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::uint64_t d = unit(text[i]) - std::uint64_t{'0'};
        if (d > 9) return false;
        if (i >= 19 && magnitude > (UINT64_MAX - d) / 10) return false;
        magnitude = magnitude * 10 + d;
    }
    const std::uint64_t limit = negative ? (std::uint64_t{1} << 63) : (std::uint64_t{1} << 63) - 1;
    if (magnitude > limit) return false;
    value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

template <class Char>
bool tryParse(std::basic_string_view<Char> text, std::int64_t& value) noexcept
{
    std::basic_string_view<Char> rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.empty()) return false;

    if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X') return parseHex(rest.substr(1), value);
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        return parseHex(rest.substr(2), value);
    return parseDecimal(rest, value);
}

}  // namespace

bool tryParseInteger(std::string_view text, std::int64_t& value) noexcept { return tryParse(text, value); }

bool tryParseInteger(std::u16string_view text, std::int64_t& value) noexcept { return tryParse(text, value); }

std::int64_t parseInteger(std::string_view text)
{
    std::int64_t value = 0;
    if (!tryParseInteger(text, value))
        throw ConversionError(
            //: Error report: the start or end field's text (%1, as typed) is no whole number. In a right-to-left
            //: language set %1 apart with U+2068 ... U+2069.
            BYTESNIP_TEXT("ConversionError", "'%1' is not a valid integer value").with(std::string(text)));
    return value;
}

std::string formatInteger(std::int64_t value)
{
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}
