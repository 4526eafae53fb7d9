// The yardstick for the main window's start-up: the smallest Qt Widgets
// program that shows what every program shows, a line of text, in a window
// the size of the main window. With --empty the window has no text, which
// also spares it setting up the fonts.
#include <QApplication>
#include <QLabel>

#include <cstring>

int main(int argc, char* argv[])
{
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    QApplication app(argc, argv);
    QLabel window(empty ? QString() : QStringLiteral("Hello"));
    window.resize(351, 237);
    window.show();
    return app.exec();
}
