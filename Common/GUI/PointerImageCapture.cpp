#include "Common/GUI/PointerImageCapture.h"

#include <cstdlib>

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "Common/GUI/X11Extensions.h"
#include "Common/Utils/OS/Logger.h"

namespace {

std::shared_ptr<PointerImageCapture>& _test_capture()
{
    static std::shared_ptr<PointerImageCapture> capture;
    return capture;
}

PointerImageCapture& _platform_capture()
{
    static XFixesPointerImageCapture xfixes;
    static NoPointerImageCapture none;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return xfixes;
    return none;
}

}   // namespace

PointerImageCapture& PointerImageCapture::current()
{
    if (_test_capture())
        return *_test_capture();
    return _platform_capture();
}

void PointerImageCapture::setCurrentForTesting(std::shared_ptr<PointerImageCapture> capture)
{
    _test_capture() = std::move(capture);
}

std::optional<PointerImage> XFixesPointerImageCapture::capture()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return std::nullopt;
    if (!x11_extensions::xfixes_ready(connection)) {
        if (!_no_xfixes_logged) {
            _no_xfixes_logged = true;
            Logger::logw("PointerImageCapture: the X server has no XFIXES extension; the pointer's image cannot be "
                         "copied, so pointer clones show nothing");
        }
        return std::nullopt;
    }
    xcb_generic_error_t* error = nullptr;
    xcb_xfixes_get_cursor_image_reply_t* reply =
        xcb_xfixes_get_cursor_image_reply(connection, xcb_xfixes_get_cursor_image(connection), &error);
    std::free(error);
    if (reply == nullptr)
        return std::nullopt;
    std::optional<PointerImage> image =
        fromCursorImage(reply->cursor_serial, reply->width, reply->height, reply->xhot, reply->yhot,
                        xcb_xfixes_get_cursor_image_cursor_image(reply));
    std::free(reply);
    return image;
}

std::optional<PointerImage> XFixesPointerImageCapture::fromCursorImage(std::uint32_t cursor_serial, int width,
                                                                      int height, int xhot, int yhot,
                                                                      const std::uint32_t* pixels)
{
    if (cursor_serial == 0 || width <= 0 || height <= 0 || pixels == nullptr)
        return std::nullopt;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    bool any_visible = false;
    for (std::size_t i = 0; i < count && !any_visible; ++i)
        any_visible = (pixels[i] >> 24) != 0;
    if (!any_visible)
        return std::nullopt;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels + static_cast<std::size_t>(y) * width, width,
                    reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    return PointerImage{image, QPoint(xhot, yhot)};
}
