/*
 * Runs a caller's adjustment on a widget's palette at once, then from an event filter at later
 * palette changes, with a flag that keeps the adjustment from setting itself off.
 */
#include "ui/followpalette.h"

#include <utility>

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace {

// Lives as long as its widget, and hears its palette changes.
class PaletteFollower final : public QObject {
public:
    PaletteFollower(QWidget* widget, std::function<void(QPalette&)> adjust)
        : QObject(widget), widget_(widget), adjust_(std::move(adjust))
    {
        apply();
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange) apply();
        return false;
    }

private:
    void apply()
    {
        // Setting the palette is itself a palette change.
        if (applying_) return;
        applying_ = true;
        // Starts from the palette in force, earlier adjustments included, so `adjust` must bear
        // being applied to its own result.
        QPalette palette = widget_->palette();
        adjust_(palette);
        widget_->setPalette(palette);
        applying_ = false;
    }

    QWidget* widget_;
    std::function<void(QPalette&)> adjust_;
    bool applying_ = false;
};

}  // namespace

void followPalette(QWidget* widget, std::function<void(QPalette&)> adjust)
{
    // The widget, as its QObject parent, deletes it.
    new PaletteFollower(widget, std::move(adjust));
}
