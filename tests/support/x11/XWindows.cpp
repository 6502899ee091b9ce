#include "tests/support/x11/XWindows.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QtCore/qtestsupport_core.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "tests/support/LoadScaledWait.h"

namespace orvel_test::x11 {
namespace {

struct FreeDeleter
{
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t* _connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t _atom(xcb_connection_t* connection, const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

QString _atom_name(xcb_connection_t* connection, xcb_atom_t atom)
{
    Reply<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
    if (!reply)
        return {};
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

Reply<xcb_get_property_reply_t> _property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
}

xcb_window_t _root(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

std::vector<xcb_window_t> _children(xcb_connection_t* connection, xcb_window_t parent)
{
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

std::vector<std::uint32_t> _window_list(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    Reply<xcb_get_property_reply_t> reply(_property(connection, window, property));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// `id` as it stands among the root's children: `frame` is the child that holds it.
std::optional<TopLevelWindow> _describe(xcb_connection_t* connection, xcb_window_t id, xcb_window_t frame)
{
    TopLevelWindow window;
    window.id = id;
    window.frame = frame;
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
    Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, _root(connection), 0, 0), nullptr));
    if (!geometry || !attributes || !origin)
        return std::nullopt;
    window.geometry = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    window.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    window.override_redirect = attributes->override_redirect != 0;
    if (auto pid = _property(connection, id, _atom(connection, "_NET_WM_PID"));
        pid && xcb_get_property_value_length(pid.get()) >= 4)
        window.pid = *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get()));
    if (auto type = _property(connection, id, _atom(connection, "_NET_WM_WINDOW_TYPE"));
        type && xcb_get_property_value_length(type.get()) >= 4)
        window.type = _atom_name(connection, *static_cast<const xcb_atom_t*>(xcb_get_property_value(type.get())));
    if (auto name = _property(connection, id, XCB_ATOM_WM_NAME); name)
        window.name = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                                        xcb_get_property_value_length(name.get()));
    return window;
}

// The client a window manager's frame holds: the first window with WM_STATE, searched a few levels deep (frames
// nest the client in one or two windows of their own).
xcb_window_t _client_in(xcb_connection_t* connection, xcb_window_t frame, xcb_atom_t wm_state, int depth = 3)
{
    if (Reply<xcb_get_property_reply_t> state(_property(connection, frame, wm_state)); state && state->type != 0)
        return frame;
    if (depth == 0)
        return XCB_NONE;
    for (const xcb_window_t child : _children(connection, frame))
        if (const xcb_window_t client = _client_in(connection, child, wm_state, depth - 1); client != XCB_NONE)
            return client;
    return XCB_NONE;
}

}   // namespace

std::vector<TopLevelWindow> top_level_windows()
{
    std::vector<TopLevelWindow> windows;
    xcb_connection_t* connection = _connection();
    if (connection == nullptr)
        return windows;
    for (const xcb_window_t child : _children(connection, _root(connection)))
        if (std::optional<TopLevelWindow> window = _describe(connection, child, child))
            windows.push_back(*window);
    return windows;
}

std::vector<TopLevelWindow> client_windows()
{
    std::vector<TopLevelWindow> windows;
    xcb_connection_t* connection = _connection();
    if (connection == nullptr)
        return windows;
    const xcb_atom_t wm_state = _atom(connection, "WM_STATE");
    for (const xcb_window_t child : _children(connection, _root(connection))) {
        const xcb_window_t client = _client_in(connection, child, wm_state);
        // Unmanaged windows (no window manager, override-redirect) carry no WM_STATE: they are their own client.
        if (std::optional<TopLevelWindow> window
            = _describe(connection, client != XCB_NONE ? client : child, child))
            windows.push_back(*window);
    }
    return windows;
}

std::vector<std::uint32_t> managed_clients()
{
    xcb_connection_t* connection = _connection();
    if (connection == nullptr)
        return {};
    return _window_list(connection, _root(connection), _atom(connection, "_NET_CLIENT_LIST"));
}

QStringList net_wm_states(std::uint32_t window)
{
    QStringList states;
    xcb_connection_t* connection = _connection();
    if (connection == nullptr)
        return states;
    for (const std::uint32_t atom : _window_list(connection, window, _atom(connection, "_NET_WM_STATE")))
        states << _atom_name(connection, atom);
    return states;
}

std::uint32_t active_window()
{
    xcb_connection_t* connection = _connection();
    if (connection == nullptr)
        return 0;
    const std::vector<std::uint32_t> active
        = _window_list(connection, _root(connection), _atom(connection, "_NET_ACTIVE_WINDOW"));
    return active.empty() ? 0 : active.front();
}

QRegion input_region(std::uint32_t window)
{
    xcb_connection_t* connection = _connection();
    if (connection == nullptr)
        return {};
    Reply<xcb_shape_get_rectangles_reply_t> rectangles(xcb_shape_get_rectangles_reply(
        connection, xcb_shape_get_rectangles(connection, window, XCB_SHAPE_SK_INPUT), nullptr));
    if (!rectangles)
        return {};
    // An unshaped window answers with its own rectangle.
    QRegion region;
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(rectangles.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(rectangles.get()); ++i)
        region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    return region;
}

std::uint32_t top_level_under_pointer()
{
    xcb_connection_t* connection = _connection();
    if (connection == nullptr)
        return 0;
    Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, _root(connection)), nullptr));
    return pointer ? pointer->child : 0;
}

BoundingShape bounding_shape(std::uint32_t window)
{
    BoundingShape shape;
    xcb_connection_t* connection = _connection();
    if (connection == nullptr)
        return shape;
    Reply<xcb_shape_query_extents_reply_t> extents(
        xcb_shape_query_extents_reply(connection, xcb_shape_query_extents(connection, window), nullptr));
    shape.shaped = extents && extents->bounding_shaped != 0;
    if (!shape.shaped)
        return shape;
    Reply<xcb_shape_get_rectangles_reply_t> rectangles(xcb_shape_get_rectangles_reply(
        connection, xcb_shape_get_rectangles(connection, window, XCB_SHAPE_SK_BOUNDING), nullptr));
    if (!rectangles)
        return shape;
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(rectangles.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(rectangles.get()); ++i)
        shape.region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    return shape;
}

QImage grab_root()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

double white_share_outside(const QImage& image, const QRegion& excluded)
{
    long counted = 0;
    long white = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (excluded.contains(QPoint(x, y)))
                continue;
            ++counted;
            if ((line[x] & 0xffffffu) == 0xffffffu)
                ++white;
        }
    }
    return counted == 0 ? 0.0 : static_cast<double>(white) / static_cast<double>(counted);
}

WhiteDesktop::WhiteDesktop() : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setGeometry(QGuiApplication::primaryScreen()->geometry());
}

void WhiteDesktop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

BareDesktopWithADock::BareDesktopWithADock(const QRect& dock)
{
    if (!_session.ready()) {
        _failure = _session.failure();
        return;
    }
    _dock.setGeometry(dock);
    _dock.show();
    // Set after Qt has written its own list.
    xcb_connection_t* connection = _connection();
    const xcb_atom_t dock_type = _atom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(_dock.winId()),
                        _atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock_type);
    xcb_flush(connection);
    const bool shown = QTest::qWaitFor(
        [&] {
            for (const TopLevelWindow& window : top_level_windows())
                if (window.viewable && window.type == "_NET_WM_WINDOW_TYPE_DOCK" && window.geometry == dock)
                    return true;
            return false;
        },
        load_scaled_ms(10000));
    if (shown)
        return;
    _failure = "the dock is not on screen where it was put:";
    for (const TopLevelWindow& window : top_level_windows())
        _failure += " " + window.type.toStdString() + (window.viewable ? " viewable " : " unmapped ")
                  + std::to_string(window.geometry.x()) + "," + std::to_string(window.geometry.y()) + " "
                  + std::to_string(window.geometry.width()) + "x" + std::to_string(window.geometry.height()) + ";";
}

}   // namespace orvel_test::x11
