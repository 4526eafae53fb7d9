/*
 * Centres a window by its current size, so the size must be settled first; without a primary
 * screen it stays put.
 */
#include "ui/screencentre.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void moveToScreenCentre(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    window->move(area.x() + std::max(0, (area.width() - window->width()) / 2),
                 area.y() + std::max(0, (area.height() - window->height()) / 2));
}
