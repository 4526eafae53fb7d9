#include "ui/glyphs.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

QIcon glyphFromFile(const QString& path)
{
    QImage image(path);
    if (image.isNull()) return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    if (!image.hasAlphaChannel())
        pixmap.setMask(pixmap.createMaskFromColor(QColor(image.pixel(0, image.height() - 1))));
    return QIcon(pixmap);
}

QIcon glyphIcon(Glyph glyph)
{
    switch (glyph) {
    case Glyph::OK: return glyphFromFile(QStringLiteral(":/glyphs/ok.png"));
    case Glyph::Cancel: return glyphFromFile(QStringLiteral(":/glyphs/cancel.png"));
    case Glyph::Browse: return glyphFromFile(QStringLiteral(":/glyphs/browse.png"));
    case Glyph::About: return glyphFromFile(QStringLiteral(":/glyphs/about.png"));
    }
    return {};
}

QIcon programIcon() { return QIcon(QStringLiteral(":/icons/bytesnip.png")); }

QPixmap bannerPicture() { return QPixmap(QStringLiteral(":/images/banner.png")); }
