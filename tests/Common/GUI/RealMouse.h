#pragma once
#include <QCoreApplication>
#include <QGuiApplication>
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

// Releases on `widget` every button the application still counts as held, as a test that pressed without a release
// must before it ends: Qt keeps the button state for the process, and while it counts a button as held it sends no
// enter or hover to the widgets of the tests after.
inline void releaseSystemMouseButtons(QWidget* widget)
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        if (held & button)
            systemMouse(widget, widget->rect().center(), QEvent::MouseButtonRelease, held & ~button, button);
    }
}
