#include "settings/savefile.h"

#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <thread>

#include "settings/filepath.h"

namespace savefile {
namespace {

using filepath::folderOf;

constexpr int kOpenFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

bool readAll(int fd, qint64 sizeHint, QByteArray& content)
{
    content.clear();
    if (sizeHint > 0 && sizeHint < qint64(INT_MAX)) content.reserve(qsizetype(sizeHint) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        content.append(buffer, n);
    }
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// Reads name in folder dir, when what it opens is a regular file.
bool readRegular(int dir, const char* name, int flags, QByteArray& content)
{
    const int fd = ::openat(dir, name, O_RDONLY | flags | kOpenFlags);
    if (fd < 0) return false;
    struct stat st;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && readAll(fd, st.st_size, content);
    ::close(fd);
    return ok;
}

QByteArray nameOf(const QByteArray& path) { return path.sliced(path.lastIndexOf('/') + 1); }

// Follows symbolic links in the last part of path; a dangling link gives the
// path it points at. False on a loop or an unreadable link.
bool resolveLinks(QByteArray path, QByteArray& target)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = path;
            return true;
        }
        const std::optional<QByteArray> link = filepath::linkTarget(path);
        if (!link) return false;
        path = link->startsWith('/') ? *link : folderOf(path) + '/' + *link;
    }
    return false;
}

bool writable(int dir, const QByteArray& name) { return ::faccessat(dir, name.constData(), W_OK, AT_EACCESS) == 0; }

// The folder's exclusive lock, waited for up to lockWait. False where the
// file system refuses locks on folders, or where the lock is held longer (a
// save that hangs, or anyone who may read the folder holding it on purpose).
bool lockFolder(int folder, std::chrono::milliseconds lockWait)
{
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    while (::flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The target's folder, open for the *at calls, and whether this save holds
// its lock; closing it lets go of the lock.
class Folder {
public:
    Folder(const QByteArray& path, std::chrono::milliseconds lockWait)
    {
        // The lock needs the folder open for reading; a folder that may be
        // written but not listed is opened as a place only, which is all the
        // *at calls need.
        fd_ = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool readable = fd_ >= 0;
        if (!readable) fd_ = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        // One save at a time: another copy of the program closing at the same
        // moment waits here, then edits what this one leaves.
        locked_ = readable && lockFolder(fd_, lockWait);
    }
    ~Folder()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    int fd() const { return fd_; }
    bool locked() const { return locked_; }

private:
    int fd_ = -1;
    bool locked_ = false;
};

// The file that a save replaces, as it was.
struct OldFile {
    bool exists = false;
    struct stat st {};
    QByteArray content;
};

// Only a regular file is replaced, and only one this user may write: a
// read-only settings file is kept as it is. False for a file that may not be
// replaced.
bool readOld(int folder, const QByteArray& name, OldFile& old)
{
    old.exists = ::fstatat(folder, name.constData(), &old.st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!old.exists) return errno == ENOENT;
    return S_ISREG(old.st.st_mode) && writable(folder, name) &&
           readRegular(folder, name.constData(), O_NOFOLLOW, old.content);
}

// Creates the new file that replaces name, never through a link. Under the
// lock a file of the fixed name is the leftover of a save that was killed
// (or a link planted there): it is removed, a link itself and not what it
// points at. Without the lock, or where the leftover cannot be removed
// (another user's, in a shared folder), it may be another save's: this save
// takes a name of its own then. It is made for its owner alone (see takeFinalMode).
int createTemp(const Folder& folder, const QByteArray& name, QByteArray& temp)
{
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    constexpr mode_t ownerOnly = 0600;
    temp = name + kTempSuffix;
    if (folder.locked()) {
        ::unlinkat(folder.fd(), temp.constData(), 0);
        const int fd = ::openat(folder.fd(), temp.constData(), flags, ownerOnly);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    temp += '-' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    return ::openat(folder.fd(), temp.constData(), flags, ownerOnly);
}

// The process's file mode mask, as the kernel shows it: reading it there
// changes nothing under the program's other threads.
mode_t fileModeMask()
{
    QByteArray status;
    const qsizetype at = readRegular(AT_FDCWD, "/proc/self/status", 0, status) ? status.indexOf("\nUmask:") : -1;
    if (at >= 0) {
        const qsizetype end = status.indexOf('\n', at + 1);
        bool ok = false;
        const uint mask = status.mid(at + 7, end < 0 ? -1 : end - at - 7).trimmed().toUInt(&ok, 8);
        if (ok) return mode_t(mask & 0777);
    }
    // No /proc: a stricter mask for a moment, so that a file another thread
    // makes meanwhile comes out more private, never less.
    const mode_t mask = ::umask(0077);
    ::umask(mask);
    return mask;
}

// Made for its owner alone, the new file takes the old file's owner (which
// only root may give) and mode, or a new file's mode, before it holds a byte:
// nobody else can open it while it holds names they may not read.
bool takeFinalMode(int fd, const OldFile& old)
{
    if (!old.exists) return ::fchmod(fd, 0666 & ~fileModeMask()) == 0;
    if (::geteuid() == 0) (void)::fchown(fd, old.st.st_uid, old.st.st_gid);
    return ::fchmod(fd, old.st.st_mode & 07777) == 0;
}

// Writes content to a new file and renames it over name; a new file that
// could not be completed is removed.
bool writeAndRename(const Folder& folder, const QByteArray& name, const OldFile& old, const QByteArray& content)
{
    QByteArray temp;
    const int fd = createTemp(folder, name, temp);
    if (fd < 0) return false;
    bool ok = takeFinalMode(fd, old) && writeAll(fd, content);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::renameat(folder.fd(), temp.constData(), folder.fd(), name.constData()) != 0) {
        ::unlinkat(folder.fd(), temp.constData(), 0);
        return false;
    }
    (void)::fsync(folder.fd());  // not possible on a folder opened as a place only
    return true;
}

}  // namespace

bool load(const QByteArray& path, QByteArray& content)
{
    content.clear();
    struct stat st;
    // A look first, so that opening a device cannot act on it.
    const bool ok = ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
                    readRegular(AT_FDCWD, path.constData(), 0, content);
    if (!ok) content.clear();
    return ok;
}

bool mayReplace(const QByteArray& path)
{
    QByteArray target;
    if (!resolveLinks(path, target)) return false;
    struct stat st;
    if (::lstat(target.constData(), &st) == 0 && !writable(AT_FDCWD, target)) return false;
    return ::faccessat(AT_FDCWD, folderOf(target).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool replace(const QByteArray& path, const Edit& edit, std::chrono::milliseconds lockWait)
{
    QByteArray target;
    if (path.isEmpty() || !resolveLinks(path, target)) return false;
    const Folder folder(folderOf(target), lockWait);
    if (folder.fd() < 0) return false;
    const QByteArray name = nameOf(target);
    OldFile old;
    if (!readOld(folder.fd(), name, old)) return false;
    return writeAndRename(folder, name, old, edit(old.content));
}

}  // namespace savefile
