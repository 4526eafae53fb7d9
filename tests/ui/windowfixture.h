#pragma once

// Fixtures shared by the main window's tests.

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "recordingplatform.h"
#include "settings/rememberednames.h"
#include "tests/common/testfiles.h"
#include "ui/unit1.h"

// A program file's place in a temporary folder, and its settings file.
struct TemporaryProgram {
    QTemporaryDir dir;
    QString program = dir.filePath(QStringLiteral("bytesnip"));
    QString ini = dir.filePath(QStringLiteral("bytesnip.ini"));
};

// A shown, active main window whose reports, beeps and quit are recorded,
// together with the handlers it runs. Its settings file is that of the given
// program file, by default one in a folder of its own: never the one beside
// the test program.
struct Window {
    TemporaryProgram own;
    RecordingPlatform platform;
    TForm1 form;

    explicit Window(const QString& program = {})
        : form(platform, QFile::encodeName(program.isEmpty() ? own.program : program))
    {
        QObject::connect(&form, &TForm1::handlerStarted, &form, [this](const QString& name) { platform.log << name; });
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
        control<QLineEdit>("eSrcFile")->setText(source);
        control<QLineEdit>("eDestFile")->setText(destination);
        control<QLineEdit>("spe1")->setText(start);
        control<QLineEdit>("spe2")->setText(end);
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
