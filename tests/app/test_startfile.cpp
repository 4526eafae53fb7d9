// The window started with a FILE: the source field and the end field as
// typing the name and leaving the field gives, the remembered destination
// kept, and a copy from a name of any bytes.
#include <QtTest>

#include "platform/filename.h"
#include "tests/ui/windowfixture.h"
#include "app/commandline.h"
#include "app/startup.h"

namespace {

const QByteArray kLatin1Name("caf\xe9.bin");

// What a window shows: its source, destination and end fields, then what it did.
QStringList shown(const Window& w)
{
    return QStringList{w.text("sourceField"), w.text("destinationField"), w.text("endField")} + w.platform.log;
}

// Source files of three sizes, one of them named with a byte that is no
// UTF-8, and a settings file that remembers other names; the current folder
// is theirs while it lives.
struct StartFixture {
    TemporaryProgram program;
    testfiles::TempDir files;
    QByteArray dir = QFile::encodeName(QDir(files.path()).canonicalPath());
    QString before = QDir::currentPath();

    bool make()
    {
        testfiles::writeFile(program.ini, "[Setup]\nFromName=/remembered/src.bin\nToName=/remembered/dst.bin\n");
        testfiles::writeFile(dir + "/src.bin", testfiles::pattern(5000));
        testfiles::writeFile(dir + "/-src.bin", testfiles::pattern(3000));
        testfiles::writeFile(dir + '/' + kLatin1Name, testfiles::pattern(4000));
        return QDir::setCurrent(files.path());
    }
    ~StartFixture() { QDir::setCurrent(before); }
};

}  // namespace

class TestStartFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startedWithFile_data();
    void startedWithFile();
    void copiesBetweenNamesOfAnyBytes();
};

void TestStartFile::initTestCase() { setUpApplication(); }

void TestStartFile::startedWithFile_data()
{
    QTest::addColumn<QByteArrayList>("arguments");  // after the program's name; <dir> the files' folder
    QTest::addColumn<QByteArray>("source");         // the source field's text as bytes
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("report");  // %1: the source field's text
    // clang-format off
    QTest::newRow("plain file") << QByteArrayList{"<dir>/src.bin"} << QByteArray("<dir>/src.bin") << "5000" << "";
    QTest::newRow("relative name") << QByteArrayList{"src.bin"} << QByteArray("<dir>/src.bin") << "5000" << "";
    QTest::newRow("missing file") << QByteArrayList{"none.bin"} << QByteArray("<dir>/none.bin") << "0" << "report Problem. | Error #2 accessing %1.";
    QTest::newRow("name starting with - after --") << QByteArrayList{"--", "-src.bin"} << QByteArray("<dir>/-src.bin") << "3000" << "";
    QTest::newRow("name that is no UTF-8") << QByteArrayList{kLatin1Name} << "<dir>/" + kLatin1Name << "4000" << "";
    // clang-format on
}

void TestStartFile::startedWithFile()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, source);
    QFETCH(QString, end);
    QFETCH(QString, report);
    StartFixture fixture;
    QVERIFY(fixture.make());
    QByteArrayList command{"bytesnip"};
    for (const QByteArray& argument : arguments) command << QByteArray(argument).replace("<dir>", fixture.dir);
    const QString text = fileNameText(source.replace("<dir>", fixture.dir));
    QStringList expected{text, "/remembered/dst.bin", end, "probeSourceField"};
    if (!report.isEmpty()) expected << report.arg(text);

    // Started as the program starts: the window shown, then the file handed over.
    const CommandLine parsed = parseCommandLine(command);
    QVERIFY(parsed.openWindow && parsed.file);
    Window started(fixture.program.program);
    QVERIFY(started.open());
    started.form.startWithFile(*parsed.file);
    // The probe waits for the event loop.
    QCOMPARE(shown(started), QStringList({text, "/remembered/dst.bin", "0"}));
    QTRY_COMPARE(shown(started), expected);

    // Entered by hand and left with Tab, the same name gives the same window.
    // (No key types a byte that is no UTF-8: the text goes in as an edit.)
    Window typed(fixture.program.program);
    QVERIFY(typed.open());
    auto* field = typed.control<QLineEdit>("sourceField");
    field->selectAll();
    field->insert(text);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(shown(typed), expected);
}

// OK copies from a FILE whose name is no UTF-8 into a destination named so too.
void TestStartFile::copiesBetweenNamesOfAnyBytes()
{
    StartFixture fixture;
    QVERIFY(fixture.make());
    const CommandLine parsed = parseCommandLine({"bytesnip", kLatin1Name});
    QVERIFY(parsed.file);
    Window w(fixture.program.program);
    QVERIFY(w.open());
    w.form.startWithFile(*parsed.file);
    QTRY_COMPARE(w.text("endField"), QString("4000"));
    const QByteArray destination = fixture.dir + "/d\xe9st \xff.bin";
    w.control<QLineEdit>("destinationField")->setText(fileNameText(destination));
    w.control<QLineEdit>("startField")->setText("1000");
    w.platform.log.clear();

    QTest::mouseClick(w.control("okButton"), Qt::LeftButton);

    QCOMPARE(w.platform.log, QStringList({"copyRange", "report Succeeded. | 3000 bytes have been written."}));
    QCOMPARE(testfiles::readFile(destination), testfiles::pattern(4000).mid(1000));
}

QTEST_MAIN(TestStartFile)
#include "test_startfile.moc"
