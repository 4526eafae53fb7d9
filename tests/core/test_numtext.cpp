/*
 * Checks the conversion between text and signed 64-bit integers in both directions, with Qt Test
 * tables. Qt Test runs a method once for each row that its _data partner adds, so a new case needs
 * only a new row. Parsing rows go through three calls that must agree: the non-throwing one on
 * bytes, the throwing one on bytes, and the non-throwing one on UTF-16. The wording of the parse
 * error has a test of its own.
 */
#include <QtTest>

#include <cstdint>
#include <limits>

#include "core/errors.h"
#include "core/numtext.h"

class TestNumText : public QObject {
    Q_OBJECT
private slots:
    void parsing_data();
    void parsing();
    void errorMessageQuotesWholeText();
    void formatting_data();
    void formatting();
};

void TestNumText::parsing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    // Refused rows carry 0 here only to fill the column; parsing() compares the value when ok is
    // true.
    QTest::addColumn<qint64>("value");

    const qint64 max = std::numeric_limits<qint64>::max();
    const qint64 min = std::numeric_limits<qint64>::min();

    // clang-format off
    // decimal, signs and blanks
    QTest::newRow("zero") << QByteArray("0") << true << qint64(0);
    QTest::newRow("plain") << QByteArray("5000") << true << qint64(5000);
    QTest::newRow("leading zeros") << QByteArray("007") << true << qint64(7);
    QTest::newRow("plus") << QByteArray("+12") << true << qint64(12);
    QTest::newRow("minus") << QByteArray("-12") << true << qint64(-12);
    QTest::newRow("minus zero") << QByteArray("-0") << true << qint64(0);
    QTest::newRow("blanks before") << QByteArray("   42") << true << qint64(42);
    QTest::newRow("blanks before sign") << QByteArray("  -7") << true << qint64(-7);
    // Blanks are skipped at the front alone: "   42" gives 42, while one blank after the digits
    // refuses the whole text.
    QTest::newRow("blank after") << QByteArray("42 ") << false << qint64(0);
    QTest::newRow("blank inside") << QByteArray("4 2") << false << qint64(0);
    QTest::newRow("blank after sign") << QByteArray("- 5") << false << qint64(0);
    QTest::newRow("tab is not a blank") << QByteArray("\t5") << false << qint64(0);
    QTest::newRow("empty") << QByteArray("") << false << qint64(0);
    QTest::newRow("only blanks") << QByteArray("   ") << false << qint64(0);
    QTest::newRow("lone plus") << QByteArray("+") << false << qint64(0);
    QTest::newRow("lone minus") << QByteArray("-") << false << qint64(0);
    QTest::newRow("two signs") << QByteArray("+-1") << false << qint64(0);
    QTest::newRow("letters") << QByteArray("abc") << false << qint64(0);
    QTest::newRow("digits then letter") << QByteArray("12a") << false << qint64(0);
    QTest::newRow("exponent") << QByteArray("1e3") << false << qint64(0);
    QTest::newRow("decimal point") << QByteArray("1.0") << false << qint64(0);

    // 64-bit limits
    QTest::newRow("max") << QByteArray("9223372036854775807") << true << max;
    // 2^63 needs one more bit than a positive qint64 has, so it must be refused and not wrap round
    // to min.
    QTest::newRow("max + 1") << QByteArray("9223372036854775808") << false << qint64(0);
    // The magnitude 2^63 has no positive qint64, so a parser that built the number first and
    // negated it afterwards would fail here.
    QTest::newRow("min") << QByteArray("-9223372036854775808") << true << min;
    QTest::newRow("min - 1") << QByteArray("-9223372036854775809") << false << qint64(0);
    // Too large for an unsigned 64-bit accumulator as well, so a range check made only after the
    // last digit could miss it.
    QTest::newRow("far past uint64") << QByteArray("99999999999999999999999") << false << qint64(0);
    // 3 * 2^30 lies above 2147483647 and would turn negative if it passed through a signed 32-bit
    // integer.
    QTest::newRow("beyond 32 bits") << QByteArray("3221225472") << true << qint64(3221225472LL);

    // hexadecimal prefixes
    QTest::newRow("dollar") << QByteArray("$FF") << true << qint64(255);
    QTest::newRow("x lower digits") << QByteArray("xff") << true << qint64(255);
    QTest::newRow("X") << QByteArray("X1a") << true << qint64(26);
    QTest::newRow("0x") << QByteArray("0x10") << true << qint64(16);
    QTest::newRow("0X mixed case") << QByteArray("0XfF") << true << qint64(255);
    QTest::newRow("blanks before hex") << QByteArray("  $10") << true << qint64(16);
    QTest::newRow("lone dollar") << QByteArray("$") << false << qint64(0);
    QTest::newRow("lone 0x") << QByteArray("0x") << false << qint64(0);
    QTest::newRow("lone x") << QByteArray("x") << false << qint64(0);
    // A sign and a hexadecimal prefix exclude each other; negative values are written in
    // hexadecimal by their bit pattern, as in the row of 16 F digits.
    QTest::newRow("minus before prefix") << QByteArray("-$10") << false << qint64(0);
    QTest::newRow("plus before prefix") << QByteArray("+0x10") << false << qint64(0);
    QTest::newRow("bad hex digit") << QByteArray("0x1G") << false << qint64(0);
    QTest::newRow("blank after hex") << QByteArray("$1 ") << false << qint64(0);
    // Sixteen digits fill all 64 bits and are read as two's complement: all ones give -1, and the
    // top bit alone gives min.
    QTest::newRow("16 F digits are -1") << QByteArray("$FFFFFFFFFFFFFFFF") << true << qint64(-1);
    QTest::newRow("top bit") << QByteArray("$8000000000000000") << true << min;
    QTest::newRow("largest positive") << QByteArray("0x7FFFFFFFFFFFFFFF") << true << max;
    // Only bit 63 makes the result negative: 32 set bits are 4294967295, with no sign extension
    // from 32 bits.
    QTest::newRow("8 F digits stay positive") << QByteArray("$FFFFFFFF") << true << qint64(0xFFFFFFFFLL);
    // This is 2^64, whose single set bit would fall off the top and leave 0.
    QTest::newRow("17 significant digits") << QByteArray("$10000000000000000") << false << qint64(0);
    // Twenty digits, but the limit of sixteen counts from the first one that is not zero.
    QTest::newRow("leading zeros not significant") << QByteArray("$00000000000000000001") << true << qint64(1);
    // clang-format on
}

void TestNumText::parsing()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(qint64, value);

    std::int64_t got = 0;
    QCOMPARE(tryParseInteger(text.toStdString(), got), ok);
    if (ok) {
        QCOMPARE(qint64(got), value);
        QCOMPARE(qint64(parseInteger(text.toStdString())), value);
    } else {
        QVERIFY_THROWS_EXCEPTION(ConversionError, parseInteger(text.toStdString()));
    }

    // As a window's field holds it: UTF-16.
    const QString wide = QString::fromUtf8(text);
    // Cleared so that the result of the byte call cannot pass for that of the UTF-16 call.
    got = 0;
    QCOMPARE(
        tryParseInteger(std::u16string_view(reinterpret_cast<const char16_t*>(wide.utf16()), size_t(wide.size())), got),
        ok);
    if (ok) QCOMPARE(qint64(got), value);
}

// The message quotes the text exactly as given, blanks included: " 12 " is refused for its
// trailing blank, and both blanks appear between the quotes.
void TestNumText::errorMessageQuotesWholeText()
{
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "'abc' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {" 12 ", "' 12 ' is not a valid integer value"},
    };
    for (const auto& [text, message] : cases) {
        try {
            parseInteger(text);
            // Reached only if parseInteger returns; without it a missing exception would pass
            // unnoticed.
            QFAIL("no error");
        } catch (const ConversionError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QString::fromUtf8(message));
        }
    }
}

void TestNumText::formatting_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QByteArray>("text");
    // clang-format off
    QTest::newRow("zero") << qint64(0) << QByteArray("0");
    QTest::newRow("positive") << qint64(4000) << QByteArray("4000");
    QTest::newRow("negative") << qint64(-1073741824) << QByteArray("-1073741824");
    QTest::newRow("max") << std::numeric_limits<qint64>::max() << QByteArray("9223372036854775807");
    // Negating min to get at its digits would overflow, so this row guards the one value whose
    // magnitude does not fit.
    QTest::newRow("min") << std::numeric_limits<qint64>::min() << QByteArray("-9223372036854775808");
    // clang-format on
}

void TestNumText::formatting()
{
    QFETCH(qint64, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(formatInteger(value)), text);
}

QTEST_APPLESS_MAIN(TestNumText)
#include "test_numtext.moc"
