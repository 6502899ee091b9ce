#include "tests/support/x11/XWindows.h"

#include <cstdlib>
#include <memory>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <xcb/shape.h>
#include <xcb/xcb.h>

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
    return reply ? reply->atom : XCB_ATOM_NONE;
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

}   // namespace

std::vector<TopLevelWindow> top_level_windows()
{
    std::vector<TopLevelWindow> windows;
    xcb_connection_t* connection = _connection();
    if (connection == nullptr)
        return windows;
    const xcb_atom_t pid_atom = _atom(connection, "_NET_WM_PID");
    const xcb_atom_t type_atom = _atom(connection, "_NET_WM_WINDOW_TYPE");
    Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, _root(connection)), nullptr));
    if (!tree)
        return windows;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        TopLevelWindow window;
        window.id = children[i];
        Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[i]), nullptr));
        Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr));
        if (!geometry || !attributes)
            continue;
        window.geometry = QRect(geometry->x, geometry->y, geometry->width, geometry->height);
        window.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        if (auto pid = _property(connection, children[i], pid_atom);
            pid && xcb_get_property_value_length(pid.get()) >= 4)
            window.pid = *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get()));
        if (auto type = _property(connection, children[i], type_atom);
            type && xcb_get_property_value_length(type.get()) >= 4)
            window.type = _atom_name(connection, *static_cast<const xcb_atom_t*>(xcb_get_property_value(type.get())));
        if (auto name = _property(connection, children[i], XCB_ATOM_WM_NAME); name)
            window.name = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                                            xcb_get_property_value_length(name.get()));
        windows.push_back(window);
    }
    return windows;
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

}   // namespace orvel_test::x11
