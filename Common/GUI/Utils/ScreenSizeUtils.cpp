#include "Common/GUI/Utils/ScreenSizeUtils.h"

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>

QScreen* ScreenSizeUtils::getPrimaryScreen()
{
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
