#pragma once
#include <string>

#include <QLabel>
#include <QPointF>

// Holds a copy of the system pointer's image with its hot spot and paints it at an adjustable opacity; the whole
// content of a pointer clone window. On macOS no image is ever taken, so the label stays empty there. GUI thread.
class FakeMouseCursorLabelWidget : public QLabel
{
    Q_OBJECT

public:
    explicit FakeMouseCursorLabelWidget(QWidget* parent = nullptr);

    // true: the pointer is visible and its image and hot spot are now this label's. A failed copy keeps the
    // earlier image.
    bool acquire_current_cursor_appearance();
    // Stored unchanged, without a range check or a repaint; used from the next paint on.
    void setOpacity(double opacity);
    double opacity() const { return _opacity; }
    // In this window's logical pixels: the image's hot spot divided by the window's pixel ratio.
    QPointF getHotspot() const { return _hotspot; }

    // Test seam: the system name the capture branches on ("Darwin", "Linux"); empty is the running system's.
    static void setSystemNameForTesting(const std::string& system_name);

protected:
    // The pixmap at (0, 0) at its own size, nothing else of the label's painting.
    void paintEvent(QPaintEvent* event) override;

private:
    bool _get_os_cursor_bitmap_and_assign_to_itself();

    double _opacity = 1.0;
    QPointF _hotspot;
};
