// The settings file's safe replacement: what it refuses, its lock, its new
// file.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "childrun.h"
#include "core/errors.h"
#include "settings/inifile.h"
#include "settings/rememberednames.h"
#include "settings/savefile.h"
#include "settingsfixture.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/testfiles.h"

using testfiles::writeFile;

class TestSaveFile : public QObject {
    Q_OBJECT

private slots:
    void writeAsUser_data();
    void writeAsUser();
    void retryAfterFailure();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();

    void kindsOfFile_data();
    void kindsOfFile();
    void lockFolderIgnored();
    void leftoverAtNewFileName_data();
    void leftoverAtNewFileName();
    void saversTakeTurns_data();
    void saversTakeTurns();
    void newFilePrivateUntilItHasItsMode_data();
    void newFilePrivateUntilItHasItsMode();
};

void TestSaveFile::writeAsUser_data()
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

void TestSaveFile::writeAsUser()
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
void TestSaveFile::retryAfterFailure()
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
            } catch (const SettingsError& e) {
                report += QByteArray(e.what()) + ';';
            }
            if (::chmod(prog.constData(), 0755) != 0) code = 2;
            try {
                writeNames(box.iniBytes(), {"/second", ""});
                report += "second written";
            } catch (const SettingsError& e) {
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

void TestSaveFile::failedWriteLeavesNothing_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<Privileges>("saver");
    // clang-format off
    QTest::newRow("under the folder's lock") << 0755 << Privileges::Keep;
    // Without the lock, the new file has a name of its own: it goes all the same.
    QTest::newRow("in a folder not listed, without the lock") << 0333 << Privileges::DropRoot;
    // clang-format on
}

// A write that fails half way (here at a file-size limit) keeps the old file
// and removes the new one.
void TestSaveFile::failedWriteLeavesNothing()
{
    QFETCH(int, folderMode);
    QFETCH(Privileges, saver);
    Sandbox box;
    QByteArray old("[Setup]\nFromName=/a\n");
    while (old.size() < 8192) old += "; a comment that the file keeps\n";
    writeFile(box.ini, old);
    const QByteArray prog = QFile::encodeName(box.prog);
    if (::geteuid() == 0) QCOMPARE(::chown(box.iniBytes().constData(), testfiles::kNobody, testfiles::kNobody), 0);
    QCOMPARE(::chmod(prog.constData(), mode_t(folderMode)), 0);

    const ChildResult child = runInChild(
        [&](int& code) {
            std::signal(SIGXFSZ, SIG_IGN);
            testfiles::FileSizeLimit cap(4096);
            const auto edit = [](const QByteArray& file) { return inifile::withValue(file, "Setup", "ToName", "/d"); };
            code = !cap.active() ? 2 : savefile::replace(box.iniBytes(), edit) ? 3 : 0;
            return QByteArray();
        },
        saver);
    QCOMPARE(::chmod(prog.constData(), 0755), 0);  // so that a test run by a user can list it
    QVERIFY2(child.exitCode != kStillRoot, "could not give up root for the permission check");
    QCOMPARE(child.exitCode, 0);
    QCOMPARE(testfiles::readFile(box.ini), old);
    QCOMPARE(listing(box.prog), QStringList{"bytesnip.ini"});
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

void TestSaveFile::kindsOfFile_data()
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
void TestSaveFile::kindsOfFile()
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
    } catch (const SettingsError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), "Unable to write to " + box.ini);
    }
    QCOMPARE(stateOf(box.ini), iniBefore);
    QCOMPARE(stateOf(target.path), targetBefore);
    QCOMPARE(listing(box.prog), besideBefore);
    QCOMPARE(listing(outside), outsideBefore);
}

// A lock folder of another writer is no reason to wait or to fail.
void TestSaveFile::lockFolderIgnored()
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

void TestSaveFile::leftoverAtNewFileName_data()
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
void TestSaveFile::leftoverAtNewFileName()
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
    const QString temp = box.ini + savefile::kTempSuffix;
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

void TestSaveFile::saversTakeTurns_data()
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

void TestSaveFile::saversTakeTurns()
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
    const QString othersNew = box.ini + savefile::kTempSuffix;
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
                const bool saved = savefile::replace(box.iniBytes(), [&](const QByteArray& old) {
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

    QElapsedTimer timer;
    timer.start();
    int edits = 0;
    const auto edit = [&](const QByteArray& old) {
        ++edits;
        return inifile::withValue(old, "Setup", "FromName", "/second");
    };
    const bool saved = savefile::replace(box.iniBytes(), edit, std::chrono::milliseconds(lockWaitMs));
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

void TestSaveFile::newFilePrivateUntilItHasItsMode_data()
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
void TestSaveFile::newFilePrivateUntilItHasItsMode()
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
            code = savefile::replace(
                       box.iniBytes(),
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
    QVERIFY2(seen.name.startsWith(box.ini + savefile::kTempSuffix), qPrintable(seen.name));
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

QTEST_GUILESS_MAIN(TestSaveFile)
#include "test_savefile.moc"
