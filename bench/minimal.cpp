// The smallest Qt Widgets program: an empty window the size of the main window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(351, 237);
    window.show();
    return app.exec();
}
