#include "ui/glyphs.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

namespace {

// A picture without transparency of its own takes its bottom-left pixel's
// colour as the transparent one, as the button pictures always did.
QIcon load(const QString& path)
{
    QImage image(path);
    if (image.isNull()) return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    if (!image.hasAlphaChannel())
        pixmap.setMask(pixmap.createMaskFromColor(QColor(image.pixel(0, image.height() - 1))));
    return QIcon(pixmap);
}

}  // namespace

QIcon glyphIcon(Glyph glyph)
{
    switch (glyph) {
    case Glyph::OK: return load(QStringLiteral(":/glyphs/ok.png"));
    case Glyph::Cancel: return load(QStringLiteral(":/glyphs/cancel.png"));
    case Glyph::Browse: return load(QStringLiteral(":/glyphs/browse.png"));
    case Glyph::About: return load(QStringLiteral(":/glyphs/about.png"));
    }
    return {};
}

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/icons/bytesnip.png"));
}
