#pragma once

// What a user does in the main window, as values a test table can hold: a row
// names its move by the function itself, so no mistyped name can pass for one.

#include <QApplication>
#include <QtTest>

#include <functional>

#include "ui/spinedit.h"
#include "windowfixture.h"

using Move = std::function<void(Window&)>;
Q_DECLARE_METATYPE(Move)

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
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::ControlModifier | Qt::KeypadModifier : Qt::ControlModifier;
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
