#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Conversions between field texts and whole numbers.
//
// Accepted: leading blanks (spaces only), then either an optional "+" or "-"
// and decimal digits within the 64-bit signed range, or one of the prefixes
// "$", "x", "X", "0x", "0X" and up to 16 significant hexadecimal digits, read
// as a 64-bit two's-complement value ("$FFFFFFFFFFFFFFFF" is -1). Nothing may
// follow the digits; an empty text fails.

// Throws ConversionError: "'<text>' is not a valid integer value".
std::int64_t parseInteger(std::string_view text);

// Same rules; false instead of an error.
bool tryParseInteger(std::string_view text, std::int64_t& value) noexcept;
// The same for a UTF-16 text, as a window's field holds it.
bool tryParseInteger(std::u16string_view text, std::int64_t& value) noexcept;

// Decimal, a leading "-" for negative numbers, nothing else.
std::string formatInteger(std::int64_t value);
