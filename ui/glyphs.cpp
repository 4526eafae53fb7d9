#include "ui/glyphs.h"

#include <QBitmap>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

namespace {

// The bundled pictures are PNG: read as such. Left to find the format
// itself, the reader first loads every installed image plugin to ask it.
QImage bundledPicture(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon glyphFromImage(const QImage& image)
{
    if (image.isNull()) return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    if (!image.hasAlphaChannel())
        pixmap.setMask(pixmap.createMaskFromColor(QColor(image.pixel(0, image.height() - 1))));
    return QIcon(pixmap);
}

}  // namespace

QIcon glyphFromFile(const QString& path) { return glyphFromImage(QImage(path)); }

QIcon glyphIcon(Glyph glyph)
{
    QString path;
    switch (glyph) {
    case Glyph::OK: path = QStringLiteral(":/glyphs/ok.png"); break;
    case Glyph::Cancel: path = QStringLiteral(":/glyphs/cancel.png"); break;
    case Glyph::Browse: path = QStringLiteral(":/glyphs/browse.png"); break;
    case Glyph::About: path = QStringLiteral(":/glyphs/about.png"); break;
    }
    return glyphFromImage(bundledPicture(path));
}

QIcon programIcon()
{
    // Decoded once for the application and its windows alike.
    const QString path = QStringLiteral(":/icons/bytesnip.png");
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap = QPixmap::fromImage(bundledPicture(path));
        if (pixmap.isNull()) return {};
        QPixmapCache::insert(path, pixmap);
    }
    return QIcon(pixmap);
}

QPixmap bannerPicture() { return QPixmap::fromImage(bundledPicture(QStringLiteral(":/images/banner.png"))); }
