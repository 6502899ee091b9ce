#pragma once
#include <memory>
#include <optional>

#include <QDialog>
#include <QRect>
#include <QRegion>
#include <QString>

#include "Common/GUI/OverlayPresentationPolicy.h"
#include "Common/GUI/TranslucentWindowShape.h"

class LayerShellQtOverlayBackend;
class WaylandHideGate;
class QImage;
class QMoveEvent;
class QScreen;

// Base of the full-screen overlays: a frameless, click-through tool window that never takes the focus, covers
// one screen (or lies outside every screen, for screen capture only) and by default stays above other windows.
// On X11 no window manager frames or lists one on a screen (override-redirect), so nothing around it takes the
// clicks it passes; while on top, X11StackingWatch puts it back over what a window manager raises. One off every
// screen is managed, out of taskbars and pagers, so that window-capture sources list it; under a window manager that
// puts every window it manages on a screen (i3) it stays outside it, off every screen, a top-level window of the X
// server. On Wayland a window cannot ask to lie off every screen, so one meant for capture only is not mapped there:
// it would cover the screen it is hidden from; a hide there waits for the window's last frame (WaylandHideGate), and a
// show asked meanwhile for the hide. It never shows, hides, raises or closes itself. On an X server
// without a compositing manager a translucent window would paint its transparent parts black, so there the window is
// cut to what it paints (an X shape) or, when the server cannot shape it, stays unmapped while shown; it follows a
// compositor starting and stopping. GUI thread only.
class OverlayWidget : public QDialog
{
    Q_OBJECT

public:
    explicit OverlayWidget(bool show_on_top = true, QWidget* parent = nullptr);
    ~OverlayWidget() override;

    void setShowOnTop(bool show_on_top);
    // Screen first, then the geometry: a window placed before its screen is known may be moved back by Qt. Off
    // every screen (render_offscreen) it is managed on X11: a shown window is mapped again as it changes. An overlay
    // shown before its first screen is mapped here.
    void changeScreen(QScreen* screen, bool render_offscreen = false);

    const LayerShellQtOverlayBackend* layerShellQtBackend() const { return _layer_shell_qt_backend.get(); }
    OverlayPresentation presentation() const { return _presentation_policy.presentation(); }
    // While shaped, the region the window was last cut to, in its own coordinates.
    QRegion shapedRegion() const { return _shape; }
    // Unmapped while hidden by the presentation, the window still counts as shown for its owner.
    void setVisible(bool visible) override;
    // A hide waits for the last frame on Wayland: the window still shows, and counts as hidden for its owner.
    bool hideWaits() const;

    // The Qt platform name the native set-up acts on; tests replace it (nullopt restores Qt's).
    static QString platformName();
    static void setPlatformNameForTesting(std::optional<QString> name);
    // What later overlays take the display to be, instead of asking the X server (nullopt asks it again).
    using DisplayForTesting = TranslucentWindowShape::DisplayForTesting;
    static void setDisplayForTesting(std::optional<DisplayForTesting> display);

protected:
    void _setOverlayWindowFlags(bool show_on_top);
    static QRect _overlayGeometryForScreen(QScreen* screen, bool render_offscreen);
    void _configure_macos_overlay_window();
    void _configureLinuxOverlayBackend();

    static bool _isCocoaPlatform(const QString& platform_name);
    static bool _isX11Platform(const QString& platform_name);
    static bool _isWaylandPlatform(const QString& platform_name);

    // What the window paints, in its own coordinates; the X shape while shaped. Nothing by default.
    virtual QRegion _paintedRegion() const;
    // The pixels of `image` whose alpha is above `min_alpha` (0..255): by default all but the faintly painted.
    static QRegion _paintedRegionOf(const QImage& image, int min_alpha = FAINT_ALPHA);
    static constexpr int FAINT_ALPHA = TranslucentWindowShape::FAINT_ALPHA;
    // The compositor started, stopped or could not be told apart.
    void _followCompositor(CompositorState state);
    // A window manager that starts or is replaced after the overlay for window capture was made: it is made again
    // inside or outside the window manager, as the new one calls for.
    void _followWindowManager();
    // One for window capture that a window manager moves onto a screen is put back off every screen.
    void moveEvent(QMoveEvent* event) override;
    // While shaped, cuts the window to `painted`; called from the paint that draws it, before Qt sends the pixels.
    // Without a compositor the X server shows a shaped-in part from what the window held there last (black where it
    // was never drawn, an earlier picture elsewhere): a shape that grows ahead of its paint shows that.
    void _shapeToPaintedRegionNow(const QRegion& painted);
    // While shaped, cuts the window at once to what of its shape `painted` keeps: it only ever shrinks, uncovering
    // what lies beneath, for a change whose paint would come too late (a part hidden now).
    void _shrinkShapeTo(const QRegion& painted);

private:
    // Written from the event loop, once the most-derived class is known.
    void _logLinuxOverlayBackend(const QString& platform_name, const QString& status);

    void _applyPresentation();
    bool _isManagedOnX11() const;
    // Off every screen on X11: managed where the window manager leaves it there.
    bool _managedOffScreen();
    // To the painted region at once: only where that cannot show undrawn pixels (the whole window was shown, or it
    // is not mapped yet).
    void _applyShape();
    void _setShape(const QRegion& region);
    void _logHiddenReasonOnce();
    void _hideNow();

    std::unique_ptr<LayerShellQtOverlayBackend> _layer_shell_qt_backend;
    OverlayPresentationPolicy _presentation_policy;
    WaylandHideGate* _hide_gate;   // a child
    QRegion _shape;   // the last bounding region set, while shaped
    bool _wants_visible = false;
    bool _has_screen = false;   // a shown overlay is held unmapped until it has one
    bool _no_screen_logged = false;
    bool _off_screen = false;   // placed off every screen, for capture only
    QRect _off_screen_geometry;   // where it was placed there
    bool _hidden_reason_logged = false;
    bool _unmanaged_off_screen_logged = false;
    bool _off_screen_on_wayland_logged = false;
};
