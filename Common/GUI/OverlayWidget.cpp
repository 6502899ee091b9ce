#include "Common/GUI/OverlayWidget.h"

#include <algorithm>
#include <stdexcept>

#include <QGuiApplication>
#include <QImage>
#include <QMetaObject>
#include <QScreen>

#include "Common/GUI/LayerShellQtOverlayBackend.h"
#include "Common/GUI/TranslucentWindowShape.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Common/GUI/WaylandInputRegion.h"
#include "Common/GUI/X11CompositorWatch.h"
#include "Common/GUI/X11InputShape.h"
#include "Common/GUI/X11StackingWatch.h"
#include "Common/GUI/X11WindowManagerWatch.h"
#include "Common/GUI/X11WindowShape.h"
#include "Common/GUI/X11WindowState.h"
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

OverlayWidget::OverlayWidget(bool show_on_top, QWidget* parent)
    : QDialog(parent), _presentation_policy(TranslucentWindowShape::policyForThisDisplay()),
      _hide_gate(new WaylandHideGate(this, [this] { _hideNow(); }))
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
    WaylandInputRegion::passInputThrough(this);
    X11InputShape::passInputThrough(this);
    if (_isX11Platform(platformName()))
        if (X11StackingWatch* stacking = X11StackingWatch::instance())
            stacking->keepAbove(this);
    if (X11CompositorWatch* watch = X11CompositorWatch::instance()) {
        // Queued: the watch reports from inside Qt's handling of an X event.
        connect(watch, &X11CompositorWatch::compositorStateChanged, this,
                [this, watch] { _followCompositor(watch->state()); }, Qt::QueuedConnection);
    }
    if (X11WindowManagerWatch* watch = X11WindowManagerWatch::instance())
        connect(watch, &X11WindowManagerWatch::windowManagerChanged, this, [this] { _followWindowManager(); },
                Qt::QueuedConnection);
}

OverlayWidget::~OverlayWidget() = default;

void OverlayWidget::setVisible(bool visible)
{
    _wants_visible = visible;
    if (visible ? _hide_gate->holdsShow([this] { setVisible(_wants_visible); }) : _hide_gate->holdsHide())
        return;
    if (visible && presentation() == OverlayPresentation::Hidden) {
        _logHiddenReasonOnce();
        return;
    }
    // Without a screen it would be mapped at Qt's default size, a small box over whatever lies there; it is mapped
    // once its owner gives it one.
    if (visible && !_has_screen) {
        if (!_no_screen_logged) {
            _no_screen_logged = true;
            Logger::logd(QString("OverlayWidget: ") + metaObject()->className()
                         + " waits for a screen before it is shown");
        }
        return;
    }
    // The compositor places a Wayland window on an output whatever it asks: off every screen is not to be had.
    if (visible && _off_screen && _isWaylandPlatform(platformName())) {
        if (!_off_screen_on_wayland_logged) {
            _off_screen_on_wayland_logged = true;
            Logger::logi(QString("OverlayWidget: ") + metaObject()->className()
                         + " is not shown: it is meant for window capture only, and on Wayland a window cannot lie "
                           "off every screen");
        }
        if (isVisible() && !_hide_gate->holdsHide())
            _hideNow();
        return;
    }
    if (!visible) {
        _hideNow();
        return;
    }
    // Managed, it stays out of taskbars, pagers and Alt+Tab; a window-capture source still lists it. As a dock:
    // xfwm4 moves a window of any other kind back onto a screen, whatever position it asks for.
    if (visible && !isVisible() && _isManagedOnX11()) {
        x11_window_state::add_before_map(windowHandle(), {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
        x11_window_state::set_type_before_map(windowHandle(), "_NET_WM_WINDOW_TYPE_DOCK");
    }
    QDialog::setVisible(true);
}

bool OverlayWidget::hideWaits() const
{
    return _hide_gate->hiding();
}

void OverlayWidget::_hideNow()
{
    // Mapped again, the window holds nothing yet: its first paint cuts it to what that draws.
    _shrinkShapeTo(QRegion());
    QDialog::setVisible(false);
}

void OverlayWidget::_logHiddenReasonOnce()
{
    if (_hidden_reason_logged)
        return;
    _hidden_reason_logged = true;
    Logger::logi(QString("OverlayWidget: ") + metaObject()->className()
                 + " is not shown: " + _presentation_policy.hiddenReason());
}

QRegion OverlayWidget::_paintedRegion() const
{
    return {};
}

QRegion OverlayWidget::_paintedRegionOf(const QImage& image, int min_alpha)
{
    return TranslucentWindowShape::paintedRegionOf(image, min_alpha);
}

void OverlayWidget::_shapeToPaintedRegionNow(const QRegion& painted)
{
    if (presentation() == OverlayPresentation::Shaped)
        _setShape(painted);
}

void OverlayWidget::_shrinkShapeTo(const QRegion& painted)
{
    if (presentation() != OverlayPresentation::Shaped)
        return;
    const QRegion kept = _shape.intersected(painted);
    if (kept != _shape)
        _setShape(kept);
}

void OverlayWidget::_followCompositor(CompositorState state)
{
    if (_presentation_policy.setCompositorState(state))
        _applyPresentation();
}

void OverlayWidget::_applyPresentation()
{
    switch (presentation()) {
    case OverlayPresentation::Translucent:
        _shape = QRegion();
        x11_window_shape::clear_bounding_region(windowHandle());
        break;
    case OverlayPresentation::Shaped:
        _applyShape();
        // What was drawn for blending is drawn again for a screen that shows it unblended.
        update();
        break;
    case OverlayPresentation::Hidden:
        if (isVisible())
            QDialog::setVisible(false);
        if (_wants_visible)
            _logHiddenReasonOnce();
        return;
    }
    _hidden_reason_logged = false;
    // Through the whole show: a managed window is mapped again with its states, and one for capture only stays
    // unmapped where it cannot lie off every screen.
    if (_wants_visible && !isVisible())
        setVisible(true);
}

void OverlayWidget::_applyShape()
{
    _setShape(_paintedRegion());
}

void OverlayWidget::_setShape(const QRegion& region)
{
    _shape = region;
    x11_window_shape::set_bounding_region(windowHandle(), region);
}

QString OverlayWidget::platformName()
{
    const std::optional<QString>& name = _platform_name_override();
    return name ? *name : QGuiApplication::platformName();
}

void OverlayWidget::setPlatformNameForTesting(std::optional<QString> name)
{
    _platform_name_override() = std::move(name);
}

void OverlayWidget::setDisplayForTesting(std::optional<DisplayForTesting> display)
{
    TranslucentWindowShape::setDisplayForTesting(display);
}

void OverlayWidget::setShowOnTop(bool show_on_top)
{
    _setOverlayWindowFlags(show_on_top);
}

void OverlayWidget::changeScreen(QScreen* screen, bool render_offscreen)
{
    if (screen == nullptr) {
        Logger::logw(QString("OverlayWidget: ") + metaObject()->className()
                     + " was given no screen; it stays where it is");
        return;
    }
    const bool shown = _wants_visible;
    const bool flags_change = render_offscreen != _off_screen;
    _off_screen = render_offscreen;
    // New flags unmap the window; it takes the geometry before it is mapped again.
    if (flags_change)
        _setOverlayWindowFlags(windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    setScreen(screen);
    const QRect geometry = _overlayGeometryForScreen(screen, render_offscreen);
    _off_screen_geometry = render_offscreen ? geometry : QRect();
    setGeometry(geometry);
    _has_screen = true;
    if (shown && (flags_change || !isVisible()))
        setVisible(true);
}

bool OverlayWidget::_isManagedOnX11() const
{
    return _isX11Platform(platformName()) && !windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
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
    // A window manager frames a managed window, and its frame takes the clicks the window lets through; it also
    // lists the window in taskbars and Alt+Tab. Unmanaged (override-redirect), an overlay on a screen has neither.
    // One off every screen stays managed: its frame lies off them too, and a capture source that offers the window
    // manager's windows lists it; it must not take the focus a window manager gives a new window. Under a window
    // manager that would put it on a screen, it stays outside it there too. Only on X11:
    // elsewhere the hint means something else or nothing.
    const bool x11 = _isX11Platform(platformName());
    flags.setFlag(Qt::X11BypassWindowManagerHint, x11 && (!_off_screen || !_managedOffScreen()));
    flags.setFlag(Qt::WindowDoesNotAcceptFocus, x11 && _off_screen);
    setWindowFlags(flags);
    (void)winId();
    // A new native window is whole again; cut it before it is first mapped.
    if (presentation() == OverlayPresentation::Shaped)
        _applyShape();
}

void OverlayWidget::_followWindowManager()
{
    if (!_off_screen || !_isX11Platform(platformName()))
        return;
    const bool unmanaged = !_managedOffScreen();
    if (unmanaged == windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
        return;
    Logger::logi(QString("OverlayWidget: ") + metaObject()->className()
                 + ": the window manager changed; the overlay for window capture is made again "
                 + (unmanaged ? "outside it" : "as its window"));
    // A window of its own: the window manager may hold the old one in a frame of its own. It takes its place off
    // every screen again (the window manager may have moved it) before it is mapped.
    const bool shown = _wants_visible;
    hide();
    destroy();
    _setOverlayWindowFlags(windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    if (QScreen* on = screen())
        setGeometry(_overlayGeometryForScreen(on, true));
    if (shown)
        setVisible(true);
}

void OverlayWidget::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (!_off_screen || _off_screen_geometry.isNull() || !isVisible() || !_isManagedOnX11())
        return;
    // A window manager that takes over the windows already mapped (one started with --replace) may keep them on a
    // screen: KWin moves a quarter of it into the corner, where the bubble the user hid would show. Asked to, it
    // moves it back, as it left it there at the start. The same window stays mapped and listed for capture: one made
    // again would leave the list a while, and a window manager still starting may drop its map request.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QRect now = geometry();
    if (std::none_of(screens.begin(), screens.end(), [&](const QScreen* on) { return on->geometry().intersects(now); }))
        return;
    Logger::logi(QString("OverlayWidget: ") + metaObject()->className() + ": the window manager moved the overlay "
                 + "for window capture onto a screen; it is put back off every screen");
    setGeometry(_off_screen_geometry);
}

bool OverlayWidget::_managedOffScreen()
{
    using x11_window_state::OffScreenWindow;
    const QByteArray window_manager = x11_window_state::window_manager_name();
    const bool wayland_session = x11_window_state::in_wayland_session();
    const OffScreenWindow placement = x11_window_state::managed_off_screen_window(window_manager, wayland_session);
    if (placement == OffScreenWindow::LeftThere)
        return true;
    // One that might put it on a screen is not tried: there the overlay would cover the screen and could take the
    // focus before anything saw where it went.
    if (!_unmanaged_off_screen_logged) {
        _unmanaged_off_screen_logged = true;
        const QString manager = wayland_session ? "XWayland's window manager (" + window_manager + ", the compositor)"
                                                : QString(window_manager);
        const QString what = placement == OffScreenWindow::PutOnAScreen
            ? manager + " puts every window it manages on a screen"
            : "the window manager " + manager + " is not known to leave a window it manages off every screen";
        Logger::logi(QString("OverlayWidget: ") + what
            + ": the overlay for window capture stays off every screen outside it, where a capture source that "
              "lists only the window manager's windows does not see it");
    }
    return false;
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

bool OverlayWidget::_isX11Platform(const QString& platform_name)
{
    return platform_name == "xcb";
}

bool OverlayWidget::_isWaylandPlatform(const QString& platform_name)
{
    // "wayland", "wayland-egl" and the other client buffer integrations Qt names so.
    return platform_name.startsWith("wayland");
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
