#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <map>
#include <tuple>

class QWidget;

// Tooltip timing: shown after the pointer has rested 500 ms, at once while
// moving from one control to the next with a tooltip up, hidden after 2500 ms.
namespace tooltips {

inline constexpr int kShowDelay = 500;
inline constexpr int kShownFor = 2500;

// The application style, with the delay before a tooltip and the time in which
// the next one follows without delay; and one icon for each dialog button
// picture.
class TimingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    // Qt's pixmap cache keeps each icon picture it draws under the identity of
    // that icon's own pictures. Every message box asks for its OK button's icon
    // afresh, so each report would leave its button's picture in the cache,
    // never found again, until the cache is full; the same icon every time is
    // found.
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const override;

private:
    // By picture, direction and icon theme.
    mutable std::map<std::tuple<int, bool, QString>, QIcon> buttonIcons_;
};

// How long the tooltips of `root` and every widget in it stay up.
void setShownFor(QWidget* root);

// Each tooltip in `root` belongs to the control under the pointer, even where
// the text comes from a container: moving on to another control that shows
// the same text keeps the tooltip up (Qt would drop it, taking the same
// container's same text for no change while leaving the first control hides it).
void followPointer(QWidget* root);

}  // namespace tooltips
