// `bytesnip [FILE]`, --help and --version, read as the program reads them:
// before any application object exists.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/filename.h"
#include "app/commandline.h"
#include "tests/common/testfiles.h"

namespace {

// Compared byte for byte, so a changed space or line break in the program's help text fails here
// too. It stands in for the mark <usage> in the rows: alone on standard output for help, after the
// error line on standard error.
const QByteArray kUsage =
    "Usage: bytesnip [options] [FILE]\n"
    "Copies one piece of a file into a new file.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Shows this help and exits.\n"
    "  -v, --version  Shows the version and exits.\n"
    "\n"
    "Arguments:\n"
    "  FILE           The file to copy from: it fills the source field, and the end\n"
    "                 field gets its size.\n";

// The program's name first, as the system passes it.
QByteArrayList args(const QByteArrayList& given) { return QByteArrayList{"/usr/bin/bytesnip"} + given; }

// The current folder for one case, put back afterwards.
class InFolder {
public:
    // With a null buffer, getcwd allocates one long enough for the path, which the destructor has
    // to free. The initializer runs before the body, so before_ holds the old folder and not the
    // new one.
    explicit InFolder(const QByteArray& folder) : before_(::getcwd(nullptr, 0)) { ok_ = ::chdir(folder) == 0; }
    ~InFolder()
    {
        // A null before_ means the old folder could not be read, so there is nowhere to go back
        // to; free accepts null.
        if (before_) (void)::chdir(before_);
        ::free(before_);
    }
    // A copy would free before_ a second time and change the folder once more.
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
    bool ok() const { return ok_; }

private:
    char* before_;
    bool ok_ = false;
};

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

// Each row streams its values in the order and with the types of the columns below; parse() then
// runs once for each row.
void TestCommandLine::parse_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("folder");  // the current folder, below a temporary one
    QTest::addColumn<bool>("window");
    QTest::addColumn<QByteArray>("file");  // the source field's text as bytes, <cwd> the current folder; null: no FILE
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");  // standard output; <usage> the help text
    QTest::addColumn<QByteArray>("err");  // standard error; <usage> the help text

    // Null, not just empty: parse() takes a null file as "no FILE given", while QByteArray("") in
    // the empty name's row means a FILE that is empty. For out and err the two compare equal.
    const QByteArray none;
    const QByteArray here("here");
    const QByteArray latin1("caf\xe9");
    // clang-format off
    QTest::newRow("no arguments") << args({}) << here << true << none << 0 << none << none;
    QTest::newRow("absolute name") << args({"/some/where/src.bin"}) << here << true << QByteArray("/some/where/src.bin") << 0 << none << none;
    QTest::newRow("relative name") << args({"src.bin"}) << here << true << QByteArray("<cwd>/src.bin") << 0 << none << none;
    // The leading "./", the second slash and the inner "./" go: "./sub//./src.bin" becomes
    // "sub/src.bin" below the current folder.
    QTest::newRow("relative name with . steps and doubled slashes") << args({"./sub//./src.bin"}) << here << true << QByteArray("<cwd>/sub/src.bin") << 0 << none << none;
    // Dropping ".." together with the folder before it could name another file when that folder is
    // a symbolic link.
    QTest::newRow("relative name with .. kept") << args({"../src.bin"}) << here << true << QByteArray("<cwd>/../src.bin") << 0 << none << none;
    QTest::newRow("relative name ending in a slash keeps it") << args({"src.bin/"}) << here << true << QByteArray("<cwd>/src.bin/") << 0 << none << none;
    QTest::newRow("name starting with - after --") << args({"--", "-src.bin"}) << here << true << QByteArray("<cwd>/-src.bin") << 0 << none << none;
    QTest::newRow("--help as a name after --") << args({"--", "--help"}) << here << true << QByteArray("<cwd>/--help") << 0 << none << none;
    QTest::newRow("a lone - is a name") << args({"-"}) << here << true << QByteArray("<cwd>/-") << 0 << none << none;
    QTest::newRow("empty name stays empty") << args({""}) << here << true << QByteArray("") << 0 << none << none;
    QTest::newRow("name that is no UTF-8") << args({"caf\xe9.bin"}) << here << true << QByteArray("<cwd>/caf\xe9.bin") << 0 << none << none;
    QTest::newRow("folder whose name is no UTF-8") << args({"src.bin"}) << latin1 << true << QByteArray("<cwd>/src.bin") << 0 << none << none;
    QTest::newRow("--help") << args({"--help"}) << here << false << none << 0 << QByteArray("<usage>") << none;
    QTest::newRow("-h with a file") << args({"-h", "src.bin"}) << here << false << none << 0 << QByteArray("<usage>") << none;
    QTest::newRow("--version") << args({"--version"}) << here << false << none << 0 << QByteArray("bytesnip 1.1.0.0\n") << none;
    QTest::newRow("-v") << args({"-v"}) << here << false << none << 0 << QByteArray("bytesnip 1.1.0.0\n") << none;
    QTest::newRow("unknown long option") << args({"--bogus"}) << here << false << none << 2 << none << QByteArray("bytesnip: Unknown option 'bogus'.\n<usage>");
    // An error wins over help: status 2, and nothing on standard output.
    QTest::newRow("unknown option beside --help") << args({"--help", "-x"}) << here << false << none << 2 << none << QByteArray("bytesnip: Unknown option 'x'.\n<usage>");
    QTest::newRow("unknown option that is no UTF-8") << args({"--caf\xe9"}) << here << false << none << 2 << none << QByteArray("bytesnip: Unknown option 'caf\xe9'.\n<usage>");
    // After a single dash each letter counts as a short option, so "-platform" gives eight unknown
    // ones, listed in the order typed.
    QTest::newRow("Qt's own options are not taken") << args({"-platform", "offscreen"}) << here << false << none << 2 << none << QByteArray("bytesnip: Unknown options: p, l, a, t, f, o, r, m.\n<usage>");
    QTest::newRow("two files") << args({"a.bin", "b.bin"}) << here << false << none << 2 << none << QByteArray("bytesnip: Only one FILE may be given.\n<usage>");
    QTest::newRow("a value for --version") << args({"--version=2"}) << here << false << none << 2 << none << QByteArray("bytesnip: Unexpected value after '--version'.\n<usage>");
    // clang-format on
}

void TestCommandLine::parse()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, folder);
    QFETCH(bool, window);
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    testfiles::TempDir dir;
    // The canonical path has no symbolic links, as getcwd reports it; a temporary folder reached
    // through a link would otherwise not match <cwd>. The folder's name is joined as bytes, so
    // "caf\xe9" stays as it is.
    const QByteArray cwd = QFile::encodeName(QDir(dir.path()).canonicalPath()) + '/' + folder;
    QCOMPARE(::mkdir(cwd.constData(), 0700), 0);
    // Declared after dir and so destroyed before it: the process has left the folder by the time
    // the folder is removed.
    const InFolder in(cwd);
    QVERIFY(in.ok());

    const CommandLine command = parseCommandLine(arguments);

    QCOMPARE(command.openWindow, window);
    if (file.isNull()) {
        QVERIFY(!command.file);
    } else {
        // Stops the case before the next line reads an absent value.
        QVERIFY(command.file);
        // The expected bytes go through the same conversion to text as a name in the source field,
        // so names that are no UTF-8 can be compared too.
        QCOMPARE(*command.file, fileNameText(file.replace("<cwd>", cwd)));
    }
    QCOMPARE(command.exitCode, status);
    QCOMPARE(command.standardOutput, out.replace("<usage>", kUsage));
    QCOMPARE(command.standardError, err.replace("<usage>", kUsage));
}

// This main creates no application object; QTEST_MAIN would make one before the first case and
// hide a parser that depends on it.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
