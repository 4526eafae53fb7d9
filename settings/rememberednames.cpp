#include "settings/rememberednames.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include "copy/errors.h"
#include "copy/rawfile.h"

namespace {

const QString kFromKey = QStringLiteral("Setup/FromName");
const QString kToKey = QStringLiteral("Setup/ToName");

QString textOf(const QVariant& value)
{
    // QSettings splits an unquoted value at its commas; a hand-written name
    // such as /tmp/a,b.bin must still come back as one name.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

const ProgramFileOverride* programFileOverride = nullptr;

bool identityOf(const QString& path, RawFile::Identity& out)
{
    return RawFile::identityOf(QFile::encodeName(path).toStdString(), out);
}

}  // namespace

QString settingsFilePath(const QString& programFilePath)
{
    const qsizetype slash = programFilePath.lastIndexOf(u'/');
    const qsizetype dot = programFilePath.lastIndexOf(u'.');
    const bool hasExtension = dot > slash + 1;
    QString path = (hasExtension ? programFilePath.left(dot) : programFilePath) + QStringLiteral(".ini");
    if (path == programFilePath)
        path += QStringLiteral(".ini");
    return path;
}

ProgramFileOverride::ProgramFileOverride(const QString& programFilePath)
    : path_(programFilePath), previous_(programFileOverride)
{
    programFileOverride = this;
}

ProgramFileOverride::~ProgramFileOverride()
{
    programFileOverride = previous_;
}

const ProgramFileOverride* ProgramFileOverride::current()
{
    return programFileOverride;
}

QString settingsFilePath()
{
    const ProgramFileOverride* program = ProgramFileOverride::current();
    return settingsFilePath(program ? program->programFilePath() : QCoreApplication::applicationFilePath());
}

RememberedNames readNames(const QString& iniPath)
{
    const QSettings ini(iniPath, QSettings::IniFormat);
    return {textOf(ini.value(kFromKey)), textOf(ini.value(kToKey))};
}

void writeNames(const QString& iniPath, const RememberedNames& names)
{
    RawFile::Identity before;
    const bool existed = identityOf(iniPath, before);

    QSettings::Status status;
    {
        QSettings ini(iniPath, QSettings::IniFormat);
        ini.setValue(kFromKey, names.from);
        ini.setValue(kToKey, names.to);
        ini.sync();
        status = ini.status();
    }

    bool written = status == QSettings::NoError;
    if (status == QSettings::FormatError) {
        // A malformed line in the old file is reported first, and QSettings
        // keeps the first error, so a failed write would go unreported. A
        // written file is a new file renamed into place: look for it.
        RawFile::Identity after;
        written = identityOf(iniPath, after) && (!existed || after != before);
    }
    if (!written)
        throw EIniFileException(("Unable to write to " + iniPath).toStdString());
}
