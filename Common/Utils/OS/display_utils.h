#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <QList>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QScreen;
class QWidget;

// Physical displays as the operating system places them. GUI thread only; nothing is cached.

// One monitor: Qt's top-left, the size in device pixels (screen_size_in_device_pixels).
struct Monitor
{
    int x_px;
    int y_px;
    int width_px;
    int height_px;
    QString name;
    QString device_id;   // as _get_device_ids_for_screens gives it
    bool is_primary;

    bool operator==(const Monitor&) const = default;
};

// A screen's size in device pixels: the platform's own where it gives one, else the logical size times the
// ratio, truncated. Qt rounds a screen's logical size at a scale, so at one and a half a 3440-pixel screen reads
// 2293 wide and the product falls a pixel short of the next screen.
QSize screen_size_in_device_pixels(const QScreen* screen);

// Where the platform scales itself (its ratio is not 1, as on Wayland) Qt's corner is logical while the size in
// device pixels is not, and with mixed ratios no device-pixel desktop fits together: there screens are placed and
// judged adjacent in the platform's logical desktop, and this is the screen's rectangle in it. Elsewhere (X11, also
// at Qt's own scale, whose corners stay in device pixels) an empty rectangle.
QRect self_scaled_screen_geometry(const QScreen* screen);

// A physical size (millimetres) turned, where needed, to lie as the screen's pixels do. Compositors and X servers name
// a turned output's size as its unturned panel has it (Wayland's output geometry, RandR's monitor), and Qt passes it
// on, so a portrait screen would read landscape millimetres; where the two already agree or either is square, the
// size is kept.
QSizeF physical_size_lying_as_pixels(const QSizeF& physical_size_mm, const QSize& pixels);
// QScreen::physicalSize() lying as the screen's geometry does.
QSizeF screen_physical_size_mm(const QScreen* screen);

// First 16 lowercase hex characters of the SHA-256 of the connector's EDID, or "" when there is none.
QString _get_edid_hash_for_screen(const QString& screen_name);
// One device id per screen name, in order: the EDID hash; the hash, "-" and the name where a name before it (as
// text) has the same EDID; the name where there is none.
QStringList _get_device_ids_for_screens(const QStringList& screen_names);
QString get_monitor_device_id_from_screen(const QScreen* qscreen);
QList<Monitor> get_monitors();
// One rectangle per input screen, in input order.
QList<QRect> get_screens_os_geometry(const QList<QScreen*>& qt_screens);
// The size in device pixels of the monitor with the screen's name, else the logical size times the ratio
// (rounded, with a debug line). A screen that is no longer among the application's screens gives 1280 x 720.
QSize get_screen_resolution_in_device_pixels(QScreen* qt_screen);
// Puts a frameless top-level window (native handle created) full screen on `screen`, or where it is when none.
// It neither shows nor raises the window.
void move_frameless_window_to_screen_and_set_fullscreen(QWidget* widget, QScreen* screen = nullptr);

// The folder holding the DRM connectors ("/sys/class/drm"); tests point it at fixtures.
void set_drm_sysfs_root_for_testing(const std::filesystem::path& root);
void reset_drm_sysfs_root_for_testing();
// The monitor list the functions above use instead of the screens'; none restores the screens'.
void set_monitors_for_testing(const std::optional<QList<Monitor>>& monitors);
