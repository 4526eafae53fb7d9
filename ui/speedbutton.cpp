/*
 * Lays out and paints a button's picture and caption itself, leaving only the frame to the style.
 * The positions are first worked out left to right from the sizes, margin and spacing, then
 * mirrored for the layout direction. Painting and the size hint draw on the same measurements, so
 * what is asked for matches what is drawn.
 */
#include "ui/speedbutton.h"

#include <algorithm>

#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    // A click leaves the focus in the field that had it.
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

// The first size the icon lists, or the button's icon size if it lists none; without an icon the
// empty size also drops the gap.
QSize SpeedButton::glyphSize() const
{
    if (icon().isNull()) return QSize(0, 0);
    const QList<QSize> sizes = icon().availableSizes();
    return sizes.isEmpty() ? iconSize() : sizes.constFirst();
}

int SpeedButton::captionWidth() const
{
    return text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(QString(text()).remove(u'&'));
}

int SpeedButton::contentWidth() const
{
    const QSize glyph = glyphSize();
    const int gap = glyph.isEmpty() || text().isEmpty() ? 0 : spacing_;
    return glyph.width() + gap + captionWidth();
}

QRect SpeedButton::leftToRightGlyph() const
{
    const QSize glyph = glyphSize();
    // Centred in a width of 75, an 18 pixel picture, a gap of 4 and a caption of 30 make 52, so
    // the picture starts at 11.
    const int left = margin_ < 0 ? (width() - contentWidth()) / 2 : margin_;
    return QRect(QPoint(left, (height() - glyph.height()) / 2), glyph);
}

QRect SpeedButton::glyphRect() const { return QStyle::visualRect(layoutDirection(), rect(), leftToRightGlyph()); }

QRect SpeedButton::captionRect() const
{
    const QRect glyph = leftToRightGlyph();
    // QRect's right() is the last pixel inside, hence the 1: a picture at 11, 18 wide, puts the
    // caption at 28 + 1 + 4 = 33.
    const int left = glyph.isEmpty() ? glyph.left() : glyph.right() + 1 + spacing_;
    return QStyle::visualRect(layoutDirection(), rect(), QRect(left, 0, captionWidth(), height()));
}

QSize SpeedButton::sizeHint() const
{
    // The flat frame is drawn at the very edge; centred, picture and caption
    // keep clear of it; placed at a margin, they are where that puts them.
    constexpr int clear = 3;
    const int width = margin_ < 0 ? contentWidth() + 2 * clear : margin_ + contentWidth();
    return QSize(width, std::max(glyphSize().height(), fontMetrics().height()) + clear);
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    // The style draws the frame for the pointer-over and pressed states; we
    // place picture and caption ourselves.
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // With text and icon emptied, the style has only the frame to draw.
    option.text.clear();
    option.icon = QIcon();
    p.drawComplexControl(QStyle::CC_ToolButton, option);

    const bool sunken = isDown() || isChecked();
    const QPoint shift = sunken ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                                         style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
                                : QPoint();
    // Shifted after mirroring, so a pressed button moves the same way in both layout directions.
    const QRect glyph = glyphRect().translated(shift);
    if (!glyph.isEmpty())
        p.drawPixmap(glyph, icon().pixmap(glyph.size(), isEnabled() ? QIcon::Normal : QIcon::Disabled));
    // The rectangle is mirrored already; without AlignAbsolute, right to left would turn AlignLeft
    // round again.
    if (!text().isEmpty())
        p.drawItemText(captionRect().translated(shift),
                       Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                       isEnabled(), text(), QPalette::ButtonText);
}
