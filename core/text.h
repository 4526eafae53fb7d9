#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A text the program shows, as data. The layers without a window toolkit (the
// copy engine, the errors) name their report texts and messages this way, and
// the window side shows them in the user's language. The source is the
// English text, exactly what English users see, with %1, %2, ... for values.
struct Text {
    const char* context;
    const char* source;
    // The values of %1, %2, ... as bytes: a name exactly as the file system has it.
    std::vector<std::string> values;
    // A count chooses the plural form of a translation; its digits are a value.
    std::optional<std::int64_t> count;

    // With the value of the next placeholder.
    Text with(std::string value) &&;

    // The source with its values filled in: the English text.
    std::string english() const;
};

// A text with a count, before its count is known. Only counting() makes it a
// Text, so that none is shown without the plural form its count chooses.
struct CountText {
    const char* context;
    const char* source;

    // The count's digits in full as the first value, and its plural form.
    Text counting(std::int64_t n) const;
};

// Mark a text for the catalogs where the code names it; nothing is translated
// here. lupdate reads them as QT_TRANSLATE_NOOP and, for a text with a count,
// QT_TRANSLATE_N_NOOP (cmake/catalogs.cmake).
#define BYTESNIP_TEXT(context, source) (::Text{context, source, {}, {}})
#define BYTESNIP_COUNT_TEXT(context, source) (::CountText{context, source})

// Fills in %1 to %99 in one pass, each with its value; a placeholder without
// a value stays as written. A value is never searched for placeholders
// itself, so a name holding "%2" comes out as it is.
template <class Char>
std::basic_string<Char> filledIn(std::basic_string_view<Char> pattern,
                                 const std::vector<std::basic_string<Char>>& values)
{
    std::basic_string<Char> out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == Char('%')) {
            // Two digits at most, as Qt's arg() reads them.
            std::size_t number = 0, end = i + 1;
            while (end < pattern.size() && end < i + 3 && pattern[end] >= Char('0') && pattern[end] <= Char('9'))
                number = number * 10 + std::size_t(pattern[end++] - Char('0'));
            if (number >= 1 && number <= values.size()) {
                out += values[number - 1];
                i = end - 1;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}
