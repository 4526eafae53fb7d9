// The remembered file names through the window: what a start shows and what a
// close writes, in the settings file of a program file in a temporary folder.
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include "tests/copy/support.h"
#include "ui/startup.h"
#include "windowfixture.h"

namespace {

bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestFormSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void namesFromOneRunToTheNext_data();
    void namesFromOneRunToTheNext();
    void whatAStartReads_data();
    void whatAStartReads();
    void unwritableFolderKeepsTheWindowOpen();
};

void TestFormSettings::initTestCase()
{
    setUpApplication();
}

void TestFormSettings::namesFromOneRunToTheNext_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QString longName = QStringLiteral("/tmp/");
    while (longName.size() < 3000) longName += QStringLiteral("folder%1/").arg(longName.size() % 10);
    longName.truncate(3000);

    // An existing source would change the end field if the start probed it.
    QTest::newRow("an existing source") << QCoreApplication::applicationFilePath() << "/tmp/out.bin";
    QTest::newRow("odd characters") << " /tmp/a b=c;d \"q\" #h " << "/tmp/Grüße/данные ✓ 日本.bin";
    QTest::newRow("3000 characters") << longName << longName + "x";
    QTest::newRow("both empty") << "" << "";
}

void TestFormSettings::namesFromOneRunToTheNext()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    TemporaryProgram program;
    {
        Window first(program.program);
        QVERIFY(first.open());
        // The first run finds no settings file.
        QCOMPARE(first.text("eSrcFile"), QString());
        QCOMPARE(first.text("eDestFile"), QString());
        first.fill(from, to, "5", "6");
        first.platform.log.clear();
        QTest::mouseClick(first.control("sbtCancel"), Qt::LeftButton);
        QCOMPARE(first.platform.log, QStringList({"sbtCancelClick", "FormClose", "quit"}));
    }
    QVERIFY(QFileInfo::exists(program.ini));
    QCOMPARE(QDir(program.dir.path()).entryList(QDir::Files), QStringList{"bytesnip.ini"});

    Window next(program.program);
    QVERIFY(next.open());
    QCOMPARE(next.text("eSrcFile"), from);
    QCOMPARE(next.text("eDestFile"), to);
    // Only the names: the positions start afresh, and nothing was probed.
    QCOMPARE(next.text("spe1"), QString("0"));
    QCOMPARE(next.text("spe2"), QString("0"));
    QCOMPARE(next.platform.log, QStringList());
}

void TestFormSettings::whatAStartReads_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("both names") << QByteArray("[Setup]\nFromName=/in.bin\nToName=/out.bin\n") << "/in.bin"
                                << "/out.bin";
    QTest::newRow("no section Setup") << QByteArray("[Other]\nFromName=/in.bin\n") << "" << "";
    QTest::newRow("no ToName") << QByteArray("[Setup]\nFromName=/in.bin\n") << "/in.bin" << "";
}

void TestFormSettings::whatAStartReads()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, from);
    QFETCH(QString, to);
    TemporaryProgram program;
    QVERIFY(putFile(program.ini, content));
    Window w(program.program);
    QCOMPARE(w.text("eSrcFile"), from);
    QCOMPARE(w.text("eDestFile"), to);
    QCOMPARE(w.platform.log, QStringList());
}

void TestFormSettings::unwritableFolderKeepsTheWindowOpen()
{
    TemporaryProgram program;
    const QByteArray old("[Setup]\nFromName=/old.bin\nToName=/old.out\n");
    QVERIFY(putFile(program.ini, old));
    // Readable for everyone, writable for its owner only.
    QCOMPARE(::chmod(QFile::encodeName(program.dir.path()).constData(), 0755), 0);
    Window w(program.program);
    QVERIFY(w.open());
    w.fill("/new.bin", "/new.out", "0", "0");
    w.platform.log.clear();

    const QString failed = "error Unable to write to " + program.ini + ".";
    {
        support::AsNobody nobody;
        QVERIFY2(nobody.switched() || ::geteuid() != 0, "could not give up root");
        // Every close tries again and fails again; the window stays with its fields.
        QTest::mouseClick(w.control("sbtCancel"), Qt::LeftButton);
        QTest::mouseClick(w.form.closeBox(), Qt::LeftButton);
        QCOMPARE(w.platform.log, QStringList({"sbtCancelClick", "FormClose", failed, "FormClose", failed}));
        QVERIFY(w.form.isVisible());
        QCOMPARE(w.text("eSrcFile"), QString("/new.bin"));
        QCOMPARE(w.text("eDestFile"), QString("/new.out"));
        QCOMPARE(readFile(program.ini), old);
    }

    // Once the folder can be written, the next close saves and ends the program.
    w.platform.log.clear();
    QTest::mouseClick(w.control("sbtCancel"), Qt::LeftButton);
    QCOMPARE(w.platform.log, QStringList({"sbtCancelClick", "FormClose", "quit"}));
    QVERIFY(!w.form.isVisible());
    QCOMPARE(readNames(program.ini), (RememberedNames{"/new.bin", "/new.out"}));
}

QTEST_MAIN(TestFormSettings)
#include "test_formsettings.moc"
