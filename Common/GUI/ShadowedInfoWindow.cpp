#include "Common/GUI/ShadowedInfoWindow.h"

#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

#include "Common/GUI/TranslucentWindowShape.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Common/GUI/WaylandInputRegion.h"
#include "Common/GUI/X11InputShape.h"
#include "Common/GUI/X11StackingWatch.h"

ShadowedInfoWindow::ShadowedInfoWindow(QWidget* central_widget, QWidget* parent)
    : QFrame(parent), _hide_gate(new WaylandHideGate(this, [this] { QFrame::setVisible(false); }))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The widget attribute keeps clicks from its children only; the native window lets them through with an empty
    // input shape.
    setWindowFlags(windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint |
                   Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(true);
    WaylandInputRegion::passInputThrough(this);
    X11InputShape::passInputThrough(this);
    if (X11StackingWatch* stacking = X11StackingWatch::instance())
        stacking->keepAbove(this, X11StackingWatch::Layer::OverOverlays);

    _central_widget = central_widget;
    central_widget->setParent(this);
    _shadow_effect = new QGraphicsDropShadowEffect();
    setShadowParams(0, 2, 4, QColor(0, 0, 0, 128));
    central_widget->setGraphicsEffect(_shadow_effect);
    // Unblended, a shadow is a dark band round the toast: cut to what it paints, the toast has none.
    _shape = new TranslucentWindowShape(this);
    _shadow_effect->setEnabled(!_shape->shaped());
    connect(_shape, &TranslucentWindowShape::presentationChanged, this,
            [this] { _shadow_effect->setEnabled(!_shape->shaped()); });

    auto* layout = new QVBoxLayout();
    layout->addWidget(central_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
}

void ShadowedInfoWindow::setVisible(bool visible)
{
    if (visible ? _hide_gate->holdsShow([this] { setVisible(true); }) : _hide_gate->holdsHide())
        return;
    QFrame::setVisible(visible);
}

void ShadowedInfoWindow::setShadowParams(int x_offset, int y_offset, int blur_radius, const QColor& color)
{
    _shadow_effect->setColor(color);
    _shadow_effect->setXOffset(x_offset);
    _shadow_effect->setYOffset(y_offset);
    _shadow_effect->setBlurRadius(blur_radius);
}
