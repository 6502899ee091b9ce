#include "Common/GUI/QSliderNoWheelEvent.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

int QSliderNoWheelEvent::pixelPosToRangeValue(const QPoint& point_in_pixel_coordinates) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);

    int slider_length_in_pixels = 0;
    int slider_min_in_pixels = 0;
    int slider_max_in_pixels = 0;
    if (orientation() == Qt::Horizontal) {
        slider_length_in_pixels = handle.width();
        slider_min_in_pixels = groove.x();
        slider_max_in_pixels = groove.right() - slider_length_in_pixels + 1;
    } else {
        slider_length_in_pixels = handle.height();
        slider_min_in_pixels = groove.y();
        slider_max_in_pixels = groove.bottom() - slider_length_in_pixels + 1;
    }
    // Where the handle's top-left corner would be with its centre under the pointer.
    const QPoint shifted = point_in_pixel_coordinates - handle.center() + handle.topLeft();
    const int corrected_pixel_position = orientation() == Qt::Horizontal ? shifted.x() : shifted.y();
    return QStyle::sliderValueFromPosition(minimum(), maximum(), corrected_pixel_position - slider_min_in_pixels,
                                           slider_max_in_pixels - slider_min_in_pixels, option.upsideDown);
}

void QSliderNoWheelEvent::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void QSliderNoWheelEvent::mousePressEvent(QMouseEvent* event)
{
    QSlider::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        setValue(pixelPosToRangeValue(event->position().toPoint()));
}
