#pragma once
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Utils/OS/display_utils.h"

// The platform's screens in order, each laid out as its rectangle in device pixels (Qt's corner, the platform's
// size) read at 96 pixels per inch, in millimetres, so that screens side by side touch at any scale.
inline std::pair<QList<QPointer<QScreen>>, ScreenLayoutsMm> galleryScreensAt96Dpi()
{
    constexpr double MM_PER_PIXEL = 25.4 / 96.0;
    QList<QPointer<QScreen>> screens;
    ScreenLayoutsMm layouts;
    for (QScreen* screen : QGuiApplication::screens()) {
        screens.append(screen);
        const QPoint corner = screen->geometry().topLeft();
        const QSize size = screen_size_in_device_pixels(screen);
        layouts.insert(screen, QRectF(corner.x() * MM_PER_PIXEL, corner.y() * MM_PER_PIXEL, size.width() * MM_PER_PIXEL,
                                      size.height() * MM_PER_PIXEL));
    }
    return {screens, layouts};
}
