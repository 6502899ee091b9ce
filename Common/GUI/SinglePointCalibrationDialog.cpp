#include "Common/GUI/SinglePointCalibrationDialog.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEasingCurve>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QTimer>

SinglePointCalibrationDialog::TargetGeometry SinglePointCalibrationDialog::targetGeometry(int width, int height,
                                                                                       double convergence)
{
    return targetGeometry(_focus_gaze_target_radius_ratio * width, width, height, convergence);
}

SinglePointCalibrationDialog::TargetGeometry SinglePointCalibrationDialog::targetGeometry(double gaze_target_radius,
                                                                                       int width, int height,
                                                                                       double convergence)
{
    TargetGeometry geometry{};
    // Integer parts, not rounded: 0.018 x 1440 = 25.92 gives 25.
    geometry.gaze_target_radius = gaze_target_radius;
    geometry.radius = static_cast<int>(geometry.gaze_target_radius * convergence);
    geometry.half_radius = geometry.radius / 2;
    const double ox = width / 2.0;
    const double oy = height / 2.0;
    geometry.outer_box = QRectF(ox - geometry.radius, oy - geometry.radius, 2.0 * geometry.radius,
                                2.0 * geometry.radius);
    geometry.inner_box = QRectF(ox - geometry.half_radius, oy - geometry.half_radius, 2.0 * geometry.half_radius,
                                2.0 * geometry.half_radius);
    geometry.radial_limit = 1.0 - convergence / 2.0;
    return geometry;
}

SinglePointCalibrationDialog::SinglePointCalibrationDialog(QScreen* screen, bool show_on_top,
                                                           const QColor& inner_circle_default_color,
                                                           const QColor& inner_circle_success_color,
                                                           const QColor& outer_area_color, QWidget* parent)
    : OverlayWidget(show_on_top, parent)
    , _show_on_top(show_on_top)
    , _inner_circle_default_color(inner_circle_default_color)
    , _inner_circle_success_color(inner_circle_success_color)
    , _outer_area_color(outer_area_color)
{
    changeScreen(screen);
    _feedback_timer = new QTimer(this);
    _feedback_timer->setSingleShot(true);
    connect(_feedback_timer, &QTimer::timeout, this, &SinglePointCalibrationDialog::_fadeOutCalibrationOverlay);
}

void SinglePointCalibrationDialog::preparePassiveOverlay()
{
    _setIdleTransparent();
    if (!isVisible() || hideWaits())
        QDialog::show();
}

void SinglePointCalibrationDialog::beginCalibrationOverlay()
{
    _stopOverlayAnimations();
    _calibration_overlay_active = true;
    _success_in_calibration.reset();
    _calibration_feedback_visible = false;
    if (!_isOverlayVisualEnabled()) {
        // Active but invisible: no animation, no timer, no repaint.
        _visual_opacity = 0.0;
        _calibration_convergence = 0.0;
        return;
    }
    _setVisualOpacity(0.0);
    _setCalibrationConvergence(0.0);
    clear();
    _animateOverlayProperties(_maximum_visual_opacity, 1.0, _fade_in_duration_ms);
}

void SinglePointCalibrationDialog::returnToIdleTransparent()
{
    _setIdleTransparent();
}

void SinglePointCalibrationDialog::setMaximumOverlayOpacityPercentage(int opacity_percentage)
{
    _maximum_visual_opacity = std::clamp(opacity_percentage, 0, 100) / 100.0;
    // A running animation keeps its target.
    if (_isOverlayVisualEnabled())
        return;
    _stopOverlayAnimations();
    _visual_opacity = 0.0;
    _calibration_convergence = 0.0;
    _calibration_feedback_visible = false;
    clear();
}

void SinglePointCalibrationDialog::activateCalibration(bool flag)
{
    if (flag || !_calibration_overlay_active)
        return;
    if (!_isOverlayVisualEnabled()) {
        _finishCalibrationOverlay();
        return;
    }
    _calibration_feedback_visible = true;
    update();
    _feedback_timer->start(_feedback_duration_ms);
}

void SinglePointCalibrationDialog::setSuccessStatus(bool flag)
{
    _success_in_calibration = flag;
    if (!_calibration_overlay_active || !_isOverlayVisualEnabled())
        return;
    _calibration_feedback_visible = true;
    if (_feedback_timer != nullptr)
        _feedback_timer->start(_feedback_duration_ms);
    update();
}

void SinglePointCalibrationDialog::show()
{
    if (!isVisible() || hideWaits())
        QDialog::show();
    beginCalibrationOverlay();
}

void SinglePointCalibrationDialog::hide()
{
    _stopOverlayAnimations();
    _calibration_overlay_active = false;
    QDialog::hide();
}

void SinglePointCalibrationDialog::clear()
{
    _clear_screen = true;
    update();
}

void SinglePointCalibrationDialog::_setIdleTransparent()
{
    _stopOverlayAnimations();
    _calibration_overlay_active = false;
    _calibration_feedback_visible = false;
    _setVisualOpacity(0.0);
    _setCalibrationConvergence(0.0);
    if (isVisible())
        clear();
}

void SinglePointCalibrationDialog::_stopOverlayAnimations()
{
    if (_feedback_timer != nullptr)
        _feedback_timer->stop();
    if (_animation_group != nullptr) {
        // A stopped group never runs its completion step, so its callback is dropped.
        _animation_group->stop();
        _animation_group->deleteLater();
        _animation_group = nullptr;
    }
}

void SinglePointCalibrationDialog::_animateOverlayProperties(double target_opacity, double target_convergence,
                                                             int duration_ms,
                                                             void (SinglePointCalibrationDialog::*finished_callback)())
{
    if (_animation_group != nullptr) {
        _animation_group->stop();
        _animation_group->deleteLater();
    }
    auto* group = new QParallelAnimationGroup(this);
    const std::pair<const char*, std::pair<double, double>> properties[] = {
        {"visualOpacity", {_visual_opacity, target_opacity}},
        {"calibrationConvergence", {_calibration_convergence, target_convergence}}};
    for (const auto& [name, values] : properties) {
        auto* animation = new QPropertyAnimation(this, name, group);
        animation->setDuration(duration_ms);
        animation->setStartValue(values.first);
        animation->setEndValue(values.second);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        group->addAnimation(animation);
    }
    connect(group, &QAbstractAnimation::finished, this, [this, group, finished_callback] {
        if (_animation_group == group)
            _animation_group = nullptr;
        group->deleteLater();
        if (finished_callback != nullptr)
            (this->*finished_callback)();
    });
    _animation_group = group;
    group->start();
}

void SinglePointCalibrationDialog::_fadeOutCalibrationOverlay()
{
    _calibration_feedback_visible = false;
    _animateOverlayProperties(0.0, 0.0, _fade_out_duration_ms,
                              &SinglePointCalibrationDialog::_finishCalibrationOverlay);
}

void SinglePointCalibrationDialog::_finishCalibrationOverlay()
{
    // The feedback timer is left alone: a late trigger's timer is the owner's returnToIdleTransparent's to stop.
    _calibration_overlay_active = false;
    clear();
    emit Finished();
}

void SinglePointCalibrationDialog::_setVisualOpacity(qreal opacity)
{
    _visual_opacity = std::clamp(opacity, 0.0, 1.0);
    update();
}

void SinglePointCalibrationDialog::_setCalibrationConvergence(qreal convergence)
{
    _calibration_convergence = std::clamp(convergence, 0.0, 1.0);
    update();
}

// ---- geometry and drawing ----

void SinglePointCalibrationDialog::changeScreen(QScreen* screen)
{
    _being_moved_to_another_screen = true;
    // Reset on every way out: the move may deliver resize and paint events, or throw.
    struct ResetMoving {
        bool& flag;
        ~ResetMoving() { flag = false; }
    } reset{_being_moved_to_another_screen};
    if (screen != nullptr) {
        _screen = screen;
        OverlayWidget::changeScreen(screen);
    }
}

void SinglePointCalibrationDialog::resizeEvent(QResizeEvent* event)
{
    const TargetGeometry geometry = targetGeometry(width(), height(), _calibration_convergence);
    _gaze_target_radius = geometry.gaze_target_radius;
    const double ox = width() / 2.0;
    const double oy = height() / 2.0;
    // Half the width, whatever the height.
    _radial_gradient = QRadialGradient(QPointF(ox, oy), ox, QPointF(ox, oy));
    _radial_gradient.setColorAt(0.0, _radial_gradient_start_color);
    _radial_gradient.setColorAt(geometry.radial_limit, _radial_gradient_end_color);
    OverlayWidget::resizeEvent(event);
}

void SinglePointCalibrationDialog::closeEvent(QCloseEvent* event)
{
    // The window system's and the keyboard's requests are refused. The application's own close goes through: Qt's
    // quit closes every mapped window first and gives up when one refuses, so the application could not end.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    _stopOverlayAnimations();
    _calibration_overlay_active = false;
    event->accept();
}

QRegion SinglePointCalibrationDialog::_paintedRegion() const
{
    if (_visual_opacity <= 0.0 || _calibration_convergence <= 0.0 || !_gaze_target_radius)
        return {};
    // Only the target: the dimming around it needs blending, and cut out unblended it would blacken the screen.
    const TargetGeometry geometry =
        targetGeometry(*_gaze_target_radius, width(), height(), _calibration_convergence);
    return QRegion(geometry.outer_box.toAlignedRect().adjusted(-1, -1, 1, 1), QRegion::Ellipse);   // the pen
}

void SinglePointCalibrationDialog::paintEvent(QPaintEvent*)
{
    // The shape goes with this paint's pixels: ahead of them it would show what the window held before.
    if (_being_moved_to_another_screen) {
        _shapeToPaintedRegionNow(QRegion());
        return;
    }
    _shapeToPaintedRegionNow(_paintedRegion());
    QPainter painter;
    painter.begin(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    if (_clear_screen) {
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(rect(), _empty_color);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        _clear_screen = false;
    }
    if (_visual_opacity <= 0.0 || _calibration_convergence <= 0.0 || !_gaze_target_radius) {
        painter.end();
        return;
    }
    const TargetGeometry geometry =
        targetGeometry(*_gaze_target_radius, width(), height(), _calibration_convergence);
    // Exactly two stops each time, so the rim follows the convergence down as well as up.
    _radial_gradient.setStops({{0.0, _radial_gradient_start_color},
                               {geometry.radial_limit, _radial_gradient_end_color}});
    painter.setOpacity(_visual_opacity);
    painter.setBrush(_radial_gradient);
    painter.drawRect(QRect(0, 0, width(), height()));

    QColor inner_color = _inner_circle_default_color;
    if (_calibration_feedback_visible && _success_in_calibration)
        inner_color = *_success_in_calibration ? _inner_circle_success_color : _inner_circle_failure_color;
    painter.setBrush(_outer_area_color);
    painter.setPen(QPen(QColor(0, 0, 0), 2, Qt::SolidLine));
    painter.drawEllipse(geometry.outer_box);
    painter.setBrush(inner_color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(geometry.inner_box);
    painter.end();
}
