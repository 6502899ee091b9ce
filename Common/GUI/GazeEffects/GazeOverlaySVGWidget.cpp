#include "Common/GUI/GazeEffects/GazeOverlaySVGWidget.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include <corvane/oculith/vector2d_arithmetic.h>

using corvane::oculith::Vector2D;

GazeOverlaySVGWidget::GazeOverlaySVGWidget(QWidget* parent)
    : QSvgWidget(parent), _start_hiding_bubble_timer(this), _hide_animation(this, "RadiusFactor", this)
{
    _hide_animation.setDuration(HIDE_POINTER_FINISH_HIDING_IN_MILLISECONDS - HIDE_POINTER_START_HIDING_IN_MILLISECONDS);
    _hide_animation.setEasingCurve(QEasingCurve::OutInCubic);
    connect(&_hide_animation, &QPropertyAnimation::finished, this, &QWidget::hide);
    connect(&_start_hiding_bubble_timer, &QTimer::timeout, this,
            &GazeOverlaySVGWidget::_startHidingBubbleAfterNotReceivingDataForAWhile);
    _start_hiding_bubble_timer.setSingleShot(true);
}

double GazeOverlaySVGWidget::_now() const
{
    if (_clock)
        return _clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void GazeOverlaySVGWidget::updateAppearance(int r, int g, int b, int alpha, double radius_percentage)
{
    char color[8];
    std::snprintf(color, sizeof(color), "#%02x%02x%02x", r & 0xff, g & 0xff, b & 0xff);
    _svg_model.update_colors(color, alpha / 255.0);
    _radius_percentage = radius_percentage;
}

void GazeOverlaySVGWidget::updateScreenInfo(const QRect& screen_geometry, const QSizeF& screen_physical_size_in_mm,
                                            const QSize& screen_resolution_in_device_pixels)
{
    _screen_geometry = screen_geometry;
    _screen_physical_size_in_mm = screen_physical_size_in_mm;
    _screen_resolution_in_device_pixels = screen_resolution_in_device_pixels;
}

void GazeOverlaySVGWidget::setRadiusFactor(double value)
{
    _radius_factor = value;
    _computeAndUpdateSVGContent();
}

void GazeOverlaySVGWidget::setCenter(double x_in_mm, double y_in_mm)
{
    _hide_animation.stop();
    _radius_factor = 1.0;
    const Vector2D point{x_in_mm, y_in_mm};
    _computeAndUpdateSVGContent(point);
    _previous_point = point;
    _start_hiding_bubble_timer.start(HIDE_POINTER_START_HIDING_IN_MILLISECONDS);
}

void GazeOverlaySVGWidget::_startHidingBubbleAfterNotReceivingDataForAWhile()
{
    _hide_animation.stop();
    _hide_animation.setStartValue(1.0);
    _hide_animation.setEndValue(0.01);
    _hide_animation.start();
}

void GazeOverlaySVGWidget::_computeAndUpdateSVGContent(std::optional<Vector2D> current_point)
{
    const double now = _now();
    std::erase_if(_history, [now](const HistoryPoint& entry) {
        return !(now - entry.timestamp < CONST_HISTORY_DURATION_IN_SECONDS);
    });
    const bool new_sample = current_point.has_value();
    if (!current_point) {
        if (!_previous_point)
            return;
        current_point = _previous_point;
    }
    Vector2D reference = *current_point;
    if (!_history.empty()) {
        reference = Vector2D{0.0, 0.0};
        for (const HistoryPoint& entry : _history)
            reference += entry.p;
        reference /= static_cast<int>(_history.size());
    }
    const double physical_width = _screen_physical_size_in_mm.width();
    const double physical_height = _screen_physical_size_in_mm.height();
    const double min_screen_size_in_mm = std::min(physical_width, physical_height);
    const double radius_in_mm = _radius_factor * _radius_percentage * min_screen_size_in_mm / 100.0;
    // A zero radius or a screen side of 0 mm cannot be drawn: the last document and place stay.
    if (!(radius_in_mm > 0.0) || !(physical_width > 0.0) || !(physical_height > 0.0)) {
        if (new_sample)
            _history.push_back(HistoryPoint{*current_point, now});
        return;
    }
    const std::array<double, 4> viewport =
        _svg_model.update(*current_point, reference, radius_in_mm, physical_width, physical_height);

    setUpdatesEnabled(false);
    load(_svg_model.get_xml_string());
    // Exact halves go to the even neighbour (the default rounding mode).
    const int x = static_cast<int>(std::nearbyint(viewport[0] * _screen_geometry.width() / physical_width));
    const int y = static_cast<int>(std::nearbyint(viewport[1] * _screen_geometry.height() / physical_height));
    const int w = static_cast<int>(std::nearbyint(viewport[2] * _screen_geometry.width() / physical_width));
    const int h = static_cast<int>(std::nearbyint(viewport[3] * _screen_geometry.height() / physical_height));
    setGeometry(x, y, w, h);
    if (new_sample)
        _history.push_back(HistoryPoint{*current_point, now});
    setUpdatesEnabled(true);
}
