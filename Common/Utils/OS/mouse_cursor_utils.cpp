#include "Common/Utils/OS/mouse_cursor_utils.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

MouseCursorPoint MouseCursorUtils::get_cursor_pos()
{
    const QPoint logical = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(logical);
    const qreal scale = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    return MouseCursorPoint(static_cast<int>(logical.x() * scale), static_cast<int>(logical.y() * scale));
}

void MouseCursorUtils::set_cursor_pos(const MouseCursorPoint& pt)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const qreal scale = primary != nullptr ? primary->devicePixelRatio() : 1.0;
    QCursor::setPos(static_cast<int>(pt.x / scale), static_cast<int>(pt.y / scale));
}

bool MouseCursorUtils::is_mouse_left_button_pressed()
{
    return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

bool MouseCursorUtils::is_mouse_right_button_pressed()
{
    return QGuiApplication::mouseButtons().testFlag(Qt::RightButton);
}

bool MouseCursorUtils::is_mouse_middle_button_pressed()
{
    return QGuiApplication::mouseButtons().testFlag(Qt::MiddleButton);
}

bool MouseCursorUtils::is_any_mouse_button_pressed()
{
    return is_mouse_left_button_pressed() || is_mouse_right_button_pressed() || is_mouse_middle_button_pressed();
}
