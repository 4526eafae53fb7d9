#pragma once

// What a user does in the main window, as values a test table can hold: a row
// names its move by the function itself, so no mistyped name can pass for one.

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
    return [=](Window& w) { QTest::keyClick(w.control("eSrcFile"), key, modifiers); };
}

inline Move click(const char* control)
{
    return [=](Window& w) { QTest::mouseClick(w.control(control), Qt::LeftButton); };
}

inline void endFieldUpArrow(Window& w) { QTest::mouseClick(w.control<SpinEdit>("spe2")->upArrow(), Qt::LeftButton); }

}  // namespace moves
