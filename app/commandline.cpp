#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <vector>

#include <unistd.h>

#include "bytesnip_version.h"
#include "platform/filename.h"

namespace {

// Unknown options and too many files, as usage errors go.
constexpr int kUsageError = 2;

QByteArray currentFolder()
{
    std::vector<char> buffer(4096);
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.data());
}

// A relative name joined to the current folder. Only steps that cannot change
// which file is named are tidied away: "." and doubled slashes. A ".." stays,
// since the folder before it may be a link to somewhere else; so does a
// trailing "/" or "/.", which makes a plain file's name fail.
QByteArray fromCurrentFolder(const QByteArray& name)
{
    if (name.isEmpty() || name.startsWith('/')) return name;
    QByteArray path = currentFolder();
    if (path.isEmpty()) return name;  // a folder that has gone: the name as given
    const QList<QByteArray> steps = name.split('/');
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const bool last = i + 1 == steps.size();
        if ((steps[i].isEmpty() || steps[i] == ".") && !last) continue;
        if (!path.endsWith('/')) path += '/';
        path += steps[i];
    }
    return path;
}

CommandLine endWith(int status, const QString& output, const QString& error)
{
    CommandLine command;
    command.openWindow = false;
    command.exitCode = status;
    command.standardOutput = fileNameBytes(output);
    command.standardError = fileNameBytes(error);
    return command;
}

}  // namespace

CommandLine parseCommandLine(const QList<QByteArray>& arguments)
{
    // The texts are in the user's language where the catalogs are loaded;
    // Qt's catalog has the usage's headings and its error texts.
    QCommandLineParser parser;
    //: --help: the program's description, under the usage line.
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Copies one piece of a file into a new file."));
    // Not addHelpOption(): its --help-all lists Qt's own options, which this
    // program does not take from the command line.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  //: --help: what the option --help does.
                                  QCoreApplication::translate("CommandLine", "Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     //: --help: what the option --version does.
                                     QCoreApplication::translate("CommandLine", "Shows the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    //: The usage's name for the file argument, in capitals as the usage of other commands writes it.
    const QString file = QCoreApplication::translate("CommandLine", "FILE");
    //: --help: the FILE argument. The source and end fields are the main window's "&Copy file:" and "t&o:"; name them
    //: as those labels do.
    parser.addPositionalArgument(
        file,
        QCoreApplication::translate(
            "CommandLine", "The file to copy from: it fills the source field, and the end field gets its size."),
        u'[' + file + u']');

    QStringList texts;
    for (const QByteArray& argument : arguments) texts << fileNameText(argument);
    const bool parsed = parser.parse(texts);
    // With no application object yet, Qt names the program so.
    const QString usage = parser.helpText().replace(QStringLiteral("<executable_name>"), QLatin1String(kCommand));
    const QString prefix = QLatin1String(kCommand) + QStringLiteral(": ");

    if (!parsed) return endWith(kUsageError, {}, prefix + parser.errorText() + u'\n' + usage);
    if (parser.isSet(help)) return endWith(0, usage, {});
    if (parser.isSet(version))
        return endWith(0, QLatin1String(kCommand) + u' ' + QStringLiteral(BYTESNIP_VERSION) + u'\n', {});
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        //: FILE as the usage names the file argument.
        const QString tooMany = QCoreApplication::translate("CommandLine", "Only one FILE may be given.");
        return endWith(kUsageError, {}, prefix + tooMany + u'\n' + usage);
    }

    CommandLine command;
    if (!files.isEmpty()) command.file = fileNameText(fromCurrentFolder(fileNameBytes(files.front())));
    return command;
}

namespace {

bool print(std::FILE* stream, const QByteArray& text)
{
    if (!text.isEmpty() && std::fwrite(text.constData(), 1, text.size(), stream) != size_t(text.size())) return false;
    return std::fflush(stream) == 0;
}

}  // namespace

int finishWithoutWindow(const CommandLine& command)
{
    const bool written = print(stdout, command.standardOutput);
    print(stderr, command.standardError);
    if (written) return command.exitCode;
    // Help that went nowhere (a full disk, a closed output) is no success.
    //: An error on standard error, after "bytesnip: ": lower case and no full stop, as command-line programs write
    //: them.
    const QByteArray problem = QCoreApplication::translate("CommandLine", "cannot write to standard output").toUtf8();
    std::fprintf(stderr, "%s: %s\n", kCommand, problem.constData());
    return 1;
}
