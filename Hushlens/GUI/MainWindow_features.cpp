// Applying the stored settings to the backend and to the desktop features.
#include "Hushlens/GUI/MainWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include <QCoreApplication>

#include <corvane/oculith_utils/opencv_threads.h>

#include "Common/Backend/mouse_jump_manager.h"
#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/GUI/MultiScreenPointerWidget.h"
#include "Common/GUI/PushButtonWithTooltip.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/Utils/ClampedInt.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "Hushlens/Info.h"

using main_window_store::stored_bool;
using main_window_store::stored_float;
using main_window_store::stored_int;

namespace {

// Toward zero as a whole number; beyond the ints the nearer end, which the screen manager refuses as a tilt.
int _whole_degrees(double degrees)
{
    if (std::isnan(degrees))
        return 0;
    constexpr double LOWEST = std::numeric_limits<int>::min();
    constexpr double HIGHEST = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(degrees), LOWEST, HIGHEST));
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
    std::string guid = stored_guid;
    try {
        GraphicsDeviceSelectionUIMapping& devices = _graphics_devices_monitor();
        guid = devices.getGuidFromUIArrayIndex(devices.getUIArrayIndexFromGuid(stored_guid));
    } catch (const std::runtime_error& error) {
        // Without the list the stored choice is neither checked nor replaced; the backend asks again.
        Logger::loge("MainWindow._updateGraphicsDevice: the graphics devices cannot be listed:", error.what());
    }
    // A device the list no longer knows is replaced in the store by the list's default.
    if (guid != stored_guid)
        _user_settings_manager.setProperty(UserSettingsManager::GraphicsDevice, orvel_json::Value(guid));
    _backend_manager->attempt_set_preferred_accelerator(guid);
}

void MainWindow::_updatePowerMode()
{
    const PowerMode power_mode = main_window_store::stored_power_mode(_user_settings_manager);
    _backend_manager->set_power_mode(power_mode);
    corvane::oculith_utils::setOpenCVNumThreads(1);
    Logger::logi("- User selected power mode set to: ", toInt(power_mode));
}

void MainWindow::_updateSelectedCameraAndScreenInBackendManager()
{
    Logger::logd("_updateSelectedCameraAndScreenInBackendManager start");
    const CameraSettingsConfig camera_settings = _getCameraSettingsConfig();
    const DeviceConfig& device = camera_settings.device();
    const bool selected = _backend_manager->set_webcam_screen_and_camera_pose_parameters(device,
        camera_settings.main_screen_uid(), _whole_degrees(camera_settings.camera_tilt()),
        camera_settings.camera_position());
    if (selected) {
        Logger::logi("The user selected devices have been set: camera ", shown_text(device.friendly_name()),
            "; camera_uid ", shown_text(device.unique_id()), "; screen_uid: ", camera_settings.main_screen_uid());
    } else {
        Logger::logd("MainWindow._updateSelectedCameraAndScreenInBackendManager: user selected devices could not be set:",
            " camera:", shown_text(device.friendly_name()), "; camera_uid:", shown_text(device.unique_id()),
            "; screen_uid:", camera_settings.main_screen_uid());
    }
    _updateConfigurationRequiredInfo();
}

void MainWindow::_updateConfigurationRequiredInfo()
{
    Logger::logd("_selectedScreenMissing called by 1");
    const bool calibration_missing = !_backend_manager->calibration_file_exists();
    if (!_settings_dialog)
        return;
    // The camera check runs before the screen check.
    const bool selected_camera_missing = _selectedDeviceMissing();
    const bool selected_screen_missing = _selectedScreenMissing();
    _settings_dialog->setConfigurationNeededStatus(selected_camera_missing, selected_screen_missing, calibration_missing);
}

void MainWindow::_updateFiltering()
{
    UserSettingsManager& store = _user_settings_manager;
    corvane::oculith::Filtering filtering;
    filtering.head_tracking
        = static_cast<double>(stored_int(store, UserSettingsManager::HeadTrackingFilteringAmount)) / 100.0;
    filtering.head_tracking_translation_beta = stored_float(store, UserSettingsManager::HeadTrackingTranslationBeta);
    filtering.head_tracking_translation_fcmin = stored_float(store, UserSettingsManager::HeadTrackingTranslationFcmin);
    filtering.head_tracking_rotation_beta = stored_float(store, UserSettingsManager::HeadTrackingRotationBeta);
    filtering.head_tracking_rotation_fcmin = stored_float(store, UserSettingsManager::HeadTrackingRotationFcmin);
    filtering.gaze_tracking = static_cast<double>(stored_int(store, UserSettingsManager::GazeFilteringAmount)) / 100.0;
    Logger::logd("_updateFiltering: head:" + py_text::float_repr(filtering.head_tracking)
        + ", gaze:" + py_text::float_repr(filtering.gaze_tracking));

    std::optional<SimGameCameraCurveMappingParams> filter_diff_to_cutoff_freq_map_override;
    // The curve replaces the game camera's own map only in the detailed-filter mode, and only for an override >= 0.
    if (stored_float(store, UserSettingsManager::HeadStabilityOverride) >= 0.0
        && _config_ini.debug_detailed_filters_mode) {
        SimGameCameraCurveMappingParams curve;
        curve.max_output = stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterMaxCutoffFreqHz);
        curve.abs_input_for_zero_output
            = stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterDeadzone) * std::numbers::pi / 180.0;
        curve.abs_max_input
            = stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterRange) * std::numbers::pi / 180.0;
        curve.exponent = stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterExponent);
        curve.importance = stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterImportance);
        filter_diff_to_cutoff_freq_map_override = curve;
    }
    _backend_manager->set_filtering(filtering, filter_diff_to_cutoff_freq_map_override);
    Logger::logd("MainWindow._updateFiltering: done");
}

void MainWindow::_updateEyesSelection()
{
    _backend_manager->set_tracked_eyes_usage(main_window_store::stored_eyes_selection(_user_settings_manager));
}

void MainWindow::_applyGazeOverlayReminderIcon()
{
    if (!_gaze_overlay_reminder_icon_visible.has_value() || _tray_menu == nullptr
        || _tray_menu->_gaze_overlay_row_widget == nullptr
        || _tray_menu->_gaze_overlay_row_widget->iconWithTooltip() == nullptr)
        return;
    _tray_menu->_gaze_overlay_row_widget->iconWithTooltip()->setVisible(*_gaze_overlay_reminder_icon_visible);
}

bool MainWindow::_updateGazeOverlay(const std::optional<ScreenInfos>& screen_infos)
{
    if (_gaze_overlay == nullptr && !_gaze_overlay_due)
        return false;   // construction has not reached it
    Logger::logd("MainWindow._updateGazeOverlay: Retrieving parameters");
    UserSettingsManager& store = _user_settings_manager;
    bool enabled = stored_bool(store, UserSettingsManager::GazeOverlayEnabled);
    const bool for_streaming = stored_bool(store, UserSettingsManager::GazeOverlayForStreamingEnabled);
    // A hand-edited channel beyond the ints is the nearer end, never its low bits; the overlay holds it to 0..255.
    const auto channel = [&store](const char* property) { return clamped_int(stored_int(store, property)); };
    const int red = channel(UserSettingsManager::GazeOverlayColorRed);
    const int green = channel(UserSettingsManager::GazeOverlayColorGreen);
    const int blue = channel(UserSettingsManager::GazeOverlayColorBlue);
    const int stored_alpha = channel(UserSettingsManager::GazeOverlayColorAlpha);
    const auto radius_percentage = stored_int(store, UserSettingsManager::GazeOverlayRadiusPercentage);
    Logger::logd("MainWindow._updateGazeOverlay: setting with values", enabled, for_streaming, red, green, blue,
        radius_percentage);

    const ScreenInfosPtr current
        = screen_infos.has_value() ? nullptr : _backend_manager->get_current_screens_configuration();
    const ScreenInfos* configuration = screen_infos.has_value() ? &*screen_infos : current.get();
    QScreen* main_qt_screen = configuration != nullptr ? configuration->get_main_qt_screen() : nullptr;
    if (!_gaze_overlay_state)
        _gaze_overlay_state.emplace(GazeOverlayState{});   // clang: not default-constructible inside its class
    GazeOverlayState& state = *_gaze_overlay_state;
    if (main_qt_screen != nullptr) {
        state.screen = main_qt_screen;
        state.visible_only_for_streaming = for_streaming;
    } else {
        enabled = false;   // kept on its last screen, and hidden
    }

    _gaze_overlay_reminder_icon_visible = enabled && for_streaming;
    _applyGazeOverlayReminderIcon();

    state.red = red;
    state.green = green;
    state.blue = blue;
    state.alpha = _show_gaze_overlay_activated_by_quick_setup ? 100 : stored_alpha;
    state.radius_percentage = static_cast<double>(radius_percentage);
    const bool tracker_active = _tracker_active_for_features();
    state.shown = (enabled && tracker_active) || _show_gaze_overlay_activated_by_quick_setup;
    // An overlay built now takes the state as it is built; a hidden one not built yet takes it when it is.
    if (_gaze_overlay != nullptr)
        _applyGazeOverlayState();
    else if (state.shown)
        (void)_gazeOverlay();
    Logger::logd(state.shown ? "MainWindow._updateGazeOverlay: handled and now active"
                             : "MainWindow._updateGazeOverlay: handled and now inactive");
    return state.shown;
}

void MainWindow::_applyGazeOverlayState()
{
    const GazeOverlayState& state = *_gaze_overlay_state;
    if (state.screen)
        _gaze_overlay->changeScreen(state.screen, state.visible_only_for_streaming);
    _gaze_overlay->setBubbleAppearance(state.red, state.green, state.blue, state.alpha, state.radius_percentage);
    if (state.shown && !_quitAsked()) {
        _gaze_overlay->show();
        _gaze_overlay->raise();
    } else {
        _gaze_overlay->hide();
    }
}

GazeOverlayWidget* MainWindow::_gazeOverlay()
{
    if (_gaze_overlay == nullptr && _gaze_overlay_due && !_is_quitting)
        _buildGazeOverlay();
    return _gaze_overlay;
}

void MainWindow::_buildGazeOverlay()
{
    _gaze_overlay_due = false;
    _gaze_overlay = new GazeOverlayWidget(
        QCoreApplication::translate("global", Info::gaze_overlay_window_title_name().toUtf8().constData()), this);
    if (_gaze_overlay_state.has_value())
        _applyGazeOverlayState();
}

MultiScreenPointerWidget* MainWindow::_multiScreenPointerWidget()
{
    if (_multiscreen_pointer_widget == nullptr && _multiscreen_pointer_widget_due && !_is_quitting)
        _buildMultiScreenPointerWidget();
    return _multiscreen_pointer_widget;
}

void MainWindow::_buildMultiScreenPointerWidget()
{
    _multiscreen_pointer_widget_due = false;
    _multiscreen_pointer_widget = new MultiScreenPointerWidget(this);
    // Built hidden, so the screens current now are all it lacks.
    if (const ScreenInfosPtr screen_infos = _backend_manager->get_current_screens_configuration())
        _multiscreen_pointer_widget->reinitialize(*screen_infos);
}

void MainWindow::_updateMouseJump()
{
    if (!_mouse_jump_manager)
        return;   // not built yet
    Logger::logd("MainWindow._updateMouseJump: start");
    UserSettingsManager& store = _user_settings_manager;
    const bool enabled = stored_bool(store, UserSettingsManager::MouseJumpEnabled);
    const MouseJumpDestinationMode mode = main_window_store::stored_mouse_jump_mode(store);
    const MouseJumpVisualizationMode visualization = main_window_store::stored_mouse_jump_visualization_mode(store);
    Logger::logd("MainWindow._updateMouseJump: setting", enabled, toInt(mode));
    _mouse_jump_manager->set_mouse_jump_destination_mode(mode);
    const bool clones_shown = _tracker_active_for_features() && enabled
        && mode == MouseJumpDestinationMode::PreviousLocationInScreen;
    if (_tracker_active_for_features() && enabled)
        _mouse_jump_manager->start_multiscreen_jumps();
    else
        _mouse_jump_manager->stop_multiscreen_jumps();
    // Shown: built now if it is not yet; hidden: one not built yet is hidden already.
    if (clones_shown) {
        if (MultiScreenPointerWidget* clones = _multiScreenPointerWidget())
            clones->show(visualization);
    } else if (_multiscreen_pointer_widget != nullptr) {
        _multiscreen_pointer_widget->hide();
    }
    Logger::logd("MainWindow._updateMouseJump: done");
}

void MainWindow::_updateMouseWarping()
{
    if (!_mouse_jump_manager)
        return;   // not built yet
    Logger::logd("MainWindow._updateMouseWarping: start");
    UserSettingsManager& store = _user_settings_manager;
    const bool enabled = stored_bool(store, UserSettingsManager::MouseWarpingEnabled);
    const bool warp_on_touchpad = stored_bool(store, UserSettingsManager::MouseWarpingWarpOnTouchpadTouch);
    Logger::logd("MainWindow._updateMouseWarping: setting", enabled);
    const bool tracker_active = _tracker_active_for_features();
    _mouse_jump_manager->set_mouse_jump_to_gaze_enabled(tracker_active && enabled, warp_on_touchpad);
    Logger::logd("MainWindow._updateMouseWarping: done");
}

void MainWindow::_updatePresenceDetectionConfig()
{
    Logger::logd("MainWindow._updatePresenceDetectionConfig: start");
    UserSettingsManager& store = _user_settings_manager;
    const bool enabled = stored_bool(store, UserSettingsManager::PresenceDetectionEnabled);
    const bool tracker_active = _tracker_active_for_features();
    const double lock_timeout_sec = stored_float(store, UserSettingsManager::SystemLockTimeout);
    // Passed also when detection is about to go off.
    _backend_manager->set_presence_detection_system_lock_timeout(lock_timeout_sec);
    _backend_manager->set_presence_detection_enabled_status(tracker_active && enabled);
    _closePresenceDetectionNotificationIfDetectionOff();
    Logger::logd("MainWindow._updatePresenceDetectionConfig: done");
}

bool MainWindow::_updateExtensionsAPI()
{
    return false;
}

void MainWindow::_updateRunAtStartup() { }

