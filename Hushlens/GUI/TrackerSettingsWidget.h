#pragma once
#include <optional>

#include <QWidget>

#include <corvane/oculith/tracking_types.h>

#include "Hushlens/GUI/APIDefinitions.h"

class CameraConfigurationWidgets;

// The camera and tracker page of the settings dialog: camera input, placement, tilt, filters and calibration.
// GUI thread only.
class TrackerSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TrackerSettingsWidget(bool show_detailed_filter_ui = false, QWidget* parent = nullptr);

    CameraConfigurationWidgets* cameraSetupWidgets() const { return _camera_setup_widgets; }
    void scrollToInputSection();
    void scrollToCameraPlacementSection();
    void updateWithUserSettings(const TrackerSettingsConfig& tracker_settings_config);
    void updateTracking(const corvane::oculith::HeadPose& head_pose_info,
                        const corvane::oculith::PersonModel& head_model);

    const std::optional<TrackerSettingsConfig>& trackerSettingsConfig() const { return _tracker_settings_config; }
    bool showsDetailedFilterUi() const { return _show_detailed_filter_ui; }
    const std::optional<corvane::oculith::HeadPose>& lastHeadPose() const { return _last_head_pose; }
    int trackingUpdateCount() const { return _tracking_update_count; }

signals:
    void calibrationButtonClicked();
    void settingsModified();

private:
    CameraConfigurationWidgets* _camera_setup_widgets = nullptr;
    std::optional<TrackerSettingsConfig> _tracker_settings_config;
    bool _show_detailed_filter_ui = false;
    std::optional<corvane::oculith::HeadPose> _last_head_pose;
    int _tracking_update_count = 0;
};
