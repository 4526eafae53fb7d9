// Texts as data: the English a text and its values make, filled in by one
// pass, and the errors that carry their text for the user's language while
// what() keeps the English.
#include <QtTest>

#include <cerrno>
#include <string>
#include <type_traits>
#include <vector>

#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"

using Values = std::vector<std::string>;
// Makes the list known to Qt's type system, so that it can be a column of a test table.
Q_DECLARE_METATYPE(Values)

class TestText : public QObject {
    Q_OBJECT
private slots:
    void english_data();
    void english();
    void counting_data();
    void counting();
    void errorsCarryTheirText_data();
    void errorsCarryTheirText();
    void plainMessageHasNoText();
};

void TestText::english_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QByteArray>("english");
    // clang-format off
    QTest::newRow("no value") << QByteArray("Could not open source file.") << Values{}
                              << QByteArray("Could not open source file.");
    QTest::newRow("one value") << QByteArray("Error reading source file %1 ..") << Values{"/tmp/a b"}
                               << QByteArray("Error reading source file /tmp/a b ..");
    // A name is filled in once and never searched for placeholders itself.
    QTest::newRow("a value holding placeholders") << QByteArray("Error #%1 accessing %2.") << Values{"2", "/x/%2%1"}
                                                  << QByteArray("Error #2 accessing /x/%2%1.");
    // The number picks the value, not the place in the sentence, so a translation may change the
    // order of the words.
    QTest::newRow("values in another order") << QByteArray("%2 then %1") << Values{"a", "b"}
                                             << QByteArray("b then a");
    QTest::newRow("the same value twice") << QByteArray("%1/%1") << Values{"x"} << QByteArray("x/x");
    // A placeholder whose number has no value stays as written and is neither dropped nor an
    // error.
    QTest::newRow("a placeholder without a value") << QByteArray("%1 and %2") << Values{"x"}
                                                   << QByteArray("x and %2");
    // Only a percent sign directly before a number from 1 up counts. In "%1%" the second sign is
    // kept after the x, %0 stays, and "%%1" becomes "%x", since doubling the sign does not escape
    // it.
    QTest::newRow("percent signs that are no placeholders") << QByteArray("100% of %1%, %0, %%1") << Values{"x"}
                                                            << QByteArray("100% of x%, %0, %x");
    // Values are plain bytes here: a detour through QString would replace \xff and \xfe, and the
    // percent sign at the value's end must not join with what follows.
    QTest::newRow("bytes that are no UTF-8") << QByteArray("'%1' is not a valid integer value")
                                             << Values{"\xff\xfe%"} << QByteArray("'\xff\xfe%' is not a valid integer value");
    // An empty value is still a value: %2 vanishes, unlike a placeholder that has none.
    QTest::newRow("an empty value") << QByteArray("Error #%1 accessing %2.") << Values{"2", ""}
                                    << QByteArray("Error #2 accessing .");
    // clang-format on
}

void TestText::english()
{
    QFETCH(QByteArray, source);
    QFETCH(Values, values);
    QFETCH(QByteArray, english);
    Text text{"Context", source.constData(), {}, {}};
    // Each call adds the next value, so the first in the list becomes %1 and the second %2.
    for (const std::string& value : values) text = std::move(text).with(value);
    QCOMPARE(QByteArray::fromStdString(text.english()), english);
}

void TestText::counting_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QByteArray>("english");
    // The count in full digits, as formatInteger gives it, however large.
    for (const qint64 count : {qint64(0), qint64(1), qint64(2), (qint64(1) << 31) + 1, qint64(1) << 40,
                               std::numeric_limits<qint64>::max()}) {
        // The expected digits come from Qt, independently of formatInteger. The large counts
        // expose a narrowing to 32 bits: 2147483649 would show as -2147483647, and 2^40 as 0.
        const QByteArray digits = QByteArray::number(count);
        QTest::newRow(digits.constData()) << count << digits + " bytes have been written.";
    }
}

void TestText::counting()
{
    QFETCH(qint64, count);
    QFETCH(QByteArray, english);
    const Text text = BYTESNIP_COUNT_TEXT("ByteCopy", "%1 bytes have been written.").counting(count);
    QCOMPARE(QByteArray::fromStdString(text.english()), english);
    // The count is also kept as a number beside the filled text. A count of 0 must be present too,
    // which differs from an empty optional.
    QCOMPARE(text.count, std::optional<std::int64_t>(count));
    // A count text is shown only with its count.
    static_assert(!std::is_convertible_v<CountText, Text>);
}

// The column "which" selects the case of the switch in errorsCarryTheirText(), so rows and cases
// must be changed together; a number without a case ends in the parseInteger branch.
void TestText::errorsCarryTheirText_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<Values>("values");
    // clang-format off
    QTest::newRow("a system error with a word") << 0 << QByteArray("IoError") << QByteArray("File not found")
                                                << Values{};
    // The value is built from EIO itself, so the row does not depend on the platform's number for
    // it.
    QTest::newRow("a system error by its number") << 1 << QByteArray("IoError") << QByteArray("I/O error %1")
                                                  << Values{std::to_string(EIO)};
    QTest::newRow("an own condition") << 2 << QByteArray("IoError") << QByteArray("Disk full") << Values{};
    // The refused field looks like it holds a placeholder and must arrive in the values unchanged.
    QTest::newRow("a field that is no number") << 3 << QByteArray("ConversionError")
                                               << QByteArray("'%1' is not a valid integer value") << Values{"1%2x"};
    // clang-format on
}

// Raises the row's error, catches it as the base class and compares the parts of its text with the
// row.
void TestText::errorsCarryTheirText()
{
    QFETCH(int, which);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(Values, values);
    try {
        switch (which) {
        case 0: throw IoError(ENOENT);
        case 1: throw IoError(EIO);
        case 2: throw IoError(IoError::Own::DiskFull);
        // No throw is written here because parseInteger throws by itself; if it returned, control
        // would reach the QFAIL below.
        default: parseInteger("1%2x");
        }
        QFAIL("nothing thrown");
    } catch (const Error& e) {
        // Copied as an exception is, it keeps its text and cannot throw.
        static_assert(std::is_nothrow_copy_constructible_v<Error>);
        // Copying into an Error cuts off the derived class, so the checks below also show that
        // text and message are held by the base.
        const Error copy = e;
        // Must come before the comparisons, which dereference the text; QVERIFY leaves the method
        // when there is none.
        QVERIFY(copy.text());
        QCOMPARE(QByteArray(copy.text()->context), context);
        QCOMPARE(QByteArray(copy.text()->source), source);
        QCOMPARE(copy.text()->values, values);
        // Ties the two forms together: what() has to be the English that the text and its values
        // make.
        QCOMPARE(QByteArray(copy.what()), QByteArray::fromStdString(copy.text()->english()));
    }
}

// An error built from a finished message has that message in what() but no text to translate. The
// wording equals the one parseInteger produces, so only the way of construction makes the
// difference.
void TestText::plainMessageHasNoText()
{
    const ConversionError e("'abc' is not a valid integer value");
    QVERIFY(!e.text());
    QCOMPARE(QByteArray(e.what()), QByteArray("'abc' is not a valid integer value"));
    QVERIFY(!SilentAbort().text());
}

QTEST_APPLESS_MAIN(TestText)
#include "test_text.moc"
