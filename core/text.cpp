/*
 * Builds texts whose values are appended in placeholder order, so after counting() the first
 * with() supplies %2.
 */
#include "core/text.h"

#include <utility>

Text Text::with(std::string value) &&
{
    values.push_back(std::move(value));
    return std::move(*this);
}

Text CountText::counting(std::int64_t n) const { return Text{context, source, {std::to_string(n)}, n}; }

std::string Text::english() const { return filledIn(std::string_view(source), values); }
