#include "Common/GUI/PanelStruts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include "Common/GUI/X11Extensions.h"

namespace panel_struts {
namespace {

// Root, a window manager's frame, a wrapper some put inside it, the panel: no panel sits deeper.
constexpr int MAX_TREE_DEPTH = 3;
constexpr std::uint32_t PARTIAL_VALUES = 12;
constexpr std::uint32_t EDGE_VALUES = 4;
// A window names few types, the most specific first.
constexpr std::uint32_t MAX_WINDOW_TYPES = 8;

using x11_extensions::Reply;

bool _spans_overlap(int start, int end, int low, int high)
{
    return start <= high && end >= low;
}

xcb_atom_t _atom(xcb_connection_t* connection, const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A rectangle in root pixels in Qt's coordinates, scaled about `origin`: rounded inward or to the nearest.
QRect _to_qt(const QRect& native, const QPoint& origin, double ratio, bool inward)
{
    if (!(ratio > 0.0))
        ratio = 1.0;
    // Inward, a panel's last row of pixels is not room, even where it ends inside one of Qt's.
    const auto along = [&](int native_offset, bool start) {
        const double scaled = native_offset / ratio;
        if (!inward)
            return static_cast<int>(std::lround(scaled));
        return static_cast<int>(start ? std::ceil(scaled - 1e-9) : std::floor(scaled + 1e-9));
    };
    const int left = origin.x() + along(native.left() - origin.x(), true);
    const int top = origin.y() + along(native.top() - origin.y(), true);
    const int right_end = origin.x() + along(native.left() + native.width() - origin.x(), false);
    const int bottom_end = origin.y() + along(native.top() + native.height() - origin.y(), false);
    return QRect(QPoint(left, top), QSize(std::max(0, right_end - left), std::max(0, bottom_end - top)));
}

// A screen in Qt's coordinates as the root's pixels hold it.
QRect _root_extent(const QRect& screen, double ratio)
{
    if (!(ratio > 0.0))
        ratio = 1.0;
    return QRect(screen.topLeft(),
        QSize(static_cast<int>(std::lround(screen.width() * ratio)),
            static_cast<int>(std::lround(screen.height() * ratio))));
}

// The strut of a panel standing on `area` (`on_area`, in it) along the edge of `area` it lies along, in the root's
// terms: thickness from the root's edge, as a panel's own strut is.
std::optional<Strut> _band_along_an_edge(const QRect& on_area, const QRect& area, const QSize& root_size)
{
    Strut strut;
    if (on_area.width() >= on_area.height()) {
        if (on_area.bottom() == area.bottom()) {
            strut.bottom = root_size.height() - on_area.top();
            strut.bottom_start_x = on_area.left();
            strut.bottom_end_x = on_area.right();
            return strut;
        }
        if (on_area.top() == area.top()) {
            strut.top = on_area.bottom() + 1;
            strut.top_start_x = on_area.left();
            strut.top_end_x = on_area.right();
            return strut;
        }
        return std::nullopt;
    }
    if (on_area.left() == area.left()) {
        strut.left = on_area.right() + 1;
        strut.left_start_y = on_area.top();
        strut.left_end_y = on_area.bottom();
        return strut;
    }
    if (on_area.right() == area.right()) {
        strut.right = root_size.width() - on_area.left();
        strut.right_start_y = on_area.top();
        strut.right_end_y = on_area.bottom();
        return strut;
    }
    return std::nullopt;
}

xcb_screen_t* _screen(xcb_connection_t* connection)
{
    int number = 0;
    return x11_extensions::default_screen(connection, &number);
}

// The strut a window sets, the partial form first; nothing where it sets neither.
bool _strut_of(xcb_connection_t* connection, xcb_get_property_cookie_t partial, xcb_get_property_cookie_t edges,
    const QSize& root_size, Strut* strut)
{
    Reply<xcb_get_property_reply_t> partial_reply(xcb_get_property_reply(connection, partial, nullptr));
    Reply<xcb_get_property_reply_t> edges_reply(xcb_get_property_reply(connection, edges, nullptr));
    if (partial_reply && partial_reply->format == 32 && partial_reply->value_len >= PARTIAL_VALUES) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(partial_reply.get()));
        int fields[PARTIAL_VALUES];
        for (std::uint32_t i = 0; i < PARTIAL_VALUES; ++i)
            fields[i] = static_cast<int>(std::min<std::uint32_t>(values[i], 1U << 30));
        *strut = Strut { fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7],
            fields[8], fields[9], fields[10], fields[11] };
        return true;
    }
    if (edges_reply && edges_reply->format == 32 && edges_reply->value_len >= EDGE_VALUES) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(edges_reply.get()));
        const auto field = [&](int i) { return static_cast<int>(std::min<std::uint32_t>(values[i], 1U << 30)); };
        const int last_x = root_size.width() - 1;
        const int last_y = root_size.height() - 1;
        *strut = Strut { field(0), field(1), field(2), field(3), 0, last_y, 0, last_y, 0, last_x, 0, last_x };
        return true;
    }
    return false;
}

// `types`: the answer to a request for the window's types, or none asked (sequence 0).
bool _is_dock(xcb_connection_t* connection, xcb_get_property_cookie_t types, xcb_atom_t dock_atom)
{
    if (types.sequence == 0)
        return false;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, types, nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    for (std::uint32_t i = 0; i < reply->value_len; ++i)
        if (values[i] == dock_atom)
            return true;
    return false;
}

// Where each dock stands on the root, each request sent before any answer is read; a dock gone meanwhile is left out.
std::vector<QRect> _root_rects(xcb_connection_t* connection, xcb_window_t root, const std::vector<xcb_window_t>& docks)
{
    struct Asked {
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t origin;
    };
    std::vector<Asked> asked;
    asked.reserve(docks.size());
    for (xcb_window_t dock : docks)
        asked.push_back({ xcb_get_geometry(connection, dock), xcb_translate_coordinates(connection, dock, root, 0, 0) });
    std::vector<QRect> rects;
    for (const Asked& one : asked) {
        Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, one.geometry, nullptr));
        Reply<xcb_translate_coordinates_reply_t> origin(
            xcb_translate_coordinates_reply(connection, one.origin, nullptr));
        if (geometry && origin)
            rects.emplace_back(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }
    return rects;
}

}   // namespace

std::optional<Strut> strut_of_dock(const QRect& dock, const QSize& root_size, const std::vector<ScreenScale>& screens)
{
    const QRect root(QPoint(0, 0), root_size);
    const QRect on_root = dock.intersected(root);
    if (on_root.isEmpty())
        return std::nullopt;
    if (std::optional<Strut> strut = _band_along_an_edge(on_root, root, root_size))
        return strut;
    // Where the screens differ in size, a screen's edge can lie inside the root.
    QRect holder;
    for (const ScreenScale& screen : screens) {
        const QRect extent = _root_extent(screen.geometry, screen.ratio).intersected(root);
        const QRect part = on_root.intersected(extent);
        const QRect held = on_root.intersected(holder);
        if (!part.isEmpty() && (held.isEmpty() || part.width() * part.height() > held.width() * held.height()))
            holder = extent;
    }
    if (holder.isEmpty() || holder == root)
        return std::nullopt;
    return _band_along_an_edge(on_root.intersected(holder), holder, root_size);
}

QRect free_area(const QRect& screen, const QSize& root_size, const std::vector<Strut>& struts)
{
    QRect area = screen;
    for (const Strut& strut : struts) {
        QRect cut = area;
        if (strut.top > 0 && _spans_overlap(strut.top_start_x, strut.top_end_x, screen.left(), screen.right()))
            cut.setTop(std::max(cut.top(), strut.top));
        if (strut.bottom > 0 && _spans_overlap(strut.bottom_start_x, strut.bottom_end_x, screen.left(), screen.right()))
            cut.setBottom(std::min(cut.bottom(), root_size.height() - strut.bottom - 1));
        if (strut.left > 0 && _spans_overlap(strut.left_start_y, strut.left_end_y, screen.top(), screen.bottom()))
            cut.setLeft(std::max(cut.left(), strut.left));
        if (strut.right > 0 && _spans_overlap(strut.right_start_y, strut.right_end_y, screen.top(), screen.bottom()))
            cut.setRight(std::min(cut.right(), root_size.width() - strut.right - 1));
        // A panel that claims the whole screen keeps nothing from a popup: it would have nowhere to go.
        if (cut.isValid() && !cut.isEmpty())
            area = cut;
    }
    return area;
}

QRect free_area_scaled(const QRect& screen, double ratio, const QSize& root_size, const std::vector<Strut>& struts)
{
    return _to_qt(free_area(_root_extent(screen, ratio), root_size, struts), screen.topLeft(), ratio, true);
}

QRect from_root_pixels(const QRect& native, const std::vector<ScreenScale>& screens)
{
    for (const ScreenScale& screen : screens)
        if (_root_extent(screen.geometry, screen.ratio).contains(native.center()))
            return _to_qt(native, screen.geometry.topLeft(), screen.ratio, false);
    return native;
}

std::vector<ScreenScale> screen_scales()
{
    std::vector<ScreenScale> scales;
    for (const QScreen* screen : QGuiApplication::screens())
        scales.push_back({ screen->geometry(), screen->devicePixelRatio() });
    return scales;
}

bool on_a_panel(const QPoint& point, const QRect& screen, const QRect& room)
{
    return screen.contains(point) && !room.contains(point);
}

QSize x11_root_size()
{
    xcb_connection_t* connection = x11_extensions::application_connection();
    xcb_screen_t* screen = connection != nullptr ? _screen(connection) : nullptr;
    return screen != nullptr ? QSize(screen->width_in_pixels, screen->height_in_pixels) : QSize();
}

QRect room_off_panels(const QScreen* screen)
{
    const QRect available = screen->availableGeometry();
    const QSize root_size = x11_root_size();
    if (root_size.isEmpty())
        return available;
    // The struts are in the root's pixels, Qt's areas in its own coordinates: the screen's scale lies between.
    const QRect room = available.intersected(
        free_area_scaled(screen->geometry(), screen->devicePixelRatio(), root_size, read_x11()));
    return room.isEmpty() ? available : room;
}

std::vector<Strut> read_x11()
{
    std::vector<Strut> struts;
    xcb_connection_t* connection = x11_extensions::application_connection();
    xcb_screen_t* screen = connection != nullptr ? _screen(connection) : nullptr;
    if (screen == nullptr)
        return struts;
    const QSize root_size(screen->width_in_pixels, screen->height_in_pixels);
    const xcb_atom_t partial_atom = _atom(connection, "_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t edges_atom = _atom(connection, "_NET_WM_STRUT");
    const xcb_atom_t type_atom = _atom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t dock_atom = _atom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    if (partial_atom == XCB_ATOM_NONE && edges_atom == XCB_ATOM_NONE && dock_atom == XCB_ATOM_NONE)
        return struts;   // no client ever named any: no panel says where it stands
    // Asked only where both names exist: a request about a name never made would come back as an error.
    const bool ask_types = type_atom != XCB_ATOM_NONE && dock_atom != XCB_ATOM_NONE;
    std::vector<xcb_window_t> docks_without_strut;

    // One level of the tree at a time, each level's requests sent before any answer is read.
    std::vector<xcb_window_t> level { screen->root };
    for (int depth = 0; depth < MAX_TREE_DEPTH && !level.empty(); ++depth) {
        std::vector<xcb_query_tree_cookie_t> trees;
        trees.reserve(level.size());
        for (xcb_window_t window : level)
            trees.push_back(xcb_query_tree(connection, window));
        std::vector<xcb_window_t> children;
        for (xcb_query_tree_cookie_t cookie : trees) {
            Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, cookie, nullptr));
            if (!tree)
                continue;   // gone meanwhile
            const xcb_window_t* first = xcb_query_tree_children(tree.get());
            children.insert(children.end(), first, first + xcb_query_tree_children_length(tree.get()));
        }
        struct Asked {
            xcb_get_window_attributes_cookie_t attributes;
            xcb_get_property_cookie_t partial;
            xcb_get_property_cookie_t edges;
            xcb_get_property_cookie_t types;
        };
        std::vector<Asked> asked;
        asked.reserve(children.size());
        for (xcb_window_t child : children)
            asked.push_back({ xcb_get_window_attributes(connection, child),
                xcb_get_property(connection, 0, child, partial_atom, XCB_ATOM_CARDINAL, 0, PARTIAL_VALUES),
                xcb_get_property(connection, 0, child, edges_atom, XCB_ATOM_CARDINAL, 0, EDGE_VALUES),
                ask_types ? xcb_get_property(connection, 0, child, type_atom, XCB_ATOM_ATOM, 0, MAX_WINDOW_TYPES)
                          : xcb_get_property_cookie_t { 0 } });
        level.clear();
        for (std::size_t i = 0; i < asked.size(); ++i) {
            Reply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(connection, asked[i].attributes, nullptr));
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            Strut strut;
            // Both answers are read whatever the map state, so none is left queued on Qt's connection.
            const bool has_strut = _strut_of(connection, asked[i].partial, asked[i].edges, root_size, &strut);
            const bool dock = _is_dock(connection, asked[i].types, dock_atom);
            if (!viewable)
                continue;   // an unmapped panel, or a frame's hidden child, keeps no room
            if (has_strut)
                struts.push_back(strut);
            else if (dock)
                docks_without_strut.push_back(children[i]);
            else
                level.push_back(children[i]);
        }
    }
    const std::vector<ScreenScale> scales = docks_without_strut.empty() ? std::vector<ScreenScale> {} : screen_scales();
    for (const QRect& dock : _root_rects(connection, screen->root, docks_without_strut))
        if (const std::optional<Strut> strut = strut_of_dock(dock, root_size, scales))
            struts.push_back(*strut);
    return struts;
}

}   // namespace panel_struts
