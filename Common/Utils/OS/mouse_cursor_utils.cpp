#include "Common/Utils/OS/mouse_cursor_utils.h"

#include <cstdlib>

#include <QCursor>
#include <QGuiApplication>
#include <QRectF>
#include <QScreen>

#include <xcb/xcb.h>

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

// Qt knows only the presses its own windows got; a button held in another program (a window dragged by its title
// bar) is held on the X server alone. The server's mask is of the buttons after the pointer and device maps, as
// Qt's are, so its button 1 is the user's primary one also with the buttons swapped.
Qt::MouseButtons _held_buttons()
{
    Qt::MouseButtons held = QGuiApplication::mouseButtons();
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || xcb_connection_has_error(connection) != 0)
        return held;
    const xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (roots.rem == 0)
        return held;
    xcb_generic_error_t* error = nullptr;
    xcb_query_pointer_reply_t* pointer
        = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, roots.data->root), &error);
    std::free(error);
    if (pointer == nullptr)
        return held;
    held.setFlag(Qt::LeftButton, held.testFlag(Qt::LeftButton) || (pointer->mask & XCB_BUTTON_MASK_1) != 0);
    held.setFlag(Qt::MiddleButton, held.testFlag(Qt::MiddleButton) || (pointer->mask & XCB_BUTTON_MASK_2) != 0);
    held.setFlag(Qt::RightButton, held.testFlag(Qt::RightButton) || (pointer->mask & XCB_BUTTON_MASK_3) != 0);
    std::free(pointer);
    return held;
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
    return _held_buttons().testFlag(Qt::LeftButton);
}

bool MouseCursorUtils::is_mouse_right_button_pressed()
{
    return _held_buttons().testFlag(Qt::RightButton);
}

bool MouseCursorUtils::is_mouse_middle_button_pressed()
{
    return _held_buttons().testFlag(Qt::MiddleButton);
}

// One look at the server for all three buttons.
bool MouseCursorUtils::is_any_mouse_button_pressed()
{
    const Qt::MouseButtons held = _held_buttons();
    return held.testFlag(Qt::LeftButton) || held.testFlag(Qt::RightButton) || held.testFlag(Qt::MiddleButton);
}
