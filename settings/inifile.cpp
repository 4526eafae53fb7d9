#include "settings/inifile.h"

#include <optional>

namespace inifile {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from])) ++from;
    while (to > from && isBlank(text[to - 1])) --to;
    return text.sliced(from, to - from);
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && qstrnicmp(a.data(), a.size(), b.data(), b.size()) == 0;
}

// Where the line end at or after from begins (the file's size when there is none).
qsizetype lineEndAt(QByteArrayView file, qsizetype from)
{
    while (from < file.size() && file[from] != '\n' && file[from] != '\r') ++from;
    return from;
}

// The size of the line end that begins at pos: 2 for "\r\n", 1 for "\n" or a lone "\r", 0 at the end.
qsizetype lineEndSize(QByteArrayView file, qsizetype pos)
{
    if (pos >= file.size()) return 0;
    return file[pos] == '\r' && pos + 1 < file.size() && file[pos + 1] == '\n' ? 2 : 1;
}

// One line of the file: [begin, contentEnd) is its text, [contentEnd, end) its line end.
struct Line {
    qsizetype begin, contentEnd, end;
};

// Where a key sits in the file, or where it would go.
struct KeyPlace {
    bool sectionFound = false;
    bool keyFound = false;
    qsizetype valueBegin = 0, valueEnd = 0;  // the key's text after its "=", when found
    Line lastFilled{};                       // the section's last line that is not blank
};

// Lines end at "\r\n", "\n" or a lone "\r", as the profile functions read them.
class Lines {
public:
    explicit Lines(QByteArrayView file) : file_(file) {}

    bool next(Line& line)
    {
        if (pos_ >= file_.size()) return false;
        line.begin = pos_;
        // A byte-order mark is not part of the first line's text.
        if (pos_ == 0 && file_.startsWith("\xEF\xBB\xBF")) line.begin = 3;
        line.contentEnd = lineEndAt(file_, line.begin);
        line.end = line.contentEnd + lineEndSize(file_, line.contentEnd);
        pos_ = line.end;
        return true;
    }

private:
    QByteArrayView file_;
    qsizetype pos_ = 0;
};

// The name of a section header line, or nullopt for any other line.
std::optional<QByteArrayView> sectionName(QByteArrayView text)
{
    const QByteArrayView t = trimmed(text);
    if (!t.startsWith('[')) return std::nullopt;
    const qsizetype close = t.indexOf(']');
    if (close < 0) return std::nullopt;
    return trimmed(t.sliced(1, close - 1));
}

KeyPlace find(QByteArrayView file, QByteArrayView section, QByteArrayView key)
{
    KeyPlace place;
    Lines lines(file);
    Line line;
    bool inSection = false;
    while (lines.next(line)) {
        const QByteArrayView text = file.sliced(line.begin, line.contentEnd - line.begin);
        if (const auto name = sectionName(text)) {
            if (inSection) break;  // only the first matching section counts
            inSection = sameName(*name, section);
            if (inSection) {
                place.sectionFound = true;
                place.lastFilled = line;
            }
            continue;
        }
        if (!inSection) continue;
        if (!trimmed(text).isEmpty()) place.lastFilled = line;
        const qsizetype eq = text.indexOf('=');
        if (eq >= 0 && sameName(trimmed(text.first(eq)), key)) {
            place.keyFound = true;
            place.valueBegin = line.begin + eq + 1;
            place.valueEnd = line.contentEnd;
            return place;
        }
    }
    return place;
}

// The file's own line end: its first one, "\n" when it has none.
QByteArrayView lineEndOf(QByteArrayView file)
{
    const qsizetype at = lineEndAt(file, 0);
    if (at == file.size()) return "\n";
    return file.sliced(at, lineEndSize(file, at));
}

QByteArray unquoted(QByteArrayView raw)
{
    const QByteArrayView t = trimmed(raw);
    if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front())
        return t.sliced(1, t.size() - 2).toByteArray();
    return t.toByteArray();
}

}  // namespace

QByteArray value(QByteArrayView file, QByteArrayView section, QByteArrayView key)
{
    const KeyPlace place = find(file, section, key);
    if (!place.keyFound) return {};
    return unquoted(file.sliced(place.valueBegin, place.valueEnd - place.valueBegin));
}

QByteArray withValue(QByteArrayView file, QByteArrayView section, QByteArrayView key, QByteArrayView rawValue)
{
    const KeyPlace place = find(file, section, key);
    const QByteArrayView eol = lineEndOf(file);
    QByteArray out;
    out.reserve(file.size() + section.size() + key.size() + rawValue.size() + 8);
    if (place.keyFound) {
        out.append(file.first(place.valueBegin)).append(rawValue).append(file.sliced(place.valueEnd));
        return out;
    }
    const QByteArray keyLine = key.toByteArray() + '=' + rawValue.toByteArray();
    if (place.sectionFound) {
        const Line& after = place.lastFilled;
        const QByteArrayView rest = file.sliced(after.end);
        out.append(file.first(after.end));
        if (after.end == after.contentEnd) out.append(eol);  // the file's last line had no line end
        out.append(keyLine);
        // A lone CR before a blank "\n" line would make one CRLF of the two.
        out.append(eol == "\r" && rest.startsWith('\n') ? QByteArrayView("\r\n") : eol);
        out.append(rest);
        return out;
    }
    out.append(file);
    if (!file.isEmpty() && !file.endsWith('\n') && !file.endsWith('\r')) out.append(eol);
    out.append('[').append(section).append(']').append(eol).append(keyLine).append(eol);
    return out;
}

bool fitsOnOneLine(QByteArrayView value)
{
    for (const char c : value)
        if (c == '\n' || c == '\r' || c == '\0') return false;
    return true;
}

QByteArray quoted(QByteArrayView value)
{
    if (unquoted(value) == value) return value.toByteArray();
    return '"' + value.toByteArray() + '"';
}

}  // namespace inifile
