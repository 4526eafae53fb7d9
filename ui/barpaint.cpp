#include "ui/barpaint.h"

#include <QEvent>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionProgressBar>

BarPaint::BarPaint(QProgressBar* bar) : QObject(bar), bar_(bar)
{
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

void BarPaint::paint()
{
    // As QProgressBar fills it for its own paint.
    QStyleOptionProgressBar option;
    option.initFrom(bar_);
    if (bar_->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar_->minimum();
    option.maximum = bar_->maximum();
    option.progress = bar_->value();
    option.textAlignment = bar_->alignment();
    option.textVisible = bar_->isTextVisible();
    option.text = bar_->text();
    option.invertedAppearance = bar_->invertedAppearance();
    option.bottomToTop = bar_->textDirection() == QProgressBar::BottomToTop;

    QStyle* style = bar_->style();
    const qreal ratio = bar_->devicePixelRatioF();
    if (groove_.isNull() || rect_ != option.rect || paletteKey_ != option.palette.cacheKey() ||
        state_ != int(option.state) || style_ != style || groove_.devicePixelRatio() != ratio) {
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
    part.rect = style->subElementRect(QStyle::SE_ProgressBarContents, &option, bar_);
    style->drawControl(QStyle::CE_ProgressBarContents, &part, &p, bar_);
    if (option.textVisible) {
        part.rect = style->subElementRect(QStyle::SE_ProgressBarLabel, &option, bar_);
        style->drawControl(QStyle::CE_ProgressBarLabel, &part, &p, bar_);
    }
}

void setBarValue(QProgressBar* bar, int value)
{
    bar->setUpdatesEnabled(false);
    bar->setValue(value);
    // Enabling updates asks for the repaint.
    bar->setUpdatesEnabled(true);
}
