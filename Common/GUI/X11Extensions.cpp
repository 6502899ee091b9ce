#include "Common/GUI/X11Extensions.h"

#include <cstdlib>

#include <QGuiApplication>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace x11_extensions {

bool xfixes_ready(xcb_connection_t* connection)
{
    static xcb_connection_t* announced_on = nullptr;
    static bool ready = false;
    if (announced_on == connection)
        return ready;
    announced_on = connection;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xfixes_id);
    ready = false;
    if (extension == nullptr || extension->present == 0)
        return ready;
    xcb_xfixes_query_version_reply_t* version = xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
        nullptr);
    ready = version != nullptr && version->major_version >= 1;
    std::free(version);
    return ready;
}

bool shape_present(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shape_id);
    return extension != nullptr && extension->present != 0;
}

bool shape_input_ready(xcb_connection_t* connection)
{
    static xcb_connection_t* asked_on = nullptr;
    static bool ready = false;
    if (asked_on == connection)
        return ready;
    asked_on = connection;
    ready = false;
    if (!shape_present(connection))
        return ready;
    Reply<xcb_shape_query_version_reply_t> version(
        xcb_shape_query_version_reply(connection, xcb_shape_query_version(connection), nullptr));
    ready = version && (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 1));
    return ready;
}

xcb_connection_t* application_connection()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_screen_t* default_screen(xcb_connection_t* connection, int* number)
{
    int screen_number = 0;
    char* host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen_number) == 0)
        screen_number = 0;
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; screens.rem > 0; ++i, xcb_screen_next(&screens)) {
        if (i == screen_number) {
            *number = i;
            return screens.data;
        }
    }
    return nullptr;
}

std::optional<QRect> embedded_geometry(unsigned long window)
{
    xcb_connection_t* connection = application_connection();
    if (connection == nullptr || window == 0)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window);
    // Both asked before either answer is read. An error (the window gone) is taken here, not left to Qt's queue.
    const xcb_query_tree_cookie_t tree_cookie = xcb_query_tree(connection, id);
    const xcb_get_geometry_cookie_t geometry_cookie = xcb_get_geometry(connection, id);
    const xcb_get_window_attributes_cookie_t attributes_cookie = xcb_get_window_attributes(connection, id);
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, tree_cookie, &error));
    std::free(error);
    error = nullptr;
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, geometry_cookie, &error));
    std::free(error);
    error = nullptr;
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, attributes_cookie, &error));
    std::free(error);
    if (!tree || !geometry || tree->parent == XCB_NONE || tree->parent == tree->root)
        return std::nullopt;
    // A panel takes the icon in before it lays its tray out (awesome's, at a start: its tray window is still
    // unmapped at -1,-1): where it stands until it shows is no place on the panel.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::nullopt;
    error = nullptr;
    Reply<xcb_translate_coordinates_reply_t> on_root(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, tree->root, 0, 0), &error));
    std::free(error);
    if (!on_root)
        return std::nullopt;
    return QRect(on_root->dst_x, on_root->dst_y, geometry->width, geometry->height);
}

}   // namespace x11_extensions
