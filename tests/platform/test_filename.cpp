// File names as bytes and as the fields' text: every byte string comes back
// whole, and valid UTF-8 reads as it always did.
#include <QStringDecoder>
#include <QtTest>

#include "platform/filename.h"

namespace {

// The text a byte that is no UTF-8 is held as.
QString escaped(unsigned char byte) { return QString(QChar(char16_t(0xDC00 + byte))); }

// The bytes' text as a plain UTF-8 decoder gives it, or nothing when they are not UTF-8.
std::optional<QString> strictUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

}  // namespace

class TestFileName : public QObject {
    Q_OBJECT

private slots:
    void bytesToText_data();
    void bytesToText();
    void everyShortByteStringComesBack();
    void textThatNoBytesGaveIsUtf8_data();
    void textThatNoBytesGaveIsUtf8();
};

void TestFileName::bytesToText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString e9 = escaped(0xE9);
    // clang-format off
    QTest::newRow("ASCII") << QByteArray("/tmp/src.bin") << QString("/tmp/src.bin");
    QTest::newRow("empty") << QByteArray("") << QString("");
    QTest::newRow("UTF-8 of two, three and four bytes") << QByteArray("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80") << QString::fromUtf8("café € 😀");
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9.bin") << "caf" + e9 + ".bin";
    QTest::newRow("Latin-1 byte at the end") << QByteArray("caf\xe9") << "caf" + e9;
    QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << "a" + escaped(0x80) + "z";
    QTest::newRow("sequence cut short by ASCII") << QByteArray("\xe2\x82z") << escaped(0xE2) + escaped(0x82) + "z";
    QTest::newRow("sequence cut short by the end") << QByteArray("\xf0\x9f\x98") << escaped(0xF0) + escaped(0x9F) + escaped(0x98);
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << escaped(0xC0) + escaped(0xAF);
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << escaped(0xE0) + escaped(0x80) + escaped(0xAF);
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xb3\xa9") << escaped(0xED) + escaped(0xB3) + escaped(0xA9);
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << escaped(0xF4) + escaped(0x90) + escaped(0x80) + escaped(0x80);
    QTest::newRow("bytes never in UTF-8") << QByteArray("\xf5\xfe\xff") << escaped(0xF5) + escaped(0xFE) + escaped(0xFF);
    QTest::newRow("valid after invalid") << QByteArray("\xff\xc3\xa9") << escaped(0xFF) + QString::fromUtf8("é");
    QTest::newRow("pair whose second half looks escaped") << QByteArray("\xf0\x90\x82\x80") << QString::fromUcs4(U"\U00010080");
    QTest::newRow("the replacement character itself") << QByteArray("\xef\xbf\xbd") << QString(QChar::ReplacementCharacter);
    // clang-format on
}

void TestFileName::bytesToText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(fileNameText(bytes), text);
    QCOMPARE(fileNameBytes(text), bytes);
}

// Every string of up to two bytes, and every string of four of the bytes
// where UTF-8's rules change: each comes back whole, and where it is UTF-8,
// its text is what a UTF-8 decoder gives.
void TestFileName::everyShortByteStringComesBack()
{
    const QByteArray edges("\x00\x2f\x41\x7f\x80\x8f\x90\x9f\xa0\xbf\xc0\xc1\xc2\xdf\xe0\xed\xef\xf0\xf4\xf5\xff", 21);
    QList<QByteArray> names;
    for (int a = 0; a < 256; ++a) {
        names << QByteArray(1, char(a));
        for (int b = 0; b < 256; ++b) names << QByteArray(1, char(a)) + char(b);
    }
    for (char a : edges)
        for (char b : edges)
            for (char c : edges)
                for (char d : edges) names << QByteArray(1, a) + b + c + d;
    int checked = 0;
    for (const QByteArray& name : names) {
        const QString text = fileNameText(name);
        if (fileNameBytes(text) != name) QFAIL(qPrintable("not back whole: " + name.toHex(' ')));
        const std::optional<QString> utf8 = strictUtf8(name);
        if (utf8 && *utf8 != text) QFAIL(qPrintable("UTF-8 read otherwise: " + name.toHex(' ')));
        ++checked;
    }
    QCOMPARE(checked, 256 + 256 * 256 + 21 * 21 * 21 * 21);
}

void TestFileName::textThatNoBytesGaveIsUtf8_data()
{
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("letters beyond ASCII") << QString::fromUtf8("Ünïcödé € 😀");
    QTest::newRow("lone high surrogate") << QString(QChar(char16_t(0xD83D))) + "x";
    QTest::newRow("low surrogate below the escapes") << QString(QChar(char16_t(0xDC41)));
    // clang-format on
}

void TestFileName::textThatNoBytesGaveIsUtf8()
{
    QFETCH(QString, text);
    QCOMPARE(fileNameBytes(text), text.toUtf8());
}

QTEST_APPLESS_MAIN(TestFileName)
#include "test_filename.moc"
