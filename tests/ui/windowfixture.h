#pragma once

// Fixtures shared by the main window's tests.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>
#include <utility>

#include "tests/platform/recordingplatform.h"
#include "settings/rememberednames.h"
#include "tests/common/testfiles.h"
#include "ui/mainwindow.h"
#include "ui/aboutwindow.h"

// A program file's place in a temporary folder, and its settings file.
struct TemporaryProgram {
    QTemporaryDir dir;
    QString program = dir.filePath(QStringLiteral("bytesnip"));
    QString ini = dir.filePath(QStringLiteral("bytesnip.ini"));
};

// The windows' handlers as the log names them.
template <class Handler, std::size_t N>
QString nameIn(const std::pair<Handler, const char*> (&names)[N], Handler handler)
{
    for (const auto& [known, name] : names)
        if (known == handler) return QString::fromLatin1(name);
    return QStringLiteral("unknown handler");
}
inline QString handlerName(MainWindow::Handler handler)
{
    static const std::pair<MainWindow::Handler, const char*> names[] = {
        {&MainWindow::restoreNames, "restoreNames"},
        {&MainWindow::saveNames, "saveNames"},
        {&MainWindow::probeSourceField, "probeSourceField"},
        {&MainWindow::browseForSource, "browseForSource"},
        {&MainWindow::copyRange, "copyRange"},
        {&MainWindow::closeWindow, "closeWindow"},
        {&MainWindow::showAbout, "showAbout"},
    };
    return nameIn(names, handler);
}
inline QString handlerName(AboutWindow::Handler handler)
{
    static const std::pair<AboutWindow::Handler, const char*> names[] = {
        {&AboutWindow::openWebsite, "openWebsite"},
        {&AboutWindow::startMail, "startMail"},
        {&AboutWindow::closeWindow, "About closeWindow"},
    };
    return nameIn(names, handler);
}

// The About window while its modal run is under way, found as Qt knows it.
inline AboutWindow* shownAbout() { return qobject_cast<AboutWindow*>(QApplication::activeModalWidget()); }

// A shown, active main window whose reports, beeps and quit are recorded,
// together with the handlers it runs. Its settings file is that of the given
// program file, by default one in a folder of its own: never the one beside
// the test program.
struct Window {
    TemporaryProgram own;
    RecordingPlatform platform;
    MainWindow form;

    explicit Window(const QString& program = {})
        : form(platform, QFile::encodeName(program.isEmpty() ? own.program : program))
    {
        form.watchHandlers([this](MainWindow::Handler handler) { platform.log << handlerName(handler); });
    }
    bool open()
    {
        form.showCentred();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }
    template <class T = QWidget>
    T* control(const char* name) const
    {
        return form.clientArea()->findChild<T*>(QString::fromLatin1(name));
    }
    QString text(const char* name) const { return control<QLineEdit>(name)->text(); }
    int ran(const QString& handler) const { return platform.count(handler); }
    void fill(const QString& source, const QString& destination, const QString& start, const QString& end)
    {
        control<QLineEdit>("sourceField")->setText(source);
        control<QLineEdit>("destinationField")->setText(destination);
        control<QLineEdit>("startField")->setText(start);
        control<QLineEdit>("endField")->setText(end);
    }
    // Fills the four fields and clicks OK; the log then holds what the click
    // ran and what the copy reported, and nothing from before.
    void copy(const QString& source, const QString& destination, const QString& start, const QString& end)
    {
        fill(source, destination, start, end);
        platform.log.clear();
        QTest::mouseClick(control("okButton"), Qt::LeftButton);
    }
};

// A source file of patterned bytes in a temporary folder, and a destination name beside it.
struct Files {
    QTemporaryDir dir;
    QString source = dir.filePath("src.bin");
    QString destination = dir.filePath("dst.bin");
    QByteArray bytes;

    bool make(int size)
    {
        bytes = testfiles::pattern(size);
        QFile file(source);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};

using testfiles::readFile;

// Counts the events of one type that a widget receives.
class EventCounter : public QObject {
public:
    EventCounter(QWidget* widget, QEvent::Type type) : type_(type) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_) ++count;
        return false;
    }

private:
    QEvent::Type type_;
};

// Another window of the program to take the activation away.
struct OtherWindow {
    QWidget widget;
    bool activate()
    {
        widget.resize(50, 50);
        widget.show();
        widget.activateWindow();
        return QTest::qWaitForWindowActive(&widget);
    }
};
