#include "platform/filename.h"

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool inRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// The code point of the well-formed UTF-8 sequence at `bytes` and its length,
// or length 0 when none starts there (overlong forms, surrogates and values
// beyond U+10FFFF are not well formed).
struct Decoded {
    char32_t code = 0;
    int length = 0;
};

Decoded decodeOne(const unsigned char* bytes, qsizetype available)
{
    const unsigned char lead = bytes[0];
    if (lead < 0x80) return {lead, 1};
    int length;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    char32_t code;
    if (inRange(lead, 0xC2, 0xDF)) {
        length = 2;
        code = lead & 0x1F;
    } else if (inRange(lead, 0xE0, 0xEF)) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (inRange(lead, 0xF0, 0xF4)) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    if (available < length || !inRange(bytes[1], low, high)) return {};
    for (int i = 1; i < length; ++i) {
        if (!inRange(bytes[i], 0x80, 0xBF)) return {};
        code = (code << 6) | (bytes[i] & 0x3F);
    }
    return {code, length};
}

void appendUtf8(QByteArray& out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

}  // namespace

QString fileNameText(const QByteArray& name)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.constData());
    QString text;
    text.reserve(name.size());
    for (qsizetype i = 0; i < name.size();) {
        const Decoded one = decodeOne(bytes + i, name.size() - i);
        if (one.length == 0) {
            text += QChar(char16_t(kEscapeBase + bytes[i]));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(one.code)) {
            text += QChar(QChar::highSurrogate(one.code));
            text += QChar(QChar::lowSurrogate(one.code));
        } else {
            text += QChar(char16_t(one.code));
        }
        i += one.length;
    }
    return text;
}

QByteArray fileNameBytes(const QString& text)
{
    QByteArray name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            appendUtf8(name, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            name += char(unit - kEscapeBase);
        } else if (QChar::isSurrogate(unit)) {
            name += '?';  // as QString::toUtf8 does with a lone surrogate
        } else {
            appendUtf8(name, unit);
        }
    }
    return name;
}
