#include "ui/speedbutton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void SpeedButton::setGlyphMargin(int margin)
{
    margin_ = margin;
    update();
}

void SpeedButton::setGlyphSpacing(int spacing)
{
    spacing_ = spacing;
    update();
}

QSize SpeedButton::glyphSize() const
{
    if (icon().isNull()) return QSize(0, 0);
    const QList<QSize> sizes = icon().availableSizes();
    return sizes.isEmpty() ? iconSize() : sizes.constFirst();
}

QRect SpeedButton::glyphRect() const
{
    const QSize glyph = glyphSize();
    const QString caption = text();
    const int captionWidth = caption.isEmpty() ? 0 : fontMetrics().horizontalAdvance(QString(caption).remove('&'));
    const int gap = glyph.isEmpty() || caption.isEmpty() ? 0 : spacing_;
    const int left = margin_ < 0 ? (width() - glyph.width() - gap - captionWidth) / 2 : margin_;
    return QRect(QPoint(left, (height() - glyph.height()) / 2), glyph);
}

QRect SpeedButton::captionRect() const
{
    const QRect glyph = glyphRect();
    const int left = glyph.isEmpty() ? glyph.left() : glyph.right() + 1 + spacing_;
    return QRect(left, 0, width() - left, height());
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    // The style draws the frame for the pointer-over and pressed states; we
    // place picture and caption ourselves.
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    p.drawComplexControl(QStyle::CC_ToolButton, option);

    const bool sunken = isDown() || isChecked();
    const QPoint shift = sunken ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                                         style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
                                : QPoint();
    const QRect glyph = glyphRect().translated(shift);
    if (!glyph.isEmpty())
        p.drawPixmap(glyph, icon().pixmap(glyph.size(), isEnabled() ? QIcon::Normal : QIcon::Disabled));
    if (!text().isEmpty())
        p.drawItemText(captionRect().translated(shift), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                       palette(), isEnabled(), text(), QPalette::ButtonText);
}
