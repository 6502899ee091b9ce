#include "Common/GUI/WaylandInputRegion.h"

#include <cstdint>
#include <string>

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>
// For the request numbers only: the functions are looked up in the library Qt loaded, never linked.
#include <wayland-client-protocol.h>

#include "Common/Utils/OS/LibraryLoadedOnce.h"
#include "Common/Utils/OS/Logger.h"

namespace {

// What the protocol's inline requests call in libwayland-client.
struct WaylandClientLibrary
{
    wl_proxy* (*marshal_flags)(wl_proxy* proxy, std::uint32_t opcode, const wl_interface* interface,
                               std::uint32_t version, std::uint32_t flags, ...) = nullptr;
    std::uint32_t (*get_version)(wl_proxy* proxy) = nullptr;
    const wl_interface* region_interface = nullptr;
};

std::string _load(const std::string& file, WaylandClientLibrary& library)
{
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        return reason != nullptr ? reason : file + ": cannot be loaded";
    }
    std::string missing;
    resolve_library_function(handle, "wl_proxy_marshal_flags", library.marshal_flags, missing);
    resolve_library_function(handle, "wl_proxy_get_version", library.get_version, missing);
    library.region_interface = static_cast<const wl_interface*>(::dlsym(handle, "wl_region_interface"));
    if (library.region_interface == nullptr)
        missing += (missing.empty() ? "" : ", ") + std::string("wl_region_interface");
    if (!missing.empty()) {
        ::dlclose(handle);
        return file + ": lacks " + missing;
    }
    return {};
}

const WaylandClientLibrary* _library(std::string& error)
{
    static LibraryLoadedOnce<WaylandClientLibrary> library(
        "libwayland-client.so.0", "the Wayland client library cannot be loaded; the overlays take the pointer",
        "WaylandInputRegion", &_load);
    return library.get(error);
}

bool _on_wayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}   // namespace

void WaylandInputRegion::passInputThrough(QWidget* window)
{
    if (window == nullptr || !_on_wayland()
        || window->findChild<WaylandInputRegion*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    new WaylandInputRegion(window);
}

WaylandInputRegion::WaylandInputRegion(QWidget* window) : QObject(window), _widget(window)
{
    window->installEventFilter(this);
    _watchNativeWindow();
}

void WaylandInputRegion::_watchNativeWindow()
{
    QWindow* native = _widget->windowHandle();
    if (native == _native_window)
        return;
    if (_native_window)
        _native_window->removeEventFilter(this);
    _native_window = native;
    _surface_given = nullptr;
    if (native != nullptr)
        native->installEventFilter(this);
}

bool WaylandInputRegion::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _widget) {
        // The widget's show comes once its native window exists and before that is shown.
        if (event->type() == QEvent::Show)
            _watchNativeWindow();
        return false;
    }
    if (watched != _native_window)
        return false;
    switch (event->type()) {
    case QEvent::Expose:
        // Before Qt paints the exposed window: the region goes out with the frame Qt commits next.
        if (_native_window->isExposed())
            _giveEmptyInputRegion();
        break;
    case QEvent::Hide:
        _surface_given = nullptr;   // Qt drops the surface with the hidden window
        break;
    case QEvent::PlatformSurface:
        if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
            == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            _surface_given = nullptr;
        break;
    default:
        break;
    }
    return false;
}

void WaylandInputRegion::_giveEmptyInputRegion()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr)
        return;
    auto* surface = static_cast<wl_proxy*>(native->nativeResourceForWindow("surface", _native_window));
    auto* compositor = static_cast<wl_proxy*>(native->nativeResourceForIntegration("compositor"));
    if (surface == nullptr || compositor == nullptr || surface == _surface_given)
        return;
    std::string error;
    const WaylandClientLibrary* wl = _library(error);
    if (wl == nullptr)
        return;   // said once by the loader
    wl_proxy* region = wl->marshal_flags(compositor, WL_COMPOSITOR_CREATE_REGION, wl->region_interface,
                                         wl->get_version(compositor), 0, nullptr);
    if (region == nullptr) {
        Logger::logw(QString("WaylandInputRegion: wl_compositor.create_region failed; ")
                     + _widget->metaObject()->className() + " takes the pointer");
        return;
    }
    // A region with nothing added: no part of the surface takes input. The surface keeps what it was given.
    wl->marshal_flags(surface, WL_SURFACE_SET_INPUT_REGION, nullptr, wl->get_version(surface), 0, region);
    wl->marshal_flags(region, WL_REGION_DESTROY, nullptr, wl->get_version(region), WL_MARSHAL_FLAG_DESTROY);
    _surface_given = surface;
}
