#pragma once
#include <memory>
#include <optional>

#include <QDialog>
#include <QRect>
#include <QString>

class LayerShellQtOverlayBackend;
class QScreen;

// Base of the full-screen overlays: a frameless, click-through tool window that never takes the focus, covers
// one screen (or lies outside every screen, for screen capture only) and by default stays above other windows.
// It never shows, hides, raises or closes itself. GUI thread only.
class OverlayWidget : public QDialog
{
    Q_OBJECT

public:
    explicit OverlayWidget(bool show_on_top = true, QWidget* parent = nullptr);
    ~OverlayWidget() override;

    void setShowOnTop(bool show_on_top);
    // Screen first, then the geometry: a window placed before its screen is known may be moved back by Qt.
    void changeScreen(QScreen* screen, bool render_offscreen = false);

    const LayerShellQtOverlayBackend* layerShellQtBackend() const { return _layer_shell_qt_backend.get(); }

    // The Qt platform name the native set-up acts on; tests replace it (nullopt restores Qt's).
    static QString platformName();
    static void setPlatformNameForTesting(std::optional<QString> name);

protected:
    void _setOverlayWindowFlags(bool show_on_top);
    static QRect _overlayGeometryForScreen(QScreen* screen, bool render_offscreen);
    void _configure_macos_overlay_window();
    void _configureLinuxOverlayBackend();

    static bool _isCocoaPlatform(const QString& platform_name);

private:
    // Written from the event loop, once the most-derived class is known.
    void _logLinuxOverlayBackend(const QString& platform_name, const QString& status);

    std::unique_ptr<LayerShellQtOverlayBackend> _layer_shell_qt_backend;
};
