#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "childrun.h"
#include "core/errors.h"
#include "settings/inifile.h"
#include "settings/rememberednames.h"
#include "tests/common/testfiles.h"

Q_DECLARE_METATYPE(RememberedNames)
Q_DECLARE_METATYPE(Privileges)

// Shows both names when a comparison fails.
char* toString(const RememberedNames& names) { return QTest::toString(names.from + "\" | \"" + names.to); }

using testfiles::writeFile;

namespace {

QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The names as the next start of the program sees them: read in a new process.
RememberedNames readInNextRun(const QString& iniPath)
{
    const ChildResult child = runInChild(
        [&](int&) {
            const RememberedNames names = readNames(QFile::encodeName(iniPath));
            return names.from + '\0' + names.to;
        },
        Privileges::Keep);
    const qsizetype split = child.output.indexOf('\0');
    if (child.exitCode != 0 || split < 0) return {"<child failed>", {}};
    return {child.output.left(split), child.output.mid(split + 1)};
}

// writeNames in a new process: nullopt when it wrote, else the error's message.
std::optional<QString> writeInNextRun(const QString& iniPath, const RememberedNames& names, Privileges privileges,
                                      int* exitCode = nullptr)
{
    const ChildResult child = runInChild(
        [&](int& code) {
            try {
                writeNames(QFile::encodeName(iniPath), names);
                return QByteArray();
            } catch (const EIniFileException& e) {
                code = 1;
                return QByteArray(e.what());
            }
        },
        privileges);
    if (exitCode) *exitCode = child.exitCode;
    if (child.exitCode == 0) return std::nullopt;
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
    QByteArray iniBytes() const { return QFile::encodeName(ini); }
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

    void fileAfterSave_data();
    void fileAfterSave();
    void lineEnds_data();
    void lineEnds();
    void largeFile();
    void kindsOfFile_data();
    void kindsOfFile();
    void lockFolderIgnored();
    void leftoverAtNewFileName_data();
    void leftoverAtNewFileName();
    void saversTakeTurns_data();
    void saversTakeTurns();
    void newFilePrivateUntilItHasItsMode_data();
    void newFilePrivateUntilItHasItsMode();

    void installedForEveryone_data();
    void installedForEveryone();
    void perUserStore_data();
    void perUserStore();
};

void TestSettings::settingsPath_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QByteArray>("ini");

    // clang-format off
    QTest::newRow("no extension") << QByteArray("/opt/x/bytesnip") << QByteArray("/opt/x/bytesnip.ini");
    QTest::newRow("extension replaced") << QByteArray("/opt/x/app.exe") << QByteArray("/opt/x/app.ini");
    QTest::newRow("dot in a folder name") << QByteArray("/opt/my.tools/app") << QByteArray("/opt/my.tools/app.ini");
    QTest::newRow("two extensions") << QByteArray("/opt/x/app.old.exe") << QByteArray("/opt/x/app.old.ini");
    QTest::newRow("trailing dot") << QByteArray("/opt/x/app.") << QByteArray("/opt/x/app.ini");
    // A leading dot makes a hidden name, not an extension: the settings file
    // keeps the program's name instead of becoming a bare ".ini".
    QTest::newRow("hidden name") << QByteArray("/opt/x/.app") << QByteArray("/opt/x/.app.ini");
    QTest::newRow("hidden name with extension") << QByteArray("/opt/x/.app.exe") << QByteArray("/opt/x/.app.ini");
    QTest::newRow("no folder") << QByteArray("bytesnip") << QByteArray("bytesnip.ini");
    // The settings file must never be the program file itself.
    QTest::newRow("program named .ini") << QByteArray("/opt/x/app.ini") << QByteArray("/opt/x/app.ini.ini");
    QTest::newRow("non-ASCII") << QByteArray("/opt/Größe/ǽpp.bin") << QByteArray("/opt/Größe/ǽpp.ini");
    // Folder and file names are bytes; they need not be UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("/opt/caf\xe9/b\xff.x") << QByteArray("/opt/caf\xe9/b\xff.ini");
    // clang-format on
}

void TestSettings::settingsPath()
{
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, ini);
    QCOMPARE(settingsFilePath(program), ini);
}

void TestSettings::settingsPathOfRunningProgram()
{
    QCOMPARE(settingsFilePath(programFilePath()),
             QFile::encodeName(QCoreApplication::applicationDirPath() + "/test_settings.ini"));
}

void TestSettings::roundTrip_data()
{
    QTest::addColumn<RememberedNames>("names");

    QByteArray longName("/tmp/");
    while (longName.size() < 3000) longName += "long-name" + QByteArray::number(longName.size() % 10) + '/';
    longName.truncate(3000);

    // clang-format off
    QTest::newRow("plain") << RememberedNames{"/home/user/in.bin", "/home/user/out.bin"};
    QTest::newRow("blanks") << RememberedNames{"  /tmp/a b.bin  ", " x "};
    QTest::newRow("only blanks") << RememberedNames{"   ", " "};
    QTest::newRow("equals and semicolon") << RememberedNames{"/tmp/a=b;c.bin", ";/tmp/x=y"};
    QTest::newRow("quotes") << RememberedNames{"\"/tmp/quoted.bin\"", "it's \"half"};
    QTest::newRow("hash") << RememberedNames{"#/tmp/hash.bin", "/tmp/a#b"};
    QTest::newRow("backslashes") << RememberedNames{"C:\\Temp\\x.bin", "\\\\server\\share\\"};
    QTest::newRow("comma and at") << RememberedNames{"/tmp/a,b.bin", "@Variant(x)"};
    QTest::newRow("section and key look-alikes") << RememberedNames{"[Setup]", "ToName=/evil"};
    // A name with a line break is not written at all: see fileAfterSave.
    QTest::newRow("tab") << RememberedNames{"tab\there", "\t"};
    QTest::newRow("non-ASCII") << RememberedNames{"/tmp/Grüße/данные ✓ 日本.bin", "€"};
    // File names are bytes: a Latin-1 name from an old disk, a cut UTF-8 sequence.
    QTest::newRow("not UTF-8") << RememberedNames{"/tmp/caf\xe9.bin", "/x\xc3"};
    QTest::newRow("bytes that read as escapes") << RememberedNames{"\xed\xb3\xa9\xff\xfe", "\x80"};
    QTest::newRow("3000 characters") << RememberedNames{longName, longName + "x"};
    QTest::newRow("empty") << RememberedNames{"", ""};
    // clang-format on
}

void TestSettings::roundTrip()
{
    QFETCH(RememberedNames, names);
    Sandbox box;
    writeNames(box.iniBytes(), names);
    QCOMPARE(readInNextRun(box.ini), names);
}

void TestSettings::fileText_data()
{
    QTest::addColumn<RememberedNames>("names");
    QTest::addColumn<QByteArray>("text");

    // clang-format off
    QTest::newRow("plain") << RememberedNames{"/home/user/in.bin", "/home/user/out.bin"} << QByteArray("[Setup]\nFromName=/home/user/in.bin\nToName=/home/user/out.bin\n");
    QTest::newRow("empty names keep their keys") << RememberedNames{"", ""} << QByteArray("[Setup]\nFromName=\nToName=\n");
    QTest::newRow("non-ASCII stays readable") << RememberedNames{"/tmp/Grüße ✓ 日本.bin", "€"} << QString("[Setup]\nFromName=/tmp/Grüße ✓ 日本.bin\nToName=€\n").toUtf8();
    // clang-format on
}

void TestSettings::fileText()
{
    QFETCH(RememberedNames, names);
    QFETCH(QByteArray, text);
    Sandbox box;
    writeNames(box.iniBytes(), names);
    QCOMPARE(testfiles::readFile(box.ini), text);
}

void TestSettings::readFile_data()
{
    QTest::addColumn<QByteArray>("content");  // null: no file
    QTest::addColumn<RememberedNames>("names");

    // clang-format off
    QTest::newRow("no file") << QByteArray() << RememberedNames{};
    QTest::newRow("empty file") << QByteArray("") << RememberedNames{};
    QTest::newRow("no section Setup") << QByteArray("[Other]\nFromName=/x\nToName=/y\n") << RememberedNames{};
    QTest::newRow("no FromName") << QByteArray("[Setup]\nToName=/y\n") << RememberedNames{"", "/y"};
    QTest::newRow("no ToName") << QByteArray("[Setup]\nFromName=/x\n") << RememberedNames{"/x", ""};
    // Section and key names match without regard to case, as the profile functions have it.
    QTest::newRow("section in other case") << QByteArray("[setup]\nfromname=/x\n") << RememberedNames{"/x", ""};
    QTest::newRow("CRLF line ends") << QByteArray("[Setup]\r\nFromName=/x\r\nToName=/y\r\n") << RememberedNames{"/x", "/y"};
    QTest::newRow("unquoted comma") << QByteArray("[Setup]\nFromName=/tmp/a,b.bin\nToName=/y\n") << RememberedNames{"/tmp/a,b.bin", "/y"};
    QTest::newRow("malformed line") << QByteArray("[Setup\n[Setup]\nFromName=/x\n") << RememberedNames{"/x", ""};
    // clang-format on
}

void TestSettings::readFile()
{
    QFETCH(QByteArray, content);
    QFETCH(RememberedNames, names);
    Sandbox box;
    if (!content.isNull()) writeFile(box.ini, content);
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
    writeFile(box.ini, "[Other]\nx=1\n\n[Setup]\nExtra=keep me\nFromName=/old\n\n[setup]\nfromname=lower\n");
    writeNames(box.iniBytes(), {"/new", "/out"});

    QCOMPARE(testfiles::readFile(box.ini),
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
    // A broken header line "[Setup" once hid a failed write.
    const QByteArray malformed("[Setup\n[Setup]\nFromName=/old\n");

    // clang-format off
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
    // clang-format on
}

void TestSettings::writeAsUser()
{
    QFETCH(int, folderMode);
    QFETCH(QByteArray, content);
    QFETCH(int, fileMode);
    QFETCH(bool, writes);

    Sandbox box;
    if (!content.isNull()) {
        writeFile(box.ini, content);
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
        QCOMPARE(testfiles::readFile(box.ini), content);
    }
}

// Each close after a failed one tries again, in the same process.
void TestSettings::retryAfterFailure()
{
    Sandbox box;
    writeFile(box.ini, "[Setup]\nFromName=/old\nToName=/old.out\n");
    QCOMPARE(::chmod(QFile::encodeName(box.ini).constData(), 0666), 0);
    const QByteArray prog = QFile::encodeName(box.prog);
    // The program's folder belongs to the child's user, who can make it writable again.
    if (::geteuid() == 0) QCOMPARE(::chown(prog.constData(), testfiles::kNobody, testfiles::kNobody), 0);
    QCOMPARE(::chmod(prog.constData(), 0555), 0);

    const ChildResult child = runInChild(
        [&](int& code) {
            QByteArray report;
            try {
                writeNames(box.iniBytes(), {"/first", "/first.out"});
                report += "first written;";
            } catch (const EIniFileException& e) {
                report += QByteArray(e.what()) + ';';
            }
            if (::chmod(prog.constData(), 0755) != 0) code = 2;
            try {
                writeNames(box.iniBytes(), {"/second", ""});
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

namespace {

// One line of random bytes, any but the line ends, that is no section header.
QByteArray noise(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes) {
        c = char(random.bounded(256));
        if (c == '\n' || c == '\r') c = '\0';
    }
    bytes[0] = 'x';
    return bytes;
}

}  // namespace

void TestSettings::fileAfterSave_data()
{
    QTest::addColumn<QByteArray>("content");  // null: no file
    QTest::addColumn<RememberedNames>("read");
    QTest::addColumn<RememberedNames>("saved");
    QTest::addColumn<QByteArray>("after");

    const RememberedNames cd{"/c", "/d"};
    const QByteArray setupCd("[Setup]\nFromName=/c\nToName=/d\n");

    // clang-format off
    QTest::newRow("no file") << QByteArray() << RememberedNames{} << cd << setupCd;
    QTest::newRow("normal") << QByteArray("[Setup]\nFromName=/a\nToName=/b\n") << RememberedNames{"/a", "/b"} << cd << setupCd;
    // The file's own spelling of section and keys stays.
    QTest::newRow("mixed case") << QByteArray("[SETUP]\nfromname=/a\nTONAME=/b\n") << RememberedNames{"/a", "/b"} << cd << QByteArray("[SETUP]\nfromname=/c\nTONAME=/d\n");
    QTest::newRow("quoted values") << QByteArray("[Setup]\nFromName=\"  /a b  \"\nToName='/q'\n") << RememberedNames{"  /a b  ", "/q"} << RememberedNames{"/c", " /d "} << QByteArray("[Setup]\nFromName=/c\nToName=\" /d \"\n");
    QTest::newRow("quotes kept inside") << QByteArray("[Setup]\nFromName=\"/a\nToName=\"/b\"c\"\n") << RememberedNames{"\"/a", "/b\"c"} << RememberedNames{"\"q\"", "'"} << QByteArray("[Setup]\nFromName=\"\"q\"\"\nToName='\n");
    QTest::newRow("blanks around") << QByteArray("[Setup]\n  FromName  =   /a b   \nToName=\t/b\t\n") << RememberedNames{"/a b", "/b"} << cd << QByteArray("[Setup]\n  FromName  =/c\nToName=/d\n");
    QTest::newRow("equals, semicolon, hash") << QByteArray("[Setup]\nFromName=/a=b;c#d\nToName=;x # y\n") << RememberedNames{"/a=b;c#d", ";x # y"} << RememberedNames{"#/x=1;", "a=b"} << QByteArray("[Setup]\nFromName=#/x=1;\nToName=a=b\n");
    QTest::newRow("non-ASCII") << QString("[Setup]\nFromName=/tmp/Grüße ✓\nToName=/日本\n").toUtf8() << RememberedNames{"/tmp/Grüße ✓", "/日本"} << RememberedNames{"/данные", "€"} << QString("[Setup]\nFromName=/данные\nToName=€\n").toUtf8();
    QTest::newRow("no escapes") << QByteArray("[Setup]\nFromName=/a\\0.bak\nToName=C:\\\\x\\n\n") << RememberedNames{"/a\\0.bak", "C:\\\\x\\n"} << RememberedNames{"\\x", "/d"} << QByteArray("[Setup]\nFromName=\\x\nToName=/d\n");
    QTest::newRow("comments and other sections") << QByteArray("; comment\n[Other]\nFromName=/no\n\n[Setup]\n# note\nFromName=/a\nno equals\n\n\n[Last]\nk=v\n") << RememberedNames{"/a", ""} << cd << QByteArray( "; comment\n[Other]\nFromName=/no\n\n[Setup]\n# note\nFromName=/c\nno equals\nToName=/d\n\n\n" "[Last]\nk=v\n");
    QTest::newRow("CRLF") << QByteArray("[Setup]\r\nFromName=/a\r\n[Other]\r\nx=1\r\n") << RememberedNames{"/a", ""} << cd << QByteArray("[Setup]\r\nFromName=/c\r\nToName=/d\r\n[Other]\r\nx=1\r\n");
    QTest::newRow("CRLF, new section") << QByteArray("[Other]\r\nx=1") << RememberedNames{} << cd << QByteArray("[Other]\r\nx=1\r\n[Setup]\r\nFromName=/c\r\nToName=/d\r\n");
    QTest::newRow("last line without line end") << QByteArray("[Setup]\nFromName=/a") << RememberedNames{"/a", ""} << cd << setupCd;
    QTest::newRow("first section counts") << QByteArray("[Setup]\nFromName=/a\n[setup]\nFromName=/x\nToName=/y\n") << RememberedNames{"/a", ""} << cd << QByteArray( "[Setup]\nFromName=/c\nToName=/d\n[setup]\nFromName=/x\n" "ToName=/y\n");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Setup]\nFromName=/a\n") << RememberedNames{"/a", ""} << cd << QByteArray("\xEF\xBB\xBF[Setup]\nFromName=/c\nToName=/d\n");
    QTest::newRow("broken lines") << QByteArray("[Setup\n=\nFromName\n[Setup]\nFromName=/a\n") << RememberedNames{"/a", ""} << cd << QByteArray("[Setup\n=\nFromName\n[Setup]\nFromName=/c\nToName=/d\n");
    const QByteArray junk = noise(3000, 11);
    QTest::newRow("random bytes") << junk << RememberedNames{} << cd << junk + "\n" + setupCd;
    const QByteArray junk2 = noise(500, 12);
    QTest::newRow("random lines in the section") << QByteArray("[Setup]\n" + junk + "\nFromName=/a\n" + junk2 + "\n") << RememberedNames{"/a", ""} << cd << QByteArray("[Setup]\n" + junk + "\nFromName=/c\n" + junk2 + "\nToName=/d\n");
    // A file written on another system in a legacy code page: its names are file names all the same.
    QTest::newRow("value not UTF-8") << QByteArray("[Setup]\nFromName=/caf\xe9\nToName=/b\xc3\n") << RememberedNames{"/caf\xe9", "/b\xc3"} << cd << setupCd;
    QTest::newRow("value with a NUL") << QByteArray("[Setup]\nFromName=/a") + '\0' + ".bak\nToName=/b\n" << RememberedNames{"", "/b"} << cd << setupCd;
    // A name that cannot be one line keeps its key's old value; the other is written.
    QTest::newRow("name with a line break") << QByteArray("[Setup]\nFromName=/old\nToName=/b\n") << RememberedNames{"/old", "/b"} << RememberedNames{"/a\nToName=/evil", "/d"} << QByteArray("[Setup]\nFromName=/old\nToName=/d\n");
    QTest::newRow("names with CR and NUL") << QByteArray() << RememberedNames{} << RememberedNames{"/a\r", QByteArray("/b\0c", 4)} << QByteArray("");
    QTest::newRow("name not UTF-8") << QByteArray() << RememberedNames{} << RememberedNames{"/caf\xe9.bin", "/d"} << QByteArray("[Setup]\nFromName=/caf\xe9.bin\nToName=/d\n");
    // clang-format on
}

namespace {

// A start reads `read` from a settings file holding content (null: none), and
// its close saving `saved` leaves exactly `after`; the next close saving the
// same names again changes nothing.
void checkSave(const QByteArray& content, const RememberedNames& read, const RememberedNames& saved,
               const QByteArray& after)
{
    Sandbox box;
    if (!content.isNull()) writeFile(box.ini, content);

    QCOMPARE(readInNextRun(box.ini), read);
    QCOMPARE(writeInNextRun(box.ini, saved, Privileges::Keep), std::nullopt);
    QCOMPARE(testfiles::readFile(box.ini), after);
    QCOMPARE(listing(box.prog), QStringList{"bytesnip.ini"});
    QCOMPARE(writeInNextRun(box.ini, saved, Privileges::Keep), std::nullopt);
    QCOMPARE(testfiles::readFile(box.ini), after);
}

}  // namespace

void TestSettings::fileAfterSave()
{
    QFETCH(QByteArray, content);
    QFETCH(RememberedNames, read);
    QFETCH(RememberedNames, saved);
    QFETCH(QByteArray, after);
    checkSave(content, read, saved, after);
}

void TestSettings::lineEnds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<RememberedNames>("read");
    QTest::addColumn<QByteArray>("after");  // once "/c" and "/d" are saved

    // A lone CR ends a line as "\r\n" and "\n" do (old Mac editors, some
    // generators, a CRLF file cut after its last CR); new lines take the
    // file's first line end.
    // clang-format off
    QTest::newRow("lone CR") << QByteArray("[Setup]\rFromName=/mac/a\rToName=/mac/b\r") << RememberedNames{"/mac/a", "/mac/b"} << QByteArray("[Setup]\rFromName=/c\rToName=/d\r");
    QTest::newRow("lone CR, key added") << QByteArray("[Setup]\rFromName=/a\r[Other]\rx=1\r") << RememberedNames{"/a", ""} << QByteArray("[Setup]\rFromName=/c\rToName=/d\r[Other]\rx=1\r");
    QTest::newRow("lone CR, section added") << QByteArray("[Other]\rx=1") << RememberedNames{} << QByteArray("[Other]\rx=1\r[Setup]\rFromName=/c\rToName=/d\r");
    QTest::newRow("lone CR, last line without line end") << QByteArray("[Setup]\rFromName=/a") << RememberedNames{"/a", ""} << QByteArray("[Setup]\rFromName=/c\rToName=/d\r");
    QTest::newRow("lone CR, blank lines") << QByteArray("\r\r[Setup]\r\rFromName=/a\r\r") << RememberedNames{"/a", ""} << QByteArray("\r\r[Setup]\r\rFromName=/c\rToName=/d\r\r");
    QTest::newRow("lone CR, byte-order mark") << QByteArray("\xEF\xBB\xBF[Setup]\rFromName=/a\rToName=/b\r") << RememberedNames{"/a", "/b"} << QByteArray("\xEF\xBB\xBF[Setup]\rFromName=/c\rToName=/d\r");
    QTest::newRow("CRLF cut after its last CR") << QByteArray("[Setup]\r\nFromName=/a\r\nToName=/b\r") << RememberedNames{"/a", "/b"} << QByteArray("[Setup]\r\nFromName=/c\r\nToName=/d\r");
    QTest::newRow("CRLF cut, key added") << QByteArray("[Setup]\r\nFromName=/a\r") << RememberedNames{"/a", ""} << QByteArray("[Setup]\r\nFromName=/c\rToName=/d\r\n");
    QTest::newRow("CRLF cut, section added") << QByteArray("[Other]\r\nx=1\r") << RememberedNames{} << QByteArray("[Other]\r\nx=1\r[Setup]\r\nFromName=/c\r\nToName=/d\r\n");
    QTest::newRow("LF, last line ends in CR") << QByteArray("[Setup]\nFromName=/a\nToName=/b\r") << RememberedNames{"/a", "/b"} << QByteArray("[Setup]\nFromName=/c\nToName=/d\r");
    QTest::newRow("mixed line ends") << QByteArray("[Setup]\nFromName=/a\r\nToName=/b\rx=1\n") << RememberedNames{"/a", "/b"} << QByteArray("[Setup]\nFromName=/c\r\nToName=/d\rx=1\n");
    QTest::newRow("lone CR, then a blank LF line") << QByteArray("[Setup]\rFromName=/a\r\n\n[Other]\r") << RememberedNames{"/a", ""} << QByteArray("[Setup]\rFromName=/c\r\nToName=/d\r\n\n[Other]\r");
    // clang-format on
}

void TestSettings::lineEnds()
{
    QFETCH(QByteArray, content);
    QFETCH(RememberedNames, read);
    QFETCH(QByteArray, after);
    checkSave(content, read, {"/c", "/d"}, after);
}

// Times are printed, not checked.
void TestSettings::largeFile()
{
    Sandbox box;
    QByteArray big;
    big.reserve(50 * 1024 * 1024 + 100);
    big += "[Other]\n";
    for (int i = 0; big.size() < 50 * 1024 * 1024; ++i)
        big += "key" + QByteArray::number(i) + "=some value of the key\n";
    const QByteArray tail("[Setup]\nFromName=/a\nToName=/b\n; end\n");
    writeFile(box.ini, big + tail);

    QElapsedTimer timer;
    timer.start();
    const RememberedNames names = readNames(box.iniBytes());
    const qint64 loadMs = timer.elapsed();
    QCOMPARE(names, (RememberedNames{"/a", "/b"}));
    timer.restart();
    writeNames(box.iniBytes(), {"/c", "/d"});
    const qint64 saveMs = timer.elapsed();
    qInfo("50 MB settings file: load %lld ms, save %lld ms", loadMs, saveMs);

    const QByteArray now = testfiles::readFile(box.ini);
    QCOMPARE(now.size(), big.size() + tail.size());
    QVERIFY(now.startsWith(big));
    QCOMPARE(now.sliced(big.size()), QByteArray("[Setup]\nFromName=/c\nToName=/d\n; end\n"));
}

namespace {

enum class Kind { SymlinkToFile, DanglingSymlink, Folder, Fifo, LinkToFolder, LinkToFifo, LinkToDevice };

// A character device of our own where root may make one: a test that went
// wrong must never replace /dev/null.
QString makeDevice(const QString& folder)
{
    const QString node = folder + "/null-device";
    if (::geteuid() == 0 && ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return node;
    return QStringLiteral("/dev/null");
}

struct Target {
    QString path;  // what the settings file's name leads to
    bool regular;  // a file to be written through
};

Target makeKind(Kind kind, const Sandbox& box, const QString& outside)
{
    const QByteArray ini = QFile::encodeName(box.ini);
    const auto linkTo = [&](const QString& to) {
        return ::symlink(QFile::encodeName(to).constData(), ini.constData()) == 0;
    };
    switch (kind) {
    case Kind::SymlinkToFile: {
        const QString file = outside + "/real.ini";
        writeFile(file, "; kept\n[Setup]\nFromName=/a\nno equals here\n[Other]\nx\n");
        if (!linkTo(file)) break;
        return {file, true};
    }
    case Kind::DanglingSymlink:
        if (!linkTo(outside + "/missing.ini")) break;
        return {outside + "/missing.ini", true};
    case Kind::Folder:
        if (::mkdir(ini.constData(), 0755) != 0) break;
        return {box.ini, false};
    case Kind::Fifo:
        if (::mkfifo(ini.constData(), 0666) != 0) break;
        return {box.ini, false};
    case Kind::LinkToFolder:
        if (!linkTo(outside)) break;
        return {outside, false};
    case Kind::LinkToFifo:
        if (::mkfifo(QFile::encodeName(outside + "/fifo").constData(), 0666) != 0 || !linkTo(outside + "/fifo")) break;
        return {outside + "/fifo", false};
    case Kind::LinkToDevice: {
        const QString device = makeDevice(outside);
        if (!linkTo(device)) break;
        return {device, false};
    }
    }
    return {};
}

struct FileState {
    dev_t dev = 0;
    ino_t ino = 0;
    mode_t mode = 0;
    dev_t rdev = 0;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_dev, st.st_ino, st.st_mode, st.st_rdev};
}

}  // namespace

void TestSettings::kindsOfFile_data()
{
    QTest::addColumn<Kind>("kind");
    // clang-format off
    QTest::newRow("symbolic link to a file") << Kind::SymlinkToFile;
    QTest::newRow("dangling symbolic link") << Kind::DanglingSymlink;
    QTest::newRow("folder") << Kind::Folder;
    QTest::newRow("FIFO") << Kind::Fifo;
    QTest::newRow("link to a folder") << Kind::LinkToFolder;
    QTest::newRow("link to a FIFO") << Kind::LinkToFifo;
    QTest::newRow("link to a device") << Kind::LinkToDevice;
    // clang-format on
}

// Reading never blocks (a FIFO with no writer would hang an ordinary open),
// and only a regular file is ever replaced.
void TestSettings::kindsOfFile()
{
    QFETCH(Kind, kind);
    Sandbox box;
    QTemporaryDir outsideDir;
    const QString outside = outsideDir.path();
    const Target target = makeKind(kind, box, outside);
    QVERIFY(!target.path.isEmpty());
    const FileState iniBefore = stateOf(box.ini);
    const FileState targetBefore = stateOf(target.path);
    const QStringList besideBefore = listing(box.prog);
    const QStringList outsideBefore = listing(outside);

    if (target.regular) {
        const bool existed = QFileInfo::exists(target.path);
        QCOMPARE(readNames(box.iniBytes()), (RememberedNames{existed ? "/a" : "", ""}));
        writeNames(box.iniBytes(), {"/c", "/d"});
        QCOMPARE(stateOf(box.ini), iniBefore);  // still the link
        QCOMPARE(testfiles::readFile(target.path),
                 existed ? QByteArray("; kept\n[Setup]\nFromName=/c\nno equals here\nToName=/d\n[Other]\nx\n")
                         : QByteArray("[Setup]\nFromName=/c\nToName=/d\n"));
        QCOMPARE(readNames(box.iniBytes()), (RememberedNames{"/c", "/d"}));
        QCOMPARE(listing(box.prog), besideBefore);
        return;
    }

    QCOMPARE(readNames(box.iniBytes()), RememberedNames{});
    try {
        writeNames(box.iniBytes(), {"/c", "/d"});
        QFAIL("the write was reported as done");
    } catch (const EIniFileException& e) {
        QCOMPARE(QString::fromUtf8(e.what()), "Unable to write to " + box.ini);
    }
    QCOMPARE(stateOf(box.ini), iniBefore);
    QCOMPARE(stateOf(target.path), targetBefore);
    QCOMPARE(listing(box.prog), besideBefore);
    QCOMPARE(listing(outside), outsideBefore);
}

// A lock folder of another writer is no reason to wait or to fail.
void TestSettings::lockFolderIgnored()
{
    Sandbox box;
    QVERIFY(QDir().mkdir(box.ini + ".lock"));
    writeFile(box.ini, "[Setup]\nFromName=/a\n");
    QCOMPARE(readNames(box.iniBytes()), (RememberedNames{"/a", ""}));
    writeNames(box.iniBytes(), {"/c", "/d"});
    QCOMPARE(testfiles::readFile(box.ini), QByteArray("[Setup]\nFromName=/c\nToName=/d\n"));
    QCOMPARE(listing(box.prog), QStringList({"bytesnip.ini", "bytesnip.ini.lock"}));
}

namespace {

// What a save that was killed before its rename, or someone else, left at the
// name of the new file.
enum class Leftover { File, LinkToFile, DanglingLink, Folder, OtherUsersFile };

}  // namespace

void TestSettings::leftoverAtNewFileName_data()
{
    QTest::addColumn<Leftover>("leftover");
    QTest::addColumn<bool>("stays");  // left alone; the save takes a name of its own

    // clang-format off
    QTest::newRow("half-written new file") << Leftover::File << false;
    // Others may write the folder: a link planted there is removed, never written through.
    QTest::newRow("link to another file") << Leftover::LinkToFile << false;
    QTest::newRow("dangling link") << Leftover::DanglingLink << false;
    QTest::newRow("folder") << Leftover::Folder << true;
    // In a shared folder (sticky bit) another user's file cannot be removed.
    QTest::newRow("another user's file in a shared folder") << Leftover::OtherUsersFile << true;
    // clang-format on
}

// Whatever holds the new file's name never stops a save, is never written
// through, and a leftover of a killed save does not stay.
void TestSettings::leftoverAtNewFileName()
{
    QFETCH(Leftover, leftover);
    QFETCH(bool, stays);
    if (leftover == Leftover::OtherUsersFile && ::geteuid() != 0)
        QSKIP("needs root to give the leftover to another user");
    Sandbox box;
    QTemporaryDir outsideDir;
    const QString victim = outsideDir.filePath("victim");
    writeFile(victim, "not to be touched\n");
    writeFile(box.ini, "[Setup]\nFromName=/a\n");
    const QString temp = box.ini + inifile::kTempSuffix;
    const QByteArray tempBytes = QFile::encodeName(temp);
    Privileges saver = Privileges::Keep;
    switch (leftover) {
    case Leftover::File: writeFile(temp, "[Setup]\nFromName=/half"); break;
    case Leftover::LinkToFile:
        QCOMPARE(::symlink(QFile::encodeName(victim).constData(), tempBytes.constData()), 0);
        break;
    case Leftover::DanglingLink:
        QCOMPARE(::symlink(QFile::encodeName(outsideDir.filePath("made")).constData(), tempBytes.constData()), 0);
        break;
    case Leftover::Folder: QVERIFY(QDir().mkdir(temp)); break;
    case Leftover::OtherUsersFile:
        // root's file in a folder anyone may write; the settings file is the saver's.
        writeFile(temp, "theirs");
        QCOMPARE(::chown(box.iniBytes().constData(), testfiles::kNobody, testfiles::kNobody), 0);
        QCOMPARE(::chmod(QFile::encodeName(box.prog).constData(), 01777), 0);
        saver = Privileges::DropRoot;
        break;
    }
    const QStringList before = listing(box.prog);

    int exitCode = 0;
    QCOMPARE(writeInNextRun(box.ini, {"/c", "/d"}, saver, &exitCode), std::nullopt);
    QCOMPARE(testfiles::readFile(box.ini), QByteArray("[Setup]\nFromName=/c\nToName=/d\n"));
    QCOMPARE(listing(box.prog), stays ? before : QStringList{"bytesnip.ini"});
    QCOMPARE(testfiles::readFile(victim), QByteArray("not to be touched\n"));
    QCOMPARE(listing(outsideDir.path()), QStringList{"victim"});
}

namespace {

// Who holds the settings folder's lock while the test saves: another save,
// whose edit takes a while, or a bare flock on the folder.
enum class Holder { Save, BareLock };

}  // namespace

void TestSettings::saversTakeTurns_data()
{
    QTest::addColumn<Holder>("holder");
    QTest::addColumn<QByteArray>("content");  // null: no file
    QTest::addColumn<int>("holdMs");          // how long the holder keeps the lock once it has it
    QTest::addColumn<int>("lockWaitMs");      // how long the test's save waits for it
    QTest::addColumn<bool>("othersNewFile");  // a new file of the fixed name lies in the folder
    QTest::addColumn<bool>("waits");          // the save waits for the holder's end
    QTest::addColumn<QByteArray>("after");

    const QByteArray old("[Setup]\nFromName=/a\n; mine\n");
    // clang-format off
    // The second save applies its key to what the first wrote.
    QTest::newRow("another save") << Holder::Save << old << 200 << 5000 << false << true << QByteArray("[Setup]\nFromName=/second\n; mine\nToName=/first\n");
    QTest::newRow("another save, no file yet") << Holder::Save << QByteArray() << 200 << 5000 << false << true << QByteArray("[Setup]\nToName=/first\nFromName=/second\n");
    QTest::newRow("a bare lock") << Holder::BareLock << old << 200 << 5000 << false << true << QByteArray("[Setup]\nFromName=/second\n; mine\n");
    // A lock held on purpose (anyone who may read a folder can) or a save that
    // hangs: the save goes on without it, under a name of its own, and leaves
    // the holder's new file alone.
    QTest::newRow("held past the wait") << Holder::BareLock << old << 3000 << 200 << true << false << QByteArray("[Setup]\nFromName=/second\n; mine\n");
    // clang-format on
}

void TestSettings::saversTakeTurns()
{
    QFETCH(Holder, holder);
    QFETCH(QByteArray, content);
    QFETCH(int, holdMs);
    QFETCH(int, lockWaitMs);
    QFETCH(bool, othersNewFile);
    QFETCH(bool, waits);
    QFETCH(QByteArray, after);
    Sandbox box;
    if (!content.isNull()) writeFile(box.ini, content);
    const QString othersNew = box.ini + inifile::kTempSuffix;
    if (othersNewFile) writeFile(othersNew, "[Setup]\nToName=/theirs");

    // The holder says through `held` when it has the lock, and makes
    // `released` just before it lets go of it.
    int held[2];
    QCOMPARE(::pipe(held), 0);
    const QByteArray released = QFile::encodeName(box.root.filePath("released"));
    ChildProcess first(
        [&](int& code) {
            const auto hold = [&] {
                (void)::write(held[1], "x", 1);
                ::usleep(useconds_t(holdMs) * 1000);
                ::close(::open(released.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
            };
            if (holder == Holder::Save) {
                const bool saved = inifile::replace(box.iniBytes(), [&](const QByteArray& old) {
                    hold();
                    return inifile::withValue(old, "Setup", "ToName", "/first");
                });
                code = saved ? 0 : 1;
            } else {
                code = ::flock(::open(QFile::encodeName(box.prog).constData(), O_RDONLY | O_DIRECTORY), LOCK_EX);
                hold();
            }
            return QByteArray();
        },
        Privileges::Keep);
    ::close(held[1]);
    char byte = 0;
    QCOMPARE(::read(held[0], &byte, 1), ssize_t(1));
    ::close(held[0]);

    const auto wait = inifile::lockWait;
    const auto restore = qScopeGuard([wait] { inifile::lockWait = wait; });
    inifile::lockWait = std::chrono::milliseconds(lockWaitMs);
    QElapsedTimer timer;
    timer.start();
    int edits = 0;
    const bool saved = inifile::replace(box.iniBytes(), [&](const QByteArray& old) {
        ++edits;
        return inifile::withValue(old, "Setup", "FromName", "/second");
    });
    const qint64 took = timer.elapsed();
    QVERIFY(saved);
    QCOMPARE(edits, 1);
    // Either the save had to wait for the holder to let go, or it gave up
    // waiting while the holder still held the lock.
    QCOMPARE(QFileInfo::exists(QFile::decodeName(released)), waits);
    if (!waits) QVERIFY2(took >= lockWaitMs, qPrintable(QString("saved after %1 ms").arg(took)));
    QCOMPARE(first.finish().exitCode, 0);
    QCOMPARE(testfiles::readFile(box.ini), after);
    QStringList left{"bytesnip.ini"};
    if (othersNewFile) left << QFileInfo(othersNew).fileName();
    QCOMPARE(listing(box.prog), left);
}

namespace {

// What a trace of a save saw of the file it created.
struct NewFileSeen {
    int creates = 0;  // files the save created
    QString name;     // the one it created
    int fd = -1;      // its descriptor while open
    std::optional<struct stat> atCreate, atFirstWrite;
};

bool createsFile(const SyscallStop& stop)
{
    if (stop.nr == SYS_openat) return stop.args[2] & O_CREAT;
#ifdef SYS_open
    if (stop.nr == SYS_open) return stop.args[1] & O_CREAT;
#endif
    return false;
}

bool writes(quint64 nr)
{
    return nr == SYS_write || nr == SYS_pwrite64 || nr == SYS_writev || nr == SYS_pwritev || nr == SYS_pwritev2;
}

// The file behind a descriptor of the stopped child, as it is at that moment.
std::optional<struct stat> statOf(pid_t pid, quint64 fd)
{
    struct stat st;
    const QByteArray path = "/proc/" + QByteArray::number(pid) + "/fd/" + QByteArray::number(fd);
    if (::stat(path.constData(), &st) != 0) return std::nullopt;
    return st;
}

// Watches the calls that create, write and close the save's new file.
SyscallWatch watchNewFile(NewFileSeen& seen)
{
    return [&seen](const SyscallStop& stop) {
        if (!stop.entry && createsFile(stop) && stop.result >= 0) {
            ++seen.creates;
            seen.fd = int(stop.result);
            seen.name = QFileInfo(QString("/proc/%1/fd/%2").arg(stop.pid).arg(seen.fd)).symLinkTarget();
            seen.atCreate = statOf(stop.pid, stop.result);
        } else if (stop.entry && writes(stop.nr) && int(stop.args[0]) == seen.fd && !seen.atFirstWrite) {
            seen.atFirstWrite = statOf(stop.pid, stop.args[0]);
        } else if (stop.entry && stop.nr == SYS_close && int(stop.args[0]) == seen.fd) {
            seen.fd = -1;
        }
    };
}

}  // namespace

void TestSettings::newFilePrivateUntilItHasItsMode_data()
{
    QTest::addColumn<QByteArray>("content");  // null: no file
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("nobodysFile");  // the file belongs to nobody, else to the test's user
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<Privileges>("saver");
    QTest::addColumn<int>("mask");  // the saver's umask
    QTest::addColumn<int>("mode");  // the new file's mode before its first byte, and after the save

    const QByteArray old("[Setup]\nFromName=/a\n");
    // clang-format off
    // A new settings file takes the mode that the umask gives.
    QTest::newRow("no file, umask 022") << QByteArray() << 0 << false << 0755 << Privileges::Keep << 022 << 0644;
    QTest::newRow("no file, umask 077") << QByteArray() << 0 << false << 0755 << Privileges::Keep << 077 << 0600;
    QTest::newRow("no file, umask 002") << QByteArray() << 0 << false << 0755 << Privileges::Keep << 002 << 0664;
    // An existing one keeps its own, whatever the umask.
    QTest::newRow("0600 file") << old << 0600 << false << 0755 << Privileges::Keep << 022 << 0600;
    QTest::newRow("0644 file, umask 077") << old << 0644 << false << 0755 << Privileges::Keep << 077 << 0644;
    // root saving a user's file gives the new file that user's owner first.
    QTest::newRow("another user's 0640 file") << old << 0640 << true << 0755 << Privileges::Keep << 022 << 0640;
    // Without the folder's lock the new file has a name of its own; the same holds.
    QTest::newRow("0600 file in a folder not listed") << old << 0600 << true << 0333 << Privileges::DropRoot << 022 << 0600;
    // clang-format on
}

// The save's new file is made for its owner alone, and takes its final
// owner and mode before it holds a byte: nobody else may open it meanwhile.
void TestSettings::newFilePrivateUntilItHasItsMode()
{
    QFETCH(QByteArray, content);
    QFETCH(int, fileMode);
    QFETCH(bool, nobodysFile);
    QFETCH(int, folderMode);
    QFETCH(Privileges, saver);
    QFETCH(int, mask);
    QFETCH(int, mode);
    const bool root = ::geteuid() == 0;
    if (nobodysFile && saver == Privileges::Keep && !root) QSKIP("needs root to give the file to another user");
    Sandbox box;
    const QByteArray prog = QFile::encodeName(box.prog);
    if (!content.isNull()) {
        writeFile(box.ini, content);
        QCOMPARE(::chmod(box.iniBytes().constData(), mode_t(fileMode)), 0);
        if (nobodysFile && root)
            QCOMPARE(::chown(box.iniBytes().constData(), testfiles::kNobody, testfiles::kNobody), 0);
    }
    QCOMPARE(::chmod(prog.constData(), mode_t(folderMode)), 0);
    const bool othersOwn = nobodysFile && root && !content.isNull();
    const uid_t owner = othersOwn || (saver == Privileges::DropRoot && root) ? testfiles::kNobody : ::geteuid();
    const gid_t group = othersOwn || (saver == Privileges::DropRoot && root) ? testfiles::kNobody : ::getegid();

    NewFileSeen seen;
    const ChildResult child = runInChild(
        [&](int& code) {
            ::umask(mode_t(mask));
            code =
                inifile::replace(box.iniBytes(),
                                 [](const QByteArray& old) { return inifile::withValue(old, "Setup", "ToName", "/d"); })
                    ? 0
                    : 1;
            return QByteArray();
        },
        saver, watchNewFile(seen));
    QCOMPARE(::chmod(prog.constData(), 0755), 0);  // so that a test run by a user can list it
    QVERIFY2(child.exitCode != kNotTraced, "could not trace the save");
    QVERIFY2(child.exitCode != kStillRoot, "could not give up root for the permission check");
    QCOMPARE(child.exitCode, 0);

    QCOMPARE(seen.creates, 1);
    QVERIFY2(seen.name.startsWith(box.ini + inifile::kTempSuffix), qPrintable(seen.name));
    QVERIFY(seen.atCreate);
    QCOMPARE(int(seen.atCreate->st_mode & 07777), 0600);
    QVERIFY(seen.atFirstWrite);
    QCOMPARE(seen.atFirstWrite->st_size, off_t(0));
    QCOMPARE(int(seen.atFirstWrite->st_mode & 07777), mode);
    QCOMPARE(seen.atFirstWrite->st_uid, owner);
    QCOMPARE(seen.atFirstWrite->st_gid, group);

    struct stat st;
    QCOMPARE(::stat(box.iniBytes().constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), mode);
    QCOMPARE(st.st_uid, owner);
    QCOMPARE(st.st_gid, group);
    QCOMPARE(testfiles::readFile(box.ini),
             content.isNull() ? QByteArray("[Setup]\nToName=/d\n") : content + "ToName=/d\n");
    QCOMPARE(listing(box.prog), QStringList{"bytesnip.ini"});
}

namespace {

enum class Place { Beside, PerUser };

}  // namespace

void TestSettings::perUserStore_data()
{
    QTest::addColumn<QByteArray>("linkTo");  // null: the program file is the folder's own, else a link to this
    QTest::addColumn<int>("folderMode");     // the program's folder
    QTest::addColumn<bool>("usersFolder");   // the folder and the file beside are the user's, else root's
    QTest::addColumn<QByteArray>("beside");  // null: no file
    QTest::addColumn<int>("besideMode");
    QTest::addColumn<QByteArray>("perUser");  // null: no file
    QTest::addColumn<bool>("xdgSet");         // else XDG_CONFIG_HOME is empty and HOME leads
    QTest::addColumn<Place>("readFrom");
    QTest::addColumn<RememberedNames>("names");
    QTest::addColumn<Place>("writeTo");

    const QByteArray besideFile("[Setup]\nFromName=/beside\n");
    const QByteArray perUserFile("[Setup]\nFromName=/per-user\n");

    // clang-format off
    // A portable copy: everything beside the program, nothing under the config folder.
    QTest::newRow("portable, first run") << QByteArray() << 0777 << false << QByteArray() << 0 << QByteArray() << true << Place::Beside << RememberedNames{} << Place::Beside;
    QTest::newRow("portable") << QByteArray() << 0777 << false << besideFile << 0666 << QByteArray() << true << Place::Beside << RememberedNames{"/beside", ""} << Place::Beside;
    // The per-user file of an installed copy is not this copy's: it would
    // never read back what it saved.
    QTest::newRow("portable beside an installed copy's file") << QByteArray() << 0777 << false << besideFile << 0666 << perUserFile << true << Place::Beside << RememberedNames{"/beside", ""} << Place::Beside;
    QTest::newRow("portable, no file, folder writable") << QByteArray() << 0777 << false << QByteArray() << 0 << perUserFile << true << Place::Beside << RememberedNames{} << Place::Beside;
    // Installed where the user may not write.
    QTest::newRow("installed, first run") << QByteArray() << 0555 << false << QByteArray() << 0 << QByteArray() << true << Place::Beside << RememberedNames{} << Place::PerUser;
    QTest::newRow("installed with shipped names") << QByteArray() << 0555 << false << besideFile << 0444 << QByteArray() << true << Place::Beside << RememberedNames{"/beside", ""} << Place::PerUser;
    QTest::newRow("installed, saved before") << QByteArray() << 0555 << false << besideFile << 0444 << perUserFile << true << Place::PerUser << RememberedNames{"/per-user", ""} << Place::PerUser;
    QTest::newRow("installed, no XDG_CONFIG_HOME") << QByteArray() << 0555 << false << QByteArray() << 0 << perUserFile << false << Place::PerUser << RememberedNames{"/per-user", ""} << Place::PerUser;
    // The file is replaced by a rename, so its folder must take a new file too.
    QTest::newRow("writable file in a read-only folder") << QByteArray() << 0555 << false << besideFile << 0666 << QByteArray() << true << Place::Beside << RememberedNames{"/beside", ""} << Place::PerUser;
    QTest::newRow("read-only file in a writable folder") << QByteArray() << 0777 << false << besideFile << 0444 << perUserFile << true << Place::PerUser << RememberedNames{"/per-user", ""} << Place::PerUser;
    // Installed for everyone (its real path under /usr): every user's names,
    // root's included, only per user, even where the user may write beside it.
    const QByteArray system("/usr/bin/env");
    QTest::newRow("under /usr, folder writable") << system << 0777 << false << besideFile << 0666 << QByteArray() << true << Place::PerUser << RememberedNames{} << Place::PerUser;
    QTest::newRow("under /usr, saved before") << system << 0777 << false << besideFile << 0666 << perUserFile << true << Place::PerUser << RememberedNames{"/per-user", ""} << Place::PerUser;
    QTest::newRow("under /usr, folder read-only") << system << 0555 << false << besideFile << 0444 << QByteArray() << false << Place::PerUser << RememberedNames{} << Place::PerUser;
    // A folder that may be written but not listed (a drop box): the lock
    // needs it open for reading, the save does not.
    QTest::newRow("writable, not listable") << QByteArray() << 0333 << false << besideFile << 0666 << QByteArray() << true << Place::Beside << RememberedNames{"/beside", ""} << Place::Beside;
    QTest::newRow("writable, not listable, first run") << QByteArray() << 0333 << false << QByteArray() << 0 << QByteArray() << true << Place::Beside << RememberedNames{} << Place::Beside;
    QTest::newRow("own folder, not listable") << QByteArray() << 0300 << true << besideFile << 0644 << QByteArray() << true << Place::Beside << RememberedNames{"/beside", ""} << Place::Beside;
    // Another's folder of that mode cannot even be searched: the file beside is out of reach.
    QTest::newRow("another's folder, not listable") << QByteArray() << 0300 << false << besideFile << 0666 << QByteArray() << true << Place::Beside << RememberedNames{} << Place::PerUser;
    // clang-format on
}

void TestSettings::perUserStore()
{
    QFETCH(QByteArray, linkTo);
    QFETCH(int, folderMode);
    QFETCH(bool, usersFolder);
    QFETCH(QByteArray, beside);
    QFETCH(int, besideMode);
    QFETCH(QByteArray, perUser);
    QFETCH(bool, xdgSet);
    QFETCH(Place, readFrom);
    QFETCH(RememberedNames, names);
    QFETCH(Place, writeTo);
    if (!usersFolder && ((folderMode >> 6) & 7) != (folderMode & 7) && ::geteuid() != 0)
        QSKIP("needs root to give the program's folder to another user");

    Sandbox box;
    // The user's own folders: home, and the config folder within it.
    const QString home = box.root.filePath("home");
    const QString config = xdgSet ? box.root.filePath("xdg") : home + "/.config";
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(config));
    for (const QString& folder : {home, config}) {
        const QByteArray path = QFile::encodeName(folder);
        if (::geteuid() == 0) QCOMPARE(::chown(path.constData(), testfiles::kNobody, testfiles::kNobody), 0);
        QCOMPARE(::chmod(path.constData(), 0755), 0);
    }
    const QString perUserPath = config + "/bytesnip/bytesnip.ini";
    if (!perUser.isNull()) {
        QVERIFY(QDir().mkpath(config + "/bytesnip"));
        writeFile(perUserPath, perUser);
        QCOMPARE(::chmod(QFile::encodeName(perUserPath).constData(), 0666), 0);
        QCOMPARE(::chmod(QFile::encodeName(config + "/bytesnip").constData(), 0777), 0);
    }
    if (!beside.isNull()) {
        writeFile(box.ini, beside);
        QCOMPARE(::chmod(box.iniBytes().constData(), mode_t(besideMode)), 0);
    }
    const QByteArray program = QFile::encodeName(box.prog + "/bytesnip");
    if (!linkTo.isNull()) QCOMPARE(::symlink(linkTo.constData(), program.constData()), 0);
    const QByteArray prog = QFile::encodeName(box.prog);
    if (usersFolder && ::geteuid() == 0) {
        QCOMPARE(::chown(prog.constData(), testfiles::kNobody, testfiles::kNobody), 0);
        if (!beside.isNull()) QCOMPARE(::chown(box.iniBytes().constData(), testfiles::kNobody, testfiles::kNobody), 0);
    }
    const QStringList besideListing = listing(box.prog);
    QCOMPARE(::chmod(prog.constData(), mode_t(folderMode)), 0);

    const RememberedNames saved{"/saved", "/saved.out"};
    const ChildResult child = runInChild(
        [&](int& code) {
            ::setenv("HOME", QFile::encodeName(home).constData(), 1);
            ::setenv("XDG_CONFIG_HOME", xdgSet ? QFile::encodeName(config).constData() : "", 1);
            const QByteArray readPath = settingsFileToRead(program);
            const RememberedNames read = readNames(readPath);
            const QByteArray writePath = settingsFileToWrite(program);
            QByteArray error;
            try {
                writeNames(writePath, saved);
            } catch (const EIniFileException& e) {
                code = 1;
                error = e.what();
            }
            // And the next start reads what this close saved.
            const RememberedNames next = readNames(settingsFileToRead(program));
            return QByteArrayList{readPath, read.from, read.to, writePath, error, next.from, next.to}.join('\0');
        },
        Privileges::DropRoot);
    QVERIFY2(child.exitCode != kStillRoot, "could not give up root for the permission check");
    const QByteArrayList out = child.output.split('\0');
    QCOMPARE(out.size(), 7);
    QVERIFY2(child.exitCode == 0, out[4].constData());

    const auto pathOf = [&](Place place) { return QFile::encodeName(place == Place::Beside ? box.ini : perUserPath); };
    QCOMPARE(out[0], pathOf(readFrom));
    QCOMPARE((RememberedNames{out[1], out[2]}), names);
    QCOMPARE(out[3], pathOf(writeTo));
    QCOMPARE((RememberedNames{out[5], out[6]}), saved);

    QCOMPARE(::chmod(prog.constData(), 0755), 0);  // so that a test run by a user can list it
    if (writeTo == Place::Beside) {
        // Only the settings file beside the program: no new file left there.
        QStringList besideNow = besideListing;
        if (beside.isNull()) besideNow << "bytesnip.ini";
        besideNow.sort();
        QCOMPARE(listing(box.prog), besideNow);
        // Nothing under the config folder that was not there.
        QCOMPARE(QFileInfo::exists(perUserPath), !perUser.isNull());
        if (!perUser.isNull()) QCOMPARE(testfiles::readFile(perUserPath), perUser);
        QCOMPARE(listing(config), perUser.isNull() ? QStringList() : QStringList{"bytesnip"});
    } else {
        QCOMPARE(listing(box.prog), besideListing);
        if (!beside.isNull()) QCOMPARE(testfiles::readFile(box.ini), beside);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(config + "/bytesnip").constData(), &st), 0);
        if (perUser.isNull()) QCOMPARE(int(st.st_mode & 0777), 0700);
    }
}

void TestSettings::installedForEveryone_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<bool>("throughLink");  // asked about a link to the program in a folder of the test's
    QTest::addColumn<bool>("installed");

    // clang-format off
    QTest::newRow("the package") << QByteArray("/usr/bin/bytesnip") << false << true;
    QTest::newRow("a system-wide make install") << QByteArray("/usr/local/bin/bytesnip") << false << true;
    QTest::newRow("unpacked in /opt") << QByteArray("/opt/bytesnip/bytesnip") << false << true;
    QTest::newRow("a folder that only begins like /usr") << QByteArray("/usrx/bin/bytesnip") << false << false;
    QTest::newRow("a user's own install") << QByteArray("/home/u/.local/bin/bytesnip") << false << false;
    QTest::newRow("/usr further down") << QByteArray("/tmp/opt/usr/bytesnip") << false << false;
    QTest::newRow("a bare name") << QByteArray("bytesnip") << false << false;
    // The real path counts: a link elsewhere to a program under /usr, and back.
    QTest::newRow("a link to a program under /usr") << QByteArray("/usr/bin/env") << true << true;
    QTest::newRow("a link to a program elsewhere") << QFile::encodeName(QCoreApplication::applicationFilePath()) << true << false;
    // clang-format on
}

void TestSettings::installedForEveryone()
{
    QFETCH(QByteArray, program);
    QFETCH(bool, throughLink);
    QFETCH(bool, installed);
    QTemporaryDir dir;
    QByteArray asked = program;
    if (throughLink) {
        asked = QFile::encodeName(dir.filePath("bytesnip"));
        QCOMPARE(::symlink(program.constData(), asked.constData()), 0);
    }
    QCOMPARE(::installedForEveryone(asked), installed);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
