// The main window's field texts as the copy reads them: exact UTF-8, written
// into a buffer that the copy keeps from one read to the next.
#include <QLineEdit>
#include <QtTest>

#include "recordingplatform.h"
#include "ui/startup.h"
#include "ui/unit1.h"

class TestFieldText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void fieldText_data();
    void fieldText();
};

void TestFieldText::fieldText_data()
{
    QTest::addColumn<QString>("shown");
    QTest::newRow("number") << "1000";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks kept") << "  12 ";
    QTest::newRow("accented name") << "/tmp/Grüße/süß.bin";
    QTest::newRow("beyond 16 bits") << "/tmp/a\U0001F600b.bin";
    QTest::newRow("non-ASCII last") << "12é";
}

void TestFieldText::fieldText()
{
    QFETCH(QString, shown);
    RecordingPlatform platform;
    TForm1 form;
    CopyHost& host = form;
    const std::pair<CopyHost::Field, QLineEdit*> fields[] = {
        {CopyHost::Field::SrcFile, form.eSrcFile},
        {CopyHost::Field::DestFile, form.eDestFile},
        {CopyHost::Field::Start, form.spe1},
        {CopyHost::Field::End, form.spe2},
    };
    for (const auto& [field, edit] : fields) {
        edit->setText(shown);
        // What an earlier, longer read left behind must not show.
        std::string text = "a longer text read before, ending in ü";
        host.fieldText(field, text);
        QCOMPARE(QByteArray::fromStdString(text), shown.toUtf8());
        host.fieldText(field, text);  // again into the same storage
        QCOMPARE(QByteArray::fromStdString(text), shown.toUtf8());
    }
}

QTEST_MAIN(TestFieldText)
#include "test_fieldtext.moc"
