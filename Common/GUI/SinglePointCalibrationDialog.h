#pragma once
#include <optional>

#include <QColor>
#include <QPointer>
#include <QRadialGradient>
#include <QRect>
#include <QScreen>

#include "Common/GUI/OverlayWidget.h"

class QParallelAnimationGroup;
class QTimer;

// The quick recalibration's full-screen, click-through target: the screen dims towards its edges and a target grows
// in at the centre (150 ms), shows the result from the key release or the result on (600 ms after the later of the
// two), then fades out (150 ms) and reports Finished. The window is mapped once while transparent and stays mapped;
// a run only animates visualOpacity and calibrationConvergence. GUI thread only.
//
// show() and hide() hide the inherited names: callers reach these; preparePassiveOverlay maps the window without a
// run through the dialog's own show.
class SinglePointCalibrationDialog : public OverlayWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal visualOpacity READ _getVisualOpacity WRITE _setVisualOpacity)
    Q_PROPERTY(qreal calibrationConvergence READ _getCalibrationConvergence WRITE _setCalibrationConvergence)

public:
    static constexpr double _focus_fadein_time = 0.15;
    static constexpr double _focus_fadeout_time = 0.15;
    static constexpr double _focus_calibration_feedback_duration_in_s = 0.6;
    static constexpr int _fade_in_duration_ms = static_cast<int>(1000 * _focus_fadein_time);
    static constexpr int _fade_out_duration_ms = static_cast<int>(1000 * _focus_fadeout_time);
    static constexpr int _feedback_duration_ms = static_cast<int>(1000 * _focus_calibration_feedback_duration_in_s);
    static constexpr double _focus_gaze_target_radius_ratio = 0.018;

    // Sizes and boxes of one picture, in window pixels: radii are integer parts, boxes centred on the window.
    struct TargetGeometry
    {
        double gaze_target_radius;   // the outer radius at full convergence
        int radius;
        int half_radius;
        QRectF outer_box;
        QRectF inner_box;
        double radial_limit;   // where the dimming reaches its end colour, as a fraction of half the width
    };
    static TargetGeometry targetGeometry(int width, int height, double convergence);
    static TargetGeometry targetGeometry(double gaze_target_radius, int width, int height, double convergence);

    SinglePointCalibrationDialog(QScreen* screen, bool show_on_top = true,
                                 const QColor& inner_circle_default_color = QColor(255, 255, 255),
                                 const QColor& inner_circle_success_color = QColor(155, 255, 155),
                                 const QColor& outer_area_color = QColor(155, 155, 155), QWidget* parent = nullptr);

    bool isCalibrationOverlayActive() const { return _calibration_overlay_active; }
    // Idle, and mapped if it was not; starts no run.
    void preparePassiveOverlay();
    void beginCalibrationOverlay();
    void returnToIdleTransparent();
    // Clamped to 0..100; 0 turns the visual off. A raise mid-run takes effect at the next fade-in.
    void setMaximumOverlayOpacityPercentage(int opacity_percentage);
    // Only the release (false) acts.
    void activateCalibration(bool flag);
    void setSuccessStatus(bool flag = true);
    // Maps the window if needed and starts a run.
    void show();
    // Ends a run without Finished and unmaps; opacity, convergence, feedback and result keep their values.
    void hide();
    // The next paint wipes the window to transparent.
    void clear();
    // Over the screen's whole geometry; nothing is painted while the window moves. None leaves it where it is.
    void changeScreen(QScreen* screen = nullptr);

    // What the state machine and the paint read, for the owner's checks and tests.
    double maximumOverlayOpacity() const { return _maximum_visual_opacity; }
    double visualOpacity() const { return _visual_opacity; }
    double calibrationConvergence() const { return _calibration_convergence; }
    bool isCalibrationFeedbackVisible() const { return _calibration_feedback_visible; }
    std::optional<bool> successStatus() const { return _success_in_calibration; }
    bool isClearScreenPending() const { return _clear_screen; }
    bool isPassiveOverlayPrepared() const { return isVisible(); }
    bool showsOnTop() const { return _show_on_top; }
    QScreen* calibrationScreen() const { return _screen; }   // the last screen given, or none
    QParallelAnimationGroup* animationGroup() const { return _animation_group; }
    QTimer* feedbackTimer() const { return _feedback_timer; }

signals:
    void Finished();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Refused when it comes from the window system or the keyboard; the application's quit closes it.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QRegion _paintedRegion() const override;

private:
    void _setIdleTransparent();
    bool _isOverlayVisualEnabled() const { return _maximum_visual_opacity > 0.0; }
    void _stopOverlayAnimations();
    void _animateOverlayProperties(double target_opacity, double target_convergence, int duration_ms,
                                   void (SinglePointCalibrationDialog::*finished_callback)() = nullptr);
    void _fadeOutCalibrationOverlay();
    void _finishCalibrationOverlay();
    qreal _getVisualOpacity() const { return _visual_opacity; }
    void _setVisualOpacity(qreal opacity);
    qreal _getCalibrationConvergence() const { return _calibration_convergence; }
    void _setCalibrationConvergence(qreal convergence);

    const QColor _radial_gradient_start_color{0, 0, 0, 25};
    const QColor _radial_gradient_end_color{0, 0, 0, 205};
    const QColor _inner_circle_failure_color{221, 3, 51, 255};
    const QColor _empty_color{0, 0, 0, 0};

    const bool _show_on_top;
    const QColor _inner_circle_default_color;
    const QColor _inner_circle_success_color;
    const QColor _outer_area_color;
    QPointer<QScreen> _screen;
    bool _calibration_overlay_active = false;
    bool _calibration_feedback_visible = false;
    std::optional<bool> _success_in_calibration;
    double _visual_opacity = 0.0;
    double _calibration_convergence = 0.0;
    double _maximum_visual_opacity = 1.0;
    QParallelAnimationGroup* _animation_group = nullptr;   // a child; at most one at a time
    QTimer* _feedback_timer = nullptr;                      // a child, single-shot
    bool _clear_screen = false;
    std::optional<double> _gaze_target_radius;   // set by every resize
    QRadialGradient _radial_gradient;
    bool _being_moved_to_another_screen = false;
};
