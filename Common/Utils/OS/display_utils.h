#pragma once
#include <filesystem>
#include <string>

#include <QList>
#include <QRect>
#include <QString>

class QScreen;

// Physical displays as the operating system places them. GUI thread only; nothing is cached.

// One monitor: Qt's top-left, the size in device pixels (logical size times the ratio, truncated).
struct Monitor
{
    int x_px;
    int y_px;
    int width_px;
    int height_px;
    QString name;
    QString device_id;   // 16 hex characters of the EDID hash, or the Qt screen name
    bool is_primary;

    bool operator==(const Monitor&) const = default;
};

// First 16 lowercase hex characters of the SHA-256 of the connector's EDID, or "" when there is none.
QString _get_edid_hash_for_screen(const QString& screen_name);
QString get_monitor_device_id_from_screen(const QScreen* qscreen);
QList<Monitor> get_monitors();
// One rectangle per input screen, in input order.
QList<QRect> get_screens_os_geometry(const QList<QScreen*>& qt_screens);

// The folder holding the DRM connectors ("/sys/class/drm"); tests point it at fixtures.
void set_drm_sysfs_root_for_testing(const std::filesystem::path& root);
void reset_drm_sysfs_root_for_testing();
