#pragma once
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "Common/Backend/backend_api_definitions.h"

// The platform's screens in order, each laid out as its Qt geometry read at 96 pixels per inch, in millimetres.
inline std::pair<QList<QPointer<QScreen>>, ScreenLayoutsMm> galleryScreensAt96Dpi()
{
    constexpr double MM_PER_PIXEL = 25.4 / 96.0;
    QList<QPointer<QScreen>> screens;
    ScreenLayoutsMm layouts;
    for (QScreen* screen : QGuiApplication::screens()) {
        screens.append(screen);
        const QRect geometry = screen->geometry();
        layouts.insert(screen, QRectF(geometry.x() * MM_PER_PIXEL, geometry.y() * MM_PER_PIXEL,
                                      geometry.width() * MM_PER_PIXEL, geometry.height() * MM_PER_PIXEL));
    }
    return {screens, layouts};
}
