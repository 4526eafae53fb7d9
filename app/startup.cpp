#include "app/startup.h"

#include <QApplication>

#include <csignal>

#include "app/language.h"
#include "bytesnip_version.h"
#include "platform/platform.h"
#include "ui/glyphs.h"
#include "ui/tooltips.h"

void setUpApplication()
{
    // Before the first window, which takes its texts and direction from it.
    useDesktopLanguage();
    // A pipe whose reader has gone fails the write with EPIPE, which the copy
    // reports; a file-size limit (`ulimit -f`) fails it with EFBIG, which ends
    // the copy as a partial success and a save as "Unable to write to".
    // Neither ends the program on the spot.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // The application name, not the display name: Qt appends a display name
    // to every window title, and the reports' titles must stay exact.
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(BYTESNIP_VERSION));
    // Ties the windows to the menu entry that `make install` puts in place.
    QApplication::setDesktopFileName(QStringLiteral("bytesnip"));
    QApplication::setWindowIcon(programIcon());
    QApplication::setStyle(new tooltips::TimingStyle);
    // The main window's close decides when the program ends (after a running copy).
    QApplication::setQuitOnLastWindowClosed(false);
}
