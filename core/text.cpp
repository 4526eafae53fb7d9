#include "core/text.h"

#include <utility>

Text Text::with(std::string value) &&
{
    values.push_back(std::move(value));
    return std::move(*this);
}

Text Text::counting(std::int64_t n) &&
{
    values.push_back(std::to_string(n));
    count = n;
    return std::move(*this);
}

std::string Text::english() const { return filledIn(std::string_view(source), values); }
