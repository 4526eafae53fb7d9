/*
 * Turns a Text or a caught exception into a string in the user's language. The count picks the
 * catalog's plural form, then the decoded values fill the resulting pattern.
 */
#include "platform/translated.h"

#include <QCoreApplication>

#include <climits>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/filename.h"

int pluralNumber(std::int64_t count)
{
    if (count >= 0 && count <= INT_MAX) return static_cast<int>(count);
    // Never 0, 1 or 2, and the same last six digits.
    constexpr std::int64_t kept = 1000000;
    // Adding kept before the second remainder keeps a negative count in range: 5000000021 gives
    // 1000021, and -1 gives 1999999.
    return static_cast<int>(kept + (count % kept + kept) % kept);
}

QString translated(const Text& text)
{
    // Qt reads -1 as no count at all; pluralNumber never returns it, even for a count of -1.
    const int n = text.count ? pluralNumber(*text.count) : -1;
    const QString pattern = QCoreApplication::translate(text.context, text.source, nullptr, n);
    std::vector<std::u16string> values;
    values.reserve(text.values.size());
    for (const std::string& value : text.values)
        values.push_back(fileNameText(QByteArray::fromStdString(value)).toStdU16String());
    const std::u16string units = pattern.toStdU16String();
    return QString::fromStdU16String(filledIn(std::u16string_view(units), values));
}

QString errorMessage(const std::exception& error)
{
    // An Error that carries no text falls through to what(), like a foreign exception.
    if (const auto* own = dynamic_cast<const Error*>(&error); own && own->text()) return translated(*own->text());
    return QString::fromUtf8(error.what());
}

//: Error report: something failed that the program has no words for.
QString unexpectedErrorMessage() { return QCoreApplication::translate("Platform", "Unexpected error"); }
