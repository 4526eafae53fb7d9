#pragma once

class QWidget;

// The window of the program that waits for the user: the newest report open
// over `main`, or `main` itself when none is.
QWidget* windowAwaitingUser(QWidget* main);
