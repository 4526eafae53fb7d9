#include <QApplication>

#include "app/commandline.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "settings/rememberednames.h"
#include "ui/unit1.h"

int main(int argc, char* argv[])
{
    // Read before any application object exists, so that --help and --version
    // need no display.
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i) arguments << QByteArray(argv[i]);
    const CommandLine command = parseCommandLine(arguments);
    if (!command.openWindow) return finishWithoutWindow(command);

    // Qt is not given the arguments: its own options (-platform, -style, ...)
    // would take a FILE of that name even after "--". The environment still
    // sets them (QT_QPA_PLATFORM, ...).
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    setUpApplication();
    Platform desktop;
    TForm1 Form1(desktop, programFilePath());
    Form1.showCentred();
    if (command.file) Form1.startWithFile(*command.file);
    return app.exec();
}
