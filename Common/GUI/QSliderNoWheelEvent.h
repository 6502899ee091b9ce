#pragma once
#include <QSlider>

// A slider that jumps to where the left button is pressed (the handle's centre under the pointer) and
// leaves the wheel to its parents, so scrolling a page never changes a setting.
class QSliderNoWheelEvent : public QSlider
{
    Q_OBJECT

public:
    using QSlider::QSlider;

    // The value whose handle would be centred on the point; asked from the current style at every call.
    int pixelPosToRangeValue(const QPoint& point_in_pixel_coordinates) const;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
