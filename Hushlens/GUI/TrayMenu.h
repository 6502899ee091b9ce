#pragma once
#include <optional>

#include <QFrame>
#include <QString>

#include <corvane/oculith/tracking_types.h>

#include "Common/GUI/TrayWidget.h"
#include "Hushlens/GUI/APIDefinitions.h"

class AnimatedToggle;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class StyledSvgWidget;

// Title row of the tray popups: product logo, title text and, when interactive, a minimise button.
class TrayWidgetTitleBar : public QFrame
{
    Q_OBJECT

public:
    explicit TrayWidgetTitleBar(const QString& title_text, bool interactive = true, QWidget* parent = nullptr);

    StyledSvgWidget* _logo_icon = nullptr;
    QLabel* _title_label = nullptr;            // object name "TrayWidgetTitleText"
    QToolButton* _minimize_button = nullptr;   // object name "MinimizeToolButton"

signals:
    void MinimizeButtonClicked();
};

// The quick-access window next to the tray icon: tracker switch, feature switches and settings button. Every
// switch re-emits its new state as one of the window's signals; the main window stores and applies it. GUI thread.
class TrayMenu : public TrayWidget
{
    Q_OBJECT

public:
    explicit TrayMenu(QSystemTrayIcon* tray_icon, QWidget* parent = nullptr);

    // Chooses which feature rows go into the features layout, in which order.
    virtual void _addFeaturesWidgetsToLayout(QVBoxLayout* features_layout);
    void updateTracking(const corvane::oculith::HeadPose& head_pose_info,
                        const corvane::oculith::PersonModel& head_model);
    bool isGazeOverlayChecked() const;
    // Sets the six feature switches and both mode choices without blocking their signals; not the tracker switch.
    void updateWithUserSettings(const TraySettingsConfig& tray_settings_config);
    void toggleTracker();
    // TrackerActivationStateChanged follows only a change of state.
    void setTrackerChecked(bool checked);
    bool isTrackerChecked() const;

    // The mode choices as last set or chosen.
    PrivacyMode privacyMode() const { return _privacy_mode; }
    VisibleAreaMode visibleAreaMode() const { return _visible_area_mode; }
    // The head pose last handed to the eyes indicator, and how many were.
    const std::optional<corvane::oculith::HeadPose>& lastHeadPose() const { return _last_head_pose; }
    int trackingUpdateCount() const { return _tracking_update_count; }

    TrayWidgetTitleBar* _tray_menu_title_bar = nullptr;
    AnimatedToggle* _toggle_privacy_view = nullptr;
    AnimatedToggle* _toggle_presence_detection = nullptr;
    AnimatedToggle* _toggle_window_switching = nullptr;
    AnimatedToggle* _toggle_gaze_overlay = nullptr;
    AnimatedToggle* _toggle_mouse_jump = nullptr;
    AnimatedToggle* _toggle_mouse_warping = nullptr;
    AnimatedToggle* _tracker_activation_toggle = nullptr;
    QWidget* _tracker_activation_widget = nullptr;
    QFrame* _main_frame = nullptr;                     // object name "TrayMenuMainFrame"
    QWidget* _powered_by_and_logo_widget = nullptr;    // object name "TrayPoweredByCorvaneWidget"
    QVBoxLayout* _content_layout = nullptr;
    QVBoxLayout* _features_layout = nullptr;
    QPushButton* _settings_button = nullptr;           // object name "TrayMenuSettingsButton"

signals:
    void TrackerActivationStateChanged(bool tracker_active);
    void PrivacyViewToggled(bool checked);
    void ModeToggled(PrivacyMode mode);
    void VisibleAreaToggled(VisibleAreaMode mode);
    void PresenceDetectionToggled(bool checked);
    void WindowSwitchingToggled(bool checked);
    void GazeOverlayToggled(bool checked);
    void MouseJumpToggled(bool checked);
    void MouseWarpingToggled(bool checked);
    void SettingsDialogCalled();
    void CalibrationCalled();
    void ShareSocialsClicked(ShareSocials social);

private:
    void _setPrivacyMode(PrivacyMode mode);
    void _setVisibleAreaMode(VisibleAreaMode mode);

    bool _tracker_checked = false;
    PrivacyMode _privacy_mode = PrivacyMode::Blur;
    VisibleAreaMode _visible_area_mode = VisibleAreaMode::Circular;
    std::optional<corvane::oculith::HeadPose> _last_head_pose;
    int _tracking_update_count = 0;
};
