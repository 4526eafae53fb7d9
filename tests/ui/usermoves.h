#pragma once

// What a user does in the main window, as values a test table can hold: a row
// names its move by the function itself, so no mistyped name can pass for one.

#include <QApplication>
#include <QWindow>
#include <QtTest>

#include <chrono>
#include <functional>

#include "ui/spinedit.h"
#include "windowfixture.h"

using Move = std::function<void(Window&)>;
Q_DECLARE_METATYPE(Move)

// The modifiers of OK's key: Ctrl with Return, Ctrl with the keypad's Enter.
inline Qt::KeyboardModifiers okKeyModifiers(Qt::Key key)
{
    return key == Qt::Key_Enter ? Qt::ControlModifier | Qt::KeypadModifier : Qt::ControlModifier;
}

// A table's column "key" with a row for each of OK's keys.
inline void okKeyRows()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return);
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Enter);
}

namespace moves {

// A key pressed in the source field.
inline Move keyInSource(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [=](Window& w) { QTest::keyClick(w.control("sourceField"), key, modifiers); };
}

inline Move click(const char* control)
{
    return [=](Window& w) { QTest::mouseClick(w.control(control), Qt::LeftButton); };
}

// OK's key, Ctrl+Return or Ctrl and the keypad's Enter, where the keyboard is.
inline Move okKey(Qt::Key key)
{
    const Qt::KeyboardModifiers modifiers = okKeyModifiers(key);
    return [=](Window&) {
        QWidget* keyboard = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QVERIFY(keyboard);
        QTest::keyClick(keyboard, key, modifiers);
    };
}

inline void endFieldUpArrow(Window& w)
{
    QTest::mouseClick(w.control<SpinEdit>("endField")->upArrow(), Qt::LeftButton);
}

}  // namespace moves

// A key held down, as the window system tells it: the press, then after a
// while its repeats (each a release and a press marked as repeats) 20 ms
// apart, then its release. Each goes to the window that has the keyboard by
// then, as a report or dialog that came up takes it. The repeats come from a
// timer, so they go on inside whatever the press started (a copy, a report,
// a dialog's wait).
class HeldKey : public QObject {
public:
    HeldKey(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
        : key_(key), modifiers_(modifiers), repeats_(repeats)
    {
    }
    // Runs after each repeat, with its number (1-based), and once more with
    // 0 after the release.
    std::function<void(int repeat)> after;
    // The windows the repeats went to, in their order.
    QList<QWindow*> reached;
    bool released() const { return released_; }

    // Presses the key where the keyboard is; returns when what the press
    // started has returned.
    void press()
    {
        startTimer(std::chrono::milliseconds(20));
        send(QEvent::KeyPress, false);
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        // The first repeats come only after the keyboard's delay.
        if (++ticks_ < 3 || released_) return;
        if (done_ < repeats_) {
            reached << QGuiApplication::focusWindow();
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
            ++done_;
            if (after) after(done_);
            return;
        }
        killTimer(event->timerId());
        send(QEvent::KeyRelease, false);
        released_ = true;
        if (after) after(0);
    }

private:
    void send(QEvent::Type type, bool repeat)
    {
        // Nothing has the keyboard for a moment between two windows: the key goes nowhere.
        QWindow* window = QGuiApplication::focusWindow();
        if (!window) return;
        const QString text = key_ == Qt::Key_Return || key_ == Qt::Key_Enter ? QStringLiteral("\r") : QString();
        qt_handleKeyEvent(window, type, key_, modifiers_, text, repeat);
    }

    Qt::Key key_;
    Qt::KeyboardModifiers modifiers_;
    int repeats_;
    int ticks_ = 0;
    int done_ = 0;
    bool released_ = false;
};
