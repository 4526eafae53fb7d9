#pragma once

#include <functional>

class QPalette;
class QWidget;

// Adjusts a widget's palette now and again after every palette change that
// reaches it: the desktop switching between a light and a dark theme while
// the program runs, or a palette the program sets. The change that the
// adjustment itself makes is not adjusted again, so nothing loops.
void followPalette(QWidget* widget, std::function<void(QPalette&)> adjust);
