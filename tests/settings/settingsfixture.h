#pragma once

// What the settings tests share: a folder for the program and its settings
// file, and runs of the program's start and close in new processes.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <optional>

#include "childrun.h"
#include "core/errors.h"
#include "settings/rememberednames.h"

Q_DECLARE_METATYPE(RememberedNames)
Q_DECLARE_METATYPE(Privileges)

// Shows both names when a comparison fails.
inline char* toString(const RememberedNames& names) { return QTest::toString(names.from + "\" | \"" + names.to); }

inline QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The names as the next start of the program sees them: read in a new process.
inline RememberedNames readInNextRun(const QString& iniPath)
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
inline std::optional<QString> writeInNextRun(const QString& iniPath, const RememberedNames& names,
                                             Privileges privileges, int* exitCode = nullptr)
{
    const ChildResult child = runInChild(
        [&](int& code) {
            try {
                writeNames(QFile::encodeName(iniPath), names);
                return QByteArray();
            } catch (const SettingsError& e) {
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
