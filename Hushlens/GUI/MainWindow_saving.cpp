// The save road of the settings dialog and the quick setup: every group of a settings record that is present is
// stored (the store saves the file), then what changed is applied to the features and the backend.
#include "Hushlens/GUI/MainWindow.h"

#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayMenu.h"

namespace {

using Values = UserSettingsManager::ConvertedValues;
using orvel_json::Value;

// Only what differs from the store is written, so an unchanged group saves nothing.
bool _store_changed(UserSettingsManager& store, const Values& values)
{
    Values changed;
    for (const auto& [property_id, value] : values) {
        if (store.getProperty(property_id) != value)
            changed.emplace_back(property_id, value);
    }
    if (changed.empty())
        return false;
    store.setProperties(changed);
    return true;
}

Values _tracker_values(const TrackerSettingsConfig& tracker)
{
    using U = UserSettingsManager;
    Values values = {
        { U::HeadTrackingFilteringAmount, Value(tracker.head_tracking_filtering_amount()) },
        { U::GazeFilteringAmount, Value(tracker.gaze_filtering_amount()) },
        { U::HeadTrackingTranslationBeta, Value(tracker.head_tracking_translation_beta()) },
        { U::HeadTrackingTranslationFcmin, Value(tracker.head_tracking_translation_fcmin()) },
        { U::HeadTrackingRotationBeta, Value(tracker.head_tracking_rotation_beta()) },
        { U::HeadTrackingRotationFcmin, Value(tracker.head_tracking_rotation_fcmin()) },
        { U::HeadRotationAdaptiveFilterExponent, Value(tracker.head_rotation_adaptive_exponent()) },
        { U::HeadRotationAdaptiveFilterImportance, Value(tracker.head_rotation_adaptive_importance()) },
        { U::HeadRotationAdaptiveFilterRange, Value(tracker.head_rotation_adaptive_normalization_speed()) },
        { U::HeadRotationAdaptiveFilterMaxCutoffFreqHz, Value(tracker.head_rotation_adaptive_max_cutoff_freq_hz()) },
        { U::HeadStabilityOverride, Value(tracker.head_stability_override()) },
        { U::HeadRotationAdaptiveFilterDeadzone, Value(tracker.head_rotation_adaptive_deadzone()) },
        { U::EyesSelection, Value(static_cast<int>(tracker.eyes_selection())) },
        { U::SinglePointCalibrationOverlayOpacityPercentage,
            Value(tracker.one_point_calibration_overlay_opacity_percentage()) },
    };
    return values;
}

Values _camera_values(const CameraSettingsConfig& camera)
{
    using U = UserSettingsManager;
    const DeviceConfig& device = camera.device();
    return {
        { U::CameraUid, Value(device.unique_id()) },
        { U::CameraName, Value(device.friendly_name()) },
        { U::CameraExclusiveControl, Value(device.exclusive_control()) },
        { U::CameraFormat, Value(device.format()) },
        { U::RevertMirroring, Value(device.mirror()) },
        { U::NetworkTrackerConnectionMode, Value(static_cast<int>(device.ios_device_connection_mode())) },
        { U::NetworkTrackerManualIP, Value(device.ios_device_manual_ip()) },
        { U::MainScreenUid, Value(camera.main_screen_uid()) },
        { U::CameraTilt, Value(camera.camera_tilt()) },
        { U::CameraPosition, Value(std::string(toString(camera.camera_position()))) },
    };
}

Values _system_values(const SystemSettingsConfig& system)
{
    using U = UserSettingsManager;
    return {
        { U::PowerMode, Value(static_cast<int>(system.power_mode())) },
        { U::GraphicsDevice, Value(system.graphics_device()) },
        { U::RunAtStartup, Value(system.run_at_startup()) },
        { U::StartTrackerAtAppLaunch, Value(system.start_tracker_at_app_launch()) },
        { U::Language, Value(system.language_locale()) },
    };
}

Values _hotkeys_values(const HotkeysSettingsConfig& hotkeys)
{
    using U = UserSettingsManager;
    return {
        { U::HotkeyQuickRecalibrationActionHotkeys, hotkeys.quick_recalibration_hotkeys() },
        { U::HotkeyTogglePrivacyViewActionHotkeys, hotkeys.toggle_privacy_view_hotkeys() },
        { U::HotkeyOpenTrayActionHotkeys, hotkeys.open_tray_hotkeys() },
        { U::HotkeyMouseWarpingActionHotkeys, hotkeys.mouse_warping_hotkeys() },
        { U::HotkeyToggleInGameCameraActiveActionHotkeys, hotkeys.toggle_in_game_camera_active_hotkeys() },
        { U::HotkeyToggleInGameCameraZeroedActionHotkeys, hotkeys.toggle_in_game_camera_zeroed_hotkeys() },
        { U::HotkeyToggleEyeTrackingOverlayActionHotkeys, hotkeys.toggle_eye_tracking_overlay_hotkeys() },
        { U::HotkeyToggleInGameCameraEyeTrackingEnabledActionHotkeys,
            hotkeys.toggle_in_game_camera_eye_tracking_enabled_hotkeys() },
        { U::HotkeyToggleInGameCameraHeadTrackingEnabledActionHotkeys,
            hotkeys.toggle_in_game_camera_head_tracking_enabled_hotkeys() },
        { U::HotkeyToggleTrackerActionHotkeys, hotkeys.toggle_tracker_hotkeys() },
    };
}

Values _gaze_overlay_values(const GazeOverlaySettingsConfig& overlay)
{
    using U = UserSettingsManager;
    return {
        { U::GazeOverlayEnabled, Value(overlay.gaze_overlay_enabled()) },
        { U::GazeOverlayForStreamingEnabled, Value(overlay.gaze_overlay_for_streaming_enabled()) },
        { U::GazeOverlayColorRed, Value(overlay.gaze_overlay_color_red()) },
        { U::GazeOverlayColorGreen, Value(overlay.gaze_overlay_color_green()) },
        { U::GazeOverlayColorBlue, Value(overlay.gaze_overlay_color_blue()) },
        { U::GazeOverlayColorAlpha, Value(overlay.gaze_overlay_color_alpha()) },
        { U::GazeOverlayRadiusPercentage, Value(overlay.gaze_overlay_radius_percentage()) },
    };
}

Values _productivity_values(const ProductivityAndPrivacySettingsConfig& p)
{
    using U = UserSettingsManager;
    return {
        { U::WindowSwitchingEnabled, Value(p.window_switching_enabled()) },
        { U::MouseJumpEnabled, Value(p.mouse_jump_enabled()) },
        { U::MouseWarpingEnabled, Value(p.mouse_warping_enabled()) },
        { U::WindowSwitchingDelay, Value(p.window_switching_delay()) },
        { U::MouseJumpMode, Value(static_cast<int>(p.mouse_jump_mode())) },
        { U::MouseJumpPreviousVisualizationMode, Value(static_cast<int>(p.mouse_jump_previous_visualization_mode())) },
        { U::MouseWarpingWarpOnTouchpadTouch, Value(p.mouse_warp_on_touchpad_touch()) },
        { U::PrivacyViewEnabled, Value(p.privacy_view_enabled()) },
        { U::EffectMode, Value(std::string(textValue(p.privacy_mode()))) },
        { U::EffectShape, Value(std::string(textValue(p.visible_area_mode()))) },
        { U::PresenceDetectionEnabled, Value(p.presence_detection_enabled()) },
        { U::EffectBlurIntensity, Value(p.blur_intensity()) },
        { U::EffectBlurFade, Value(p.blur_fade()) },
        { U::EffectDimIntensity, Value(p.dim_intensity()) },
        { U::EffectDimFade, Value(p.dim_fade()) },
        { U::EffectRectangleWidth, Value(p.rectangle_width()) },
        { U::EffectRectangleHeight, Value(p.rectangle_height()) },
        { U::EffectDiameter, Value(p.circle_diameter()) },
        { U::SystemLockTimeout, Value(p.system_lock_timeout()) },
    };
}

}   // namespace

void MainWindow::_onSaveModifiedQuickSetupSettings()
{
    if (_quick_setup)
        _onSaveModifiedSettings(_quick_setup->getModifiedUserSettingsConfig());
}

void MainWindow::_onSaveModifiedSettingsDialogSettings()
{
    if (_settings_dialog)
        _onSaveModifiedSettings(_settings_dialog->getModifiedUserSettingsConfig());
}

void MainWindow::_onSaveModifiedSettings(const SettingsConfig& settings_config)
{
    Logger::logd("MainWindow._onSaveModifiedSettings: start");
    UserSettingsManager& store = _user_settings_manager;

    if (const auto& tracker = settings_config.tracker_settings()) {
        if (_store_changed(store, _tracker_values(*tracker))) {
            _updateFiltering();
            _updateEyesSelection();
            if (_single_point_calibration_dialog)
                _single_point_calibration_dialog->setMaximumOverlayOpacityPercentage(
                    static_cast<int>(tracker->one_point_calibration_overlay_opacity_percentage()));
        }
        if (tracker->camera_settings() && _store_changed(store, _camera_values(*tracker->camera_settings())))
            _updateSelectedCameraAndScreenInBackendManager();
    }
    if (const auto& system = settings_config.system_settings()) {
        if (_store_changed(store, _system_values(*system))) {
            _updatePowerMode();
            _updateGraphicsDevice();
            _updateRunAtStartup();
        }
    }
    if (const auto& hotkeys = settings_config.hotkeys_settings()) {
        if (_store_changed(store, _hotkeys_values(*hotkeys)))
            _updateHotkeys();
    }
    if (const auto& overlay = settings_config.gaze_overlay_settings()) {
        if (_store_changed(store, _gaze_overlay_values(*overlay)))
            _updateGazeOverlay();
    }
    if (const auto& productivity = settings_config.productivity_and_privacy_settings()) {
        if (_store_changed(store, _productivity_values(*productivity))) {
            _updatePrivacyGuardEnabled();
            _updatePrivacyGuardModeAndParameters();
            _updatePrivacyGuardGeometry();
            _updateWindowSwitcherFromUserSettings();
            _updatePresenceDetectionConfig();
            _updateMouseJump();
            _updateMouseWarping();
        }
    }

    bool current_profile_changed = false;
    if (const auto& in_game_camera = settings_config.in_game_camera_settings()) {
        if (in_game_camera->current_profile_id() != _currentInGameCameraProfileId()) {
            store.setProperty(UserSettingsManager::InGameCameraCurrentProfileId, in_game_camera->current_profile_id());
            current_profile_changed = true;
            _updateUIInGameCameraToCurrentProfileSettings();
        }
    }
    bool game_connections_changed = false;
    if (const auto& game_connections = settings_config.game_connections_settings()) {
        game_connections_changed = _store_changed(store,
            { { UserSettingsManager::GameConnectionsOutputMode,
                  Value(static_cast<int>(game_connections->game_camera_output_mode())) },
                { UserSettingsManager::GameConnectionsOpentrackUdpPort, Value(game_connections->opentrack_udp_port()) },
                { UserSettingsManager::GameConnectionsWindowsNPClientInterfaceMode,
                    Value(static_cast<int>(game_connections->windows_npclient_interface_mode())) } });
        if (game_connections_changed) {
            // The install-scope worker reads the mode from this copy, never from the store.
            _refreshWindowsNPClientModeForInstallScopes();
            _updateCurrentGameConnectionStatusCard();
        }
    }
    if (current_profile_changed || game_connections_changed)
        _updateExtensionsAPI();

    if (_tray_menu != nullptr)
        _tray_menu->updateWithUserSettings(_getTraySettingsConfig());
    if (_settings_dialog)
        _settings_dialog->updateWithUserSettings(_getSettingsConfig());
    if (_quick_setup)
        _quick_setup->updateWithUserSettings(_getTrackerSettingsConfig(), _getHotkeysSettingsConfig());
    Logger::logd("MainWindow._onSaveModifiedSettings: done");
}
