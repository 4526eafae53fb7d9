// A spin field reads its own value (for the arrows, the keys and the wheel)
// straight from its UTF-16 text (SpinEdit::tryValue), and the copy takes the
// same text through the shared conversion: the two must agree on every text,
// the field falling back to the shared conversion where it finds no number,
// whose outcome, value or error message, is then the one shown.
#include <QLineEdit>
#include <QtTest>

#include <optional>

#include "core/errors.h"
#include "core/numtext.h"
#include "ui/spinedit.h"

namespace {

// The number, or the error's message.
template <class F>
QString outcome(F&& convert)
{
    try {
        return QString::number(convert());
    } catch (const ConversionError& e) {
        return QString::fromUtf8(e.what());
    }
}

}  // namespace

class TestFieldNumber : public QObject {
    Q_OBJECT

private slots:
    void sameAsTheSharedConversion_data();
    void sameAsTheSharedConversion();
};

void TestFieldNumber::sameAsTheSharedConversion_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("number") << "1000" << "1000";
    QTest::newRow("blanks before") << "  12" << "12";
    QTest::newRow("hexadecimal") << "$FF" << "255";
    QTest::newRow("lowest") << "-9223372036854775808" << "-9223372036854775808";
    QTest::newRow("too large") << "9223372036854775808" << "'9223372036854775808' is not a valid integer value";
    QTest::newRow("empty") << "" << "'' is not a valid integer value";
    QTest::newRow("blank after") << "12 " << "'12 ' is not a valid integer value";
    QTest::newRow("letters") << "ten" << "'ten' is not a valid integer value";
    QTest::newRow("accent after the digits") << "12é" << "'12é' is not a valid integer value";
    QTest::newRow("full-width digits") << "１２" << "'１２' is not a valid integer value";
    QTest::newRow("beyond 16 bits") << "1\U0001F600" << "'1\U0001F600' is not a valid integer value";
    // Units whose low byte is an ASCII digit or prefix must not pass for one.
    QTest::newRow("digit in the low byte") << QString(QChar(0x0131)) + "2" << QString("'ı2' is not a valid integer value");
    QTest::newRow("prefix in the low byte") << QString(QChar(0x0124)) + "10" << QString("'Ĥ10' is not a valid integer value");
    // clang-format on
}

void TestFieldNumber::sameAsTheSharedConversion()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    SpinEdit field;
    field.setText(shown);
    // The field's own reading, and the shared conversion where it finds none.
    QCOMPARE(outcome([&] {
                 std::int64_t value;
                 return field.tryValue(value) ? value : parseInteger(field.text().toStdString());
             }),
             expected);
    QCOMPARE(outcome([&] { return parseInteger(field.text().toStdString()); }), expected);
}

QTEST_MAIN(TestFieldNumber)
#include "test_fieldnumber.moc"
