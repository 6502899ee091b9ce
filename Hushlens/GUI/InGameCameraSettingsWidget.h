#pragma once
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QPointer>
#include <QString>
#include <QStringList>

#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

class CommunitySettingsWidget;
class DropPushButton;
class DroppableRowBoxWidgetGroupWidget;
class FactorizedLabeledHorizontalSlider;
class HighlightWidget;
class LabeledAnimatedToggle;
class LabeledHorizontalSlider;
class ProfileUploadPreviewDialog;
class ProfilesComboBoxWidget;
class QFrame;
class QHideEvent;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class RowBoxWidget;
class SettingsTabSectionHeader;
class SimpleInfoBoxWidget;
class TooltipCapableDropPushButton;
class ToolTipCapableRowBoxWidget;
enum class RowBoxType : int;

// The kind of input a curve row maps.
enum class DOFType : int
{
    HEAD_ROTATION = 0,
    HEAD_TRANSLATION = 1,
    EYE_TRACKING_YAW = 2,
    EYE_TRACKING_PITCH = 3,
};

constexpr int toInt(DOFType type)
{
    return static_cast<int>(type);
}
std::optional<DOFType> dofTypeFromInt(int value);   // empty outside 0-3

// The widgets of one axis's curve group.
struct DegreeOfFreedomSettingsWidgets
{
    LabeledAnimatedToggle* enabled_toggle = nullptr;
    LabeledHorizontalSlider* abs_max_input_slider = nullptr;
    LabeledHorizontalSlider* deadzone_slider = nullptr;
    FactorizedLabeledHorizontalSlider* max_value_slider = nullptr;
    LabeledHorizontalSlider* exponent_slider = nullptr;
    LabeledHorizontalSlider* importance_slider = nullptr;   // eye axes only
    LabeledAnimatedToggle* invert_toggle = nullptr;
    DroppableRowBoxWidgetGroupWidget* droppable_group_widget = nullptr;
};

// The immersive camera page of the settings window: the profile section with the community row, the basic and
// advanced controls of the camera's response to eye and head movements, and the output section. It stores nothing:
// the settings window fills it and reads it back, the selected profile is whatever the picker shows, and a user
// edit is announced as selectedProfileSettingsChanged. Every fill blocks the page's own signals and restores the
// previous block state. GUI thread only, except on_profile_upload_status_changed.
class InGameCameraSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    // Targets of the page's own rich-text links; handled inside the page, never registered with the system.
    static constexpr const char* OPEN_PROFILES_INFO_LINK = "orvel-action:open-profiles";
    static constexpr const char* COMMUNITY_PROFILES_INFO_LINK = "orvel-action:community-profiles";
    static constexpr const char* SHOW_ADVANCED_SETTINGS_INFO_LINK = "orvel-action:show-advanced-settings";
    static constexpr const char* HOTKEYS_SETTINGS_INFO_LINK = "orvel-action:hotkeys-settings";

    // One link that looks like an active button, in the colours of the installed colour table. `text` is already
    // translated; link, colours and text are HTML-escaped.
    static QString _profilesInfoActionLink(const QString& text, const QString& link);

    explicit InGameCameraSettingsWidget(QWidget* parent = nullptr);

    void initialize() override;

    // Hotkeys: flip a section switch exactly as a click would.
    void toggleEyeTrackingResponseEnabled();
    void toggleHeadTrackingResponseEnabled();

    // Settings exchange and profile list
    void updateWithUserSettings(const InGameCameraSettingsConfig& in_game_camera_settings_config);
    InGameCameraSettingsConfig getUserSettingsConfig() const;
    void updateProfileList(const std::vector<InGameCameraProfileInfo>& profile_infos);
    void setSelectedProfileId(const InGameCameraProfileId& profile_id) { _set_selected_profile_id(profile_id); }

    // Profile round trip
    void updateWithInGameCameraProfileSettings(const InGameCameraProfileSettingsConfig& profile_settings_config);
    // Also before the first fill: the widgets' initial values with the default metadata.
    InGameCameraProfileSettingsConfig getInGameCameraProfileSettingsConfig() const;
    InGameCameraAdvancedDoFSettingsConfig getInGameCameraAdvancedDoFSettingsConfig(
        LabeledHorizontalSlider* abs_max_input_slider, LabeledHorizontalSlider* deadzone_slider,
        FactorizedLabeledHorizontalSlider* max_value_slider, LabeledHorizontalSlider* exponent_slider,
        LabeledHorizontalSlider* importance_slider, LabeledAnimatedToggle* enabled_toggle,
        LabeledAnimatedToggle* invert_toggle, bool is_eye_tracking = false) const;

    // Output section
    void setOutputSectionVisible(bool visible);
    void updateFreetrackUsabilityInfo(const FreetrackUsabilityInfo& freetrack_usability_info);

    // Profile section, info box, community row and highlights
    void showInfoBoxAboutDemoProfilesForNewUsers();
    void showInfoBoxToUserRelatedToProfiles(const QString& info_on_update);
    void expandProfilesSection();
    void setCommunityProfileDownloadThroughSubscribeButton();
    void setCommunityProfileDownloadThroughURL();
    void setCommunityTooltipDescriptions(const QString& discover_description,
                                         const std::optional<QString>& download_description = std::nullopt);
    void onSteamWorkshopProfileDownloadRequestCompleted(WorkshopProfileDownloadResult result, const QString& filename);
    void animateToShowUserTheProfileSelectionSection();
    void animateToHighlightUserTheProfileSelection();
    void updateUserUploadedCommunityProfileInfos(const std::vector<UploadedCommunityProfileInfo>& items);
    // Any thread: the status reaches the preview dialog on the GUI thread.
    void on_profile_upload_status_changed(ProfileUploadStatus status);

    // Read-outs for the main window and tests
    bool isEyeTrackingResponseEnabled() const;
    bool isHeadTrackingResponseEnabled() const;
    bool isOutputSectionVisible() const;
    bool isInfoBoxAboutDemoProfilesShown() const { return _profiles_info_widget != nullptr; }

    using SettingsTabInnerWidget::_scrollToWidget;

    // Builders and operations the parts of the page use (public for the page's tests)
    DegreeOfFreedomSettingsWidgets _buildDegreeOfFreedomSettings(
        QVBoxLayout* content_layout, const QString& name_no_tr, const QString& tooltip_title_no_tr,
        const QString& tooltip_description_no_tr, const SliderConstants& abs_max_input_slider_constants,
        const SliderConstants& deadzone_constants, const SliderConstants& max_value_constants,
        const SliderConstants& exponent_slider_constants, DOFType dof_type);
    std::pair<LabeledHorizontalSlider*, ToolTipCapableRowBoxWidget*> _buildBasicSettingsSlider(
        const SliderConstants& slider_constants, const QString& parameter_name_no_tr,
        const QString& tooltip_title_no_tr, const QString& tooltip_description_no_tr, RowBoxType row_type,
        const QString& units = QString());
    void _buildCustomOpentrackInstallSettings(QVBoxLayout* content_layout);
    void _buildProfileManagementSettings(QVBoxLayout* content_layout);
    void _updateWithInGameCameraAdvancedDoFSettingsConfig(
        const InGameCameraAdvancedDoFSettingsConfig& in_game_camera_advanced_dof_settings_config,
        LabeledHorizontalSlider* abs_max_input_slider, LabeledHorizontalSlider* deadzone_slider,
        FactorizedLabeledHorizontalSlider* max_value_slider, LabeledHorizontalSlider* exponent_slider,
        LabeledHorizontalSlider* importance_slider, LabeledAnimatedToggle* enabled_toggle,
        LabeledAnimatedToggle* invert_toggle, bool is_eye_tracking);
    void _update_head_tracking_max_value_sliders_based_on_basic_head_tracking_sensitivity();
    void _update_eye_tracking_max_value_sliders_based_on_basic_eye_tracking_sensitivity();
    void _updateHeadTrackingWidgetsEnabledState();
    void _updateEyeTrackingWidgetsEnabledState();
    void _onSelectedProfileSettingsChanged();
    void _onShowAdvancedSettingsToggled(bool checked);
    void _onProfilesInfoLinkActivated(const QString& link);
    void _onProfilesInfoBoxClosed();
    void _onCommunityWorkshopDownloadRequested(const QString& item_id);
    void _onShowUserThatTheProfileChangedChangedFinished();
    QStringList _getExistingProfileNames() const;
    void _openProfileEditDialog(ProfileEditAction action);
    void _onNewProfile();
    void _onDuplicateProfile();
    void _onEditProfile();
    void _onDeleteProfile();
    void _onOpenProfilesFolder();
    bool _profile_is_linked_to_a_user_uploaded_community_profile(const std::optional<InGameCameraProfileInfo>& info) const;
    void _refresh_upload_button_state_and_text();
    void _refresh_profile_selection_combo_items();
    void _update_current_profile_visuals(const std::optional<InGameCameraProfileId>& profile_id);
    QString _get_profile_display_name_from_info(const InGameCameraProfileInfo& profile_info) const;
    QString _get_profile_display_name_with_attributes(const InGameCameraProfileId& profile_id) const;
    std::optional<InGameCameraProfileInfo> _get_selected_profile_info() const;
    void _set_selected_profile_id(const InGameCameraProfileId& profile_id);
    std::optional<InGameCameraProfileInfo> _get_profile_info_by_id(const InGameCameraProfileId& profile_id) const;
    void _requestUploadProfileToCommunity();
    void _on_upload_preview_dialog_finished(int result);
    void _on_upload_preview_confirmed(std::optional<std::int64_t> published_file_id);
    void _handle_profile_upload_status_changed(ProfileUploadStatus status);
    void _onProfileDialogSubmitted(const ProfileEditResult& result);
    void _onProfileDialogCancelled();

    // Widgets, in the column's order
    QVBoxLayout* _column = nullptr;
    DroppableRowBoxWidgetGroupWidget* _droppable_top_title_with_profile_info = nullptr;
    TooltipCapableDropPushButton* _current_profile_drop_button = nullptr;
    SettingsTabSectionHeader* _profile_section_header = nullptr;
    RowBoxWidget* _profile_management_widget = nullptr;
    ProfilesComboBoxWidget* _profile_selection_combo = nullptr;
    QFrame* _profile_management_buttons_widget = nullptr;
    QToolButton* _new_profile_icon_button = nullptr;
    QToolButton* _edit_profile_icon_button = nullptr;
    QToolButton* _open_profiles_folder_icon_button = nullptr;
    QToolButton* _duplicate_profile_icon_button = nullptr;
    QToolButton* _delete_profile_icon_button = nullptr;
    CommunitySettingsWidget* _community_settings_widget = nullptr;
    QWidget* _profile_management_space_widget = nullptr;
    DropPushButton* _show_advanced_settings_button = nullptr;

    LabeledHorizontalSlider* _basic_head_tracking_stability_slider = nullptr;
    ToolTipCapableRowBoxWidget* _basic_head_tracking_stability_widget = nullptr;
    LabeledHorizontalSlider* _basic_eye_tracking_stability_slider = nullptr;
    ToolTipCapableRowBoxWidget* _basic_eye_tracking_stability_widget = nullptr;
    LabeledHorizontalSlider* _basic_head_tracking_responsiveness_slider = nullptr;
    ToolTipCapableRowBoxWidget* _basic_head_tracking_responsiveness_widget = nullptr;
    LabeledHorizontalSlider* _basic_head_tracking_sensitivity_slider = nullptr;
    ToolTipCapableRowBoxWidget* _basic_head_tracking_sensitivity_widget = nullptr;
    LabeledHorizontalSlider* _basic_eye_tracking_sensitivity_slider = nullptr;
    ToolTipCapableRowBoxWidget* _basic_eye_tracking_sensitivity_widget = nullptr;
    LabeledHorizontalSlider* _basic_eye_tracking_responsiveness_slider = nullptr;
    ToolTipCapableRowBoxWidget* _basic_eye_tracking_responsiveness_widget = nullptr;

    ToolTipCapableRowBoxWidget* _section_eye_tracking = nullptr;
    LabeledAnimatedToggle* _enable_eye_tracking_toggle = nullptr;
    ToolTipCapableRowBoxWidget* _section_head_tracking = nullptr;
    LabeledAnimatedToggle* _enable_head_tracking_toggle = nullptr;
    ToolTipCapableRowBoxWidget* _position_linked_to_view_toggle_row_box_widget = nullptr;
    LabeledAnimatedToggle* _position_linked_to_view_toggle = nullptr;

#define ORVEL_DOF_MEMBERS(axis)                                          \
    LabeledAnimatedToggle* _##axis##_enabled_toggle = nullptr;           \
    LabeledHorizontalSlider* _##axis##_abs_max_input_slider = nullptr;   \
    LabeledHorizontalSlider* _##axis##_deadzone_slider = nullptr;        \
    FactorizedLabeledHorizontalSlider* _##axis##_max_value_slider = nullptr; \
    LabeledHorizontalSlider* _##axis##_exponent_slider = nullptr;        \
    LabeledHorizontalSlider* _##axis##_importance_slider = nullptr;      \
    LabeledAnimatedToggle* _##axis##_invert_toggle = nullptr;            \
    DroppableRowBoxWidgetGroupWidget* _##axis##_droppable_group_widget = nullptr;
    ORVEL_DOF_MEMBERS(eyes_yaw)
    ORVEL_DOF_MEMBERS(eyes_pitch)
    ORVEL_DOF_MEMBERS(head_yaw)
    ORVEL_DOF_MEMBERS(head_pitch)
    ORVEL_DOF_MEMBERS(head_roll)
    ORVEL_DOF_MEMBERS(head_x)
    ORVEL_DOF_MEMBERS(head_y)
    ORVEL_DOF_MEMBERS(head_z)
#undef ORVEL_DOF_MEMBERS

    SettingsTabSectionHeader* _output_section = nullptr;
    ToolTipCapableRowBoxWidget* _opentrack_protocol_toggle_row_box_widget = nullptr;
    LabeledAnimatedToggle* _opentrack_protocol_toggle = nullptr;
    QPushButton* _opentrack_install_or_uninstall_button = nullptr;
    ToolTipCapableRowBoxWidget* _opentrack_install_row_box_widget = nullptr;
    QLabel* _opentrack_setup_info_label = nullptr;
    QFrame* _opentrack_setup_info_widget = nullptr;
    DroppableRowBoxWidgetGroupWidget* _custom_opentrack_droppable_group_widget = nullptr;
    ToolTipCapableRowBoxWidget* _opentrack_setup_widget = nullptr;
    QWidget* _bottom_spacing_widget = nullptr;

    // State
    FreetrackUsabilityInfo _freetrack_usability_info{false, false};
    std::optional<std::vector<UploadedCommunityProfileInfo>> _user_owned_community_profile_infos;
    InGameCameraProfileMetadata _last_set_metadata{QString()};
    HighlightWidget* _highlight_widget = nullptr;
    SimpleInfoBoxWidget* _profiles_info_widget = nullptr;
    QPointer<ProfileUploadPreviewDialog> _upload_preview_dialog;
    std::optional<QString> _last_workshop_download_item_id;

signals:
    void selectedProfileChanged();
    void selectedProfileSettingsChanged(InGameCameraProfileId profile_id);
    void requestProfileListRefresh();
    void requestOpenProfilesFolder();
    void requestOpenCommunityProfilesDiscovery();
    void requestOpenHotkeysSettings();
    void profilesInfoBoxClosed();
    void requestUploadProfileToCommunity(ProfileUploadRequest request);
    void requestWorkshopProfileDownload(const QString& item_id);
    void _profile_upload_status_changed_signal(ProfileUploadStatus status);
    void ToggleInstallCustomOpentrackRequested();
    void profileModificationRequested(ProfileEditResult result);
    void setupOpentrackGuideButtonClicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void _buildPage();
    std::vector<FactorizedLabeledHorizontalSlider*> _headMaxValueSliders() const;
    std::vector<FactorizedLabeledHorizontalSlider*> _eyeMaxValueSliders() const;
};
