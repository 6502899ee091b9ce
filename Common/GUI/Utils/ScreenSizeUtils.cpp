#include "Common/GUI/Utils/ScreenSizeUtils.h"

#include <QGuiApplication>
#include <QPoint>

QScreen* ScreenSizeUtils::getPrimaryScreen()
{
    return QGuiApplication::screenAt(QPoint(0, 0));
}
