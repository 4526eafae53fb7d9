// The remembered file names through the window: what a start shows and what a
// close writes, in the settings file of a program file in a temporary folder.
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/filename.h"
#include "tests/common/filesizelimit.h"
#include "tests/copy/support.h"
#include "app/startup.h"
#include "windowfixture.h"

namespace {

bool setMode(const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }

// XDG_CONFIG_HOME set to a folder of the test's for the life of the object.
class ConfigHome {
public:
    explicit ConfigHome(mode_t mode) : previous_(qgetenv("XDG_CONFIG_HOME"))
    {
        setMode(dir_.path(), mode);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
    }
    ~ConfigHome() { qputenv("XDG_CONFIG_HOME", previous_); }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;
    QString path() const { return dir_.path(); }
    QString ini() const { return dir_.path() + "/bytesnip/bytesnip.ini"; }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

// A program file with its settings file in a folder that only its owner (root
// in CI) may write, and a per-user folder of the given mode.
struct InstalledProgram {
    TemporaryProgram program;
    ConfigHome config;
    bool ready;

    InstalledProgram(const QByteArray& ini, mode_t configMode) : config(configMode)
    {
        testfiles::writeFile(program.ini, ini);
        ready = setMode(program.dir.path(), 0755);
    }
};

// What a click on Cancel runs and reports.
QStringList cancel(Window& w)
{
    w.platform.log.clear();
    QTest::mouseClick(w.control("cancelButton"), Qt::LeftButton);
    return w.platform.log;
}

// A close that saved and ended the program.
const QStringList kClosed{"closeWindow", "saveNames", "quit"};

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
    void installedProgramSavesPerUser();
    void closeInAFolderNotListed_data();
    void closeInAFolderNotListed();
    void settingsFileNotAFile();
    void fileSizeLimitKeepsTheWindowOpen();
    void closeDespiteOddFiles_data();
    void closeDespiteOddFiles();

private:
    std::unique_ptr<ConfigHome> config_;
};

void TestFormSettings::initTestCase()
{
    setUpApplication();
    // No test may reach the real per-user settings.
    config_ = std::make_unique<ConfigHome>(0700);
}

void TestFormSettings::namesFromOneRunToTheNext_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QString longName = QStringLiteral("/tmp/");
    while (longName.size() < 3000) longName += QStringLiteral("folder%1/").arg(longName.size() % 10);
    longName.truncate(3000);

    // clang-format off
    // An existing source would change the end field if the start probed it.
    QTest::newRow("an existing source") << QCoreApplication::applicationFilePath() << "/tmp/out.bin";
    QTest::newRow("odd characters") << " /tmp/a b=c;d \"q\" #h " << "/tmp/Grüße/данные ✓ 日本.bin";
    QTest::newRow("3000 characters") << longName << longName + "x";
    QTest::newRow("both empty") << "" << "";
    // A Latin-1 name from an old disk, as the field holds it: it comes back whole.
    QTest::newRow("not UTF-8") << fileNameText("/tmp/caf\xe9.bin") << fileNameText("/tmp/\xff\xfe.out");
    // clang-format on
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
        QCOMPARE(first.text("sourceField"), QString());
        QCOMPARE(first.text("destinationField"), QString());
        first.fill(from, to, "5", "6");
        QCOMPARE(cancel(first), kClosed);
    }
    QVERIFY(QFileInfo::exists(program.ini));
    QCOMPARE(QDir(program.dir.path()).entryList(QDir::Files), QStringList{"bytesnip.ini"});
    // Stored as the files' names, byte for byte.
    QCOMPARE(readNames(QFile::encodeName(program.ini)), (RememberedNames{fileNameBytes(from), fileNameBytes(to)}));

    Window next(program.program);
    QVERIFY(next.open());
    QCOMPARE(next.text("sourceField"), from);
    QCOMPARE(next.text("destinationField"), to);
    // Only the names: the positions start afresh, and nothing was probed.
    QCOMPARE(next.text("startField"), QString("0"));
    QCOMPARE(next.text("endField"), QString("0"));
    QCOMPARE(next.platform.log, QStringList());
}

void TestFormSettings::whatAStartReads_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // clang-format off
    QTest::newRow("both names") << QByteArray("[Setup]\nFromName=/in.bin\nToName=/out.bin\n") << "/in.bin" << "/out.bin";
    QTest::newRow("no section Setup") << QByteArray("[Other]\nFromName=/in.bin\n") << "" << "";
    QTest::newRow("no ToName") << QByteArray("[Setup]\nFromName=/in.bin\n") << "/in.bin" << "";
    QTest::newRow("mixed case, quoted") << QByteArray("[SETUP]\nfromname = \" /in.bin \"\r\nTONAME=/out.bin\r\n") << " /in.bin " << "/out.bin";
    // A file written on another system in a legacy code page: the names are its bytes.
    QTest::newRow("not UTF-8") << QByteArray("[Setup]\nFromName=/in\xe9.bin\nToName=/out.bin\n") << fileNameText("/in\xe9.bin") << "/out.bin";
    // Such a name would reach another file than the one it shows.
    QTest::newRow("NUL") << QByteArray("[Setup]\nFromName=/in.bin\nToName=/victim.txt") + '\0' + ".bak\n" << "/in.bin" << "";
    QTest::newRow("no escapes") << QByteArray("[Setup]\nFromName=/in.bin\nToName=/victim.txt\\0.bak\n") << "/in.bin" << "/victim.txt\\0.bak";
    // clang-format on
}

void TestFormSettings::whatAStartReads()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, from);
    QFETCH(QString, to);
    TemporaryProgram program;
    testfiles::writeFile(program.ini, content);
    Window w(program.program);
    QCOMPARE(w.text("sourceField"), from);
    QCOMPARE(w.text("destinationField"), to);
    QCOMPARE(w.platform.log, QStringList());
}

// Neither beside the program nor in the per-user folder: the close fails.
void TestFormSettings::unwritableFolderKeepsTheWindowOpen()
{
    const QByteArray old("[Setup]\nFromName=/old.bin\nToName=/old.out\n");
    const InstalledProgram installed(old, 0755);
    QVERIFY(installed.ready);
    Window w(installed.program.program);
    QVERIFY(w.open());
    w.fill("/new.bin", "/new.out", "0", "0");
    w.platform.log.clear();

    // The report names the file the close tried to write.
    const QString failed = "error Unable to write to " + installed.config.ini() + ".";
    {
        support::AsNobody nobody;
        QVERIFY2(nobody.switched() || ::geteuid() != 0, "could not give up root");
        // Every close tries again and fails again; the window stays with its fields.
        QTest::mouseClick(w.control("cancelButton"), Qt::LeftButton);
        QTest::mouseClick(w.form.closeBox(), Qt::LeftButton);
        QCOMPARE(w.platform.log, QStringList({"closeWindow", "saveNames", failed, "saveNames", failed}));
        QVERIFY(w.form.isVisible());
        QCOMPARE(w.text("sourceField"), QString("/new.bin"));
        QCOMPARE(w.text("destinationField"), QString("/new.out"));
        QCOMPARE(readFile(installed.program.ini), old);
        QVERIFY(!QFileInfo::exists(installed.config.ini()));
    }

    // Once the folder can be written, the next close saves and ends the installed.program.
    QCOMPARE(cancel(w), kClosed);
    QVERIFY(!w.form.isVisible());
    QCOMPARE(readNames(QFile::encodeName(installed.program.ini)), (RememberedNames{"/new.bin", "/new.out"}));
}

// A program where the user may not write keeps the user's names in the
// user's own settings file, and the next start shows them.
void TestFormSettings::installedProgramSavesPerUser()
{
    const QByteArray shipped("[Setup]\nFromName=/shipped.bin\n");
    const InstalledProgram installed(shipped, 0777);
    QVERIFY(installed.ready);

    support::AsNobody nobody;
    QVERIFY2(nobody.switched() || ::geteuid() != 0, "could not give up root");
    {
        Window first(installed.program.program);
        QVERIFY(first.open());
        QCOMPARE(first.text("sourceField"), QString("/shipped.bin"));
        first.fill("/mine.bin", "/mine.out", "0", "0");
        QCOMPARE(cancel(first), kClosed);
        QVERIFY(!first.form.isVisible());
    }
    QCOMPARE(readFile(installed.program.ini), shipped);
    QCOMPARE(readFile(installed.config.ini()), QByteArray("[Setup]\nFromName=/mine.bin\nToName=/mine.out\n"));

    Window next(installed.program.program);
    QCOMPARE(next.text("sourceField"), QString("/mine.bin"));
    QCOMPARE(next.text("destinationField"), QString("/mine.out"));
}

void TestFormSettings::closeInAFolderNotListed_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("usersFolder");  // the program's folder is the user's, else root's
    QTest::addColumn<bool>("beside");       // the names stay beside the program, else per user
    // clang-format off
    QTest::newRow("a drop box anyone may write") << 0333 << false << true;
    QTest::newRow("the user's own, write and search only") << 0300 << true << true;
    // Out of the user's reach altogether: the user's own file takes the names.
    QTest::newRow("another's, write and search only") << 0300 << false << false;
    // clang-format on
}

// A program folder that may be written but not listed: every close used to
// fail there, and the window could never be closed.
void TestFormSettings::closeInAFolderNotListed()
{
    QFETCH(int, folderMode);
    QFETCH(bool, usersFolder);
    QFETCH(bool, beside);
    if (!usersFolder && !beside && ::geteuid() != 0) QSKIP("needs root to give the folder to another user");
    const QByteArray shipped("[Setup]\nFromName=/old.bin\n");
    const InstalledProgram installed(shipped, 0777);
    QVERIFY(installed.ready);
    const QString folder = installed.program.dir.path();
    if (::geteuid() == 0) {
        // The settings file is the user's; the folder too where the row says so.
        QCOMPARE(::chown(QFile::encodeName(installed.program.ini).constData(), testfiles::kNobody, testfiles::kNobody),
                 0);
        if (usersFolder)
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), testfiles::kNobody, testfiles::kNobody), 0);
    }
    QVERIFY(setMode(folder, mode_t(folderMode)));
    const auto listable = qScopeGuard([&] { setMode(folder, 0755); });
    {
        support::AsNobody nobody;
        QVERIFY2(nobody.switched() || ::geteuid() != 0, "could not give up root");
        Window first(installed.program.program);
        QVERIFY(first.open());
        QCOMPARE(first.text("sourceField"), QString(beside ? "/old.bin" : ""));
        first.fill("/mine.bin", "/mine.out", "0", "0");
        QCOMPARE(cancel(first), kClosed);
        QVERIFY(!first.form.isVisible());

        Window next(installed.program.program);
        QCOMPARE(next.text("sourceField"), QString("/mine.bin"));
        QCOMPARE(next.text("destinationField"), QString("/mine.out"));
    }
    QVERIFY(setMode(folder, 0755));
    const QByteArray saved("[Setup]\nFromName=/mine.bin\nToName=/mine.out\n");
    QCOMPARE(readFile(installed.program.ini), beside ? saved : shipped);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"bytesnip.ini"});
    QCOMPARE(QFileInfo::exists(installed.config.ini()), !beside);
    if (!beside) QCOMPARE(readFile(installed.config.ini()), saved);
}

// A FIFO of that name once hung the start before the window appeared.
void TestFormSettings::settingsFileNotAFile()
{
    TemporaryProgram program;
    QCOMPARE(::mkfifo(QFile::encodeName(program.ini).constData(), 0644), 0);
    Window w(program.program);
    QVERIFY(w.open());
    QCOMPARE(w.text("sourceField"), QString());
    w.fill("/new.bin", "/new.out", "0", "0");
    const QString failed = "error Unable to write to " + program.ini + ".";
    QCOMPARE(cancel(w), QStringList({"closeWindow", "saveNames", failed}));
    QVERIFY(w.form.isVisible());
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(program.ini).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

// Under `ulimit -f` a settings file larger than the limit cannot be saved:
// the close reports it like any failed save, and no half-written new file
// stays behind.
void TestFormSettings::fileSizeLimitKeepsTheWindowOpen()
{
    TemporaryProgram program;
    QByteArray old("[Setup]\nFromName=/old.bin\nToName=/old.out\n");
    while (old.size() < 8192) old += "; a comment that the file keeps, and with it the file's size\n";
    testfiles::writeFile(program.ini, old);
    Window w(program.program);
    QVERIFY(w.open());
    w.fill("/new.bin", "/new.out", "0", "0");
    // Else the limit would end this test program too.
    QVERIFY2(testfiles::signalIgnored(SIGXFSZ), "the start-up leaves SIGXFSZ to end the program");
    {
        testfiles::FileSizeLimit cap(4096);
        QVERIFY(cap.active());
        const QString failed = "error Unable to write to " + program.ini + ".";
        QCOMPARE(cancel(w), QStringList({"closeWindow", "saveNames", failed}));
        QVERIFY(w.form.isVisible());
        QCOMPARE(readFile(program.ini), old);
        QCOMPARE(QDir(program.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"bytesnip.ini"});
    }
    // Without the limit the next close saves and ends the program.
    QCOMPARE(cancel(w), kClosed);
    QCOMPARE(readNames(QFile::encodeName(program.ini)), (RememberedNames{"/new.bin", "/new.out"}));
}

namespace {

enum class Oddity { LockFolder, RandomBytes, BrokenLine };

}  // namespace

void TestFormSettings::closeDespiteOddFiles_data()
{
    QTest::addColumn<Oddity>("oddity");
    // clang-format off
    QTest::newRow("leftover lock folder") << Oddity::LockFolder;
    QTest::newRow("random bytes") << Oddity::RandomBytes;
    QTest::newRow("hand-edited broken line") << Oddity::BrokenLine;
    // clang-format on
}

// Files that are no INI to a strict reader: the close still saves, keeps
// every other byte, and ends the program.
void TestFormSettings::closeDespiteOddFiles()
{
    QFETCH(Oddity, oddity);
    TemporaryProgram program;
    QByteArray content;
    switch (oddity) {
    case Oddity::LockFolder: QVERIFY(QDir().mkdir(program.ini + ".lock")); break;
    case Oddity::RandomBytes: {
        // Lines of any bytes; only carriage returns are left out, so that the
        // file's line end is "\n" whatever the seed.
        QRandomGenerator random(7);
        content.resize(4096);
        for (char& c : content) c = char(random.bounded(256));
        content.replace('\r', '\x01');
        content += '\n';
    } break;
    case Oddity::BrokenLine: content = "[Setup\nFromName\n[Setup]\nFromName=/old.bin\n"; break;
    }
    if (!content.isEmpty()) testfiles::writeFile(program.ini, content);
    Window w(program.program);
    QVERIFY(w.open());
    w.fill("/new.bin", "/new.out", "0", "0");
    QCOMPARE(cancel(w), kClosed);
    QVERIFY(!w.form.isVisible());
    const QByteArray saved = readFile(program.ini);
    if (oddity == Oddity::BrokenLine)
        QCOMPARE(saved, QByteArray("[Setup\nFromName\n[Setup]\nFromName=/new.bin\nToName=/new.out\n"));
    else
        QCOMPARE(saved, content + "[Setup]\nFromName=/new.bin\nToName=/new.out\n");
}

QTEST_MAIN(TestFormSettings)
#include "test_formsettings.moc"
