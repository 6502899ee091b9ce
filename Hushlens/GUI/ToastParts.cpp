#include "Hushlens/GUI/ToastParts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSvgWidget>

#include "Common/GUI/PanelStruts.h"
#include "Common/GUI/Utils/ScreenSizeUtils.h"

namespace toast_parts {

QBoxLayout* tight(QBoxLayout* layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QFrame* makeLogoFrame(QWidget* parent)
{
    auto* logo_frame = new QFrame(parent);
    logo_frame->setObjectName("LogoIconFrame");
    tight(new QVBoxLayout(logo_frame))->addWidget(new QSvgWidget(":/Icons/tray_menu_icon.svg", logo_frame));
    return logo_frame;
}

void startFadeIn(QWidget* toast, int duration_in_ms)
{
    auto* fade_in = new QPropertyAnimation(toast, "windowOpacity", toast);
    fade_in->setDuration(duration_in_ms);
    fade_in->setStartValue(0.0);
    fade_in->setEndValue(1.0);
    fade_in->start();
}

void placeAtTopRight(QWidget* toast, QScreen* screen)
{
    if (screen == nullptr)
        screen = ScreenSizeUtils::getPrimaryScreen();
    // No screen holds the origin (monitors aligned at the bottom, say): a new toast has no place of its own to keep.
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // Off every panel, also where the window manager publishes no work area. Qt's top-right x is left + width - 1.
    const QPoint top_right = panel_struts::room_off_panels(screen).topRight();
    toast->move(top_right.x() - toast->width() - 12, top_right.y() + 111);
}

}   // namespace toast_parts
