#include "settings/inifile.h"

#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <vector>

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

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.first(slash);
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

bool writable(const QByteArray& path) { return ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0; }

bool folderWritable(const QByteArray& folder)
{
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// True when a process of this pid cannot be running any more.
bool gone(pid_t pid)
{
    if (pid == ::getpid()) return true;  // this process saves one file at a time
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes new files that an earlier save of this target left when it was
// killed before its rename: only this target's own pattern, only regular files
// of this user, only those whose process has ended.
void removeLeftovers(const QByteArray& folder, const QByteArray& name)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return;
    const QByteArray prefix = name + kTempInfix;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView entryName(entry->d_name);
        if (!entryName.startsWith(prefix)) continue;
        const QByteArrayView rest = entryName.sliced(prefix.size());
        const qsizetype dash = rest.indexOf('-');
        if (dash < 1 || rest.size() - dash - 1 != 6) continue;
        bool digits = true;
        for (const char c : rest.first(dash)) digits = digits && c >= '0' && c <= '9';
        for (const char c : rest.sliced(dash + 1))
            digits = digits && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
        if (!digits) continue;
        bool ok = false;
        const long pid = rest.first(dash).toByteArray().toLong(&ok);
        if (!ok || pid <= 0 || pid > INT_MAX) continue;
        const QByteArray full = folder + '/' + entryName.toByteArray();
        struct stat st;
        if (::lstat(full.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (gone(pid_t(pid))) ::unlink(full.constData());
    }
    ::closedir(dir);
}

// Creates a new file beside target; its descriptor, or -1.
int createTemp(const QByteArray& folder, const QByteArray& name, QByteArray& tempPath)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray suffix(6, 'x');
        for (char& c : suffix) c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        tempPath = folder + '/' + name + kTempInfix + QByteArray::number(::getpid()) + '-' + suffix;
        const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool load(const QByteArray& path, QByteArray& content)
{
    content.clear();
    struct stat st;
    // A look first, so that opening a device cannot act on it.
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const int fd = ::open(path.constData(), O_RDONLY | kOpenFlags);
    if (fd < 0) return false;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && readAll(fd, st.st_size, content);
    ::close(fd);
    if (!ok) content.clear();
    return ok;
}

bool mayReplace(const QByteArray& path)
{
    QByteArray target;
    if (!resolveLinks(path, target)) return false;
    struct stat st;
    if (::lstat(target.constData(), &st) == 0 && !writable(target)) return false;
    return folderWritable(folderOf(target));
}

namespace {

enum class Outcome { Replaced, TargetChanged, Refused };

// The same file with the same content as far as a look can tell: a rename
// over it gives another inode, a write in place another size or time.
bool unchanged(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// One try of replace(): TargetChanged when another writer changed the target
// between the read and the rename; nothing is replaced then.
Outcome replaceOnce(const QByteArray& path, const std::function<QByteArray(const QByteArray& old)>& edit)
{
    QByteArray target;
    if (!resolveLinks(path, target)) return Outcome::Refused;
    const QByteArray folder = folderOf(target);
    const QByteArray name = nameOf(target);

    QByteArray old;
    struct stat before;
    const bool existed = ::lstat(target.constData(), &before) == 0;
    if (existed) {
        // Only a regular file is replaced, and only one this user may write:
        // a read-only settings file is kept as it is.
        if (!S_ISREG(before.st_mode) || !writable(target)) return Outcome::Refused;
        const int fd = ::open(target.constData(), O_RDONLY | O_NOFOLLOW | kOpenFlags);
        if (fd < 0) return errno == ENOENT || errno == ELOOP ? Outcome::TargetChanged : Outcome::Refused;
        struct stat opened;
        const bool ok = ::fstat(fd, &opened) == 0 && readAll(fd, opened.st_size, old);
        ::close(fd);
        if (!ok) return Outcome::Refused;
        if (!unchanged(opened, before)) return Outcome::TargetChanged;
    } else if (errno != ENOENT) {
        return Outcome::Refused;
    }

    const QByteArray content = edit(old);

    removeLeftovers(folder, name);
    QByteArray tempPath;
    const int fd = createTemp(folder, name, tempPath);
    if (fd < 0) return Outcome::Refused;
    bool ok = writeAll(fd, content);
    if (ok && existed) {
        // The new file takes the old one's permissions (and, for root, its owner).
        ok = ::fchmod(fd, before.st_mode & 07777) == 0;
        if (ok && ::geteuid() == 0) (void)::fchown(fd, before.st_uid, before.st_gid);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;

    // The new file replaces only what was read.
    Outcome outcome = ok ? Outcome::Replaced : Outcome::Refused;
    if (ok) {
        struct stat now;
        const bool exists = ::lstat(target.constData(), &now) == 0;
        if (!exists && errno != ENOENT)
            outcome = Outcome::Refused;
        else if (exists != existed || (exists && !unchanged(now, before)))
            outcome = Outcome::TargetChanged;
    }
    if (outcome == Outcome::Replaced && ::rename(tempPath.constData(), target.constData()) != 0)
        outcome = Outcome::Refused;
    if (outcome != Outcome::Replaced) {
        ::unlink(tempPath.constData());
        return outcome;
    }
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        (void)::fsync(dirFd);
        ::close(dirFd);
    }
    return Outcome::Replaced;
}

}  // namespace

bool replace(const QByteArray& path, const std::function<QByteArray(const QByteArray& old)>& edit)
{
    if (path.isEmpty()) return false;
    // Another copy of the program closing at the same moment renames its own
    // new file into place: this save is then made again on what is there now,
    // so both close and the last one decides.
    for (int attempt = 0; attempt < kReplaceTries; ++attempt) {
        switch (replaceOnce(path, edit)) {
        case Outcome::Replaced: return true;
        case Outcome::Refused: return false;
        case Outcome::TargetChanged: break;
        }
    }
    return false;
}

}  // namespace inifile
