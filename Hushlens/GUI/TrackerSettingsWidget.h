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

class BoxShadowPushButton;
class CameraConfigurationWidgets;
class CameraTiltSelectionWidget;
class ConnectedSwitch;
class CustomTooltipWidget;
class ElidedTextLabelWidget;
class EyesIndicatorWidget;
class LabeledHorizontalSlider;
class LocalizedUIStrings;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class ScreenCameraPlacementWidget;
class SettingsTabSectionHeader;
class ToolTipCapableFramedBoxWidget;
class ToolTipCapableRowBoxWidget;
class TooltipCapableHotkeyLabelWidget;
class TrackerActivationToggle;

// The camera and tracker page of the settings window: camera input, placement, tilt, smoothing (and, in a debug
// configuration, the head filter's detailed parameters), tracked eyes, calibration and the current game connection.
// It applies nothing: it is filled from the settings records, reports every edit and hands back a record built
// from its controls. GUI thread only.
class TrackerSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    TrackerSettingsWidget(LocalizedUIStrings* localized_ui_strings, bool show_detailed_filter_ui = false,
                          QWidget* parent = nullptr);

    void initialize() override;

    CameraConfigurationWidgets* cameraSetupWidgets() const { return _camera_configuration_widgets; }
    // Three new contents on every call, in the order tilt, limited-support display, placement; the caller takes
    // them over.
    std::vector<CustomTooltipWidget*> createCustomTooltips();
    void scrollToInputSection();
    void scrollToCameraPlacementSection();
    // Never reports an edit. A tilt or eye choice the switches cannot show is shown as the middle segment, with a
    // warning, and the rest of the fill still runs; such a tilt reads back as stored until a segment is pressed.
    void updateWithUserSettings(const TrackerSettingsConfig& user_settings_config,
                                const HotkeysSettingsConfig& hotkey_settings_config);
    TrackerSettingsConfig getUserSettingsConfig() const;
    void updateCurrentGameConnectionStatus(bool tracker_enabled, const QString& profile_display_name,
                                           GameCameraOutputMode game_camera_output_mode);
    // Passed through to the eyes indicator.
    void updateTracking(const corvane::oculith::HeadPoseInfo& head_pose_info,
                        const corvane::oculith::PersonModelInfo& head_model);
    // Passed through to the placement picker.
    void updateScreensStatus(const QList<QPointer<QScreen>>& all_qt_screens,
                             const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts);

    // Views for the settings window's tests.
    const std::optional<HotkeysSettingsConfig>& hotkeysSettingsConfig() const { return _hotkeys_settings_config; }
    bool showsDetailedFilterUi() const { return _show_detailed_filter_ui; }
    const std::optional<corvane::oculith::HeadPose>& lastHeadPose() const { return _last_head_pose; }
    int trackingUpdateCount() const { return _tracking_update_count; }

    // Numbers in the fields: the shortest text that reads back equal, always with the point; read back with
    // surrounding blanks ignored, the point whatever the locale, and no value for anything else.
    static QString _numberText(double value);
    static std::optional<double> _numberFromText(const QString& text);

    // ---- the title row and the general section ----
    TrackerActivationToggle* _tracker_activation_toggle = nullptr;
    QPushButton* _quick_setup_button = nullptr;
    ToolTipCapableRowBoxWidget* _quick_setup_widget = nullptr;
    QFrame* _current_game_connection_widget = nullptr;
    SettingsTabSectionHeader* _section_general = nullptr;
    SettingsTabSectionHeader* _section_input = nullptr;
    CameraConfigurationWidgets* _camera_configuration_widgets = nullptr;
    ToolTipCapableFramedBoxWidget* _video_selection_and_preview = nullptr;   // "VideoSelectionFramedBox"
    ToolTipCapableRowBoxWidget* _camera_access_mode_row_widget = nullptr;
    ToolTipCapableRowBoxWidget* _video_format_row_widget = nullptr;
    ToolTipCapableRowBoxWidget* _mirror_video_row_widget = nullptr;
    ToolTipCapableRowBoxWidget* _network_connection_mode_row_widget = nullptr;
    ToolTipCapableRowBoxWidget* _ip_edit_row_widget = nullptr;
    SettingsTabSectionHeader* _camera_placement_input = nullptr;
    ScreenCameraPlacementWidget* _screen_camera_placement_widget = nullptr;
    ToolTipCapableFramedBoxWidget* _screen_camera_placement_frame_widget = nullptr;
    CameraTiltSelectionWidget* _camera_tilt_widget = nullptr;
    ConnectedSwitch* _camera_tilt_connected_switch = nullptr;
    // A stored tilt no segment stands for: shown as no tilt, read back as stored until a segment is pressed.
    std::optional<double> _unlisted_camera_tilt;
    LabeledHorizontalSlider* _head_tracking_filtering_slider = nullptr;
    ToolTipCapableRowBoxWidget* _head_tracking_filtering_row_widget = nullptr;
    LabeledHorizontalSlider* _gaze_filtering_slider = nullptr;
    ToolTipCapableRowBoxWidget* _gaze_filtering_row_widget = nullptr;
    LabeledHorizontalSlider* _one_point_calibration_overlay_opacity_slider = nullptr;
    ToolTipCapableRowBoxWidget* _one_point_calibration_overlay_opacity_row_widget = nullptr;

    // ---- the detailed head filter rows, in creation order ----
    QLineEdit* _head_tracking_translation_beta_line_edit = nullptr;
    QLineEdit* _head_tracking_translation_fcmin_line_edit = nullptr;
    QLineEdit* _head_tracking_rotation_beta_line_edit = nullptr;
    QLineEdit* _head_tracking_rotation_fcmin_line_edit = nullptr;
    QLineEdit* _head_rotation_adaptive_exponent_line_edit = nullptr;
    QLineEdit* _head_rotation_adaptive_importance_line_edit = nullptr;
    QLineEdit* _head_rotation_adaptive_normalization_speed_line_edit = nullptr;
    QLineEdit* _head_rotation_adaptive_max_cutoff_freq_hz_line_edit = nullptr;
    QLineEdit* _head_stability_override_line_edit = nullptr;
    QLineEdit* _head_rotation_adaptive_deadzone_line_edit = nullptr;
    ToolTipCapableRowBoxWidget* _head_tracking_translation_beta_row_widget = nullptr;
    ToolTipCapableRowBoxWidget* _head_tracking_translation_fcmin_row_widget = nullptr;
    ToolTipCapableRowBoxWidget* _head_tracking_rotation_beta_row_widget = nullptr;
    ToolTipCapableRowBoxWidget* _head_tracking_rotation_fcmin_row_widget = nullptr;
    ToolTipCapableRowBoxWidget* _head_rotation_adaptive_exponent_row_widget = nullptr;
    ToolTipCapableRowBoxWidget* _head_rotation_adaptive_importance_row_widget = nullptr;
    ToolTipCapableRowBoxWidget* _head_rotation_adaptive_normalization_speed_row_widget = nullptr;
    ToolTipCapableRowBoxWidget* _head_rotation_adaptive_max_cutoff_freq_hz_row_widget = nullptr;
    ToolTipCapableRowBoxWidget* _head_stability_override_row_widget = nullptr;
    ToolTipCapableRowBoxWidget* _head_rotation_adaptive_deadzone_row_widget = nullptr;

    // ---- tracked eyes, indicator and calibrate box ----
    std::vector<TrackedEyesUsage> _tracked_eyes_usage_ui_order;
    ConnectedSwitch* _tracked_eyes_usage_connected_switch = nullptr;
    ToolTipCapableRowBoxWidget* _tracked_eyes_usage_widget = nullptr;
    EyesIndicatorWidget* _widget_eyes_indicator = nullptr;
    QFrame* _eyes_and_calibrate_widget = nullptr;
    TooltipCapableHotkeyLabelWidget* _quick_recalibration_keyboard_shortcut_widget = nullptr;
    BoxShadowPushButton* _set_hotkey_button = nullptr;

    // ---- the current game connection card ----
    ElidedTextLabelWidget* _current_game_connection_profile_value = nullptr;
    ElidedTextLabelWidget* _current_game_connection_method_value = nullptr;

signals:
    void calibrationButtonClicked();
    void quickSetupCalled();
    void immersiveCameraSettingsRequested();
    void gameConnectionsSettingsRequested();

protected:
    QWidget* _createTabTitleSideWidget() override;

private:
    // The page's own signal, by which a child's report is passed on.
    using PageSignal = void (TrackerSettingsWidget::*)();

    void _buildGeneralInputAndPlacementSections();
    void _buildDetailedRowsTrackedEyesAndLayout();
    QFrame* _buildCalibrateWidgetSection(LocalizedUIStrings* localized_ui_strings);
    QFrame* _buildCurrentGameConnectionWidget();
    QFrame* _buildCurrentGameConnectionStatusItem(const QString& title, QLabel* value_label,
                                                  const QString& button_object_name,
                                                  const QString& button_tooltip_title,
                                                  const QString& button_tooltip_description, PageSignal clicked_slot,
                                                  QWidget* parent);
    static QString _gameCameraOutputModeLabel(GameCameraOutputMode game_camera_output_mode);
    ToolTipCapableRowBoxWidget* _standardRow(const QString& label, QWidget* control, const QString& tooltip_title,
                                             const QString& tooltip_description);
    std::vector<QLineEdit*> _detailedLineEdits() const;

    LocalizedUIStrings* _localized_ui_strings = nullptr;   // only until initialize() has built the calibrate box
    const bool _show_detailed_filter_ui = false;
    bool _hotkey_chips_available = false;   // the chips read key labels through the hotkeys manager
    std::optional<HotkeysSettingsConfig> _hotkeys_settings_config;
    std::optional<corvane::oculith::HeadPose> _last_head_pose;
    int _tracking_update_count = 0;
};
