#include "Common/Utils/OS/display_utils.h"

#include <fnmatch.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/RegularFile.h"

namespace {

const std::filesystem::path DEFAULT_DRM_ROOT = "/sys/class/drm";

std::filesystem::path& _drm_root()
{
    static std::filesystem::path root = DEFAULT_DRM_ROOT;
    return root;
}

// Not a file stream: libstdc++'s throws from a read that fails once open (EIO) instead of setting its bad bit.
std::optional<std::string> _read_file(const std::filesystem::path& path)
{
    try {
        return regular_file::read(path, "cannot read");
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;   // a connector whose EDID the driver cannot fetch
    }
}

std::optional<QList<Monitor>>& _monitors_for_testing()
{
    static std::optional<QList<Monitor>> monitors;
    return monitors;
}

QString _text(const QRect& rect)
{
    return QStringLiteral("QRect(%1, %2, %3, %4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString _text(const QSize& size)
{
    return QStringLiteral("QSize(%1, %2)").arg(size.width()).arg(size.height());
}

QString _text(const QWidget* widget)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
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

QStringList _get_device_ids_for_screens(const QStringList& screen_names)
{
    QStringList hashes;
    hashes.reserve(screen_names.size());
    for (const QString& name : screen_names)
        hashes.append(_get_edid_hash_for_screen(name));
    QStringList ids;
    ids.reserve(screen_names.size());
    for (qsizetype i = 0; i < screen_names.size(); ++i) {
        if (hashes[i].isEmpty()) {
            ids.append(screen_names[i]);
            continue;
        }
        // One model without serials, or one monitor on two cables: the connector keeps them apart. The first of
        // them by connector, like a lone screen, keeps the bare hash that stored settings hold, so plugging a twin
        // in or out leaves that choice standing.
        bool after_a_twin = false;
        for (qsizetype j = 0; j < screen_names.size() && !after_a_twin; ++j)
            after_a_twin = hashes[j] == hashes[i] && screen_names[j] < screen_names[i];
        ids.append(after_a_twin ? hashes[i] + QLatin1Char('-') + screen_names[i] : hashes[i]);
    }
    return ids;
}

QSize screen_size_in_device_pixels(const QScreen* screen)
{
    // The platform's screen is before Qt's own scaling: on X11 the output's pixels; where the platform scales
    // itself (Wayland) its logical size times its own ratio.
    if (const QPlatformScreen* platform = screen->handle()) {
        const QSize size = platform->geometry().size();
        const qreal ratio = platform->devicePixelRatio();
        if (!size.isEmpty() && ratio > 0)
            return QSize(static_cast<int>(size.width() * ratio), static_cast<int>(size.height() * ratio));
    }
    const qreal ratio = screen->devicePixelRatio();
    return QSize(static_cast<int>(screen->size().width() * ratio), static_cast<int>(screen->size().height() * ratio));
}

QRect self_scaled_screen_geometry(const QScreen* screen)
{
    const QPlatformScreen* platform = screen != nullptr ? screen->handle() : nullptr;
    if (platform == nullptr || platform->devicePixelRatio() == 1.0)
        return {};
    const QRect geometry = platform->geometry();
    return geometry.isEmpty() ? QRect() : geometry;
}

QSizeF physical_size_lying_as_pixels(const QSizeF& physical_size_mm, const QSize& pixels)
{
    const bool pixels_landscape = pixels.width() > pixels.height();
    const bool pixels_portrait = pixels.width() < pixels.height();
    const bool size_landscape = physical_size_mm.width() > physical_size_mm.height();
    const bool size_portrait = physical_size_mm.width() < physical_size_mm.height();
    if ((pixels_landscape && size_portrait) || (pixels_portrait && size_landscape))
        return physical_size_mm.transposed();
    return physical_size_mm;
}

QSizeF screen_physical_size_mm(const QScreen* screen)
{
    return physical_size_lying_as_pixels(screen->physicalSize(), screen->geometry().size());
}

QString get_monitor_device_id_from_screen(const QScreen* qscreen)
{
    // A screen on its way out is no longer among Qt's but must still be told apart from its twin.
    QStringList names;
    for (const QScreen* screen : QGuiApplication::screens())
        names.append(screen->name());
    if (!names.contains(qscreen->name()))
        names.append(qscreen->name());
    return _get_device_ids_for_screens(names).at(names.indexOf(qscreen->name()));
}

QList<Monitor> get_monitors()
{
    if (_monitors_for_testing().has_value())
        return *_monitors_for_testing();
    QList<Monitor> monitors;
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QStringList names;
    for (const QScreen* screen : screens)
        names.append(screen->name());
    const QStringList ids = _get_device_ids_for_screens(names);
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QScreen* screen = screens[i];
        const QRect geometry = screen->geometry();
        const QSize size = screen_size_in_device_pixels(screen);
        monitors.push_back(Monitor{geometry.x(), geometry.y(), size.width(), size.height(), screen->name(), ids[i],
                                   screen == primary});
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

QSize get_screen_resolution_in_device_pixels(QScreen* qt_screen)
{
    // A screen that went away may already be destroyed: only a pointer still among the screens is touched.
    if (qt_screen == nullptr || !QGuiApplication::screens().contains(qt_screen))
        return QSize(1280, 720);
    const QString name = qt_screen->name();
    for (const Monitor& monitor : get_monitors()) {
        if (monitor.name == name)
            return QSize(monitor.width_px, monitor.height_px);
    }
    const QSize resolution = qt_screen->size() * qt_screen->devicePixelRatio();
    Logger::logd("logical_resolution_px * dpr", _text(resolution));
    return resolution;
}

void move_frameless_window_to_screen_and_set_fullscreen(QWidget* widget, QScreen* screen)
{
    Logger::logd("move_frameless_window_to_screen_and_set_fullscreen start. widget:", _text(widget),
                 _text(widget->geometry()), "target screen: ", screen != nullptr ? _text(screen->geometry()) : QStringLiteral("None"));
    widget->setWindowState(Qt::WindowNoState);
    Logger::logd("move_frameless_window_to_screen_and_set_fullscreen. After invalidating windowstate",
                 _text(widget->geometry()));
    if (screen != nullptr) {
        widget->move(screen->geometry().topLeft());
        if (QWindow* window = widget->windowHandle())
            window->setScreen(screen);
    }
    Logger::logd("move_frameless_window_to_screen_and_set_fullscreen. After moving and assigning screen",
                 _text(widget->geometry()));
    widget->setWindowState(Qt::WindowFullScreen);
    Logger::logd("move_frameless_window_to_screen_and_set_fullscreen. After Qt.WindowFullScreen",
                 _text(widget->geometry()));
}

void set_monitors_for_testing(const std::optional<QList<Monitor>>& monitors)
{
    _monitors_for_testing() = monitors;
}

void set_drm_sysfs_root_for_testing(const std::filesystem::path& root)
{
    _drm_root() = root;
}

void reset_drm_sysfs_root_for_testing()
{
    _drm_root() = DEFAULT_DRM_ROOT;
}
