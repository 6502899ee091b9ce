#pragma once
#include <QColor>
#include <QFrame>

class QGraphicsDropShadowEffect;
class TranslucentWindowShape;
class WaylandHideGate;

// A frameless, stay-on-top, click-through window that never takes the focus or the activation and
// shows only its central widget with a drop shadow; it carries toasts and floating tooltips. It owns
// the central widget. With a parent it is still its own top-level window, deleted with that parent. On Wayland a hide
// waits for its last frame (WaylandHideGate), and a show asked meanwhile for the hide. On an X screen without a
// compositing manager it is cut to what it paints, without the shadow.
class ShadowedInfoWindow : public QFrame
{
    Q_OBJECT

public:
    ShadowedInfoWindow(QWidget* central_widget, QWidget* parent);

    void setShadowParams(int x_offset, int y_offset, int blur_radius, const QColor& color);
    void setVisible(bool visible) override;

protected:
    QWidget* _central_widget = nullptr;

private:
    QGraphicsDropShadowEffect* _shadow_effect = nullptr;   // owned by the central widget once installed
    WaylandHideGate* _hide_gate;                           // a child
    TranslucentWindowShape* _shape = nullptr;              // a child
};
