#pragma once

#include <Qt>

class QMessageBox;
class QWidget;

// Shows `box` as a report of `window` and returns once the user has answered
// it. The report stays above `window` for the window manager (it is
// transient for it), and only a key pressed while it is up answers it: the
// repeats of a key held since before are not taken. Shown while none of the
// program's windows is active, it leaves the focus where the user works and
// asks for attention; the first time the user comes back to the program it
// takes the focus, and only then its `modality`.
void showReport(QMessageBox& box, QWidget* window, Qt::WindowModality modality);

// The window of the program that waits for the user: the newest report open
// over `main` (one of `main` or of a window it owns), or `main` itself when
// none is.
QWidget* windowAwaitingUser(QWidget* main);
