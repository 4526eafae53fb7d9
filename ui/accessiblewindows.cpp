#include "ui/accessiblewindows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

std::vector<const QMetaObject*>& windowClasses()
{
    static std::vector<const QMetaObject*> classes;
    return classes;
}

// Qt asks once per class of the object, most derived first; the answer does
// not depend on which class it names.
QAccessibleInterface* windowInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow()) return nullptr;
    const QMetaObject* type = widget->metaObject();
    const auto& classes = windowClasses();
    if (std::none_of(classes.begin(), classes.end(), [type](const QMetaObject* c) { return type->inherits(c); }))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void accessiblewindows::add(const QMetaObject& windowClass)
{
    auto& classes = windowClasses();
    if (std::find(classes.begin(), classes.end(), &windowClass) != classes.end()) return;
    if (classes.empty()) QAccessible::installFactory(windowInterface);
    classes.push_back(&windowClass);
}
