/*
 * Builds fonts sized in pixels and enlarges labels whose text outgrows them.
 */
#include "ui/textfit.h"

#include <QFontDatabase>
#include <QLabel>

QFont arialFont(int pixels, bool bold, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont msSansSerifFont(int pixels)
{
    // Looked up once, on the first call; later calls reuse the family chosen then.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                      ? QStringLiteral("MS Sans Serif")
                                      : QStringLiteral("Arial");
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

void growToText(QLabel* label)
{
    const QRect text = label->fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, label->text());
    const QSize grown = label->size().expandedTo(text.size());
    // QRect::right() is x + width - 1, hence the + 1: a right-aligned label at x 10, 50 wide,
    // growing to 60, moves to x 0.
    const int left = label->alignment() & Qt::AlignRight ? label->geometry().right() + 1 - grown.width() : label->x();
    label->setGeometry(left, label->y(), grown.width(), grown.height());
}
