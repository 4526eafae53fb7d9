#pragma once

// What the application object needs before the first window: the desktop's
// language, the program's title (taskbar, error reports), version and
// desktop entry, the tooltip timing, quitting only when the main window says
// so, and writes to a pipe whose reader has gone failing instead of killing
// the program.
void setUpApplication();
