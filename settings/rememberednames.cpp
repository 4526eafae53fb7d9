/*
 * Finds the settings file and keeps two names in it between runs. The file sits beside the program
 * where it may be replaced there, otherwise in the user's configuration folder. Reading follows
 * the same choice as writing, with one fallback to the file beside the program.
 */
#include "settings/rememberednames.h"

#include <QCoreApplication>
#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "core/errors.h"
#include "settings/filepath.h"
#include "settings/inifile.h"
#include "settings/savefile.h"

namespace {

constexpr char kSection[] = "Setup";
constexpr char kFromKey[] = "FromName";
constexpr char kToKey[] = "ToName";

// A value holding a NUL is dropped whole, not cut at the NUL.
QByteArray restored(const QByteArray& value) { return value.contains('\0') ? QByteArray() : value; }

QByteArray homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

// Creates the folders of path that are missing, private to this user.
void makeFolders(const QByteArray& folder)
{
    // The search starts at 1 to skip the root's slash: "/a/b" makes "/a", then "/a/b". A folder
    // that already exists is no failure.
    for (qsizetype slash = folder.indexOf('/', 1);; slash = folder.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? folder : folder.first(slash);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) return;
        if (slash < 0) return;
    }
}

}  // namespace

QByteArray settingsFilePath(const QByteArray& programFilePath)
{
    const qsizetype slash = programFilePath.lastIndexOf('/');
    const qsizetype dot = programFilePath.lastIndexOf('.');
    // A dot in a folder name or at the start of the file name begins no extension: "/a/.prog"
    // becomes "/a/.prog.ini", while "/a/b.c" becomes "/a/b.ini".
    const bool hasExtension = dot > slash + 1;
    QByteArray path = (hasExtension ? programFilePath.first(dot) : programFilePath) + ".ini";
    // A program itself named "x.ini" gets "x.ini.ini", so that saving never targets the program.
    if (path == programFilePath) path += ".ini";
    return path;
}

QByteArray programFilePath()
{
    if (const std::optional<QByteArray> path = filepath::linkTarget("/proc/self/exe")) return *path;
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

QByteArray perUserSettingsFilePath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as if it were unset.
    const QByteArray base = config && config[0] == '/' ? QByteArray(config) : homeFolder() + "/.config";
    return base + "/bytesnip/bytesnip.ini";
}

bool installedForEveryone(const QByteArray& programFile)
{
    char real[PATH_MAX];
    // Links are resolved first, so a link elsewhere to a program under /usr/ still counts as
    // installed. If that fails, the path is judged as given.
    const QByteArray path = ::realpath(programFile.constData(), real) ? QByteArray(real) : programFile;
    return path.startsWith("/usr/") || path.startsWith("/opt/");
}

QByteArray settingsFileToWrite(const QByteArray& programFile)
{
    const QByteArray beside = settingsFilePath(programFile);
    return !installedForEveryone(programFile) && savefile::mayReplace(beside) ? beside : perUserSettingsFilePath();
}

QByteArray settingsFileToRead(const QByteArray& programFile)
{
    const QByteArray written = settingsFileToWrite(programFile);
    if (written != perUserSettingsFilePath() || installedForEveryone(programFile)) return written;
    struct stat st;
    // Until the per-user file exists, names are read from the file beside the program; the first
    // save then creates the per-user one, which wins from then on.
    return ::stat(written.constData(), &st) == 0 ? written : settingsFilePath(programFile);
}

RememberedNames readNames(const QByteArray& iniPath)
{
    QByteArray file;
    if (!savefile::load(iniPath, file)) return {};
    return {restored(inifile::value(file, kSection, kFromKey)), restored(inifile::value(file, kSection, kToKey))};
}

void writeNames(const QByteArray& iniPath, const RememberedNames& names)
{
    if (iniPath == perUserSettingsFilePath()) makeFolders(filepath::folderOf(iniPath));
    // Both keys are changed in one replacement, starting from the content handed in. A name that
    // cannot be one line leaves its key's old value standing.
    const bool written = savefile::replace(iniPath, [&](const QByteArray& old) {
        QByteArray file = old;
        if (inifile::fitsOnOneLine(names.from))
            file = inifile::withValue(file, kSection, kFromKey, inifile::quoted(names.from));
        if (inifile::fitsOnOneLine(names.to))
            file = inifile::withValue(file, kSection, kToKey, inifile::quoted(names.to));
        return file;
    });
    if (!written)
        //: Error report when the window closes: the settings file could not be saved; %1 is its full path. In a
        //: right-to-left language set %1 apart with U+2068 ... U+2069.
        throw SettingsError(BYTESNIP_TEXT("RememberedNames", "Unable to write to %1").with(iniPath.toStdString()));
}
