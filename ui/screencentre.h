#pragma once

class QWidget;

// Places a window in the middle of the primary screen, never beyond the
// screen's top left corner.
void moveToScreenCentre(QWidget* window);
