// The exchange with the settings window: the selected profile, the profile list and the advanced view.
#include <QIcon>

#include "Common/GUI/DropPushButton.h"
#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget_picker.h"
#include "Hushlens/UIStrings.h"

void InGameCameraSettingsWidget::updateWithUserSettings(const InGameCameraSettingsConfig& in_game_camera_settings_config)
{
    const bool previously_blocked = blockSignals(true);
    _set_selected_profile_id(in_game_camera_settings_config.current_profile_id());
    const std::optional<InGameCameraProfileInfo> info = _get_selected_profile_info();
    _update_current_profile_visuals(info ? std::optional<InGameCameraProfileId>(info->id()) : std::nullopt);
    _refresh_upload_button_state_and_text();
    blockSignals(previously_blocked);
}

InGameCameraSettingsConfig InGameCameraSettingsWidget::getUserSettingsConfig() const
{
    const std::optional<InGameCameraProfileInfo> info = _get_selected_profile_info();
    if (info)
        return InGameCameraSettingsConfig(info->id());
    return InGameCameraSettingsConfig(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string()));
}

void InGameCameraSettingsWidget::updateProfileList(const std::vector<InGameCameraProfileInfo>& profile_infos)
{
    const std::optional<InGameCameraProfileInfo> previous = _get_selected_profile_info();
    const bool previously_blocked = blockSignals(true);
    _profile_selection_combo->clear();
    for (const InGameCameraProfileInfo& profile_info : profile_infos)
        _profile_selection_combo->addItem(QIcon(), _get_profile_display_name_from_info(profile_info),
                                          QVariant::fromValue(profile_info));
    // The selection follows the identifier, never the position.
    if (previous) {
        for (const InGameCameraProfileInfo& profile_info : profile_infos) {
            if (profile_info.id() == previous->id()) {
                _set_selected_profile_id(previous->id());
                break;
            }
        }
    }
    const std::optional<InGameCameraProfileInfo> info = _get_selected_profile_info();
    _update_current_profile_visuals(info ? std::optional<InGameCameraProfileId>(info->id()) : std::nullopt);
    _refresh_upload_button_state_and_text();
    blockSignals(previously_blocked);
}

void InGameCameraSettingsWidget::_onSelectedProfileSettingsChanged()
{
    const std::optional<InGameCameraProfileInfo> info = _get_selected_profile_info();
    if (info)
        emit selectedProfileSettingsChanged(info->id());
}

void InGameCameraSettingsWidget::_onShowAdvancedSettingsToggled(bool checked)
{
    _show_advanced_settings_button->setText(
        tr_global(checked ? UIStrings::IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_BUTTON_HIDE_TEXT()
                          : UIStrings::IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_BUTTON_SHOW_TEXT()));
    setOutputSectionVisible(checked);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             _basic_head_tracking_stability_widget, _basic_eye_tracking_stability_widget,
             _head_yaw_droppable_group_widget, _head_pitch_droppable_group_widget, _head_roll_droppable_group_widget,
             _head_x_droppable_group_widget, _head_y_droppable_group_widget, _head_z_droppable_group_widget,
             _position_linked_to_view_toggle_row_box_widget, _eyes_yaw_droppable_group_widget,
             _eyes_pitch_droppable_group_widget})
        widget->setVisible(checked);
    adjustSize();
}
