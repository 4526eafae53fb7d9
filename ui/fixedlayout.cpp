/*
 * Adapts hand-placed controls by setting their geometry directly; widening and lining up count
 * from the left edge, so both must come before mirroring.
 */
#include "ui/fixedlayout.h"

#include <QStyle>
#include <QWidget>

namespace fixedlayout {

void widen(QWidget* area, int dx, std::initializer_list<Anchored> controls)
{
    if (dx <= 0) return;
    area->resize(area->width() + dx, area->height());
    for (const auto& [control, follow] : controls) {
        switch (follow) {
        case Follow::Right: control->move(control->x() + dx, control->y()); break;
        case Follow::Stretch: control->resize(control->width() + dx, control->height()); break;
        case Follow::Centre: control->move(control->x() + dx / 2, control->y()); break;
        }
    }
}

int lineUp(std::initializer_list<QWidget*> row, int gap)
{
    int end = 0;
    for (QWidget* control : row) {
        // With a gap of 6 and the previous control ending at 40, one at 40 moves to 46 and one at
        // 41 stays.
        if (end >= control->x()) control->move(end + gap, control->y());
        end = control->x() + control->width();
    }
    return end;
}

void mirror(QWidget* area)
{
    if (area->layoutDirection() != Qt::RightToLeft) return;
    const QRect whole = area->rect();
    // Deeper widgets are placed relative to their parent and move along with it.
    for (QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setGeometry(QStyle::visualRect(Qt::RightToLeft, whole, control->geometry()));
}

}  // namespace fixedlayout
