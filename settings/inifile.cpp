#include "settings/inifile.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <optional>
#include <thread>

namespace inifile {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from])) ++from;
    while (to > from && isBlank(text[to - 1])) --to;
    return text.sliced(from, to - from);
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && qstrnicmp(a.data(), a.size(), b.data(), b.size()) == 0;
}

// Where the line end at or after from begins (the file's size when there is none).
qsizetype lineEndAt(QByteArrayView file, qsizetype from)
{
    while (from < file.size() && file[from] != '\n' && file[from] != '\r') ++from;
    return from;
}

// The size of the line end that begins at pos: 2 for "\r\n", 1 for "\n" or a lone "\r", 0 at the end.
qsizetype lineEndSize(QByteArrayView file, qsizetype pos)
{
    if (pos >= file.size()) return 0;
    return file[pos] == '\r' && pos + 1 < file.size() && file[pos + 1] == '\n' ? 2 : 1;
}

// One line of the file: [begin, contentEnd) is its text, [contentEnd, end) its line end.
struct Line {
    qsizetype begin, contentEnd, end;
};

// Where a key sits in the file, or where it would go.
struct KeyPlace {
    bool sectionFound = false;
    bool keyFound = false;
    qsizetype valueBegin = 0, valueEnd = 0;  // the key's text after its "=", when found
    Line lastFilled{};                       // the section's last line that is not blank
};

// Lines end at "\r\n", "\n" or a lone "\r", as the profile functions read them.
class Lines {
public:
    explicit Lines(QByteArrayView file) : file_(file) {}

    bool next(Line& line)
    {
        if (pos_ >= file_.size()) return false;
        line.begin = pos_;
        // A byte-order mark is not part of the first line's text.
        if (pos_ == 0 && file_.startsWith("\xEF\xBB\xBF")) line.begin = 3;
        line.contentEnd = lineEndAt(file_, line.begin);
        line.end = line.contentEnd + lineEndSize(file_, line.contentEnd);
        pos_ = line.end;
        return true;
    }

private:
    QByteArrayView file_;
    qsizetype pos_ = 0;
};

// The name of a section header line, or nullopt for any other line.
std::optional<QByteArrayView> sectionName(QByteArrayView text)
{
    const QByteArrayView t = trimmed(text);
    if (!t.startsWith('[')) return std::nullopt;
    const qsizetype close = t.indexOf(']');
    if (close < 0) return std::nullopt;
    return trimmed(t.sliced(1, close - 1));
}

KeyPlace find(QByteArrayView file, QByteArrayView section, QByteArrayView key)
{
    KeyPlace place;
    Lines lines(file);
    Line line;
    bool inSection = false;
    while (lines.next(line)) {
        const QByteArrayView text = file.sliced(line.begin, line.contentEnd - line.begin);
        if (const auto name = sectionName(text)) {
            if (inSection) break;  // only the first matching section counts
            inSection = sameName(*name, section);
            if (inSection) {
                place.sectionFound = true;
                place.lastFilled = line;
            }
            continue;
        }
        if (!inSection) continue;
        if (!trimmed(text).isEmpty()) place.lastFilled = line;
        const qsizetype eq = text.indexOf('=');
        if (eq >= 0 && sameName(trimmed(text.first(eq)), key)) {
            place.keyFound = true;
            place.valueBegin = line.begin + eq + 1;
            place.valueEnd = line.contentEnd;
            return place;
        }
    }
    return place;
}

// The file's own line end: its first one, "\n" when it has none.
QByteArrayView lineEndOf(QByteArrayView file)
{
    const qsizetype at = lineEndAt(file, 0);
    if (at == file.size()) return "\n";
    return file.sliced(at, lineEndSize(file, at));
}

QByteArray unquoted(QByteArrayView raw)
{
    const QByteArrayView t = trimmed(raw);
    if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front())
        return t.sliced(1, t.size() - 2).toByteArray();
    return t.toByteArray();
}

}  // namespace

QByteArray value(QByteArrayView file, QByteArrayView section, QByteArrayView key)
{
    const KeyPlace place = find(file, section, key);
    if (!place.keyFound) return {};
    return unquoted(file.sliced(place.valueBegin, place.valueEnd - place.valueBegin));
}

QByteArray withValue(QByteArrayView file, QByteArrayView section, QByteArrayView key, QByteArrayView rawValue)
{
    const KeyPlace place = find(file, section, key);
    const QByteArrayView eol = lineEndOf(file);
    QByteArray out;
    out.reserve(file.size() + section.size() + key.size() + rawValue.size() + 8);
    if (place.keyFound) {
        out.append(file.first(place.valueBegin)).append(rawValue).append(file.sliced(place.valueEnd));
        return out;
    }
    const QByteArray keyLine = key.toByteArray() + '=' + rawValue.toByteArray();
    if (place.sectionFound) {
        const Line& after = place.lastFilled;
        const QByteArrayView rest = file.sliced(after.end);
        out.append(file.first(after.end));
        if (after.end == after.contentEnd) out.append(eol);  // the file's last line had no line end
        out.append(keyLine);
        // A lone CR before a blank "\n" line would make one CRLF of the two.
        out.append(eol == "\r" && rest.startsWith('\n') ? QByteArrayView("\r\n") : eol);
        out.append(rest);
        return out;
    }
    out.append(file);
    if (!file.isEmpty() && !file.endsWith('\n') && !file.endsWith('\r')) out.append(eol);
    out.append('[').append(section).append(']').append(eol).append(keyLine).append(eol);
    return out;
}

bool fitsOnOneLine(QByteArrayView value)
{
    for (const char c : value)
        if (c == '\n' || c == '\r' || c == '\0') return false;
    return true;
}

QByteArray quoted(QByteArrayView value)
{
    if (unquoted(value) == value) return value.toByteArray();
    return '"' + value.toByteArray() + '"';
}

namespace {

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
        QByteArray link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (n <= 0 || n >= link.size()) return false;
        link.truncate(n);
        path = link.startsWith('/') ? link : folderOf(path) + '/' + link;
    }
    return false;
}

bool writable(int dir, const QByteArray& name) { return ::faccessat(dir, name.constData(), W_OK, AT_EACCESS) == 0; }

// The folder's exclusive lock, waited for up to lockWait. False where the
// file system refuses locks on folders, or where the lock is held longer (a
// save that hangs, or anyone who may read the folder holding it on purpose).
bool lockFolder(int folder)
{
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    while (::flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Creates the new file that replaces name, never through a link. Under the
// lock a file of the fixed name is the leftover of a save that was killed
// (or a link planted there): it is removed, a link itself and not what it
// points at. Without the lock, or where the leftover cannot be removed
// (another user's, in a shared folder), it may be another save's: this save
// takes a name of its own then. It is made for its owner alone (see takeFinalMode).
int createTemp(int folder, const QByteArray& name, bool locked, QByteArray& temp)
{
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    constexpr mode_t ownerOnly = 0600;
    temp = name + kTempSuffix;
    if (locked) {
        ::unlinkat(folder, temp.constData(), 0);
        const int fd = ::openat(folder, temp.constData(), flags, ownerOnly);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    temp += '-' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    return ::openat(folder, temp.constData(), flags, ownerOnly);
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
bool takeFinalMode(int fd, const struct stat* old)
{
    if (!old) return ::fchmod(fd, 0666 & ~fileModeMask()) == 0;
    if (::geteuid() == 0) (void)::fchown(fd, old->st_uid, old->st_gid);
    return ::fchmod(fd, old->st_mode & 07777) == 0;
}

}  // namespace

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.first(slash);
}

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

bool replace(const QByteArray& path, const std::function<QByteArray(const QByteArray& old)>& edit)
{
    QByteArray target;
    if (path.isEmpty() || !resolveLinks(path, target)) return false;
    const QByteArray folderPath = folderOf(target);
    // The lock needs the folder open for reading; a folder that may be written
    // but not listed is opened as a place only, which the *at calls below need.
    int folder = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool readable = folder >= 0;
    if (!readable) folder = ::open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const auto release = qScopeGuard([folder] { ::close(folder); });  // and with it the lock
    // One save at a time: another copy of the program closing at the same
    // moment waits here, then edits what this one leaves.
    const bool locked = readable && lockFolder(folder);
    const QByteArray name = nameOf(target);

    // Only a regular file is replaced, and only one this user may write: a
    // read-only settings file is kept as it is.
    QByteArray old;
    struct stat st;
    const bool existed = ::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!existed && errno != ENOENT) return false;
    if (existed && (!S_ISREG(st.st_mode) || !writable(folder, name))) return false;
    if (existed && !readRegular(folder, name.constData(), O_NOFOLLOW, old)) return false;
    const QByteArray content = edit(old);

    QByteArray temp;
    const int fd = createTemp(folder, name, locked, temp);
    if (fd < 0) return false;
    bool ok = takeFinalMode(fd, existed ? &st : nullptr) && writeAll(fd, content);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::renameat(folder, temp.constData(), folder, name.constData()) != 0) {
        ::unlinkat(folder, temp.constData(), 0);
        return false;
    }
    (void)::fsync(folder);  // not possible on a folder opened as a place only
    return true;
}

}  // namespace inifile
