#pragma once
#include <QColor>
#include <QDialog>
#include <QList>
#include <optional>

class QFrame;
class QGraphicsDropShadowEffect;
class QHBoxLayout;
class FramelessCustomWindowSizeGrip;
class FramelessCustomWindowTitleBar;
class TranslucentWindowShape;
class WaylandHideGate;

// Base of every dialog: a translucent top-level dialog without a system frame whose content frame holds
// its own title bar above a central widget, with a drop shadow, optional edge grips and a dimming
// overlay. The look comes from the style sheet through the two properties below. On Wayland a hide waits for the
// window's last frame (WaylandHideGate): the settings and the quick setup draw at every pose while tracking. So does
// the dialog's end (done(), its own close and the compositor's), which Qt would follow with the native window's
// destroy at once. On an X screen without a compositing manager it is cut to what it paints, without the shadow.
class FramelessCustomWindow : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool customIsMaximized READ customIsMaximized WRITE setCustomIsMaximized)
    Q_PROPERTY(bool shadowEffectEnabled READ shadowEffectEnabled WRITE setShadowEffectEnabled)

public:
    static constexpr int FRAMELESS_CUSTOM_WINDOW_DEFAULT_WIDTH = 1280;
    static constexpr int FRAMELESS_CUSTOM_WINDOW_DEFAULT_HEIGHT = 720;

    explicit FramelessCustomWindow(QWidget* parent = nullptr);

    // Passing the current central widget again only renames it.
    void setCentralWidget(QWidget* central_widget);
    void setResizable(bool resizable);
    void setWindowTitle(const QString& title_text);

    QRect contentGeometry() const;
    QRect contentGlobalGeometry() const;
    QRect centralWidgetGeometry() const;

    void setShadowParams(int x_offset, int y_offset, int blur_radius, const QColor& color);
    virtual void refreshDynamicStyle();
    // Fitted into the available area of the primary screen (size and minimum capped by it) and centred there.
    // Without a screen at the global origin the window is resized and shown where it is.
    void attemptShowNormalOnPrimary(std::optional<int> width = std::nullopt,
                                    std::optional<int> height = std::nullopt);
    void setGrayedOverlayVisible(bool visible);
    void showNormal();   // calls the base twice
    void setVisible(bool visible) override;
    // On Wayland, while the window draws, waits for its hide as the hide does; exec() returns then.
    void done(int result) override;

public slots:
    // The window's own close (its title bar's too), which on Wayland ends the dialog once hidden, as done() does.
    bool close();

public:
    bool customIsMaximized() const { return _custom_is_maximized; }
    void setCustomIsMaximized(bool is_maximized);
    bool shadowEffectEnabled() const { return _shadow_effect_enabled; }
    void setShadowEffectEnabled(bool enable);

    // Top-left that puts a window of `size` centred on `centre` (truncated toward zero).
    static QPoint centredTopLeft(QPoint centre, QSize size);

signals:
    void aboutToClose();
    void aboutToHide();
    void _resizeEventOcurred();

protected:
    // First in the destructor of every window class that connects its parts to itself: QDialog's destructor hides
    // the window once that class's part is gone, and the field that loses the focus then makes its owners emit.
    void _cutConnectionsIntoThisWindow();

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    // Runs from the event loop after every resize and directly when the grips are created;
    // overrides call the base first.
    virtual void _repositionOverlayedWidgetsAfterResizeEvent();

private:
    void _fitCentredInto(const QRect& available);
    void _enableResizingGrip(bool enabled);
    void _onMaximizeToggled(bool checked);
    void _updateShadowEffect();

    FramelessCustomWindowTitleBar* _title_bar = nullptr;
    QHBoxLayout* _central_widget_layout = nullptr;

protected:
    QWidget* _central_widget = nullptr;
    QFrame* _content_frame = nullptr;

private:
    QList<FramelessCustomWindowSizeGrip*> _size_grips;
    QGraphicsDropShadowEffect* _shadow_effect = nullptr;
    bool _custom_is_maximized = false;
    bool _shadow_effect_enabled = true;
    QWidget* _grayed_overlay = nullptr;
    WaylandHideGate* _hide_gate;              // a child
    TranslucentWindowShape* _shape = nullptr;   // a child
};
