#include "ui/fieldentry.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>

void FieldEntry::watch(QLineEdit* field)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
    field->setPalette(palette);
    field->installEventFilter(this);
}

bool FieldEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn) return false;
    auto* field = static_cast<QLineEdit*>(watched);
    const bool first = !entered_;
    entered_ = true;
    switch (static_cast<QFocusEvent*>(event)->reason()) {
    case Qt::ActiveWindowFocusReason:
        if (first) field->selectAll();
        break;
    case Qt::MouseFocusReason:
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) field->selectAll();
        break;
    case Qt::PopupFocusReason:
        break;
    default:
        field->selectAll();
        break;
    }
    return false;
}
