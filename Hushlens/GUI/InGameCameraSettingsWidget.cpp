#include "Hushlens/GUI/InGameCameraSettingsWidget.h"

#include <QVBoxLayout>

#include "Common/GUI/DropPushButton.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/FactorizedLabeledHorizontalSlider.h"
#include "Hushlens/GUI/ProfileUploadPreviewDialog.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

namespace {

QString _html_escaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '&': escaped += QStringLiteral("&amp;"); break;
            case '<': escaped += QStringLiteral("&lt;"); break;
            case '>': escaped += QStringLiteral("&gt;"); break;
            case '"': escaped += QStringLiteral("&quot;"); break;
            case '\'': escaped += QStringLiteral("&#x27;"); break;
            default: escaped += c;
        }
    }
    return escaped;
}

}   // namespace

std::optional<DOFType> dofTypeFromInt(int value)
{
    if (value < toInt(DOFType::HEAD_ROTATION) || value > toInt(DOFType::EYE_TRACKING_PITCH))
        return std::nullopt;
    return static_cast<DOFType>(value);
}

QString InGameCameraSettingsWidget::_profilesInfoActionLink(const QString& text, const QString& link)
{
    // Read on every call, so a colour table installed later is honoured.
    QString foreground;
    QString background;
    if (Info::has_colors()) {
        foreground = Info::Colors().ButtonActiveForegroundColor();
        background = Info::Colors().ButtonActiveBackgroundColor();
    } else {
        Logger::logw("InGameCameraSettingsWidget._profilesInfoActionLink: no colour table loaded; link left uncoloured");
    }
    return QStringLiteral("<a href=\"") + _html_escaped(link) + QStringLiteral("\" style=\"color: ")
         + _html_escaped(foreground) + QStringLiteral("; background-color: ") + _html_escaped(background)
         + QStringLiteral("; text-decoration: none\">&nbsp;") + _html_escaped(text) + QStringLiteral("&nbsp;</a>");
}

InGameCameraSettingsWidget::InGameCameraSettingsWidget(QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
{
    qRegisterMetaType<ProfileUploadStatus>("ProfileUploadStatus");
}

void InGameCameraSettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    _buildPage();
}

void InGameCameraSettingsWidget::_buildPage()
{
    // A status may come from any thread; the queue moves it onto the GUI thread.
    connect(this, &InGameCameraSettingsWidget::_profile_upload_status_changed_signal, this,
            &InGameCameraSettingsWidget::_handle_profile_upload_status_changed, Qt::QueuedConnection);

    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _column = column;

    _buildProfileManagementSettings(column);

    _show_advanced_settings_button = new DropPushButton(
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_BUTTON_SHOW_TEXT()), this);
    _show_advanced_settings_button->setObjectName(QStringLiteral("ShowAdvancedSettingsButton"));
    connect(_show_advanced_settings_button, &QPushButton::toggled, this,
            &InGameCameraSettingsWidget::_onShowAdvancedSettingsToggled);
    _show_advanced_settings_button->setFocusPolicy(Qt::NoFocus);
    column->addWidget(_show_advanced_settings_button, 0, Qt::AlignRight);

    const SettingsConstantsTable& constants = SettingsConstants::live();
    const QString percent = UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_PERCENTAGE();
    auto connect_modified = [this](LabeledHorizontalSlider* slider) {
        connect(slider->slider, &QSlider::valueChanged, this, &SettingsTabInnerWidget::settingsModified);
    };

    std::tie(_basic_head_tracking_stability_slider, _basic_head_tracking_stability_widget) = _buildBasicSettingsSlider(
        constants.IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY(),
        UIStrings::IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER(),
        UIStrings::IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_TOOLTIP_TITLE(),
        UIStrings::IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_TOOLTIP_DESCRIPTION(), RowBoxType::MIDDLE, percent);
    connect_modified(_basic_head_tracking_stability_slider);
    std::tie(_basic_eye_tracking_stability_slider, _basic_eye_tracking_stability_widget) = _buildBasicSettingsSlider(
        constants.IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_STABILITY(),
        UIStrings::IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_STABILITY_PARAMETER(),
        UIStrings::IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_STABILITY_TOOLTIP_TITLE(),
        UIStrings::IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_STABILITY_TOOLTIP_DESCRIPTION(), RowBoxType::BOTTOM, percent);
    connect_modified(_basic_eye_tracking_stability_slider);
    std::tie(_basic_head_tracking_responsiveness_slider, _basic_head_tracking_responsiveness_widget) =
        _buildBasicSettingsSlider(constants.IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS(),
                                  UIStrings::IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER(),
                                  UIStrings::IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_TOOLTIP_TITLE(),
                                  UIStrings::IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_TOOLTIP_DESCRIPTION(),
                                  RowBoxType::BOTTOM, percent);
    connect_modified(_basic_head_tracking_responsiveness_slider);
    std::tie(_basic_head_tracking_sensitivity_slider, _basic_head_tracking_sensitivity_widget) =
        _buildBasicSettingsSlider(constants.IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY(),
                                  UIStrings::IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER(),
                                  UIStrings::IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_TOOLTIP_TITLE(),
                                  UIStrings::IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_TOOLTIP_DESCRIPTION(),
                                  RowBoxType::TOP, percent);
    // Rescaled before settingsModified, so its listeners read the new maximum outputs.
    connect(_basic_head_tracking_sensitivity_slider->slider, &QSlider::valueChanged, this,
            &InGameCameraSettingsWidget::_update_head_tracking_max_value_sliders_based_on_basic_head_tracking_sensitivity);
    connect_modified(_basic_head_tracking_sensitivity_slider);
    std::tie(_basic_eye_tracking_sensitivity_slider, _basic_eye_tracking_sensitivity_widget) =
        _buildBasicSettingsSlider(constants.IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY(),
                                  UIStrings::IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER(),
                                  UIStrings::IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_TOOLTIP_TITLE(),
                                  UIStrings::IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_TOOLTIP_DESCRIPTION(),
                                  RowBoxType::TOP, percent);
    connect(_basic_eye_tracking_sensitivity_slider->slider, &QSlider::valueChanged, this,
            &InGameCameraSettingsWidget::_update_eye_tracking_max_value_sliders_based_on_basic_eye_tracking_sensitivity);
    connect_modified(_basic_eye_tracking_sensitivity_slider);
    std::tie(_basic_eye_tracking_responsiveness_slider, _basic_eye_tracking_responsiveness_widget) =
        _buildBasicSettingsSlider(constants.IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS(),
                                  UIStrings::IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER(),
                                  UIStrings::IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_TOOLTIP_TITLE(),
                                  UIStrings::IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_TOOLTIP_DESCRIPTION(),
                                  RowBoxType::MIDDLE, percent);
    connect_modified(_basic_eye_tracking_responsiveness_slider);

    const QString eye_section = tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION());
    std::tie(_section_eye_tracking, _enable_eye_tracking_toggle) = _buildToggleRowBox(
        eye_section, {}, eye_section,
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION_TOOLTIP_DESCRIPTION()));
    _section_eye_tracking->setObjectName(QStringLiteral("SettingsTabSectionHeaderWithWidget"));
    connect(_enable_eye_tracking_toggle, &LabeledAnimatedToggle::stateToggled, this,
            &InGameCameraSettingsWidget::_updateEyeTrackingWidgetsEnabledState);
    column->addWidget(_section_eye_tracking);
    column->addWidget(_basic_eye_tracking_sensitivity_widget);
    column->addWidget(_basic_eye_tracking_responsiveness_widget);
    column->addWidget(_basic_eye_tracking_stability_widget);

    auto store = [](DegreeOfFreedomSettingsWidgets built, LabeledAnimatedToggle*& enabled,
                    LabeledHorizontalSlider*& abs_max_input, LabeledHorizontalSlider*& deadzone,
                    FactorizedLabeledHorizontalSlider*& max_value, LabeledHorizontalSlider*& exponent,
                    LabeledHorizontalSlider*& importance, LabeledAnimatedToggle*& invert,
                    DroppableRowBoxWidgetGroupWidget*& group) {
        enabled = built.enabled_toggle;
        abs_max_input = built.abs_max_input_slider;
        deadzone = built.deadzone_slider;
        max_value = built.max_value_slider;
        exponent = built.exponent_slider;
        importance = built.importance_slider;
        invert = built.invert_toggle;
        group = built.droppable_group_widget;
    };
#define ORVEL_BUILD_DOF(axis, AXIS, input, deadzone, output, exponent, type)                                        \
    store(_buildDegreeOfFreedomSettings(column, UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_##AXIS##_PARAMETER(),    \
                                        UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_##AXIS##_TOOLTIP_TITLE(),        \
                                        UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_##AXIS##_TOOLTIP_DESCRIPTION(),  \
                                        constants.input(), constants.deadzone(), constants.output(),                 \
                                        constants.exponent(), type),                                                 \
          _##axis##_enabled_toggle, _##axis##_abs_max_input_slider, _##axis##_deadzone_slider,                       \
          _##axis##_max_value_slider, _##axis##_exponent_slider, _##axis##_importance_slider,                        \
          _##axis##_invert_toggle, _##axis##_droppable_group_widget)

    ORVEL_BUILD_DOF(eyes_yaw, EYES_YAW, IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_SCREEN_EDGE_DEADZONE_PERCENTAGE,
                    IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_DEADZONE_PERCENTAGE,
                    IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_YAW_MAX_OUTPUT,
                    IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_EXPONENT_PERCENTAGE, DOFType::EYE_TRACKING_YAW);
    ORVEL_BUILD_DOF(eyes_pitch, EYES_PITCH, IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_SCREEN_EDGE_DEADZONE_PERCENTAGE,
                    IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_DEADZONE_PERCENTAGE,
                    IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_PITCH_MAX_OUTPUT,
                    IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_EXPONENT_PERCENTAGE, DOFType::EYE_TRACKING_PITCH);

    const QString head_section = tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION());
    std::tie(_section_head_tracking, _enable_head_tracking_toggle) = _buildToggleRowBox(
        head_section, {}, head_section,
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION_TOOLTIP_DESCRIPTION()));
    _section_head_tracking->setObjectName(QStringLiteral("SettingsTabSectionHeaderWithWidget"));
    connect(_enable_head_tracking_toggle, &LabeledAnimatedToggle::stateToggled, this,
            &InGameCameraSettingsWidget::_updateHeadTrackingWidgetsEnabledState);
    column->addWidget(_section_head_tracking);
    column->addWidget(_basic_head_tracking_sensitivity_widget);
    column->addWidget(_basic_head_tracking_responsiveness_widget);
    column->addWidget(_basic_head_tracking_stability_widget);

    std::tie(_position_linked_to_view_toggle_row_box_widget, _position_linked_to_view_toggle) = _buildToggleRowBox(
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_POSITION_LINKED_TO_VIEW_PARAMETER()), {},
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_POSITION_LINKED_TO_VIEW_TOOLTIP_TITLE()),
        tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_POSITION_LINKED_TO_VIEW_TOOLTIP_DESCRIPTION()));
    _position_linked_to_view_toggle_row_box_widget->setRowType(toInt(RowBoxType::BOTTOM));
    column->addWidget(_position_linked_to_view_toggle_row_box_widget);

    ORVEL_BUILD_DOF(head_yaw, HEAD_YAW, IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_YAW_ABS_MAX_INPUT,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_DEADZONE, IMMERSIVE_CAMERA_ADVANCED_HEAD_YAW_MAX_OUTPUT,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_EXPONENT_PERCENTAGE, DOFType::HEAD_ROTATION);
    ORVEL_BUILD_DOF(head_pitch, HEAD_PITCH, IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_PITCH_ABS_MAX_INPUT,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_DEADZONE, IMMERSIVE_CAMERA_ADVANCED_HEAD_PITCH_MAX_OUTPUT,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_EXPONENT_PERCENTAGE, DOFType::HEAD_ROTATION);
    ORVEL_BUILD_DOF(head_roll, HEAD_ROLL, IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_ROLL_ABS_MAX_INPUT,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_DEADZONE, IMMERSIVE_CAMERA_ADVANCED_HEAD_ROLL_MAX_OUTPUT,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_EXPONENT_PERCENTAGE, DOFType::HEAD_ROTATION);
    ORVEL_BUILD_DOF(head_x, HEAD_X, IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_ABS_MAX_INPUT_CM,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_DEADZONE_CM,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_MAX_OUTPUT_CM,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_EXPONENT_PERCENTAGE, DOFType::HEAD_TRANSLATION);
    ORVEL_BUILD_DOF(head_y, HEAD_Y, IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_ABS_MAX_INPUT_CM,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_DEADZONE_CM,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_MAX_OUTPUT_CM,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_EXPONENT_PERCENTAGE, DOFType::HEAD_TRANSLATION);
    ORVEL_BUILD_DOF(head_z, HEAD_Z, IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_ABS_MAX_INPUT_CM,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_DEADZONE_CM,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_MAX_OUTPUT_CM,
                    IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_EXPONENT_PERCENTAGE, DOFType::HEAD_TRANSLATION);
#undef ORVEL_BUILD_DOF

    for (LabeledAnimatedToggle* toggle : {_head_yaw_enabled_toggle, _head_pitch_enabled_toggle,
                                          _head_roll_enabled_toggle, _head_x_enabled_toggle, _head_y_enabled_toggle,
                                          _head_z_enabled_toggle})
        connect(toggle, &LabeledAnimatedToggle::stateToggled, this,
                &InGameCameraSettingsWidget::_updateHeadTrackingWidgetsEnabledState);
    for (LabeledAnimatedToggle* toggle : {_eyes_yaw_enabled_toggle, _eyes_pitch_enabled_toggle})
        connect(toggle, &LabeledAnimatedToggle::stateToggled, this,
                &InGameCameraSettingsWidget::_updateEyeTrackingWidgetsEnabledState);

    _buildCustomOpentrackInstallSettings(column);

    _bottom_spacing_widget = new QWidget(this);
    _bottom_spacing_widget->setObjectName(QStringLiteral("SettingsTabBottomSpacing"));
    column->addWidget(_bottom_spacing_widget);

    setLayout(column);
    adjustSize();
    _onShowAdvancedSettingsToggled(false);
    connect(this, &SettingsTabInnerWidget::settingsModified, this,
            &InGameCameraSettingsWidget::_onSelectedProfileSettingsChanged);
}

void InGameCameraSettingsWidget::toggleEyeTrackingResponseEnabled()
{
    _enable_eye_tracking_toggle->setChecked(!_enable_eye_tracking_toggle->isChecked());
}

void InGameCameraSettingsWidget::toggleHeadTrackingResponseEnabled()
{
    _enable_head_tracking_toggle->setChecked(!_enable_head_tracking_toggle->isChecked());
}

bool InGameCameraSettingsWidget::isEyeTrackingResponseEnabled() const
{
    return _enable_eye_tracking_toggle != nullptr && _enable_eye_tracking_toggle->isChecked();
}

bool InGameCameraSettingsWidget::isHeadTrackingResponseEnabled() const
{
    return _enable_head_tracking_toggle != nullptr && _enable_head_tracking_toggle->isChecked();
}

bool InGameCameraSettingsWidget::isOutputSectionVisible() const
{
    return _output_section != nullptr && !_output_section->isHidden();
}
