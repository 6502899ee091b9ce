#pragma once
#include <optional>
#include <vector>


#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

class DroppableRowBoxWidgetGroupWidget;

// The immersive camera page of the settings window: profile picker, camera tuning and output section. A new
// selected profile is saved at once (selectedProfileChanged). For now it keeps the group it is filled with and
// gives it back unchanged. GUI thread only.
class InGameCameraSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    explicit InGameCameraSettingsWidget(QWidget* parent = nullptr);

    void initialize() override;

    void showInfoBoxAboutDemoProfilesForNewUsers();
    // Flip the page's switch; the page then announces settingsModified().
    void toggleEyeTrackingResponseEnabled();
    void toggleHeadTrackingResponseEnabled();
    void animateToHighlightUserTheProfileSelection();
    void setOutputSectionVisible(bool visible);
    using SettingsTabInnerWidget::_scrollToWidget;
    void updateProfileList(const std::vector<InGameCameraProfileInfo>& profile_infos);
    void updateWithInGameCameraProfileList(const std::vector<InGameCameraProfileInfo>& profile_infos);
    void updateWithInGameCameraProfileSettings(const InGameCameraProfileSettingsConfig& profile_settings_config);
    std::optional<InGameCameraProfileSettingsConfig> getInGameCameraProfileSettingsConfig() const;
    void setSelectedProfileId(const InGameCameraProfileId& profile_id);
    void updateWithUserSettings(const InGameCameraSettingsConfig& in_game_camera_settings_config);
    std::optional<InGameCameraSettingsConfig> getUserSettingsConfig() const { return _settings_config; }

    bool isEyeTrackingResponseEnabled() const { return _eye_tracking_response_enabled; }
    bool isHeadTrackingResponseEnabled() const { return _head_tracking_response_enabled; }
    bool isOutputSectionVisible() const { return _output_section_visible; }
    bool isInfoBoxAboutDemoProfilesShown() const { return _info_box_about_demo_profiles_shown; }
    const std::vector<InGameCameraProfileInfo>& profileInfos() const { return _profile_infos; }
    const std::optional<InGameCameraProfileId>& selectedProfileId() const { return _selected_profile_id; }

    DroppableRowBoxWidgetGroupWidget* _custom_opentrack_droppable_group_widget = nullptr;

signals:
    void selectedProfileChanged();
    void selectedProfileSettingsChanged(InGameCameraProfileId profile_id);
    void profileModificationRequested(ProfileEditResult result);
    void requestOpenProfilesFolder();
    void requestProfileListRefresh();
    void profilesInfoBoxClosed();
    void requestOpenHotkeysSettings();

private:
    void _onSettingsModified();

    bool _eye_tracking_response_enabled = true;
    bool _head_tracking_response_enabled = true;
    bool _output_section_visible = true;
    bool _info_box_about_demo_profiles_shown = false;
    std::vector<InGameCameraProfileInfo> _profile_infos;
    std::optional<InGameCameraProfileSettingsConfig> _profile_settings_config;
    std::optional<InGameCameraProfileId> _selected_profile_id;
    std::optional<InGameCameraSettingsConfig> _settings_config;
};
