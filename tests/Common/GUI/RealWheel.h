#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

// A real (spontaneous) wheel turn over the middle of `widget`: only such events travel on to the
// parents when a widget leaves them ignored.
inline void turnWheelOver(QWidget* widget, QPoint pixel_delta, QPoint angle_delta,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool inverted = false)
{
    const QPoint global = widget->mapToGlobal(widget->rect().center());
    QWidget* window = widget->window();
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), static_cast<ulong>(clock.elapsed()),
                                             window->mapFromGlobal(global), global, pixel_delta, angle_delta,
                                             modifiers, Qt::NoScrollPhase, Qt::MouseEventNotSynthesized, inverted);
    QCoreApplication::processEvents();
}

inline void turnWheelOver(QWidget* widget, int delta_y)
{
    turnWheelOver(widget, QPoint(), QPoint(0, delta_y));
}
