#pragma once
#include <deque>
#include <functional>
#include <optional>

#include <QPropertyAnimation>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QSvgWidget>
#include <QTimer>

#include <corvane/oculith/geometry.h>

#include "Common/GUI/GazeEffects/GazeOverlaySVGModel.h"

// The gaze bubble inside the overlay window: follows samples in millimetres, trails the mean of the last
// 0.1 s, covers only the bubble's viewport, and shrinks and hides itself when samples stop. GUI thread.
class GazeOverlaySVGWidget : public QSvgWidget
{
    Q_OBJECT
    Q_PROPERTY(double RadiusFactor READ radiusFactor WRITE setRadiusFactor)

public:
    static constexpr double CONST_HISTORY_DURATION_IN_SECONDS = 0.1;
    static constexpr int HIDE_POINTER_START_HIDING_IN_MILLISECONDS = 150;
    static constexpr int HIDE_POINTER_FINISH_HIDING_IN_MILLISECONDS = 500;

    struct HistoryPoint
    {
        corvane::oculith::Vector2D p;
        double timestamp;
    };

    explicit GazeOverlaySVGWidget(QWidget* parent = nullptr);

    // r, g, b, alpha in 0..255; takes effect at the next redraw.
    void updateAppearance(int r, int g, int b, int alpha, double radius_percentage);
    void updateScreenInfo(const QRect& screen_geometry, const QSizeF& screen_physical_size_in_mm,
                          const QSize& screen_resolution_in_device_pixels);
    void setCenter(double x_in_mm, double y_in_mm);

    double radiusFactor() const { return _radius_factor; }
    void setRadiusFactor(double value);

    const GazeOverlaySVGModel& svgModel() const { return _svg_model; }
    const std::deque<HistoryPoint>& history() const { return _history; }
    const QTimer& startHidingTimer() const { return _start_hiding_bubble_timer; }
    QPropertyAnimation& hideAnimation() { return _hide_animation; }
    // Seconds for the sample history; the steady clock unless replaced.
    void setClockForTesting(std::function<double()> clock) { _clock = std::move(clock); }

private slots:
    void _startHidingBubbleAfterNotReceivingDataForAWhile();

private:
    void _computeAndUpdateSVGContent(std::optional<corvane::oculith::Vector2D> current_point = std::nullopt);
    double _now() const;

    QRect _screen_geometry{0, 0, 10, 10};
    QSizeF _screen_physical_size_in_mm{10.0, 10.0};
    QSize _screen_resolution_in_device_pixels{10, 10};
    double _radius_percentage = 7.0;
    GazeOverlaySVGModel _svg_model;
    std::deque<HistoryPoint> _history;
    std::optional<corvane::oculith::Vector2D> _previous_point;
    QTimer _start_hiding_bubble_timer;
    double _radius_factor = 1.0;
    QPropertyAnimation _hide_animation;
    std::function<double()> _clock;
};
