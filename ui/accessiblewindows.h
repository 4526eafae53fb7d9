#pragma once

#include <QMetaObject>

// Screen readers take a plain top-level QWidget for a filler and a QDialog for
// a dialog; the program's windows are windows, named by their titles. A
// window class adds itself here before its first window is shown; its
// top-level widgets, and those of classes derived from it, then have the
// window role.
namespace accessiblewindows {
void add(const QMetaObject& windowClass);
}
