#pragma once
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <qpa/qplatformnativeinterface.h>

namespace orvel_test {

struct OffscreenScreen
{
    QString name;
    int x;
    int y;
    int width;   // logical
    int height;
    double dpr;
};

// Replaces the offscreen platform's screens (the first is the primary one); screens that are no longer listed
// are destroyed.
inline void set_offscreen_screens(const QList<OffscreenScreen>& screens)
{
    QJsonArray list;
    for (const OffscreenScreen& s : screens)
        list.append(QJsonObject{{"name", s.name}, {"x", s.x}, {"y", s.y}, {"width", s.width}, {"height", s.height},
                                {"logicalDpi", 96}, {"logicalBaseDpi", 96}, {"dpr", s.dpr}});
    const QJsonObject config{{"synchronousWindowSystemEvents", true}, {"windowFrameMargins", false}, {"screens", list}};
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    auto set = reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
    if (set != nullptr)
        set(config, native);
}

inline void reset_offscreen_screens()
{
    set_offscreen_screens({{QStringLiteral("Offscreen"), 0, 0, 800, 800, 1.0}});
}

}   // namespace orvel_test
