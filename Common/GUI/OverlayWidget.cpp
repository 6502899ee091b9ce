#include "Common/GUI/OverlayWidget.h"

#include <stdexcept>

#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>

#include "Common/GUI/LayerShellQtOverlayBackend.h"
#include "Common/Utils/OS/Logger.h"

#ifdef Q_OS_MACOS
#include <dlfcn.h>
#endif

namespace {

std::optional<QString>& _platform_name_override()
{
    static std::optional<QString> name;
    return name;
}

}   // namespace

OverlayWidget::OverlayWidget(bool show_on_top, QWidget* parent) : QDialog(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    _setOverlayWindowFlags(show_on_top);
#ifdef Q_OS_LINUX
    // Needs the native window, and must come before the window is first shown.
    _configureLinuxOverlayBackend();
#endif
    _configure_macos_overlay_window();
}

OverlayWidget::~OverlayWidget() = default;

QString OverlayWidget::platformName()
{
    const std::optional<QString>& name = _platform_name_override();
    return name ? *name : QGuiApplication::platformName();
}

void OverlayWidget::setPlatformNameForTesting(std::optional<QString> name)
{
    _platform_name_override() = std::move(name);
}

void OverlayWidget::setShowOnTop(bool show_on_top)
{
    _setOverlayWindowFlags(show_on_top);
}

void OverlayWidget::changeScreen(QScreen* screen, bool render_offscreen)
{
    setScreen(screen);
    setGeometry(_overlayGeometryForScreen(screen, render_offscreen));
}

void OverlayWidget::_setOverlayWindowFlags(bool show_on_top)
{
    Qt::WindowFlags flags = windowFlags() | Qt::Window | Qt::FramelessWindowHint;
    if (show_on_top)
        flags |= Qt::WindowStaysOnTopHint;
    else
        flags &= ~Qt::WindowFlags(Qt::WindowStaysOnTopHint);
    flags |= Qt::Tool;
#ifndef Q_OS_MACOS
    // X11 and Wayland deliver clicks to the native window whatever the widget attribute says; an empty input
    // region lets them through to what lies beneath.
    flags |= Qt::WindowTransparentForInput;
#endif
    setWindowFlags(flags);
    (void)winId();
}

QRect OverlayWidget::_overlayGeometryForScreen(QScreen* screen, bool render_offscreen)
{
    QRect geometry = screen->geometry();
    // Absolute, not relative to the screen: far enough right and down to miss every screen of a desktop.
    if (render_offscreen)
        geometry.moveTopLeft(QPoint(10 * geometry.width(), 10 * geometry.height()));
    return geometry;
}

bool OverlayWidget::_isCocoaPlatform(const QString& platform_name)
{
    return platform_name.toLower() == "cocoa";
}

void OverlayWidget::_configure_macos_overlay_window()
{
    if (!_isCocoaPlatform(platformName()))
        return;
#ifdef Q_OS_MACOS
    void* runtime = ::dlopen("/usr/lib/libobjc.A.dylib", RTLD_NOW | RTLD_GLOBAL);
    if (runtime == nullptr)
        throw std::runtime_error("OverlayWidget: the Objective-C runtime cannot be loaded");
    using RegisterName = void* (*)(const char*);
    auto sel_register_name = reinterpret_cast<RegisterName>(::dlsym(runtime, "sel_registerName"));
    void* msg_send = ::dlsym(runtime, "objc_msgSend");
    if (sel_register_name == nullptr || msg_send == nullptr)
        throw std::runtime_error("OverlayWidget: the Objective-C runtime lacks sel_registerName or objc_msgSend");

    auto view = reinterpret_cast<void*>(winId());
    auto msg = [&](void* receiver, const char* selector) {
        return reinterpret_cast<void* (*)(void*, void*)>(msg_send)(receiver, sel_register_name(selector));
    };
    void* ns_window = msg(view, "window");
    if (ns_window == nullptr)
        return;
    // Every space, stationary, never full-screen; the status level; click-through; visible while inactive.
    reinterpret_cast<void (*)(void*, void*, unsigned long)>(msg_send)(
        ns_window, sel_register_name("setCollectionBehavior:"), 529UL);
    reinterpret_cast<void (*)(void*, void*, long)>(msg_send)(ns_window, sel_register_name("setLevel:"), 25L);
    reinterpret_cast<void (*)(void*, void*, signed char)>(msg_send)(
        ns_window, sel_register_name("setIgnoresMouseEvents:"), 1);
    reinterpret_cast<void (*)(void*, void*, signed char)>(msg_send)(
        ns_window, sel_register_name("setHidesOnDeactivate:"), 0);
#else
    throw std::runtime_error("OverlayWidget: the Objective-C runtime exists only on macOS");
#endif
}

void OverlayWidget::_configureLinuxOverlayBackend()
{
    const QString platform_name = platformName();
    auto [backend, status] = LayerShellQtOverlayBackend::tryCreate(this, platform_name);
    _layer_shell_qt_backend = std::move(backend);
    // A base constructor cannot see the derived class, so its name is read once construction is over.
    QMetaObject::invokeMethod(
        this, [this, platform_name, status = status] { _logLinuxOverlayBackend(platform_name, status); },
        Qt::QueuedConnection);
}

void OverlayWidget::_logLinuxOverlayBackend(const QString& platform_name, const QString& status)
{
    const QString effective = _layer_shell_qt_backend ? "layer-shell-qt" : "qt-window-fallback";
    Logger::logi(QString("Linux overlay backend: overlay=") + metaObject()->className() + " qt_platform="
                 + platform_name + " requested=layer-shell-qt effective=" + effective + " status=" + status);
}
