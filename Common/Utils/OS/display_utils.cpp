#include "Common/Utils/OS/display_utils.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QScreen>

namespace {

const std::filesystem::path DEFAULT_DRM_ROOT = "/sys/class/drm";

std::filesystem::path& _drm_root()
{
    static std::filesystem::path root = DEFAULT_DRM_ROOT;
    return root;
}

std::optional<std::string> _read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return content;
}

QString _device_id(const QString& name)
{
    const QString hash = _get_edid_hash_for_screen(name);
    return hash.isEmpty() ? name : hash;
}

}   // namespace

QString _get_edid_hash_for_screen(const QString& screen_name)
{
    const std::string pattern = "card*-" + screen_name.toStdString();
    std::error_code error;
    std::filesystem::directory_iterator entries(_drm_root(), error);
    if (error)
        return {};
    // Directory order, unsorted: the first readable, non-blank EDID decides.
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string folder = entry.path().filename().string();
        if (fnmatch(pattern.c_str(), folder.c_str(), 0) != 0)
            continue;
        const std::optional<std::string> content = _read_file(entry.path() / "edid");
        if (!content.has_value() || content->empty())
            continue;
        if (std::all_of(content->begin(), content->end(), [](char c) { return c == '\0'; }))
            continue;
        const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(*content),
                                                           QCryptographicHash::Sha256);
        return QString::fromLatin1(digest.toHex().left(16));
    }
    return {};
}

QString get_monitor_device_id_from_screen(const QScreen* qscreen)
{
    return _device_id(qscreen->name());
}

QList<Monitor> get_monitors()
{
    QList<Monitor> monitors;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qreal ratio = screen->devicePixelRatio();
        const QRect geometry = screen->geometry();
        monitors.push_back(Monitor{geometry.x(), geometry.y(), static_cast<int>(geometry.width() * ratio),
                                   static_cast<int>(geometry.height() * ratio), screen->name(),
                                   _device_id(screen->name()), screen == primary});
    }
    return monitors;
}

QList<QRect> get_screens_os_geometry(const QList<QScreen*>& qt_screens)
{
    const QList<Monitor> monitors = get_monitors();
    QList<QRect> geometries;
    geometries.reserve(qt_screens.size());
    for (const QScreen* screen : qt_screens) {
        const QString device_id = get_monitor_device_id_from_screen(screen);
        const auto match = std::find_if(monitors.begin(), monitors.end(),
                                        [&](const Monitor& m) { return m.device_id == device_id; });
        if (match != monitors.end()) {
            geometries.push_back(QRect(match->x_px, match->y_px, match->width_px, match->height_px));
        } else {
            // Qt's size-times-factor product rounds, where the monitor list truncates.
            geometries.push_back(QRect(screen->geometry().topLeft(), screen->size() * screen->devicePixelRatio()));
        }
    }
    return geometries;
}

void set_drm_sysfs_root_for_testing(const std::filesystem::path& root)
{
    _drm_root() = root;
}

void reset_drm_sysfs_root_for_testing()
{
    _drm_root() = DEFAULT_DRM_ROOT;
}
