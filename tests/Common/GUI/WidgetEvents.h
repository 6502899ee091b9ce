#pragma once
#include <QCoreApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>
#include <optional>

// Mouse events with exact local and global positions, delivered straight to one widget.
namespace widget_events {

inline void send(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButton button,
                 Qt::MouseButtons buttons, std::optional<QPoint> global = std::nullopt)
{
    const QPoint global_pos = global.value_or(widget->mapToGlobal(local));
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(global_pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void press(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
{
    send(widget, QEvent::MouseButtonPress, local, button, button);
}

inline void release(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
{
    send(widget, QEvent::MouseButtonRelease, local, button, Qt::NoButton);
}

// A move to `global`, the local point derived from it as the grab would give it.
inline void moveGlobal(QWidget* widget, QPoint global, Qt::MouseButtons buttons = Qt::LeftButton)
{
    send(widget, QEvent::MouseMove, widget->mapFromGlobal(global), Qt::NoButton, buttons, global);
}

inline void doubleClick(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
{
    send(widget, QEvent::MouseButtonDblClick, local, button, button);
}

// Text, or the given data, dragged in from another program and let go at `at`: enter, one move, then the drop.
inline void dropText(QWidget* widget, const QString& text, QPoint at, QMimeData* given = nullptr)
{
    QMimeData own;
    own.setText(text);
    const QMimeData* data = given != nullptr ? given : &own;
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
}

}   // namespace widget_events
