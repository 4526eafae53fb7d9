#include "ui/fieldentry.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>

#include "ui/followpalette.h"

void FieldEntry::watch(QLineEdit* field)
{
    // Drawn in the field's own colours while the window is inactive, the
    // selection is there but not seen, in whatever theme the desktop has.
    followPalette(field, [](QPalette& palette) {
        palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Inactive, QPalette::Text));
    });
    field->installEventFilter(this);
}

void FieldEntry::textReplaced(QLineEdit* field)
{
    if (field == selectedOnEntry_ && field->hasFocus()) field->selectAll();
}

bool FieldEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn) return false;
    auto* field = static_cast<QLineEdit*>(watched);
    const bool first = !entered_;
    entered_ = true;
    bool select = false;
    switch (static_cast<QFocusEvent*>(event)->reason()) {
    case Qt::ActiveWindowFocusReason:
        // Coming back from another window is no entry: what was selected stays.
        if (!first) return false;
        select = true;
        break;
    case Qt::MouseFocusReason: select = !(QGuiApplication::mouseButtons() & Qt::LeftButton); break;
    case Qt::PopupFocusReason: return false;
    default: select = true; break;
    }
    if (select) field->selectAll();
    selectedOnEntry_ = select ? field : nullptr;
    return false;
}
