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

bool MainWindow::_updateExtensionsAPI()
{
    return false;
}

void MainWindow::_updateRunAtStartup() { }

