#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "childrun.h"
#include "copy/errors.h"
#include "settings/rememberednames.h"

Q_DECLARE_METATYPE(RememberedNames)

// Shows both names when a comparison fails.
char* toString(const RememberedNames& names)
{
    return QTest::toString(QStringList{names.from, names.to});
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The names as the next start of the program sees them: read in a new process.
RememberedNames readInNextRun(const QString& iniPath)
{
    const ChildResult child = runInChild(
        [&](int&) {
            const RememberedNames names = readNames(iniPath);
            return names.from.toUtf8() + '\0' + names.to.toUtf8();
        },
        Privileges::Keep);
    const qsizetype split = child.output.indexOf('\0');
    if (child.exitCode != 0 || split < 0)
        return {QStringLiteral("<child failed>"), {}};
    return {QString::fromUtf8(child.output.left(split)), QString::fromUtf8(child.output.mid(split + 1))};
}

// writeNames in a new process: nullopt when it wrote, else the error's message.
std::optional<QString> writeInNextRun(const QString& iniPath, const RememberedNames& names,
                                      Privileges privileges, int* exitCode = nullptr)
{
    const ChildResult child = runInChild(
        [&](int& code) {
            try {
                writeNames(iniPath, names);
                return QByteArray();
            } catch (const EIniFileException& e) {
                code = 1;
                return QByteArray(e.what());
            }
        },
        privileges);
    if (exitCode)
        *exitCode = child.exitCode;
    if (child.exitCode == 0)
        return std::nullopt;
    return QString::fromUtf8(child.output);
}

// A temporary folder that an unprivileged child can reach.
struct Sandbox {
    QTemporaryDir root;
    QString prog;  // the program's folder
    QString ini;   // the settings file in it

    Sandbox()
    {
        ::chmod(QFile::encodeName(root.path()).constData(), 0755);
        prog = root.filePath(QStringLiteral("prog"));
        QDir().mkdir(prog);
        ini = prog + QStringLiteral("/bytesnip.ini");
    }
    ~Sandbox() { ::chmod(QFile::encodeName(prog).constData(), 0755); }
};

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void settingsPath_data();
    void settingsPath();
    void settingsPathOfRunningProgram();

    void roundTrip_data();
    void roundTrip();
    void fileText_data();
    void fileText();
    void readFile_data();
    void readFile();
    void runsInARow();
    void otherContentKept();

    void writeAsUser_data();
    void writeAsUser();
    void retryAfterFailure();
};

void TestSettings::settingsPath_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("ini");

    QTest::newRow("no extension") << "/opt/x/bytesnip" << "/opt/x/bytesnip.ini";
    QTest::newRow("extension replaced") << "/opt/x/app.exe" << "/opt/x/app.ini";
    QTest::newRow("dot in a folder name") << "/opt/my.tools/app" << "/opt/my.tools/app.ini";
    QTest::newRow("two extensions") << "/opt/x/app.old.exe" << "/opt/x/app.old.ini";
    QTest::newRow("trailing dot") << "/opt/x/app." << "/opt/x/app.ini";
    // A leading dot makes a hidden name, not an extension: the settings file
    // keeps the program's name instead of becoming a bare ".ini".
    QTest::newRow("hidden name") << "/opt/x/.app" << "/opt/x/.app.ini";
    QTest::newRow("hidden name with extension") << "/opt/x/.app.exe" << "/opt/x/.app.ini";
    QTest::newRow("no folder") << "bytesnip" << "bytesnip.ini";
    // The settings file must never be the program file itself.
    QTest::newRow("program named .ini") << "/opt/x/app.ini" << "/opt/x/app.ini.ini";
    QTest::newRow("non-ASCII") << "/opt/Größe/ǽpp.bin" << "/opt/Größe/ǽpp.ini";
}

void TestSettings::settingsPath()
{
    QFETCH(QString, program);
    QFETCH(QString, ini);
    QCOMPARE(settingsFilePath(program), ini);
}

void TestSettings::settingsPathOfRunningProgram()
{
    QCOMPARE(settingsFilePath(), QCoreApplication::applicationDirPath() + "/test_settings.ini");
}

void TestSettings::roundTrip_data()
{
    QTest::addColumn<RememberedNames>("names");

    QString longName = QStringLiteral("/tmp/");
    while (longName.size() < 3000)
        longName += QStringLiteral("long-name%1/").arg(longName.size() % 10);
    longName.truncate(3000);

    QTest::newRow("plain") << RememberedNames{"/home/user/in.bin", "/home/user/out.bin"};
    QTest::newRow("blanks") << RememberedNames{"  /tmp/a b.bin  ", " x "};
    QTest::newRow("only blanks") << RememberedNames{"   ", " "};
    QTest::newRow("equals and semicolon") << RememberedNames{"/tmp/a=b;c.bin", ";/tmp/x=y"};
    QTest::newRow("quotes") << RememberedNames{"\"/tmp/quoted.bin\"", "it's \"half"};
    QTest::newRow("hash") << RememberedNames{"#/tmp/hash.bin", "/tmp/a#b"};
    QTest::newRow("backslashes") << RememberedNames{"C:\\Temp\\x.bin", "\\\\server\\share\\"};
    QTest::newRow("comma and at") << RememberedNames{"/tmp/a,b.bin", "@Variant(x)"};
    QTest::newRow("section and key look-alikes") << RememberedNames{"[Setup]", "ToName=/evil"};
    QTest::newRow("line break and tab") << RememberedNames{"/a\nToName=/evil", "tab\there"};
    QTest::newRow("non-ASCII") << RememberedNames{"/tmp/Grüße/данные ✓ 日本.bin", "€"};
    QTest::newRow("3000 characters") << RememberedNames{longName, longName + "x"};
    QTest::newRow("empty") << RememberedNames{"", ""};
}

void TestSettings::roundTrip()
{
    QFETCH(RememberedNames, names);
    Sandbox box;
    writeNames(box.ini, names);
    QCOMPARE(readInNextRun(box.ini), names);
}

void TestSettings::fileText_data()
{
    QTest::addColumn<RememberedNames>("names");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("plain") << RememberedNames{"/home/user/in.bin", "/home/user/out.bin"}
                           << QByteArray("[Setup]\nFromName=/home/user/in.bin\nToName=/home/user/out.bin\n");
    QTest::newRow("empty names keep their keys") << RememberedNames{"", ""}
                                                 << QByteArray("[Setup]\nFromName=\nToName=\n");
    QTest::newRow("non-ASCII stays readable") << RememberedNames{"/tmp/Grüße ✓ 日本.bin", "€"}
                                              << QString("[Setup]\nFromName=/tmp/Grüße ✓ 日本.bin\nToName=€\n").toUtf8();
}

void TestSettings::fileText()
{
    QFETCH(RememberedNames, names);
    QFETCH(QByteArray, text);
    Sandbox box;
    writeNames(box.ini, names);
    QCOMPARE(fileBytes(box.ini), text);
}

void TestSettings::readFile_data()
{
    QTest::addColumn<QByteArray>("content");  // null: no file
    QTest::addColumn<RememberedNames>("names");

    QTest::newRow("no file") << QByteArray() << RememberedNames{};
    QTest::newRow("empty file") << QByteArray("") << RememberedNames{};
    QTest::newRow("no section Setup") << QByteArray("[Other]\nFromName=/x\nToName=/y\n") << RememberedNames{};
    QTest::newRow("no FromName") << QByteArray("[Setup]\nToName=/y\n") << RememberedNames{"", "/y"};
    QTest::newRow("no ToName") << QByteArray("[Setup]\nFromName=/x\n") << RememberedNames{"/x", ""};
    // Section and key names are matched with their case, as everywhere on Linux.
    QTest::newRow("section in other case") << QByteArray("[setup]\nfromname=/x\n") << RememberedNames{};
    QTest::newRow("CRLF line ends") << QByteArray("[Setup]\r\nFromName=/x\r\nToName=/y\r\n")
                                    << RememberedNames{"/x", "/y"};
    QTest::newRow("unquoted comma") << QByteArray("[Setup]\nFromName=/tmp/a,b.bin\nToName=/y\n")
                                    << RememberedNames{"/tmp/a,b.bin", "/y"};
    QTest::newRow("malformed line") << QByteArray("[Setup\n[Setup]\nFromName=/x\n") << RememberedNames{"/x", ""};
}

void TestSettings::readFile()
{
    QFETCH(QByteArray, content);
    QFETCH(RememberedNames, names);
    Sandbox box;
    if (!content.isNull())
        QVERIFY(putFile(box.ini, content));
    QCOMPARE(readInNextRun(box.ini), names);
    QCOMPARE(listing(box.prog), content.isNull() ? QStringList() : QStringList{"bytesnip.ini"});
}

void TestSettings::runsInARow()
{
    Sandbox box;
    const RememberedNames first{"/tmp/first.bin", "/tmp/first.out"};
    const RememberedNames second{"/tmp/second.bin", ""};

    QVERIFY(!writeInNextRun(box.ini, first, Privileges::Keep));
    QCOMPARE(readInNextRun(box.ini), first);
    QVERIFY(!writeInNextRun(box.ini, second, Privileges::Keep));
    QCOMPARE(readInNextRun(box.ini), second);
}

void TestSettings::otherContentKept()
{
    Sandbox box;
    QVERIFY(putFile(box.ini, "[Other]\nx=1\n\n[Setup]\nExtra=keep me\nFromName=/old\n\n[setup]\nfromname=lower\n"));
    writeNames(box.ini, {"/new", "/out"});

    QCOMPARE(fileBytes(box.ini),
             QByteArray("[Other]\nx=1\n\n[Setup]\nExtra=keep me\nFromName=/new\nToName=/out\n\n"
                        "[setup]\nfromname=lower\n"));
    QCOMPARE(readInNextRun(box.ini), (RememberedNames{"/new", "/out"}));
}

void TestSettings::writeAsUser_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<QByteArray>("content");  // null: no file
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("writes");

    const QByteArray old("[Setup]\nFromName=/old\nToName=/old.out\n");
    // "[Setup" makes QSettings report a format error, which hid a failed write.
    const QByteArray malformed("[Setup\n[Setup]\nFromName=/old\n");

    QTest::newRow("folder writable, no file") << 0777 << QByteArray() << 0 << true;
    QTest::newRow("folder writable, file writable") << 0777 << old << 0666 << true;
    QTest::newRow("folder writable, malformed file") << 0777 << malformed << 0666 << true;
    QTest::newRow("folder read-only, no file") << 0555 << QByteArray() << 0 << false;
    // Writing in place could leave a half-written file; the old one is kept instead.
    QTest::newRow("folder read-only, file writable") << 0555 << old << 0666 << false;
    QTest::newRow("folder read-only, malformed file writable") << 0555 << malformed << 0666 << false;
    // A read-only settings file is a wish to keep it: it is not replaced.
    QTest::newRow("folder writable, file read-only") << 0777 << old << 0444 << false;
    QTest::newRow("folder writable, malformed file read-only") << 0777 << malformed << 0444 << false;
    QTest::newRow("folder writable, file unreadable") << 0777 << old << 0000 << false;
}

void TestSettings::writeAsUser()
{
    QFETCH(int, folderMode);
    QFETCH(QByteArray, content);
    QFETCH(int, fileMode);
    QFETCH(bool, writes);

    Sandbox box;
    if (!content.isNull()) {
        QVERIFY(putFile(box.ini, content));
        QCOMPARE(::chmod(QFile::encodeName(box.ini).constData(), mode_t(fileMode)), 0);
    }
    QCOMPARE(::chmod(QFile::encodeName(box.prog).constData(), mode_t(folderMode)), 0);
    const QStringList before = listing(box.prog);

    const RememberedNames names{"/new ✓", ""};
    int exitCode = 0;
    const std::optional<QString> error = writeInNextRun(box.ini, names, Privileges::DropRoot, &exitCode);
    QVERIFY2(exitCode != kStillRoot, "could not give up root for the permission check");

    if (writes) {
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
        QCOMPARE(listing(box.prog), QStringList{"bytesnip.ini"});
        QCOMPARE(readInNextRun(box.ini), names);
        return;
    }
    QVERIFY2(error, "the write was reported as done");
    QCOMPARE(*error, "Unable to write to " + box.ini);
    QCOMPARE(listing(box.prog), before);  // no new file, no leftover temporary
    if (!content.isNull()) {
        const QByteArray ini = QFile::encodeName(box.ini);
        struct stat st;
        QCOMPARE(::stat(ini.constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), fileMode);
        QCOMPARE(::chmod(ini.constData(), 0644), 0);  // so that a test run by a user can read it
        QCOMPARE(fileBytes(box.ini), content);
    }
}

// Each close after a failed one tries again, in the same process.
void TestSettings::retryAfterFailure()
{
    Sandbox box;
    QVERIFY(putFile(box.ini, "[Setup]\nFromName=/old\nToName=/old.out\n"));
    QCOMPARE(::chmod(QFile::encodeName(box.ini).constData(), 0666), 0);
    const QByteArray prog = QFile::encodeName(box.prog);
    // The program's folder belongs to the child's user, who can make it writable again.
    if (::geteuid() == 0)
        QCOMPARE(::chown(prog.constData(), kUnprivilegedId, kUnprivilegedId), 0);
    QCOMPARE(::chmod(prog.constData(), 0555), 0);

    const ChildResult child = runInChild(
        [&](int& code) {
            QByteArray report;
            try {
                writeNames(box.ini, {"/first", "/first.out"});
                report += "first written;";
            } catch (const EIniFileException& e) {
                report += QByteArray(e.what()) + ';';
            }
            if (::chmod(prog.constData(), 0755) != 0)
                code = 2;
            try {
                writeNames(box.ini, {"/second", ""});
                report += "second written";
            } catch (const EIniFileException& e) {
                report += e.what();
            }
            return report;
        },
        Privileges::DropRoot);

    QVERIFY2(child.exitCode != kStillRoot, "could not give up root for the permission check");
    QCOMPARE(child.exitCode, 0);
    QCOMPARE(QString::fromUtf8(child.output), "Unable to write to " + box.ini + ";second written");
    QCOMPARE(readInNextRun(box.ini), (RememberedNames{"/second", ""}));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
