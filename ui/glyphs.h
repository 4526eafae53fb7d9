#pragma once

#include <QIcon>

// The pictures of the buttons and the program icon, from the resources.
// A picture that is missing gives an empty icon, and the button shows its text only.
enum class Glyph { OK, Cancel, Browse, About };

QIcon glyphIcon(Glyph glyph);
QIcon programIcon();
