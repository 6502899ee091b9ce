#pragma once
#include <optional>
#include <vector>

#include <QWidget>

#include "Hushlens/GUI/APIDefinitions.h"

class DroppableRowBoxWidgetGroupWidget;

// The immersive camera page of the settings dialog: profile picker, camera tuning and output section.
// GUI thread only.
class InGameCameraSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InGameCameraSettingsWidget(QWidget* parent = nullptr);

    void showInfoBoxAboutDemoProfilesForNewUsers();
    // Flip the page's switch; the page then announces settingsModified().
    void toggleEyeTrackingResponseEnabled();
    void toggleHeadTrackingResponseEnabled();
    void animateToHighlightUserTheProfileSelection();
    void setOutputSectionVisible(bool visible);
    void _scrollToWidget(QWidget* widget);
    void updateWithInGameCameraProfileList(const std::vector<InGameCameraProfileInfo>& profile_infos);
    void updateWithInGameCameraProfileSettings(const InGameCameraProfileSettingsConfig& profile_settings_config);
    std::optional<InGameCameraProfileSettingsConfig> getInGameCameraProfileSettingsConfig() const;
    void setSelectedProfileId(const InGameCameraProfileId& profile_id);

    bool isEyeTrackingResponseEnabled() const { return _eye_tracking_response_enabled; }
    bool isHeadTrackingResponseEnabled() const { return _head_tracking_response_enabled; }
    bool isOutputSectionVisible() const { return _output_section_visible; }
    bool isInfoBoxAboutDemoProfilesShown() const { return _info_box_about_demo_profiles_shown; }
    const std::vector<InGameCameraProfileInfo>& profileInfos() const { return _profile_infos; }
    const std::optional<InGameCameraProfileId>& selectedProfileId() const { return _selected_profile_id; }

    DroppableRowBoxWidgetGroupWidget* _custom_opentrack_droppable_group_widget = nullptr;

signals:
    void settingsModified();
    void selectedProfileSettingsChanged(InGameCameraProfileId profile_id);
    void profileModificationRequested(ProfileEditResult result);
    void requestOpenProfilesFolder();
    void requestProfileListRefresh();
    void profilesInfoBoxClosed();

private:
    void _onSettingsModified();

    bool _eye_tracking_response_enabled = true;
    bool _head_tracking_response_enabled = true;
    bool _output_section_visible = true;
    bool _info_box_about_demo_profiles_shown = false;
    std::vector<InGameCameraProfileInfo> _profile_infos;
    std::optional<InGameCameraProfileSettingsConfig> _profile_settings_config;
    std::optional<InGameCameraProfileId> _selected_profile_id;
};
