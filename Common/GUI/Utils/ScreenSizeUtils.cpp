#include "Common/GUI/Utils/ScreenSizeUtils.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QString>

#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace {

struct FreeDeleter
{
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The screen the X server names primary: the RandR monitor that holds the primary output (its area, in root
// pixels), or where the server keeps no monitors, the output's name.
struct NamedPrimary {
    QRect area;
    QString name;
};

xcb_connection_t* _application_connection()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The screen DISPLAY names, as xcb_connect took it; null where the server has no such screen.
xcb_screen_t* _default_screen(xcb_connection_t* connection)
{
    int number = 0;
    char* host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &number) == 0)
        number = 0;
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; screens.rem > 0; ++i, xcb_screen_next(&screens))
        if (i == number)
            return screens.data;
    return nullptr;
}

// Asked at each call: the callers place a window as it shows, never per frame, and a primary chosen anew with
// xrandr is seen at once. Both questions go out before either answer is read.
std::optional<NamedPrimary> _randr_primary(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    xcb_screen_t* screen = _default_screen(connection);
    if (randr == nullptr || randr->present == 0 || screen == nullptr)
        return std::nullopt;
    const xcb_randr_get_output_primary_cookie_t primary_cookie = xcb_randr_get_output_primary(connection, screen->root);
    const xcb_randr_get_monitors_cookie_t monitors_cookie = xcb_randr_get_monitors(connection, screen->root, 1);
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_randr_get_output_primary_reply_t> primary(
        xcb_randr_get_output_primary_reply(connection, primary_cookie, &error));
    std::free(error);
    error = nullptr;
    // A server before RandR 1.5 refuses the monitors: the error is taken here, not left to Qt's queue.
    Reply<xcb_randr_get_monitors_reply_t> monitors(xcb_randr_get_monitors_reply(connection, monitors_cookie, &error));
    std::free(error);
    if (!primary || primary->output == XCB_NONE)
        return std::nullopt;
    if (monitors) {
        for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem > 0;
             xcb_randr_monitor_info_next(&it)) {
            const xcb_randr_output_t* outputs = xcb_randr_monitor_info_outputs(it.data);
            for (int i = 0; i < xcb_randr_monitor_info_outputs_length(it.data); ++i)
                if (outputs[i] == primary->output)
                    return NamedPrimary { QRect(it.data->x, it.data->y, it.data->width, it.data->height), {} };
        }
    }
    error = nullptr;
    Reply<xcb_randr_get_output_info_reply_t> output(xcb_randr_get_output_info_reply(
        connection, xcb_randr_get_output_info(connection, primary->output, XCB_CURRENT_TIME), &error));
    std::free(error);
    if (!output)
        return std::nullopt;
    const auto* name = reinterpret_cast<const char*>(xcb_randr_get_output_info_name(output.get()));
    return NamedPrimary { {}, QString::fromUtf8(name, xcb_randr_get_output_info_name_length(output.get())) };
}

// Qt keeps a screen's top-left corner where the root has it and scales its size by the device pixel ratio.
QRect _root_extent(const QScreen* screen)
{
    const QRect geometry = screen->geometry();
    const double ratio = screen->devicePixelRatio() > 0.0 ? screen->devicePixelRatio() : 1.0;
    return QRect(geometry.topLeft(),
        QSize(static_cast<int>(std::lround(geometry.width() * ratio)),
            static_cast<int>(std::lround(geometry.height() * ratio))));
}

// Null where the platform is not X11, the server names no primary output, or no screen of Qt's is that one.
QScreen* _x11_primary()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    xcb_connection_t* connection = _application_connection();
    if (connection == nullptr)
        return nullptr;
    const std::optional<NamedPrimary> primary = _randr_primary(connection);
    if (!primary)
        return nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (!primary->name.isEmpty() && screen->name() == primary->name)
            return screen;
        if (!primary->area.isEmpty() && _root_extent(screen) == primary->area)
            return screen;
    }
    return nullptr;
}

}   // namespace

QScreen* ScreenSizeUtils::getPrimaryScreen()
{
    // On X11 no screen lies left of or above the origin: a monitor there takes (0, 0) from the primary one.
    if (QScreen* named = _x11_primary())
        return named;
    return QGuiApplication::screenAt(QPoint(0, 0));
}

QScreen* ScreenSizeUtils::getPrimaryScreenToPlace(const QRect& window)
{
    if (QScreen* primary = getPrimaryScreen())
        return primary;
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(window))
            return nullptr;
    return QGuiApplication::primaryScreen();
}
