#include "Common/GUI/SinglePointCalibrationDialog.h"

#include <algorithm>

SinglePointCalibrationDialog::SinglePointCalibrationDialog(QScreen* screen, bool show_on_top,
                                                           const QColor& inner_circle_default_color,
                                                           const QColor& inner_circle_success_color,
                                                           const QColor& outer_area_color, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowTransparentForInput
                          | (show_on_top ? Qt::WindowStaysOnTopHint : Qt::Widget))
    , _screen(screen)
    , _show_on_top(show_on_top)
    , _inner_circle_default_color(inner_circle_default_color)
    , _inner_circle_success_color(inner_circle_success_color)
    , _outer_area_color(outer_area_color)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (screen != nullptr)
        setGeometry(screen->geometry());
}

void SinglePointCalibrationDialog::setMaximumOverlayOpacityPercentage(int percentage)
{
    _maximum_overlay_opacity = std::clamp(percentage, 0, 100) / 100.0;
}

void SinglePointCalibrationDialog::preparePassiveOverlay()
{
    _passive_overlay_prepared = true;
}

void SinglePointCalibrationDialog::changeScreen(QScreen* screen)
{
    _screen = screen;
    if (screen != nullptr)
        setGeometry(screen->geometry());
}

bool SinglePointCalibrationDialog::isCalibrationOverlayActive() const
{
    return _calibration_overlay_active;
}

void SinglePointCalibrationDialog::beginCalibrationOverlay()
{
    _calibration_overlay_active = true;
}

void SinglePointCalibrationDialog::activateCalibration(bool active)
{
    if (active || !_calibration_overlay_active)
        return;
    _finishCalibration();
}

void SinglePointCalibrationDialog::setSuccessStatus(bool success)
{
    _success = success;
    if (_calibration_overlay_active)
        _finishCalibration();
}

void SinglePointCalibrationDialog::returnToIdleTransparent()
{
    _calibration_overlay_active = false;
}

void SinglePointCalibrationDialog::hide()
{
    _calibration_overlay_active = false;
    QWidget::hide();
}

void SinglePointCalibrationDialog::_finishCalibration()
{
    // The feedback animation is not drawn yet: the overlay finishes at once.
    _calibration_overlay_active = false;
    emit Finished();
}
