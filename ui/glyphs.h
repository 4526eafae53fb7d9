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

// A button picture from a file. One without transparency of its own takes
// its bottom-left pixel's colour as the transparent one.
QIcon glyphFromFile(const QString& path);
