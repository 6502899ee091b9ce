#pragma once
#include <QDialog>

class FakeMouseCursorLabelWidget;
class TranslucentWindowShape;
class WaylandHideGate;

// A small frameless, click-through window that shows a copy of the pointer with its hot spot on the pointer's
// position as it was when the copy was taken. It never follows the pointer by itself. On Wayland a hide waits for its
// last frame (WaylandHideGate), and a show asked meanwhile for the hide. On an X screen without a compositing manager
// it is cut to the pointer image's painted pixels. GUI thread only.
class FakeMouseCursorWidget : public QDialog
{
    Q_OBJECT

public:
    explicit FakeMouseCursorWidget(QWidget* parent = nullptr);

    // Passed to the label unchanged; shows from its next paint on.
    void setOpacity(double opacity);
    // Copies the pointer's image, fits the window to it and moves it so the hot spot lies on the pointer position
    // read first; fitted and moved also when nothing was copied. true: the system pointer is visible.
    bool acquire_current_cursor_appearance_and_position();
    void setVisible(bool visible) override;

    FakeMouseCursorLabelWidget* _fake_cursor_label_widget;   // a child of this window

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WaylandHideGate* _hide_gate;                // a child
    TranslucentWindowShape* _shape = nullptr;   // a child
};
