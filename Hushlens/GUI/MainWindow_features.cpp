// Applying the stored settings to the backend and to the desktop features.
#include "Hushlens/GUI/MainWindow.h"

#include "Common/Backend/mouse_jump_manager.h"
#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"
#include "Hushlens/GUI/TrayMenu.h"

using main_window_store::stored_bool;

namespace {

std::vector<HotkeySpecification> _specifications(const HotkeyActionHotkeys& hotkeys)
{
    return { hotkeys.hotkey_1(), hotkeys.hotkey_2(), hotkeys.hotkey_3() };
}

}   // namespace

bool MainWindow::_tracker_active_for_features() const
{
    return _backend_manager && _backend_manager->is_tracker_active_for_features_usage();
}

void MainWindow::_updateGraphicsDevice()
{
    const std::string stored_guid
        = main_window_store::stored_text(_user_settings_manager, UserSettingsManager::GraphicsDevice);
    GraphicsDeviceSelectionUIMapping& devices = _graphics_devices_monitor();
    const std::string valid = devices.getGuidFromUIArrayIndex(devices.getUIArrayIndexFromGuid(stored_guid));
    if (valid != stored_guid)
        _user_settings_manager.setProperty(UserSettingsManager::GraphicsDevice, orvel_json::Value(valid));
    _backend_manager->attempt_set_preferred_accelerator(valid);
}

void MainWindow::_updatePowerMode()
{
    const auto power_mode
        = static_cast<PowerMode>(main_window_store::stored_int(_user_settings_manager, UserSettingsManager::PowerMode));
    _backend_manager->set_power_mode(power_mode);
}

void MainWindow::_updateSelectedCameraAndScreenInBackendManager()
{
    const CameraSettingsConfig camera_settings = _getCameraSettingsConfig();
    const bool selected = _backend_manager->set_webcam_screen_and_camera_pose_parameters(camera_settings.device(),
        camera_settings.main_screen_uid(), static_cast<int>(camera_settings.camera_tilt()),
        camera_settings.camera_position());
    Logger::logd("MainWindow._updateSelectedCameraAndScreenInBackendManager: selection set", selected);
    _updateConfigurationRequiredInfo();
}

void MainWindow::_updateConfigurationRequiredInfo()
{
    if (!_settings_dialog)
        return;
    _settings_dialog->setConfigurationNeededStatus(
        _selectedDeviceMissing(), _selectedScreenMissing(), !_backend_manager->calibration_file_exists());
}

void MainWindow::_updateFiltering()
{
    const TrackerSettingsConfig tracker = _getTrackerSettingsConfig();
    corvane::oculith::Filtering filtering;
    filtering.head_tracking = static_cast<double>(tracker.head_tracking_filtering_amount()) / 100.0;
    filtering.gaze_tracking = static_cast<double>(tracker.gaze_filtering_amount()) / 100.0;
    filtering.head_tracking_translation_beta = tracker.head_tracking_translation_beta();
    filtering.head_tracking_translation_fcmin = tracker.head_tracking_translation_fcmin();
    filtering.head_tracking_rotation_beta = tracker.head_tracking_rotation_beta();
    filtering.head_tracking_rotation_fcmin = tracker.head_tracking_rotation_fcmin();
    _backend_manager->set_filtering(filtering);
}

void MainWindow::_updateEyesSelection()
{
    _backend_manager->set_tracked_eyes_usage(_getTrackerSettingsConfig().eyes_selection());
}

bool MainWindow::_updateGazeOverlay(const std::optional<ScreenInfos>& screen_infos)
{
    (void)screen_infos;
    if (_gaze_overlay == nullptr)
        return false;
    const bool shown = (stored_bool(_user_settings_manager, UserSettingsManager::GazeOverlayEnabled)
                           && _tracker_active_for_features())
        || _show_gaze_overlay_activated_by_quick_setup;
    if (shown) {
        _gaze_overlay->show();
        _gaze_overlay->raise();
    } else {
        _gaze_overlay->hide();
    }
    return shown;
}

void MainWindow::_updateMouseJump()
{
    if (!_mouse_jump_manager)
        return;
    _mouse_jump_manager->set_mouse_jump_destination_mode(_getProductivityAndPrivacySettingsConfig().mouse_jump_mode());
    if (stored_bool(_user_settings_manager, UserSettingsManager::MouseJumpEnabled) && _tracker_active_for_features())
        _mouse_jump_manager->start_multiscreen_jumps();
    else
        _mouse_jump_manager->stop_multiscreen_jumps();
}

void MainWindow::_updateMouseWarping()
{
    if (!_mouse_jump_manager)
        return;
    _mouse_jump_manager->set_mouse_jump_to_gaze_enabled(
        stored_bool(_user_settings_manager, UserSettingsManager::MouseWarpingEnabled) && _tracker_active_for_features(),
        stored_bool(_user_settings_manager, UserSettingsManager::MouseWarpingWarpOnTouchpadTouch));
}

void MainWindow::_updatePrivacyGuardEnabled()
{
    if (!_privacy_guard)
        return;
    if (stored_bool(_user_settings_manager, UserSettingsManager::PrivacyViewEnabled)
        && _tracker_active_for_features()) {
        _privacy_guard->start();
        // The effect draws over the desktop: a visible overlay is put back on top of it.
        if (_gaze_overlay != nullptr && _gaze_overlay->isVisible()) {
            _gaze_overlay->hide();
            _gaze_overlay->show();
        }
    } else {
        _privacy_guard->stop();
    }
}

void MainWindow::_updatePresenceDetectionConfig()
{
    _backend_manager->set_presence_detection_system_lock_timeout(
        main_window_store::stored_float(_user_settings_manager, UserSettingsManager::SystemLockTimeout));
    _backend_manager->set_presence_detection_enabled_status(
        stored_bool(_user_settings_manager, UserSettingsManager::PresenceDetectionEnabled)
        && _tracker_active_for_features());
}

void MainWindow::_updateWindowSwitcherFromUserSettings()
{
    if (!_window_switcher)
        return;
    const ScreenInfosPtr screen_infos = _backend_manager->get_current_screens_configuration();
    if (!screen_infos || !screen_infos->has_valid_main_tracking_screen())
        return;
    _window_switcher->set_minimum_time_gazed_at_window_to_change_focus_in_ms(static_cast<int>(
        main_window_store::stored_int(_user_settings_manager, UserSettingsManager::WindowSwitchingDelay)));
    if (stored_bool(_user_settings_manager, UserSettingsManager::WindowSwitchingEnabled)
        && _tracker_active_for_features())
        _window_switcher->start();
    else
        _window_switcher->stop();
}

void MainWindow::_updateHotkeys()
{
    Logger::logd("MainWindow._updateHotkeys: start");
    if (!_hotkeys_manager)
        return;
    _hotkeys_manager->clear();
    const HotkeysSettingsConfig hotkeys = _getHotkeysSettingsConfig();
    // The callbacks run on the input module's threads: they only emit, the queued slots do the work.
    const auto emitter = [this](void (MainWindow::*signal)()) {
        return GlobalHotkeysManager::Callback([this, signal] { emit(this->*signal)(); });
    };
    const auto register_action
        = [this](HotkeyActionId action, const HotkeyActionHotkeys& bindings, GlobalHotkeysManager::Callback pressed,
              GlobalHotkeysManager::Callback released = {}) {
              _hotkeys_manager->register_hotkeys_for_hotkey_action(
                  toInt(action), _specifications(bindings), std::move(pressed), std::move(released));
          };
    register_action(HotkeyActionId::QUICK_RECALIBRATION, hotkeys.quick_recalibration_hotkeys(),
        emitter(&MainWindow::_quickRecalibrationHotkeyPressed), emitter(&MainWindow::_quickRecalibrationHotkeyRelease));
    register_action(HotkeyActionId::TOGGLE_PRIVACY_VIEW, hotkeys.toggle_privacy_view_hotkeys(),
        [this] { _onPrivacyViewHotkeyPressedCallback(); });
    register_action(
        HotkeyActionId::OPEN_TRAY, hotkeys.open_tray_hotkeys(), emitter(&MainWindow::_openTrayHotkeyPressed));
    register_action(
        HotkeyActionId::MOUSE_WARPING, hotkeys.mouse_warping_hotkeys(), emitter(&MainWindow::_mouseWarpHotkeyPressed));
    register_action(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ACTIVE, hotkeys.toggle_in_game_camera_active_hotkeys(),
        emitter(&MainWindow::_toggleInGameCameraActiveHotkeyPressed));
    register_action(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ZEROED, hotkeys.toggle_in_game_camera_zeroed_hotkeys(),
        emitter(&MainWindow::_toggleInGameCameraZeroedHotkeyPressed));
    register_action(HotkeyActionId::TOGGLE_EYE_TRACKING_OVERLAY, hotkeys.toggle_eye_tracking_overlay_hotkeys(),
        emitter(&MainWindow::_toggleEyeTrackingOverlayHotkeyPressed));
    register_action(HotkeyActionId::TOGGLE_TRACKER, hotkeys.toggle_tracker_hotkeys(),
        emitter(&MainWindow::_toggleTrackerHotkeyPressed));
    register_action(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED,
        hotkeys.toggle_in_game_camera_eye_tracking_enabled_hotkeys(),
        emitter(&MainWindow::_toggleInGameCameraEyeTrackingEnabledHotkeyPressed));
    register_action(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED,
        hotkeys.toggle_in_game_camera_head_tracking_enabled_hotkeys(),
        emitter(&MainWindow::_toggleInGameCameraHeadTrackingEnabledHotkeyPressed));
    Logger::logd("MainWindow._updateHotkeys: done");
}

void MainWindow::_onPrivacyViewHotkeyPressedCallback()
{
    // Input thread: one toggle at a time reaches the GUI thread.
    bool expected = false;
    if (_privacy_view_toggling_in_progress.compare_exchange_strong(expected, true))
        emit _privacyViewHotkeyPressed();
}

bool MainWindow::_selectedDeviceMissing()
{
    const std::string camera_uid = _getCameraSettingsConfig().device().unique_id();
    return camera_uid.empty() || !_backend_manager->is_device_available(camera_uid);
}

bool MainWindow::_selectedScreenMissing()
{
    const ScreenInfosPtr screen_infos = _backend_manager->get_current_screens_configuration();
    return !screen_infos || !screen_infos->has_valid_main_tracking_screen();
}

bool MainWindow::_selectedDeviceOrScreenIsMissing()
{
    return _selectedDeviceMissing() || _selectedScreenMissing();
}

void MainWindow::_checkForDeregistrationOfFreetrackInSystemOnTrackingStart()
{
    // Detecting a deregistered FreeTrack interface is not part of this system: the check ends at the setting.
    const bool show_again = stored_bool(_user_settings_manager, UserSettingsManager::FreetrackDeregisteredShowAgain);
    Logger::logd("MainWindow._checkForDeregistrationOfFreetrackInSystemOnTrackingStart: show again", show_again);
}

void MainWindow::_updateCurrentGameConnectionStatusCard(
    const std::optional<InGameCameraProfileSettingsConfig>& profile_settings_config)
{
    (void)profile_settings_config;
    if (!_settings_dialog)
        return;
    const InGameCameraProfileId::Id id = _getInGameCameraSettingsConfig().current_profile_id().id();
    const QString profile_name = std::holds_alternative<std::string>(id)
        ? QString::fromStdString(std::get<std::string>(id))
        : QString::number(std::get<std::int64_t>(id));
    _settings_dialog->updateCurrentGameConnectionStatus(
        _tracker_active_for_features(), profile_name, _getGameConnectionsSettingsConfig());
}

void MainWindow::_showQuickSetupDialog()
{
    if (_hotkeys_manager)
        _hotkeys_manager->block_all_hotkeys_callbacks(true);
    _disableTrackingForFeaturesUsage();
    if (!_quick_setup)
        return;
    _quick_setup->resetToStart();
    _quick_setup->attemptShowNormalOnPrimary();
}

void MainWindow::_disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu(const QString& label_text)
{
    Logger::logd("MainWindow._disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu:", label_text);
    _disableTrackingForFeaturesUsage();
}

bool MainWindow::_updateExtensionsAPI()
{
    return false;
}

void MainWindow::_updateRunAtStartup() { }

void MainWindow::_onMouseWarpingJumped() { }
