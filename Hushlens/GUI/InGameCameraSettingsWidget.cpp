#include "Hushlens/GUI/InGameCameraSettingsWidget.h"

#include <QVBoxLayout>

#include "Hushlens/UIStrings.h"

InGameCameraSettingsWidget::InGameCameraSettingsWidget(QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
{
    connect(this, &InGameCameraSettingsWidget::settingsModified, this, &InGameCameraSettingsWidget::_onSettingsModified);
}

void InGameCameraSettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    _createPageLayoutWithTitleRow()->addStretch();
}

void InGameCameraSettingsWidget::showInfoBoxAboutDemoProfilesForNewUsers()
{
    _info_box_about_demo_profiles_shown = true;
}

void InGameCameraSettingsWidget::toggleEyeTrackingResponseEnabled()
{
    _eye_tracking_response_enabled = !_eye_tracking_response_enabled;
    emit settingsModified();
}

void InGameCameraSettingsWidget::toggleHeadTrackingResponseEnabled()
{
    _head_tracking_response_enabled = !_head_tracking_response_enabled;
    emit settingsModified();
}

void InGameCameraSettingsWidget::animateToHighlightUserTheProfileSelection()
{
}

void InGameCameraSettingsWidget::setOutputSectionVisible(bool visible)
{
    _output_section_visible = visible;
}

void InGameCameraSettingsWidget::updateProfileList(const std::vector<InGameCameraProfileInfo>& profile_infos)
{
    _profile_infos = profile_infos;
}

void InGameCameraSettingsWidget::updateWithInGameCameraProfileList(const std::vector<InGameCameraProfileInfo>& profile_infos)
{
    updateProfileList(profile_infos);
}

void InGameCameraSettingsWidget::updateWithUserSettings(const InGameCameraSettingsConfig& in_game_camera_settings_config)
{
    _settings_config = in_game_camera_settings_config;
}

void InGameCameraSettingsWidget::updateWithInGameCameraProfileSettings(
    const InGameCameraProfileSettingsConfig& profile_settings_config)
{
    _profile_settings_config = profile_settings_config;
}

std::optional<InGameCameraProfileSettingsConfig> InGameCameraSettingsWidget::getInGameCameraProfileSettingsConfig() const
{
    return _profile_settings_config;
}

void InGameCameraSettingsWidget::setSelectedProfileId(const InGameCameraProfileId& profile_id)
{
    _selected_profile_id = profile_id;
}

void InGameCameraSettingsWidget::_onSettingsModified()
{
    if (_selected_profile_id)
        emit selectedProfileSettingsChanged(*_selected_profile_id);
}
