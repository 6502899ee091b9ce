#pragma once
#include <optional>
#include <vector>

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <corvane/oculith/tracking_types.h>

#include "Common/GUI/FramelessCustomWindow.h"
#include "Hushlens/GUI/APIDefinitions.h"

class CameraConfigurationWidgets;
class LocalizedUIStrings;

// What tracking the quick setup needs for its current step.
struct TrackingRequest
{
    bool for_user_feedback = false;
    bool for_gaming = false;
    bool show_overlay = false;

    bool operator==(const TrackingRequest&) const = default;
};

// The quick setup's camera step.
class QuickSetupCameraSetupPanel : public QWidget
{
    Q_OBJECT

public:
    explicit QuickSetupCameraSetupPanel(QWidget* parent = nullptr);

    CameraConfigurationWidgets* cameraSetupWidgets() const { return _camera_setup_widgets; }

private:
    CameraConfigurationWidgets* _camera_setup_widgets = nullptr;
};

// The quick setup's step panels.
struct QuickSetupPanels
{
    QuickSetupCameraSetupPanel* _camera_setup_panel = nullptr;
};

// The first-run set-up wizard (camera, placement, tilt, calibration, recentre hotkey, done), a frameless window
// of the default size. GUI thread only.
class QuickSetupDialog : public FramelessCustomWindow
{
    Q_OBJECT

public:
    QuickSetupDialog(const LocalizedUIStrings& localized_ui_strings, bool show_privacy_info_once = true,
                     QWidget* parent = nullptr);

    // Keeps both records as the wizard's assigned records.
    void updateWithUserSettings(const TrackerSettingsConfig& tracker_settings_config,
                                const HotkeysSettingsConfig& hotkeys_settings_config);
    SettingsConfig getModifiedUserSettingsConfig() const;
    void updateScreensStatus(const QList<QPointer<QScreen>>& all_qt_screens,
                             const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts_mm);
    void updateCamerasList(const std::vector<CameraDescription>& cameras);
    void updateTracking(const corvane::oculith::HeadPose& head_pose_info,
                        const corvane::oculith::PersonModel& head_model);
    void setMainScreenAvailable(bool available);
    void resetToStart();
    bool isCalibrationOngoing() const;
    void showAfterCalibration();
    void setCalibrationSucceeded();
    void closePrivacyInfoOverlay();

    int currentStepIndex() const { return _current_step_index; }
    bool isMainScreenAvailable() const { return _main_screen_available; }
    bool isCalibrationSucceeded() const { return _calibration_succeeded; }
    bool showsPrivacyInfoOnce() const { return _show_privacy_info_once; }
    bool isPrivacyInfoOverlayVisible() const { return _privacy_info_overlay_visible; }
    const std::optional<TrackerSettingsConfig>& trackerSettingsConfig() const { return _tracker_settings_config; }
    const std::optional<HotkeysSettingsConfig>& hotkeysSettingsConfig() const { return _hotkeys_settings_config; }
    const std::optional<corvane::oculith::HeadPose>& lastHeadPose() const { return _last_head_pose; }
    int trackingUpdateCount() const { return _tracking_update_count; }
    int screensStatusUpdateCount() const { return _screens_status_update_count; }
    const std::vector<CameraDescription>& camerasList() const;

    QuickSetupPanels _panels;

signals:
    void saveModifiedSettings();
    void calibrationCalled();
    void enableHotkeys(bool enabled);
    void afterHiding();
    void requestTracking(TrackingRequest request);
    void closePrivacyInfoOverlayRequested(bool dont_show_again);
    void requestOpenGamesList();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    int _current_step_index = 0;
    bool _main_screen_available = false;
    bool _calibration_ongoing = false;
    bool _calibration_succeeded = false;
    bool _show_privacy_info_once = true;
    bool _privacy_info_overlay_visible = false;
    std::optional<TrackerSettingsConfig> _tracker_settings_config;
    std::optional<HotkeysSettingsConfig> _hotkeys_settings_config;
    std::optional<corvane::oculith::HeadPose> _last_head_pose;
    int _tracking_update_count = 0;
    int _screens_status_update_count = 0;
};

Q_DECLARE_METATYPE(TrackingRequest)
