#include <QApplication>

#include <cstdio>

#include "app/commandline.h"
#include "app/language.h"
#include "app/startup.h"
#include "platform/qtplatform.h"
#include "platform/sessionbusprobe.h"
#include "settings/rememberednames.h"
#include "ui/mainwindow.h"

int main(int argc, char* argv[])
{
    // Read before any window system is reached, so that --help and --version
    // need no display.
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i) arguments << QByteArray(argv[i]);
    const CommandLine command = parseCommandLine(arguments);

    // Qt is not given the arguments: its own options (-platform, -style, ...)
    // would take a FILE of that name even after "--". The environment still
    // sets them (QT_QPA_PLATFORM, ...).
    int qtArgc = argc > 0 ? 1 : 0;
    if (!command.openWindow) {
        // Said again in the user's language: the catalogs need an
        // application object, though not a display. Named so, the usage
        // says "bytesnip" whatever path started the program.
        QByteArray name(kCommand);
        char* nameOnly[] = {name.data(), nullptr};
        QCoreApplication app(qtArgc, nameOnly);
        useDesktopLanguage();
        return finishWithoutWindow(parseCommandLine(arguments));
    }

    // Before Qt first reaches the session bus: one that never answers would
    // keep the window from ever showing.
    const bool busSetAside = sessionbus::setAsideSilentBus();
    QApplication app(qtArgc, argv);
    setUpApplication();
    if (busSetAside) std::fprintf(stderr, "%s: %s\n", kCommand, qPrintable(sessionbus::setAsideMessage()));
    QtPlatform desktop;
    MainWindow mainWindow(desktop, programFilePath());
    mainWindow.showCentred();
    if (command.file) mainWindow.startWithFile(*command.file);
    return app.exec();
}
