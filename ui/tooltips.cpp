#include "ui/tooltips.h"

#include <QWidget>

namespace tooltips {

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

void setShownFor(QWidget* root)
{
    root->setToolTipDuration(kShownFor);
    for (QWidget* w : root->findChildren<QWidget*>()) w->setToolTipDuration(kShownFor);
}

}  // namespace tooltips
