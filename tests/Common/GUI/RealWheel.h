#pragma once
#include <QCoreApplication>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

// A real (spontaneous) wheel turn over the middle of `widget`: only such events travel on to the
// parents when a widget leaves them ignored.
inline void turnWheelOver(QWidget* widget, int delta_y)
{
    const QPoint global = widget->mapToGlobal(widget->rect().center());
    QWidget* window = widget->window();
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), window->mapFromGlobal(global), global, QPoint(),
                                             QPoint(0, delta_y));
    QCoreApplication::processEvents();
}
