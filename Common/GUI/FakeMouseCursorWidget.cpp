#include "Common/GUI/FakeMouseCursorWidget.h"

#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>

#include "Common/GUI/FakeMouseCursorLabelWidget.h"
#include "Common/GUI/TranslucentWindowShape.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Common/GUI/WaylandInputRegion.h"
#include "Common/GUI/X11InputShape.h"
#include "Common/GUI/X11StackingWatch.h"

FakeMouseCursorWidget::FakeMouseCursorWidget(QWidget* parent)
    : QDialog(parent)
    , _fake_cursor_label_widget(nullptr)
    , _hide_gate(new WaylandHideGate(this, [this] { QDialog::setVisible(false); }))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The widget attribute keeps clicks from its children only; the native window lets them through with an empty
    // input shape, so a click where the clone stands reaches what lies beneath.
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_TranslucentBackground, true);
    _shape = new TranslucentWindowShape(this);
    WaylandInputRegion::passInputThrough(this);
    X11InputShape::passInputThrough(this);
    if (X11StackingWatch* stacking = X11StackingWatch::instance())
        stacking->keepAbove(this, X11StackingWatch::Layer::OverOverlays);
    _fake_cursor_label_widget = new FakeMouseCursorLabelWidget(this);
    auto* layout = new QHBoxLayout;
    layout->addWidget(_fake_cursor_label_widget);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
}

void FakeMouseCursorWidget::setOpacity(double opacity)
{
    _fake_cursor_label_widget->setOpacity(opacity);
    _shape->reshape();
}

void FakeMouseCursorWidget::setVisible(bool visible)
{
    if (visible ? _hide_gate->holdsShow([this] { setVisible(true); }) : _hide_gate->holdsHide())
        return;
    QDialog::setVisible(visible);
}

void FakeMouseCursorWidget::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // QDialog's refuses a close whose hide has not gone through yet, and Qt's quit gives up at a refused close: one
    // whose hide waits for the last frame is as good as done.
    if (_hide_gate->hiding())
        event->accept();
}

bool FakeMouseCursorWidget::acquire_current_cursor_appearance_and_position()
{
    // Read before the copy: the clone goes where the pointer was, even if it moves meanwhile.
    const QPoint qt_point = QCursor::pos();
    const bool os_cursor_is_visible = _fake_cursor_label_widget->acquire_current_cursor_appearance();
    adjustSize();
    move((QPointF(qt_point) - _fake_cursor_label_widget->getHotspot()).toPoint());
    // A new image of the same size: no resize tells the shape.
    _shape->reshape();
    return os_cursor_is_visible;
}
