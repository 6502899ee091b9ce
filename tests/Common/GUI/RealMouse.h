#pragma once
#include <QCoreApplication>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

// A mouse event as the window system reports it, at `local` on `widget`: it goes through Qt's own
// delivery (implicit grab, button state), not straight to one widget.
inline void systemMouse(
    QWidget* widget, QPoint local, QEvent::Type type, Qt::MouseButtons buttons, Qt::MouseButton button = Qt::NoButton)
{
    QWidget* window = widget->window();
    const QPoint in_window = widget->mapTo(window, local);
    QWindowSystemInterface::handleMouseEvent(
        window->windowHandle(), QPointF(in_window), QPointF(window->mapToGlobal(in_window)), buttons, button, type);
    QCoreApplication::processEvents();
}
