// The tracker switch around interruptions, and the save road of the settings dialog and the quick setup: what
// differs from the store is written, then exactly the features whose values changed are applied.
#include "Hushlens/GUI/MainWindow.h"

#include <cmath>
#include <utility>

#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/Utils/ClampedInt.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayMenu.h"

namespace {

using U = UserSettingsManager;
using orvel_json::Value;

// Older saved states beyond this are dropped: only nested interruptions stack, and they are few.
constexpr std::size_t MAX_STASHED_TRACKER_STATES = 8;

// The store keeps each number in the kind it was declared with and refuses another; a tilt declared as an
// integer stays one (the tilts offered are whole degrees).
Value _real_in_stored_kind(UserSettingsManager& store, const char* property_id, double value)
{
    const U::ConvertedValue stored = store.getProperty(property_id);
    const auto* json = std::get_if<Value>(&stored);
    if (json != nullptr && orvel_json::kind_of(*json) == orvel_json::Kind::Integer)
        return Value(static_cast<std::int64_t>(std::llround(value)));
    return Value(value);
}

// Camera names reach the settings file as plain ASCII: other characters are dropped.
std::string _ascii_only(const std::string& text)
{
    std::string ascii;
    ascii.reserve(text.size());
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x80)
            ascii.push_back(c);
    }
    return ascii;
}

template <typename E> Value _member_value(E member)
{
    return Value(static_cast<std::int64_t>(member));
}

}   // namespace

// ---- Tracker switch for features ----

void MainWindow::_disableTrackingForFeaturesUsage()
{
    _setTrayTrackerChecked(false);
}

void MainWindow::_stashThenDisableTrackingForFeaturesUsage()
{
    if (_tray_menu == nullptr && !_tray_menu_due)
        return;
    // A stack, not one slot: a sleep during a calibration must not overwrite the state the calibration saved.
    if (_stashed_tracker_active_state.size() >= MAX_STASHED_TRACKER_STATES)
        _stashed_tracker_active_state.erase(_stashed_tracker_active_state.begin());
    _stashed_tracker_active_state.push_back(_trayTrackerChecked());
    _disableTrackingForFeaturesUsage();
    Logger::logd("MainWindow._stashThenDisableTrackingForFeaturesUsage: tracker active state was stored");
}

void MainWindow::_restoreStashedTrackerActiveState()
{
    if (_stashed_tracker_active_state.empty())
        return;
    const bool stashed = _stashed_tracker_active_state.back();
    _stashed_tracker_active_state.pop_back();

    Logger::logd("MainWindow._restoreStashedTrackerActiveState: updating to current screen configuration");
    // The screen-bound parts follow the screens first, so a tracker switched back on meets the current ones.
    const ScreenInfosPtr screen_infos
        = _backend_manager ? _backend_manager->get_current_screens_configuration() : ScreenInfosPtr();
    if (screen_infos)
        _updateToCurrentScreenConfiguration(*screen_infos);
    Logger::logd("MainWindow._restoreStashedTrackerActiveState: restoring tracker active state");
    _setTrayTrackerChecked(stashed);
    Logger::logd("MainWindow._restoreStashedTrackerActiveState: tracker active state was restored");
}

// ---- Saving ----

std::optional<TraySettingsConfig> MainWindow::_getTraySettingsConfigFromSettingsConfigIfSomethingChanged(
    const SettingsConfig& settings_config)
{
    const auto& productivity = settings_config.productivity_and_privacy_settings();
    const auto& overlay = settings_config.gaze_overlay_settings();
    if (!productivity && !overlay)
        return std::nullopt;

    const TraySettingsConfig current = _getTraySettingsConfig();
    const FeaturesEnabledConfig& switches = current.enabled_features();
    const FeaturesEnabledConfig features(
        productivity ? productivity->privacy_view_enabled() : switches.privacy_view_enabled(),
        productivity ? productivity->presence_detection_enabled() : switches.presence_detection_enabled(),
        overlay ? overlay->gaze_overlay_enabled() : switches.gaze_overlay_enabled(),
        productivity ? productivity->window_switching_enabled() : switches.window_switching_enabled(),
        productivity ? productivity->mouse_jump_enabled() : switches.mouse_jump_enabled(),
        productivity ? productivity->mouse_warping_enabled() : switches.mouse_warping_enabled());
    const TraySettingsConfig implied(features,
        productivity ? productivity->privacy_mode() : current.privacy_mode(),
        productivity ? productivity->visible_area_mode() : current.visible_area_mode());
    if (implied == current)
        return std::nullopt;
    return implied;
}

void MainWindow::_onSaveModifiedQuickSetupSettings()
{
    Logger::logd("_onSaveModifiedQuickSetupSettings");
    if (_quick_setup)
        _onSaveModifiedSettings(_quick_setup->getModifiedUserSettingsConfig());
}

void MainWindow::_onSaveModifiedSettingsDialogSettings()
{
    if (!_settings_dialog)
        return;
    struct Restore {
        bool& flag;
        const bool outer;
        ~Restore() { flag = outer; }
    } const restore { _saving_settings_dialog_edits, std::exchange(_saving_settings_dialog_edits, true) };
    _onSaveModifiedSettings(_settings_dialog->getModifiedUserSettingsConfig());
}

// Groups are written and applied in a fixed order; a batch saves the file once, a single write once per value,
// and quiet writes notify nobody. The switches and the two privacy-view modes are saved only by the tray
// handlers, which the tray menu reaches synchronously from updateWithUserSettings.
void MainWindow::_onSaveModifiedSettings(const SettingsConfig& settings_config)
{
    Logger::logd("MainWindow._onSaveModifiedSettings: start");
    UserSettingsManager& store = _user_settings_manager;
    constexpr bool QUIET = false;

    if (const auto tray_settings_config = _getTraySettingsConfigFromSettingsConfigIfSomethingChanged(settings_config))
        if (TrayMenu* tray_menu = _trayMenu())
            tray_menu->updateWithUserSettings(*tray_settings_config);

    bool should_update_extensions_api = false;

    if (const auto& in_game_camera = settings_config.in_game_camera_settings()) {
        const InGameCameraSettingsConfig previous = _getInGameCameraSettingsConfig();
        if (in_game_camera->current_profile_id() != previous.current_profile_id()) {
            store.setProperties(
                U::ConvertedValues { { U::InGameCameraCurrentProfileId, in_game_camera->current_profile_id() } });
            _updateUIInGameCameraToCurrentProfileSettings();
            should_update_extensions_api = true;
        }
    }

    if (const auto& game_connections = settings_config.game_connections_settings()) {
        const GameConnectionsSettingsConfig previous = _getGameConnectionsSettingsConfig();
        if (game_connections->game_camera_output_mode() != previous.game_camera_output_mode()
            || game_connections->opentrack_udp_port() != previous.opentrack_udp_port()
            || game_connections->windows_npclient_interface_mode() != previous.windows_npclient_interface_mode()) {
            store.setProperties(U::ConvertedValues {
                { U::GameConnectionsOutputMode, _member_value(game_connections->game_camera_output_mode()) },
                { U::GameConnectionsOpentrackUdpPort, Value(game_connections->opentrack_udp_port()) },
                { U::GameConnectionsWindowsNPClientInterfaceMode,
                    _member_value(game_connections->windows_npclient_interface_mode()) },
            });
            // The install-scope worker reads the mode from this copy, never from the store.
            _refreshWindowsNPClientModeForInstallScopes();
            _updateCurrentGameConnectionStatusCard();
            should_update_extensions_api = true;
        }
    }

    if (const auto& overlay = settings_config.gaze_overlay_settings()) {
        const GazeOverlaySettingsConfig previous = _getGazeOverlaySettingsConfig();
        if (overlay->gaze_overlay_for_streaming_enabled() != previous.gaze_overlay_for_streaming_enabled()
            || overlay->gaze_overlay_color_red() != previous.gaze_overlay_color_red()
            || overlay->gaze_overlay_color_green() != previous.gaze_overlay_color_green()
            || overlay->gaze_overlay_color_blue() != previous.gaze_overlay_color_blue()
            || overlay->gaze_overlay_color_alpha() != previous.gaze_overlay_color_alpha()
            || overlay->gaze_overlay_radius_percentage() != previous.gaze_overlay_radius_percentage()) {
            store.setProperties(
                U::ConvertedValues {
                    { U::GazeOverlayForStreamingEnabled, Value(overlay->gaze_overlay_for_streaming_enabled()) },
                    { U::GazeOverlayColorRed, Value(overlay->gaze_overlay_color_red()) },
                    { U::GazeOverlayColorGreen, Value(overlay->gaze_overlay_color_green()) },
                    { U::GazeOverlayColorBlue, Value(overlay->gaze_overlay_color_blue()) },
                    { U::GazeOverlayColorAlpha, Value(overlay->gaze_overlay_color_alpha()) },
                    { U::GazeOverlayRadiusPercentage, Value(overlay->gaze_overlay_radius_percentage()) },
                },
                QUIET);
            _updateGazeOverlay();
        }
    }

    if (const auto& productivity = settings_config.productivity_and_privacy_settings()) {
        const ProductivityAndPrivacySettingsConfig previous = _getProductivityAndPrivacySettingsConfig();
        const ProductivityAndPrivacySettingsConfig& p = *productivity;
        if (p.blur_intensity() != previous.blur_intensity() || p.blur_fade() != previous.blur_fade()
            || p.dim_intensity() != previous.dim_intensity() || p.dim_fade() != previous.dim_fade()) {
            store.setProperties(
                U::ConvertedValues {
                    { U::EffectBlurIntensity, Value(p.blur_intensity()) },
                    { U::EffectBlurFade, Value(p.blur_fade()) },
                    { U::EffectDimIntensity, Value(p.dim_intensity()) },
                    { U::EffectDimFade, Value(p.dim_fade()) },
                },
                QUIET);
            _updatePrivacyGuardModeAndParameters();
        }
        if (p.rectangle_width() != previous.rectangle_width() || p.rectangle_height() != previous.rectangle_height()
            || p.circle_diameter() != previous.circle_diameter()) {
            store.setProperties(
                U::ConvertedValues {
                    { U::EffectRectangleWidth, Value(p.rectangle_width()) },
                    { U::EffectRectangleHeight, Value(p.rectangle_height()) },
                    { U::EffectDiameter, Value(p.circle_diameter()) },
                },
                QUIET);
            _updatePrivacyGuardGeometry();
        }
        if (p.system_lock_timeout() != previous.system_lock_timeout()) {
            store.setProperty(U::SystemLockTimeout, Value(p.system_lock_timeout()));
            _updatePresenceDetectionConfig();
        }
        if (p.window_switching_delay() != previous.window_switching_delay()) {
            store.setProperty(U::WindowSwitchingDelay, Value(p.window_switching_delay()));
            _updateWindowSwitcherFromUserSettings();
        }
        if (p.mouse_jump_mode() != previous.mouse_jump_mode()
            || p.mouse_jump_previous_visualization_mode() != previous.mouse_jump_previous_visualization_mode()) {
            store.setProperty(U::MouseJumpMode, _member_value(p.mouse_jump_mode()));
            store.setProperty(
                U::MouseJumpPreviousVisualizationMode, _member_value(p.mouse_jump_previous_visualization_mode()));
            _updateMouseJump();
        }
        if (p.mouse_warp_on_touchpad_touch() != previous.mouse_warp_on_touchpad_touch()) {
            store.setProperty(U::MouseWarpingWarpOnTouchpadTouch, Value(p.mouse_warp_on_touchpad_touch()));
            _updateMouseWarping();
        }
    }

    if (const auto& tracker = settings_config.tracker_settings()) {
        const TrackerSettingsConfig previous = _getTrackerSettingsConfig();
        const TrackerSettingsConfig& t = *tracker;
        if (t.head_tracking_filtering_amount() != previous.head_tracking_filtering_amount()
            || t.gaze_filtering_amount() != previous.gaze_filtering_amount()
            || t.head_tracking_translation_beta() != previous.head_tracking_translation_beta()
            || t.head_tracking_translation_fcmin() != previous.head_tracking_translation_fcmin()
            || t.head_tracking_rotation_beta() != previous.head_tracking_rotation_beta()
            || t.head_tracking_rotation_fcmin() != previous.head_tracking_rotation_fcmin()
            || t.head_rotation_adaptive_exponent() != previous.head_rotation_adaptive_exponent()
            || t.head_rotation_adaptive_importance() != previous.head_rotation_adaptive_importance()
            || t.head_rotation_adaptive_normalization_speed() != previous.head_rotation_adaptive_normalization_speed()
            || t.head_rotation_adaptive_max_cutoff_freq_hz() != previous.head_rotation_adaptive_max_cutoff_freq_hz()
            || t.head_stability_override() != previous.head_stability_override()
            || t.head_rotation_adaptive_deadzone() != previous.head_rotation_adaptive_deadzone()) {
            const auto real = [&store](const char* property_id, double value) {
                store.setProperty(property_id, _real_in_stored_kind(store, property_id, value));
            };
            store.setProperty(U::GazeFilteringAmount, Value(t.gaze_filtering_amount()));
            store.setProperty(U::HeadTrackingFilteringAmount, Value(t.head_tracking_filtering_amount()));
            real(U::HeadTrackingTranslationBeta, t.head_tracking_translation_beta());
            real(U::HeadTrackingTranslationFcmin, t.head_tracking_translation_fcmin());
            real(U::HeadTrackingRotationBeta, t.head_tracking_rotation_beta());
            real(U::HeadTrackingRotationFcmin, t.head_tracking_rotation_fcmin());
            real(U::HeadRotationAdaptiveFilterExponent, t.head_rotation_adaptive_exponent());
            real(U::HeadRotationAdaptiveFilterImportance, t.head_rotation_adaptive_importance());
            real(U::HeadRotationAdaptiveFilterRange, t.head_rotation_adaptive_normalization_speed());
            real(U::HeadRotationAdaptiveFilterMaxCutoffFreqHz, t.head_rotation_adaptive_max_cutoff_freq_hz());
            real(U::HeadStabilityOverride, t.head_stability_override());
            real(U::HeadRotationAdaptiveFilterDeadzone, t.head_rotation_adaptive_deadzone());
            _updateFiltering();
        }
        if (t.eyes_selection() != previous.eyes_selection()) {
            store.setProperty(U::EyesSelection, _member_value(t.eyes_selection()));
            _updateEyesSelection();
        }
        if (t.one_point_calibration_overlay_opacity_percentage()
            != previous.one_point_calibration_overlay_opacity_percentage()) {
            store.setProperty(U::SinglePointCalibrationOverlayOpacityPercentage,
                Value(t.one_point_calibration_overlay_opacity_percentage()));
            if (_single_point_calibration_dialog)
                _single_point_calibration_dialog->setMaximumOverlayOpacityPercentage(
                    clamped_int(t.one_point_calibration_overlay_opacity_percentage()));
        }

        if (const auto& camera = t.camera_settings()) {
            const CameraSettingsConfig previous_camera = _getCameraSettingsConfig();
            const DeviceConfig& device = camera->device();
            const DeviceConfig& previous_device = previous_camera.device();
            bool camera_settings_have_changed = false;
            const auto device_field = [&](bool differs, const char* property_id, const Value& value) {
                if (!differs)
                    return;
                store.setProperty(property_id, value);
                camera_settings_have_changed = true;
            };
            device_field(device.unique_id() != previous_device.unique_id(), U::CameraUid, Value(device.unique_id()));
            device_field(device.friendly_name() != previous_device.friendly_name(), U::CameraName,
                Value(_ascii_only(device.friendly_name())));
            device_field(device.exclusive_control() != previous_device.exclusive_control(), U::CameraExclusiveControl,
                Value(device.exclusive_control()));
            device_field(device.format() != previous_device.format(), U::CameraFormat, Value(device.format()));
            device_field(device.mirror() != previous_device.mirror(), U::RevertMirroring, Value(device.mirror()));
            device_field(device.ios_device_connection_mode() != previous_device.ios_device_connection_mode(),
                U::NetworkTrackerConnectionMode, _member_value(device.ios_device_connection_mode()));
            device_field(device.ios_device_manual_ip() != previous_device.ios_device_manual_ip(),
                U::NetworkTrackerManualIP, Value(device.ios_device_manual_ip()));

            bool screen_settings_have_changed = false;
            if (camera->main_screen_uid() != previous_camera.main_screen_uid()
                || camera->camera_tilt() != previous_camera.camera_tilt()
                || camera->camera_position() != previous_camera.camera_position()) {
                store.setProperty(U::MainScreenUid, Value(camera->main_screen_uid()));
                store.setProperty(U::CameraTilt, _real_in_stored_kind(store, U::CameraTilt, camera->camera_tilt()));
                store.setProperty(U::CameraPosition, Value(std::string(toString(camera->camera_position()))));
                screen_settings_have_changed = true;
            }

            if (camera_settings_have_changed || screen_settings_have_changed)
                _updateSelectedCameraAndScreenInBackendManager();
            if (screen_settings_have_changed) {
                const ScreenInfosPtr screen_infos
                    = _backend_manager ? _backend_manager->get_current_screens_configuration() : ScreenInfosPtr();
                if (screen_infos)
                    _updateToCurrentScreenConfiguration(*screen_infos);
            }
        }
    }

    if (const auto& system = settings_config.system_settings()) {
        const SystemSettingsConfig previous = _getSystemSettingsConfig();
        if (system->power_mode() != previous.power_mode()) {
            store.setProperty(U::PowerMode, _member_value(system->power_mode()));
            _updatePowerMode();
        }
        if (system->graphics_device() != previous.graphics_device()) {
            store.setProperty(U::GraphicsDevice, Value(system->graphics_device()));
            _updateGraphicsDevice();
        }
        if (system->run_at_startup() != previous.run_at_startup()) {
            store.setProperty(U::RunAtStartup, Value(system->run_at_startup()));
            _updateRunAtStartup();
        }
        // Read at the next start.
        if (system->start_tracker_at_app_launch() != previous.start_tracker_at_app_launch())
            store.setProperty(U::StartTrackerAtAppLaunch, Value(system->start_tracker_at_app_launch()));
        if (system->language_locale() != previous.language_locale())
            store.setProperty(U::Language, Value(system->language_locale()));
    }

    if (const auto& hotkeys = settings_config.hotkeys_settings()) {
        const HotkeysSettingsConfig previous = _getHotkeysSettingsConfig();
        const auto binding = [&store](const char* property_id, const HotkeyActionHotkeys& edited,
                                 const HotkeyActionHotkeys& stored) {
            if (edited != stored)
                store.setProperty(property_id, edited, QUIET);
        };
        const HotkeysSettingsConfig& h = *hotkeys;
        binding(U::HotkeyQuickRecalibrationActionHotkeys, h.quick_recalibration_hotkeys(),
            previous.quick_recalibration_hotkeys());
        binding(U::HotkeyTogglePrivacyViewActionHotkeys, h.toggle_privacy_view_hotkeys(),
            previous.toggle_privacy_view_hotkeys());
        binding(U::HotkeyOpenTrayActionHotkeys, h.open_tray_hotkeys(), previous.open_tray_hotkeys());
        binding(U::HotkeyMouseWarpingActionHotkeys, h.mouse_warping_hotkeys(), previous.mouse_warping_hotkeys());
        binding(U::HotkeyToggleInGameCameraActiveActionHotkeys, h.toggle_in_game_camera_active_hotkeys(),
            previous.toggle_in_game_camera_active_hotkeys());
        binding(U::HotkeyToggleInGameCameraZeroedActionHotkeys, h.toggle_in_game_camera_zeroed_hotkeys(),
            previous.toggle_in_game_camera_zeroed_hotkeys());
        binding(U::HotkeyToggleEyeTrackingOverlayActionHotkeys, h.toggle_eye_tracking_overlay_hotkeys(),
            previous.toggle_eye_tracking_overlay_hotkeys());
        binding(U::HotkeyToggleInGameCameraEyeTrackingEnabledActionHotkeys,
            h.toggle_in_game_camera_eye_tracking_enabled_hotkeys(),
            previous.toggle_in_game_camera_eye_tracking_enabled_hotkeys());
        binding(U::HotkeyToggleInGameCameraHeadTrackingEnabledActionHotkeys,
            h.toggle_in_game_camera_head_tracking_enabled_hotkeys(),
            previous.toggle_in_game_camera_head_tracking_enabled_hotkeys());
        binding(U::HotkeyToggleTrackerActionHotkeys, h.toggle_tracker_hotkeys(), previous.toggle_tracker_hotkeys());
        _updateHotkeys();
    }

    // Once, after every write, though the profile and the game connections may both ask for it.
    if (should_update_extensions_api)
        _updateExtensionsAPI();

    // A write of the window's own edits refills it; any other writer (a camera found, a mirror flip, a profile
    // switch) leaves the edits the user has not saved yet on the pages it did not change.
    if (_settings_dialog) {
        if (_saving_settings_dialog_edits)
            _settings_dialog->updateWithUserSettings(_getSettingsConfig());
        else
            _settings_dialog->updateWithSettingsChangedElsewhere(_getSettingsConfig());
    }
    if (_quick_setup) {
        const TrackerSettingsConfig tracker = _getTrackerSettingsConfig();
        _quick_setup->updateWithUserSettings(tracker, _getHotkeysSettingsConfig());
    }
    Logger::logd("MainWindow._onSaveModifiedSettings: done");
}
