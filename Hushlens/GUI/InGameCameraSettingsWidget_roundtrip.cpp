// The profile settings round trip: a profile record onto the page's widgets and back.
#include <cmath>

#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/FactorizedLabeledHorizontalSlider.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/ResponseCurveConversions.h"

namespace {

int _whole(double value)
{
    // Half away from zero: a fractional screen-edge value from a file lands on the nearer whole percentage.
    return static_cast<int>(std::lround(value));
}

void _set_whole(LabeledHorizontalSlider* slider, std::int64_t value)
{
    slider->setValue(SliderNumber(static_cast<int>(value)));
}

}   // namespace

void InGameCameraSettingsWidget::updateWithInGameCameraProfileSettings(
    const InGameCameraProfileSettingsConfig& profile_settings_config)
{
    const bool previously_blocked = blockSignals(true);
    _last_set_metadata = profile_settings_config.metadata();
    const InGameCameraBasicSettingsConfig& basic = profile_settings_config.basic_settings();
    _enable_head_tracking_toggle->setChecked(basic.enable_response_to_head_tracking());
    _enable_eye_tracking_toggle->setChecked(basic.enable_response_to_eye_tracking());
    // Sensitivities before the axes, so every multiplier comes from the new profile.
    _set_whole(_basic_head_tracking_stability_slider, basic.head_tracking_stability());
    _set_whole(_basic_head_tracking_sensitivity_slider, basic.head_tracking_sensitivity());
    _set_whole(_basic_head_tracking_responsiveness_slider, basic.head_tracking_responsiveness());
    _set_whole(_basic_eye_tracking_sensitivity_slider, basic.eye_tracking_sensitivity());
    _set_whole(_basic_eye_tracking_responsiveness_slider, basic.eye_tracking_responsiveness());
    _set_whole(_basic_eye_tracking_stability_slider, basic.eye_tracking_stability());
    _position_linked_to_view_toggle->setChecked(basic.position_linked_to_view());

    const InGameCameraAdvancedSettingsConfig& advanced = profile_settings_config.advanced_settings();
#define ORVEL_FILL_DOF(axis, eye)                                                                                  \
    _updateWithInGameCameraAdvancedDoFSettingsConfig(advanced.axis(), _##axis##_abs_max_input_slider,              \
                                                     _##axis##_deadzone_slider, _##axis##_max_value_slider,        \
                                                     _##axis##_exponent_slider, _##axis##_importance_slider,       \
                                                     _##axis##_enabled_toggle, _##axis##_invert_toggle, eye)
    ORVEL_FILL_DOF(head_yaw, false);
    ORVEL_FILL_DOF(head_pitch, false);
    ORVEL_FILL_DOF(head_roll, false);
    ORVEL_FILL_DOF(head_x, false);
    ORVEL_FILL_DOF(head_y, false);
    ORVEL_FILL_DOF(head_z, false);
    ORVEL_FILL_DOF(eyes_yaw, true);
    ORVEL_FILL_DOF(eyes_pitch, true);
#undef ORVEL_FILL_DOF

    _updateHeadTrackingWidgetsEnabledState();
    _updateEyeTrackingWidgetsEnabledState();
    blockSignals(previously_blocked);
}

void InGameCameraSettingsWidget::_updateWithInGameCameraAdvancedDoFSettingsConfig(
    const InGameCameraAdvancedDoFSettingsConfig& config, LabeledHorizontalSlider* abs_max_input_slider,
    LabeledHorizontalSlider* deadzone_slider, FactorizedLabeledHorizontalSlider* max_value_slider,
    LabeledHorizontalSlider* exponent_slider, LabeledHorizontalSlider* importance_slider,
    LabeledAnimatedToggle* enabled_toggle, LabeledAnimatedToggle* invert_toggle, bool is_eye_tracking)
{
    LabeledHorizontalSlider* sensitivity =
        is_eye_tracking ? _basic_eye_tracking_sensitivity_slider : _basic_head_tracking_sensitivity_slider;
    const bool inverted = config.max_output() < 0.0;
    enabled_toggle->setChecked(config.enabled());
    if (is_eye_tracking)
        abs_max_input_slider->setValue(
            SliderNumber(_whole(convert_abs_max_input_to_screen_edge_deadzone(config.abs_max_input()))));
    else
        abs_max_input_slider->setValue(SliderNumber(config.abs_max_input()));
    if (is_eye_tracking)
        deadzone_slider->setValue(SliderNumber(_whole(config.deadzone())));
    else
        deadzone_slider->setValue(SliderNumber(config.deadzone()));
    max_value_slider->setBaseAndMultiplierValues(std::fabs(config.max_output()), sensitivity->value() / 100.0);
    _set_whole(exponent_slider, config.exponent());
    if (importance_slider != nullptr)
        _set_whole(importance_slider, config.importance());
    invert_toggle->setChecked(inverted);
}

InGameCameraProfileSettingsConfig InGameCameraSettingsWidget::getInGameCameraProfileSettingsConfig() const
{
    const InGameCameraBasicSettingsConfig basic(
        static_cast<std::int64_t>(_basic_head_tracking_stability_slider->value()),
        static_cast<std::int64_t>(_basic_eye_tracking_stability_slider->value()),
        static_cast<std::int64_t>(_basic_head_tracking_sensitivity_slider->value()),
        static_cast<std::int64_t>(_basic_head_tracking_responsiveness_slider->value()),
        static_cast<std::int64_t>(_basic_eye_tracking_sensitivity_slider->value()),
        static_cast<std::int64_t>(_basic_eye_tracking_responsiveness_slider->value()),
        _position_linked_to_view_toggle->isChecked(), _enable_head_tracking_toggle->isChecked(),
        _enable_eye_tracking_toggle->isChecked());
#define ORVEL_READ_DOF(axis, eye)                                                                                  \
    getInGameCameraAdvancedDoFSettingsConfig(_##axis##_abs_max_input_slider, _##axis##_deadzone_slider,            \
                                             _##axis##_max_value_slider, _##axis##_exponent_slider,                \
                                             _##axis##_importance_slider, _##axis##_enabled_toggle,                \
                                             _##axis##_invert_toggle, eye)
    const InGameCameraAdvancedSettingsConfig advanced(
        ORVEL_READ_DOF(head_yaw, false), ORVEL_READ_DOF(head_pitch, false), ORVEL_READ_DOF(head_roll, false),
        ORVEL_READ_DOF(head_x, false), ORVEL_READ_DOF(head_y, false), ORVEL_READ_DOF(head_z, false),
        ORVEL_READ_DOF(eyes_yaw, true), ORVEL_READ_DOF(eyes_pitch, true));
#undef ORVEL_READ_DOF
    return InGameCameraProfileSettingsConfig(_last_set_metadata, basic, advanced);
}

InGameCameraAdvancedDoFSettingsConfig InGameCameraSettingsWidget::getInGameCameraAdvancedDoFSettingsConfig(
    LabeledHorizontalSlider* abs_max_input_slider, LabeledHorizontalSlider* deadzone_slider,
    FactorizedLabeledHorizontalSlider* max_value_slider, LabeledHorizontalSlider* exponent_slider,
    LabeledHorizontalSlider* importance_slider, LabeledAnimatedToggle* enabled_toggle,
    LabeledAnimatedToggle* invert_toggle, bool is_eye_tracking) const
{
    const double base = max_value_slider->getBaseValue();
    const double max_output = invert_toggle->isChecked() ? -base : base;
    const double abs_max_input = is_eye_tracking
                                     ? convert_screen_edge_deadzone_to_abs_max_input(abs_max_input_slider->value())
                                     : abs_max_input_slider->value();
    const std::int64_t importance =
        importance_slider != nullptr
            ? static_cast<std::int64_t>(importance_slider->value())
            : static_cast<std::int64_t>(
                  SettingsConstants::live().IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE().default_value());
    return InGameCameraAdvancedDoFSettingsConfig(abs_max_input, enabled_toggle->isChecked(), deadzone_slider->value(),
                                                 max_output, static_cast<std::int64_t>(exponent_slider->value()),
                                                 importance);
}
