#pragma once

// The program's entry on the taskbar or dock, as Unity's launcher entry
// signal tells it to Plank, Dash to Dock and KDE Plasma's task manager.
namespace launcherentry {

// The entry shows a bar at `percent` (0..100), or no bar; the last value
// goes with the hiding, for docks that draw it once more as it goes.
void showProgress(int percent);
void hideProgress(int percent);

}  // namespace launcherentry
