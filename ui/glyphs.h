#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the buttons and the program icon, from the resources
// bundled in by resources/. A picture that is missing gives an empty icon,
// and the button shows its caption only.
enum class Glyph { OK, Cancel, Browse, About };

QIcon glyphIcon(Glyph glyph);
QIcon programIcon();
// The About window's 88 x 32 banner; a null pixmap when it is missing.
QPixmap bannerPicture();

// A button picture from a file, by the same rule as the bundled ones: one
// without transparency of its own takes its bottom-left pixel's colour as the
// transparent one. Nothing in the program calls it; it is there for the
// tests, which show the rule on pictures they draw (the bundled pictures all
// carry their own transparency, so they never reach the rule's other half).
QIcon glyphFromFile(const QString& path);
