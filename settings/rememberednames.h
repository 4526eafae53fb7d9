#pragma once

#include <QString>

// The source and destination names of the last run, kept in section Setup
// (keys FromName and ToName) of an INI file beside the program file.
struct RememberedNames {
    QString from;  // FromName: the text of eSrcFile
    QString to;    // ToName: the text of eDestFile

    bool operator==(const RememberedNames&) const = default;
};

// The settings file of a program file: the extension after the last "/" is
// replaced by ".ini", a name without one gets ".ini" appended. A "." that
// opens the name (a hidden file such as ".app") is part of the name, and a
// program file that itself ends in ".ini" gets a second ".ini", so the
// settings file never replaces the program.
QString settingsFilePath(const QString& programFilePath);

// The settings file of the running program (QCoreApplication must exist),
// or of the program file a ProgramFileOverride names.
QString settingsFilePath();

// Lets tests put the settings file elsewhere than beside the test program:
// while one lives, settingsFilePath() takes its path as the program file's.
// Nests.
class ProgramFileOverride {
public:
    explicit ProgramFileOverride(const QString& programFilePath);
    ~ProgramFileOverride();
    ProgramFileOverride(const ProgramFileOverride&) = delete;
    ProgramFileOverride& operator=(const ProgramFileOverride&) = delete;

    // The innermost override in force; nullptr when none is.
    static const ProgramFileOverride* current();
    const QString& programFilePath() const { return path_; }

private:
    QString path_;
    const ProgramFileOverride* previous_;
};

// Never fails: a missing file, section or key reads as an empty name.
// Names come back whole, whatever their length.
RememberedNames readNames(const QString& iniPath);

// Writes both names in one go, empty ones as empty values, keeping the rest of
// the file's sections and keys (comments are not kept). Either the whole new
// file is in place afterwards or the old one is left exactly as it was, and
// then EIniFileException "Unable to write to " + iniPath is thrown.
// The folder must be writable as well as the file: the new file is written
// beside the old one and renamed over it.
void writeNames(const QString& iniPath, const RememberedNames& names);
