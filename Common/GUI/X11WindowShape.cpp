#include "Common/GUI/X11WindowShape.h"

#include <cmath>
#include <vector>

#include <QGuiApplication>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "Common/GUI/X11Extensions.h"

namespace x11_window_shape {
namespace {

xcb_connection_t* _connection()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    return connection != nullptr && x11_extensions::shape_present(connection) ? connection : nullptr;
}

}   // namespace

bool set_bounding_region(QWindow* window, const QRegion& region)
{
    xcb_connection_t* connection = _connection();
    if (connection == nullptr || window == nullptr)
        return false;
    // X shapes are in device pixels; a scaled pixel is covered whole.
    const qreal ratio = window->devicePixelRatio();
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& rect : region) {
        const int left = static_cast<int>(std::floor(rect.left() * ratio));
        const int top = static_cast<int>(std::floor(rect.top() * ratio));
        const int right = static_cast<int>(std::ceil((rect.right() + 1) * ratio));
        const int bottom = static_cast<int>(std::ceil((rect.bottom() + 1) * ratio));
        rectangles.push_back({static_cast<int16_t>(left), static_cast<int16_t>(top),
                              static_cast<uint16_t>(right - left), static_cast<uint16_t>(bottom - top)});
    }
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(window->winId()), 0, 0,
                         static_cast<uint32_t>(rectangles.size()), rectangles.data());
    return true;
}

bool clear_bounding_region(QWindow* window)
{
    xcb_connection_t* connection = _connection();
    if (connection == nullptr || window == nullptr)
        return false;
    xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, static_cast<xcb_window_t>(window->winId()), 0,
                   0, XCB_NONE);
    return true;
}

bool set_empty_input_region(QWindow* window)
{
    xcb_connection_t* connection = _connection();
    if (connection == nullptr || window == nullptr || !x11_extensions::shape_input_ready(connection))
        return false;
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(window->winId()), 0, 0, 0, nullptr);
    return true;
}

}   // namespace x11_window_shape
