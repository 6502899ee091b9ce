#include "Common/Utils/OS/mouse_cursor_utils.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRectF>
#include <QScreen>

#include "Common/Utils/OS/display_utils.h"

namespace {

// Qt keeps each screen's top-left corner in the desktop's device pixels and divides only the distances inside
// the screen by its ratio (on X11 a screen beside a scaled one starts at its device position, not at half of
// it). So a point maps about its screen's corner, which keeps the pointer in the screens' OS geometries.
double _to_device(int logical, int origin, qreal ratio)
{
    return origin + (logical - origin) * ratio;
}

double _to_logical(double device, int origin, qreal ratio)
{
    return origin + (device - origin) / ratio;
}

// The screen whose desktop rectangle in device pixels (its corner and its size, as the monitor list gives them)
// holds the point; the primary one where none does.
const QScreen* _screen_holding_device_point(double x, double y)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRectF device(screen->geometry().topLeft(), screen_size_in_device_pixels(screen));
        if (x >= device.left() && x < device.right() && y >= device.top() && y < device.bottom())
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

}   // namespace

MouseCursorPoint MouseCursorUtils::get_cursor_pos()
{
    const QPoint logical = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(logical);
    if (screen == nullptr)
        return MouseCursorPoint(logical.x(), logical.y());
    const QPoint origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    return MouseCursorPoint(static_cast<int>(_to_device(logical.x(), origin.x(), ratio)),
        static_cast<int>(_to_device(logical.y(), origin.y(), ratio)));
}

void MouseCursorUtils::set_cursor_pos(const MouseCursorPoint& pt)
{
    set_cursor_pos_unrounded(pt.x, pt.y);
}

void MouseCursorUtils::set_cursor_pos_unrounded(double x, double y)
{
    const QScreen* screen = _screen_holding_device_point(x, y);
    if (screen == nullptr) {
        QCursor::setPos(static_cast<int>(x), static_cast<int>(y));
        return;
    }
    const QPoint origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    QCursor::setPos(
        static_cast<int>(_to_logical(x, origin.x(), ratio)), static_cast<int>(_to_logical(y, origin.y(), ratio)));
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
