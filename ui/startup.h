#pragma once

// What the application object needs before the first window: the program's
// title (taskbar, error reports), version and desktop entry, the tooltip
// timing, and quitting only when the main window says so.
void setUpApplication();
