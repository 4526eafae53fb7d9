#include "platform/reportwindows.h"

QWidget* windowAwaitingUser(QWidget* main) { return main; }
