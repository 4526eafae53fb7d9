#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Byte Snip"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bytesnip"));
    window.resize(345, 212);
    window.show();
    return app.exec();
}
