#include "ui/startup.h"

#include <QApplication>

#include "platform/platform.h"
#include "ui/glyphs.h"
#include "ui/tooltips.h"

void setUpApplication()
{
    // The application name, not the display name: Qt appends a display name
    // to every window title, and the reports' titles must stay exact.
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QApplication::setWindowIcon(programIcon());
    QApplication::setStyle(new tooltips::TimingStyle);
    // The main window's close decides when the program ends (after a running copy).
    QApplication::setQuitOnLastWindowClosed(false);
}
