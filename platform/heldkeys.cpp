/*
 * Notes the time of each key release it sees and checks later presses and shortcut look-ups
 * against it, taking the guarded ones that are repeats and passing all other events on.
 */
#include "platform/heldkeys.h"

#include <utility>

#include <QGuiApplication>
#include <QKeyEvent>

HeldKeyFilter::HeldKeyFilter(Guarded guarded, bool datedRepeats, QObject* parent)
    : QObject(parent), guarded_(std::move(guarded)), datedRepeats_(datedRepeats)
{
}

bool HeldKeyFilter::onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool HeldKeyFilter::repeats(const QKeyEvent& key) const
{
    if (key.isAutoRepeat()) return true;
    const auto released = releasedAt_.constFind(key.key());
    // After a release dated 5000, a press dated 5000 is a repeat and one dated 5001 is new; a key
    // with no release noted cannot match.
    return datedRepeats_ && released != releasedAt_.constEnd() && *released == key.timestamp();
}

bool HeldKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Unguarded keys are noted too, and a newer release replaces the key's older one.
        releasedAt_.insert(key->key(), key->timestamp());
        break;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!guarded_(*key) || !repeats(*key)) break;
        // Taken: no shortcut is looked for, and no control hears it.
        event->accept();
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
