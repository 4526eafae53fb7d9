#pragma once

#include <QString>

#include "core/outcome.h"

class QWidget;

// A copy's end told by the desktop's notification server, where the user is
// in another program. The server is asked once what it can show (markup in
// the body, actions); a notification waits for that answer.
namespace notification {

// Made as the program starts, with the window whose copies it tells.
void prepare();
// The report's words as a notification. Its default action brings forward
// the window of `mainWindow`'s that waits for the user.
void show(CopyOutcome outcome, const QString& text, const QString& title, QWidget* mainWindow);

}  // namespace notification
