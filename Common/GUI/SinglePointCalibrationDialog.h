#pragma once
#include <QColor>
#include <QPointer>
#include <QScreen>
#include <QWidget>

// The full-screen single-point calibration target: prepared invisibly, faded in for a calibration, then shows
// the result and emits Finished once the feedback has faded out. GUI thread only.
class SinglePointCalibrationDialog : public QWidget
{
    Q_OBJECT

public:
    SinglePointCalibrationDialog(QScreen* screen, bool show_on_top, const QColor& inner_circle_default_color,
                                 const QColor& inner_circle_success_color, const QColor& outer_area_color,
                                 QWidget* parent = nullptr);

    // Clamped to 0..100; kept as an opacity of 0..1.
    void setMaximumOverlayOpacityPercentage(int percentage);
    void preparePassiveOverlay();
    void changeScreen(QScreen* screen);
    bool isCalibrationOverlayActive() const;
    void beginCalibrationOverlay();
    // false while active: shows the result feedback, then Finished (at once with a zero maximum opacity).
    void activateCalibration(bool active);
    void setSuccessStatus(bool success);
    void returnToIdleTransparent();
    void hide();

    double maximumOverlayOpacity() const { return _maximum_overlay_opacity; }
    QScreen* calibrationScreen() const { return _screen; }
    bool isPassiveOverlayPrepared() const { return _passive_overlay_prepared; }
    bool successStatus() const { return _success; }
    bool showsOnTop() const { return _show_on_top; }

signals:
    void Finished();

private:
    void _finishCalibration();

    QPointer<QScreen> _screen;
    bool _show_on_top = true;
    QColor _inner_circle_default_color;
    QColor _inner_circle_success_color;
    QColor _outer_area_color;
    double _maximum_overlay_opacity = 1.0;
    bool _passive_overlay_prepared = false;
    bool _calibration_overlay_active = false;
    bool _success = false;
};
