#pragma once
#include <optional>
#include <vector>

#include <QList>
#include <QPointer>
#include <QScreen>
#include <QString>

#include <corvane/oculith/tracking_types.h>

#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

class CameraConfigurationWidgets;
class CustomTooltipWidget;
class LocalizedUIStrings;
class ToolTipCapableFramedBoxWidget;
class TrackerActivationToggle;

// The camera and tracker page of the settings window: camera input, placement, tilt, filters and calibration.
// For now it keeps the groups it is filled with and gives them back unchanged. GUI thread only.
class TrackerSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    TrackerSettingsWidget(LocalizedUIStrings* localized_ui_strings, bool show_detailed_filter_ui,
                          QWidget* parent = nullptr);

    void initialize() override;

    CameraConfigurationWidgets* cameraSetupWidgets() const { return _camera_setup_widgets; }
    // The caller takes the tooltips over.
    std::vector<CustomTooltipWidget*> createCustomTooltips();
    void scrollToInputSection();
    void scrollToCameraPlacementSection();
    void updateWithUserSettings(const TrackerSettingsConfig& user_settings_config,
                                const HotkeysSettingsConfig& hotkey_settings_config);
    std::optional<TrackerSettingsConfig> getUserSettingsConfig() const { return _tracker_settings_config; }
    void updateCurrentGameConnectionStatus(bool tracker_enabled, const QString& profile_display_name,
                                           GameCameraOutputMode game_camera_output_mode);
    void updateTracking(const corvane::oculith::HeadPose& head_pose_info,
                        const corvane::oculith::PersonModel& head_model);
    void updateScreensStatus(const QList<QPointer<QScreen>>& all_qt_screens,
                             const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts);

    const std::optional<TrackerSettingsConfig>& trackerSettingsConfig() const { return _tracker_settings_config; }
    const std::optional<HotkeysSettingsConfig>& hotkeysSettingsConfig() const { return _hotkeys_settings_config; }
    bool showsDetailedFilterUi() const { return _show_detailed_filter_ui; }
    const std::optional<corvane::oculith::HeadPose>& lastHeadPose() const { return _last_head_pose; }
    int trackingUpdateCount() const { return _tracking_update_count; }

    ToolTipCapableFramedBoxWidget* _video_selection_and_preview = nullptr;   // "VideoSelectionFramedBox"
    ToolTipCapableFramedBoxWidget* _screen_camera_placement_frame_widget = nullptr;
    TrackerActivationToggle* _tracker_activation_toggle = nullptr;

signals:
    void quickSetupCalled();
    void calibrationButtonClicked();
    void immersiveCameraSettingsRequested();
    void gameConnectionsSettingsRequested();

protected:
    QWidget* _createTabTitleSideWidget() override;

private:
    LocalizedUIStrings* _localized_ui_strings = nullptr;
    const bool _show_detailed_filter_ui = false;
    CameraConfigurationWidgets* _camera_setup_widgets = nullptr;
    std::optional<TrackerSettingsConfig> _tracker_settings_config;
    std::optional<HotkeysSettingsConfig> _hotkeys_settings_config;
    std::optional<corvane::oculith::HeadPose> _last_head_pose;
    int _tracking_update_count = 0;
};
