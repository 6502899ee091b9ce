#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include <QPointer>
#include <QString>

#include <corvane/oculith/tracking_types.h>

#include "Common/GUI/TrayWidget.h"
#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/TrayWidgetTitleBar.h"

class AnimatedToggle;
class EyesIndicatorWidget;
class QFrame;
class QPushButton;
class QVBoxLayout;
class RowBoxWidget;
class TrackerActivationToggle;
class TrayModeWidget;
class TrayVisibleAreaWidget;

// The quick-access window next to the tray icon: eyes indicator with its calibrate button, settings button,
// tracker switch and one row per desktop feature. Every control only re-emits its change as one of the window's
// signals; the main window stores and applies it. Built in two phases (makeTrayMenu) so that a derived window's
// feature layout runs. GUI thread only.
class TrayMenu : public TrayWidget
{
    Q_OBJECT

public:
    // Stores its arguments only; initialize() builds the window.
    explicit TrayMenu(QSystemTrayIcon* tray_icon, QWidget* parent = nullptr);

    // Builds the widget tree, calling _addFeaturesWidgetsToLayout once for the most derived class. A second call
    // is logged and ignored.
    virtual void initialize();
    bool isInitialized() const { return _initialized; }

    // Places the feature rows; a derived window replaces the whole order.
    virtual void _addFeaturesWidgetsToLayout(QVBoxLayout* features_layout);
    void updateTracking(const corvane::oculith::HeadPoseInfo& head_pose_info,
                        const corvane::oculith::PersonModelInfo& head_model);
    bool isGazeOverlayChecked() const;
    // Sets the six feature switches and both mode rows without blocking their signals; not the tracker switch.
    void updateWithUserSettings(const TraySettingsConfig& tray_settings_config);
    void toggleTracker();
    // TrackerActivationStateChanged follows only a change of state.
    void setTrackerChecked(bool checked);
    bool isTrackerChecked() const;

    // The choices the two mode rows show.
    PrivacyMode privacyMode() const;
    VisibleAreaMode visibleAreaMode() const;
    // The head pose last handed to the eyes indicator, and how many were.
    const std::optional<corvane::oculith::HeadPose>& lastHeadPose() const { return _last_head_pose; }
    int trackingUpdateCount() const { return _tracking_update_count; }

    EyesIndicatorWidget* _widget_eyes_indicator = nullptr;
    AnimatedToggle* _toggle_privacy_view = nullptr;
    TrayModeWidget* _tray_mode_widget = nullptr;
    TrayVisibleAreaWidget* _visible_area_widget = nullptr;
    AnimatedToggle* _toggle_presence_detection = nullptr;
    AnimatedToggle* _toggle_window_switching = nullptr;
    AnimatedToggle* _toggle_gaze_overlay = nullptr;
    TrayWidgetTitleBar* _tray_menu_title_bar = nullptr;
    RowBoxWidget* _window_switching_row_widget = nullptr;
    RowBoxWidget* _mouse_jump_row_widget = nullptr;
    RowBoxWidget* _presence_detection_row_widget = nullptr;
    RowBoxWidget* _privacy_view_row_widget = nullptr;
    RowBoxWidget* _gaze_overlay_row_widget = nullptr;
    QFrame* _main_frame = nullptr;                     // object name "TrayMenuMainFrame"
    QWidget* _powered_by_and_logo_widget = nullptr;    // object name "TrayPoweredByCorvaneWidget"
    QVBoxLayout* _content_layout = nullptr;
    QVBoxLayout* _features_layout = nullptr;
    QPushButton* _settings_button = nullptr;           // object name "TrayMenuSettingsButton"
    TrackerActivationToggle* _tracker_activation_toggle = nullptr;
    AnimatedToggle* _toggle_mouse_jump = nullptr;
    RowBoxWidget* _mouse_warping_row_widget = nullptr;   // hidden in this window
    AnimatedToggle* _toggle_mouse_warping = nullptr;
    RowBoxWidget* _tracker_activation_widget = nullptr;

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
    void ShareSocialsClicked(ShareSocials social);   // the variant window's share entries only

protected:
    // While it hides on focus loss: a loss to another of the program's windows keeps it open, for as long as that
    // window is shown, unless the program itself loses the focus meanwhile; once that window hides it stays as it
    // is (a window manager may hand the focus anywhere then, even outside the program).
    FocusLoss _answerFocusLoss() override;
    bool eventFilter(QObject* source, QEvent* event) override;

    // One feature row: the label, a switch in the table's colours whose every change re-emits `signal`, and an
    // info icon when a click callback or a hover widget is given. Returns (row, switch).
    std::pair<RowBoxWidget*, AnimatedToggle*> _buildSwitchItem(
        const QString& label, void (TrayMenu::*signal)(bool),
        const std::optional<QString>& secondary_text_label = std::nullopt, std::function<void()> icon_slot = {},
        QWidget* icon_tooltip_custom_widget = nullptr);

private:
    void _keepOpenWhileShown(QWidget* window);
    void _forgetFocusHolder();
    void _onApplicationStateChanged(Qt::ApplicationState state);

    bool _initialized = false;
    QPointer<QWidget> _focus_holder;   // the program's window that took the focus while this stayed open
    std::optional<corvane::oculith::HeadPose> _last_head_pose;
    int _tracking_update_count = 0;
};

// Constructs a tray window and runs its initialize(), so the most derived feature layout is the one built.
template <typename T, typename... Args>
std::unique_ptr<T> makeTrayMenu(Args&&... args)
{
    static_assert(std::is_base_of_v<TrayMenu, T>, "makeTrayMenu builds tray windows only");
    auto menu = std::make_unique<T>(std::forward<Args>(args)...);
    menu->initialize();
    return menu;
}
