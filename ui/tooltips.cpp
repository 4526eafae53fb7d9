/*
 * Sets tooltip timing through the application style and shows tooltips through an event filter on
 * a window's widgets. The style answers the delays; the display time is stored on each widget,
 * where the filter reads it back. Both tree functions reach only widgets that exist when they are
 * called.
 */
#include "ui/tooltips.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

namespace tooltips {

namespace {

class PointerFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip) return false;
        // The cast holds because followPointer installs this filter on widgets only.
        auto* under = static_cast<QWidget*>(watched);
        // The text is the nearest one walking outwards, up to the window.
        QWidget* owner = under;
        while (owner->toolTip().isEmpty() && !owner->isWindow() && owner->parentWidget()) owner = owner->parentWidget();
        // With no text found, the event goes on to the widget as usual.
        if (owner->toolTip().isEmpty()) return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), owner->toolTip(), under, QRect(),
                           owner->toolTipDuration());
        // True ends the event here, so the widget's own tooltip handling does not run as well.
        return true;
    }
};

}  // namespace

int TimingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay: return kShowDelay;
    // While a tooltip is up, the next one follows without the delay (Qt waits a fixed 20 ms).
    case SH_ToolTip_FallAsleepDelay: return kShownFor;
    default: return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QIcon TimingStyle::standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const
{
    // Two ranges, because the dialog button values are not contiguous in Qt's enum.
    const bool button = (picture >= SP_DialogOkButton && picture <= SP_DialogNoButton) ||
                        (picture >= SP_DialogYesToAllButton && picture <= SP_RestoreDefaultsButton);
    if (!button) return QProxyStyle::standardIcon(picture, option, widget);
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    // A first request inserts a null icon, which the next line fills; if the style has none, it
    // stays null and is asked for again.
    QIcon& icon = buttonIcons_[{picture, rightToLeft, QIcon::themeName()}];
    if (icon.isNull()) icon = QProxyStyle::standardIcon(picture, option, widget);
    return icon;
}

void setShownFor(QWidget* root)
{
    root->setToolTipDuration(kShownFor);
    for (QWidget* w : root->findChildren<QWidget*>()) w->setToolTipDuration(kShownFor);
}

void followPointer(QWidget* root)
{
    // Owned by root, so the filter lives as long as the window it serves.
    auto* follower = new PointerFollower(root);
    root->installEventFilter(follower);
    for (QWidget* w : root->findChildren<QWidget*>()) w->installEventFilter(follower);
}

}  // namespace tooltips
