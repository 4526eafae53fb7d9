/*
 * Takes over a progress bar's painting: an event filter on the bar answers its paint events, so
 * the bar's own paint code does not run. A paint first renews the kept groove picture if something
 * it was drawn for has changed, then lays it down and has the style draw the filled part and any
 * text over it.
 */
#include "ui/barpaint.h"

#include <QEvent>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionProgressBar>

// The bar is also the parent, so this object is deleted with it and bar_ does not outlive its
// target.
BarPaint::BarPaint(QProgressBar* bar) : QObject(bar), bar_(bar)
{
    // Qt now clears nothing beneath the bar, so paint() has to cover its whole rectangle.
    bar->setAttribute(Qt::WA_OpaquePaintEvent);
    bar->installEventFilter(this);
}

bool BarPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != bar_) return false;
    if (event->type() == QEvent::Show) {
        // Qt keeps the parent's opaque region from while the bar was hidden,
        // and would go on painting beneath it; set anew, it is counted again.
        bar_->setAttribute(Qt::WA_OpaquePaintEvent, false);
        bar_->setAttribute(Qt::WA_OpaquePaintEvent);
        return false;
    }
    if (event->type() != QEvent::Paint) return false;
    paint();
    return true;
}

namespace {

// As QProgressBar fills it for its own paint.
QStyleOptionProgressBar styleOption(const QProgressBar* bar)
{
    QStyleOptionProgressBar option;
    option.initFrom(bar);
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.progress = bar->value();
    option.textAlignment = bar->alignment();
    option.textVisible = bar->isTextVisible();
    option.text = bar->text();
    option.invertedAppearance = bar->invertedAppearance();
    option.bottomToTop = bar->textDirection() == QProgressBar::BottomToTop;
    return option;
}

}  // namespace

void BarPaint::paint()
{
    const QStyleOptionProgressBar option = styleOption(bar_);
    QStyle* style = bar_->style();
    const qreal ratio = bar_->devicePixelRatioF();
    if (groove_.isNull() || rect_ != option.rect || paletteKey_ != option.palette.cacheKey() ||
        state_ != int(option.state) || style_ != style || groove_.devicePixelRatio() != ratio) {
        // The image is sized in device pixels: a 200 x 20 bar at ratio 1.5 gets 300 x 30. The
        // ratio set next lets the painter keep using the bar's own coordinates.
        groove_ = QImage(option.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        groove_.setDevicePixelRatio(ratio);
        // The window's background, which the bar would otherwise let through.
        QPainter p(&groove_);
        p.fillRect(option.rect, option.palette.brush(bar_->backgroundRole()));
        QStyleOptionProgressBar empty = option;
        empty.rect = style->subElementRect(QStyle::SE_ProgressBarGroove, &option, bar_);
        style->drawControl(QStyle::CE_ProgressBarGroove, &empty, &p, bar_);
        rect_ = option.rect;
        paletteKey_ = option.palette.cacheKey();
        state_ = int(option.state);
        style_ = style;
    }

    QPainter p(bar_);
    p.drawImage(0, 0, groove_);
    QStyleOptionProgressBar part = option;
    // Measured from the untouched option, as part.rect is narrowed here and again for the label.
    part.rect = style->subElementRect(QStyle::SE_ProgressBarContents, &option, bar_);
    style->drawControl(QStyle::CE_ProgressBarContents, &part, &p, bar_);
    if (option.textVisible) {
        part.rect = style->subElementRect(QStyle::SE_ProgressBarLabel, &option, bar_);
        style->drawControl(QStyle::CE_ProgressBarLabel, &part, &p, bar_);
    }
}

void setBarValue(QProgressBar* bar, int value)
{
    // With updates off, setValue() cannot paint at once. A value outside the bar's range leaves
    // the old one, but the repaint still follows.
    bar->setUpdatesEnabled(false);
    bar->setValue(value);
    // Enabling updates asks for the repaint.
    bar->setUpdatesEnabled(true);
}
