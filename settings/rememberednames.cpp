#include "settings/rememberednames.h"

#include <QCoreApplication>
#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/errors.h"
#include "settings/inifile.h"

namespace {

constexpr char kSection[] = "Setup";
constexpr char kFromKey[] = "FromName";
constexpr char kToKey[] = "ToName";

QString restored(const QByteArray& value)
{
    if (value.contains('\0')) return {};
    const QString text = QString::fromUtf8(value);
    return text.toUtf8() == value ? text : QString();
}

// The bytes to store for a name, or nothing when it cannot be stored so that
// it comes back as it is.
bool storable(const QString& name, QByteArray& bytes)
{
    bytes = name.toUtf8();
    return inifile::fitsOnOneLine(bytes) && QString::fromUtf8(bytes) == name;
}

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
    for (qsizetype slash = folder.indexOf('/', 1);; slash = folder.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? folder : folder.first(slash);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) return;
        if (slash < 0) return;
    }
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.first(slash);
}

}  // namespace

QByteArray settingsFilePath(const QByteArray& programFilePath)
{
    const qsizetype slash = programFilePath.lastIndexOf('/');
    const qsizetype dot = programFilePath.lastIndexOf('.');
    const bool hasExtension = dot > slash + 1;
    QByteArray path = (hasExtension ? programFilePath.first(dot) : programFilePath) + ".ini";
    if (path == programFilePath) path += ".ini";
    return path;
}

QByteArray programFilePath()
{
    QByteArray path(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
    if (n > 0 && n < path.size()) return path.first(n);
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

QByteArray perUserSettingsFilePath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const QByteArray base = config && config[0] == '/' ? QByteArray(config) : homeFolder() + "/.config";
    return base + "/bytesnip/bytesnip.ini";
}

QByteArray settingsFileToWrite(const QByteArray& programFile)
{
    const QByteArray beside = settingsFilePath(programFile);
    return inifile::mayReplace(beside) ? beside : perUserSettingsFilePath();
}

QByteArray settingsFileToRead(const QByteArray& programFile)
{
    const QByteArray beside = settingsFilePath(programFile);
    if (inifile::mayReplace(beside)) return beside;
    const QByteArray perUser = perUserSettingsFilePath();
    struct stat st;
    return ::stat(perUser.constData(), &st) == 0 ? perUser : beside;
}

RememberedNames readNames(const QByteArray& iniPath)
{
    QByteArray file;
    if (!inifile::load(iniPath, file)) return {};
    return {restored(inifile::value(file, kSection, kFromKey)), restored(inifile::value(file, kSection, kToKey))};
}

void writeNames(const QByteArray& iniPath, const RememberedNames& names)
{
    QByteArray from, to;
    const bool fromStorable = storable(names.from, from);
    const bool toStorable = storable(names.to, to);
    if (iniPath == perUserSettingsFilePath()) makeFolders(folderOf(iniPath));

    const bool written = inifile::replace(iniPath, [&](const QByteArray& old) {
        QByteArray file = old;
        if (fromStorable) file = inifile::withValue(file, kSection, kFromKey, inifile::quoted(from));
        if (toStorable) file = inifile::withValue(file, kSection, kToKey, inifile::quoted(to));
        return file;
    });
    if (!written) throw EIniFileException("Unable to write to " + iniPath.toStdString());
}
