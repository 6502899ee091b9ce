// Curve groups and basic slider rows, the sensitivity coupling and the enable states.
#include <stdexcept>
#include <string>

#include <QVBoxLayout>

#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/FactorizedLabeledHorizontalSlider.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/UIStrings.h"

namespace {

struct DofTexts {
    QString input_units;
    QString output_units;
    QString max_output_label;
    QString max_output_description;
    QString max_input_label;
    QString max_input_description;
    QString deadzone_label;
    QString deadzone_description;
    QString exponent_description;
    QString invert_description;
    bool has_importance = false;
};

DofTexts _dof_texts(DOFType dof_type)
{
    const QString degrees = UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_DEGREES();
    const QString cm = UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_CM();
    const QString percent = UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_PERCENTAGE();
    switch (dof_type) {
        case DOFType::HEAD_ROTATION:
            return {degrees, degrees, UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_ROTATION_OUTPUT_VALUE_PARAMETER(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_ROTATION_OUTPUT_VALUE_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_ROTATION_INPUT_VALUE_PARAMETER(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_ROTATION_INPUT_VALUE_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_ROTATION_DEADZONE_PARAMETER(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_ROTATION_DEADZONE_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_ROTATION_EXPONENT_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_ROTATION_INVERT_TOOLTIP_DESCRIPTION(), false};
        case DOFType::HEAD_TRANSLATION:
            return {cm, cm, UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_TRANSLATION_OUTPUT_VALUE_PARAMETER(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_TRANSLATION_OUTPUT_VALUE_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_TRANSLATION_INPUT_VALUE_PARAMETER(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_TRANSLATION_INPUT_VALUE_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_POSITION_DEADZONE_PARAMETER(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_POSITION_DEADZONE_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRANSLATION_EXPONENT_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_TRANSLATION_INVERT_TOOLTIP_DESCRIPTION(), false};
        case DOFType::EYE_TRACKING_YAW:
            return {percent, degrees, UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_ROTATION_OUTPUT_VALUE_PARAMETER(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_EYE_TRACKING_YAW_OUTPUT_VALUE_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_EYE_TRACKING_YAW_INPUT_VALUE_PARAMETER(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_EYE_TRACKING_YAW_INPUT_VALUE_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_YAW_DEADZONE_PARAMETER(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_YAW_DEADZONE_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_EXPONENT_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_INVERT_TOOLTIP_DESCRIPTION(), true};
        case DOFType::EYE_TRACKING_PITCH:
            return {percent, degrees, UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_ROTATION_OUTPUT_VALUE_PARAMETER(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_EYE_TRACKING_PITCH_OUTPUT_VALUE_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_EYE_TRACKING_PITCH_INPUT_VALUE_PARAMETER(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_MAX_EYE_TRACKING_PITCH_INPUT_VALUE_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_PITCH_DEADZONE_PARAMETER(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_PITCH_DEADZONE_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_EXPONENT_TOOLTIP_DESCRIPTION(),
                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_INVERT_TOOLTIP_DESCRIPTION(), true};
    }
    throw std::invalid_argument("Invalid DOF type: " + std::to_string(toInt(dof_type)));
}

// Integer constants make an integer slider, the others one with a decimal.
SliderNumber _slider_number(double value, bool is_float)
{
    return is_float ? SliderNumber(value) : SliderNumber(static_cast<int>(value));
}

}   // namespace

DegreeOfFreedomSettingsWidgets InGameCameraSettingsWidget::_buildDegreeOfFreedomSettings(
    QVBoxLayout* content_layout, const QString& name_no_tr, const QString& tooltip_title_no_tr,
    const QString& tooltip_description_no_tr, const SliderConstants& abs_max_input_slider_constants,
    const SliderConstants& deadzone_constants, const SliderConstants& max_value_constants,
    const SliderConstants& exponent_slider_constants, DOFType dof_type)
{
    const DofTexts texts = _dof_texts(dof_type);   // throws before any widget exists
    const bool head = dof_type == DOFType::HEAD_ROTATION || dof_type == DOFType::HEAD_TRANSLATION;
    const QString percent = UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_PERCENTAGE();

    DegreeOfFreedomSettingsWidgets built;
    auto [enable_row, enabled_toggle] = _buildToggleRowBox(tr_global(name_no_tr), {}, tr_global(tooltip_title_no_tr),
                                                           tr_global(tooltip_description_no_tr));
    built.enabled_toggle = enabled_toggle;

    auto make_row = [this](QWidget* slider, const QString& label_no_tr, const QString& title_no_tr,
                           const QString& description_no_tr) {
        auto* row = new ToolTipCapableRowBoxWidget(tr_global(label_no_tr), slider, std::nullopt, nullptr,
                                                   tr_global(title_no_tr), tr_global(description_no_tr), nullptr);
        connect(row, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this, &SettingsTabInnerWidget::toolTipNeedsUpdate);
        return row;
    };
    auto connect_modified = [this](LabeledHorizontalSlider* slider) {
        connect(slider->slider, &QSlider::valueChanged, this, &SettingsTabInnerWidget::settingsModified);
    };
    auto make_slider = [this](const SliderConstants& constants, bool is_float, const QString& units) {
        return new LabeledHorizontalSlider(_slider_number(constants.minimum_value(), is_float),
                                           _slider_number(constants.maximum_value(), is_float),
                                           _slider_number(constants.default_value(), is_float), units, this);
    };

    // The maximum output is always a decimal slider; head inputs too; eye inputs and the exponent are whole numbers.
    built.max_value_slider = new FactorizedLabeledHorizontalSlider(
        SliderNumber(max_value_constants.minimum_value()), SliderNumber(max_value_constants.maximum_value()),
        SliderNumber(max_value_constants.default_value()), texts.output_units, this);
    connect_modified(built.max_value_slider);
    QWidget* max_output_row = make_row(built.max_value_slider, texts.max_output_label, texts.max_output_label,
                                       texts.max_output_description);

    built.abs_max_input_slider = make_slider(abs_max_input_slider_constants,
                                             head, texts.input_units);
    connect_modified(built.abs_max_input_slider);
    QWidget* max_input_row = make_row(built.abs_max_input_slider, texts.max_input_label, texts.max_input_label,
                                      texts.max_input_description);

    auto [invert_row, invert_toggle] = _buildToggleRowBox(
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_INVERT_PARAMETER()), {},
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_INVERT_PARAMETER()), tr_global(texts.invert_description));
    built.invert_toggle = invert_toggle;

    built.deadzone_slider = make_slider(deadzone_constants, head, texts.input_units);
    connect_modified(built.deadzone_slider);
    QWidget* deadzone_row = make_row(built.deadzone_slider, texts.deadzone_label, texts.deadzone_label,
                                     texts.deadzone_description);

    built.exponent_slider = make_slider(exponent_slider_constants, false, percent);
    connect_modified(built.exponent_slider);
    QWidget* exponent_row = make_row(built.exponent_slider, UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER(),
                                     UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_TOOLTIP_TITLE(),
                                     texts.exponent_description);

    QList<QWidget*> sub_rows{max_output_row, max_input_row, deadzone_row, exponent_row, invert_row};
    if (texts.has_importance) {
        built.importance_slider = make_slider(
            SettingsConstants::live().IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE(), false, percent);
        connect_modified(built.importance_slider);
        sub_rows.insert(4, make_row(built.importance_slider,
                                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER(),
                                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_TOOLTIP_TITLE(),
                                    UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_TOOLTIP_DESCRIPTION()));
    }

    built.droppable_group_widget = new DroppableRowBoxWidgetGroupWidget(enable_row, sub_rows, nullptr, this);
    content_layout->addWidget(built.droppable_group_widget);
    return built;
}

std::pair<LabeledHorizontalSlider*, ToolTipCapableRowBoxWidget*> InGameCameraSettingsWidget::_buildBasicSettingsSlider(
    const SliderConstants& slider_constants, const QString& parameter_name_no_tr, const QString& tooltip_title_no_tr,
    const QString& tooltip_description_no_tr, RowBoxType row_type, const QString& units)
{
    // The basic settings are whole-number percentages.
    const bool is_float = false;
    auto* slider = new LabeledHorizontalSlider(_slider_number(slider_constants.minimum_value(), is_float),
                                               _slider_number(slider_constants.maximum_value(), is_float),
                                               _slider_number(slider_constants.default_value(), is_float), units, this);
    auto* row = new ToolTipCapableRowBoxWidget(tr_global(parameter_name_no_tr), slider, std::nullopt, nullptr,
                                               tr_global(tooltip_title_no_tr), tr_global(tooltip_description_no_tr),
                                               this);
    connect(row, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    row->setRowType(toInt(row_type));
    return {slider, row};
}

std::vector<FactorizedLabeledHorizontalSlider*> InGameCameraSettingsWidget::_headMaxValueSliders() const
{
    return {_head_yaw_max_value_slider, _head_pitch_max_value_slider, _head_roll_max_value_slider,
            _head_x_max_value_slider,   _head_y_max_value_slider,     _head_z_max_value_slider};
}

std::vector<FactorizedLabeledHorizontalSlider*> InGameCameraSettingsWidget::_eyeMaxValueSliders() const
{
    return {_eyes_yaw_max_value_slider, _eyes_pitch_max_value_slider};
}

void InGameCameraSettingsWidget::_update_head_tracking_max_value_sliders_based_on_basic_head_tracking_sensitivity()
{
    const double multiplier = _basic_head_tracking_sensitivity_slider->value() / 100.0;
    for (FactorizedLabeledHorizontalSlider* slider : _headMaxValueSliders())
        slider->setMultiplierFactor(multiplier);
}

void InGameCameraSettingsWidget::_update_eye_tracking_max_value_sliders_based_on_basic_eye_tracking_sensitivity()
{
    const double multiplier = _basic_eye_tracking_sensitivity_slider->value() / 100.0;
    for (FactorizedLabeledHorizontalSlider* slider : _eyeMaxValueSliders())
        slider->setMultiplierFactor(multiplier);
}

namespace {

void _apply_section_enabled_state(bool section_on, const std::vector<RowBoxWidget*>& basic_rows,
                                  const std::vector<std::pair<DroppableRowBoxWidgetGroupWidget*, LabeledAnimatedToggle*>>& axes)
{
    for (RowBoxWidget* row : basic_rows)
        row->setEnabled(section_on);
    for (const auto& [group, axis_toggle] : axes) {
        group->setEnabled(section_on);
        group->setSubwidgetsEnabled(section_on && axis_toggle->isChecked());
        if (!section_on)
            group->setDropChecked(false);
    }
}

}   // namespace

void InGameCameraSettingsWidget::_updateHeadTrackingWidgetsEnabledState()
{
    _apply_section_enabled_state(
        _enable_head_tracking_toggle->isChecked(),
        {_basic_head_tracking_sensitivity_widget, _basic_head_tracking_responsiveness_widget,
         _basic_head_tracking_stability_widget, _position_linked_to_view_toggle_row_box_widget},
        {{_head_yaw_droppable_group_widget, _head_yaw_enabled_toggle},
         {_head_pitch_droppable_group_widget, _head_pitch_enabled_toggle},
         {_head_roll_droppable_group_widget, _head_roll_enabled_toggle},
         {_head_x_droppable_group_widget, _head_x_enabled_toggle},
         {_head_y_droppable_group_widget, _head_y_enabled_toggle},
         {_head_z_droppable_group_widget, _head_z_enabled_toggle}});
}

void InGameCameraSettingsWidget::_updateEyeTrackingWidgetsEnabledState()
{
    _apply_section_enabled_state(
        _enable_eye_tracking_toggle->isChecked(),
        {_basic_eye_tracking_sensitivity_widget, _basic_eye_tracking_responsiveness_widget,
         _basic_eye_tracking_stability_widget},
        {{_eyes_yaw_droppable_group_widget, _eyes_yaw_enabled_toggle},
         {_eyes_pitch_droppable_group_widget, _eyes_pitch_enabled_toggle}});
}
