// Settings records built from the store.
#include "Hushlens/GUI/MainWindow.h"

#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/TrayMenu.h"

namespace {

using main_window_store::stored_bool;
using main_window_store::stored_float;
using main_window_store::stored_int;
using main_window_store::stored_text;

// Stored as the member's text; an integer (the member's position) reads as well. A value that names no member
// (a hand-edited file) gives the store's default member, with one warning.
template <typename E> E _stored_enum(UserSettingsManager& store, const char* property_id, E store_default)
{
    const orvel_json::Value value = main_window_store::stored(store, property_id);
    if (value.is_number_integer()) {
        const auto index = value.get<std::int64_t>();
        if (index >= 0 && index < static_cast<std::int64_t>(TextEnumMembers<E>::members.size()))
            return static_cast<E>(index);
    } else if (value.is_string()) {
        if (const std::optional<E> member = TextEnum<E>::fromString(value.get<std::string>()))
            return *member;
    }
    main_window_store::member_fallback(property_id, value.dump(), textValue(store_default));
    return store_default;
}

// Stored as the member's integer; any other value gives the store's default member, with one warning.
template <typename E>
E _stored_member(UserSettingsManager& store, const char* property_id, std::initializer_list<E> members, E store_default)
{
    const orvel_json::Value value = main_window_store::stored(store, property_id);
    if (const std::optional<std::int64_t> number = UserSettingsManager::_read_integer(value)) {
        for (const E member : members) {
            if (static_cast<std::int64_t>(member) == *number)
                return member;
        }
    }
    main_window_store::member_fallback(property_id, value.dump(), std::to_string(static_cast<int>(store_default)));
    return store_default;
}

std::string _ascii_only(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x80)
            out += c;
    }
    return out;
}

}   // namespace

namespace main_window_store {

void member_fallback(
    const std::string& property_id, const std::string& stored_value, std::string_view store_default)
{
    Logger::logw("MainWindow: the stored", property_id, "holds", stored_value,
        "which names no member; using the default", std::string(store_default));
}

PowerMode stored_power_mode(UserSettingsManager& store)
{
    return _stored_member(store, UserSettingsManager::PowerMode,
        { PowerMode::SystemDetermined, PowerMode::Balanced, PowerMode::PowerSaver, PowerMode::HighPerformance },
        PowerMode::HighPerformance);
}

TrackedEyesUsage stored_eyes_selection(UserSettingsManager& store)
{
    return _stored_member(store, UserSettingsManager::EyesSelection,
        { TrackedEyesUsage::USE_BOTH_EYES, TrackedEyesUsage::USE_LEFT_EYE_ONLY, TrackedEyesUsage::USE_RIGHT_EYE_ONLY },
        TrackedEyesUsage::USE_BOTH_EYES);
}

MouseJumpDestinationMode stored_mouse_jump_mode(UserSettingsManager& store)
{
    return _stored_member(store, UserSettingsManager::MouseJumpMode,
        { MouseJumpDestinationMode::NewScreenCenter, MouseJumpDestinationMode::PreviousLocationInScreen },
        MouseJumpDestinationMode::PreviousLocationInScreen);
}

MouseJumpVisualizationMode stored_mouse_jump_visualization_mode(UserSettingsManager& store)
{
    return _stored_member(store, UserSettingsManager::MouseJumpPreviousVisualizationMode,
        { MouseJumpVisualizationMode::NoVisualization, MouseJumpVisualizationMode::PointerClone,
            MouseJumpVisualizationMode::SemiTransparentPointerClone },
        MouseJumpVisualizationMode::SemiTransparentPointerClone);
}

PrivacyMode stored_privacy_mode(UserSettingsManager& store)
{
    return _stored_enum(store, UserSettingsManager::EffectMode, PrivacyMode::Blur);
}

VisibleAreaMode stored_visible_area_mode(UserSettingsManager& store)
{
    return _stored_enum(store, UserSettingsManager::EffectShape, VisibleAreaMode::Circular);
}

}   // namespace main_window_store

namespace main_window_store {

FeaturesEnabledConfig features_enabled(UserSettingsManager& store)
{
    const bool privacy_view = stored_bool(store, UserSettingsManager::PrivacyViewEnabled);
    const bool presence_detection = stored_bool(store, UserSettingsManager::PresenceDetectionEnabled);
    const bool gaze_overlay = stored_bool(store, UserSettingsManager::GazeOverlayEnabled);
    const bool window_switching = stored_bool(store, UserSettingsManager::WindowSwitchingEnabled);
    const bool mouse_jump = stored_bool(store, UserSettingsManager::MouseJumpEnabled);
    const bool mouse_warping = stored_bool(store, UserSettingsManager::MouseWarpingEnabled);
    return FeaturesEnabledConfig(
        privacy_view, presence_detection, gaze_overlay, window_switching, mouse_jump, mouse_warping);
}

TraySettingsConfig tray_settings(UserSettingsManager& store, FeaturesEnabledConfig features)
{
    const PrivacyMode privacy_mode = stored_privacy_mode(store);
    const VisibleAreaMode visible_area_mode = stored_visible_area_mode(store);
    return TraySettingsConfig(std::move(features), privacy_mode, visible_area_mode);
}

CameraSettingsConfig camera_settings(UserSettingsManager& store)
{
    std::string unique_id = stored_text(store, UserSettingsManager::CameraUid);
    std::string friendly_name = _ascii_only(stored_text(store, UserSettingsManager::CameraName));
    const bool exclusive_control = stored_bool(store, UserSettingsManager::CameraExclusiveControl);
    std::string format = stored_text(store, UserSettingsManager::CameraFormat);
    const bool mirror = stored_bool(store, UserSettingsManager::RevertMirroring);
    const NetworkConnectionMode mode = _stored_member(store, UserSettingsManager::NetworkTrackerConnectionMode,
        { NetworkConnectionMode::USB, NetworkConnectionMode::Hotspot, NetworkConnectionMode::Manual },
        NetworkConnectionMode::Hotspot);
    std::string manual_ip = stored_text(store, UserSettingsManager::NetworkTrackerManualIP);
    DeviceConfig device(std::move(unique_id), std::move(friendly_name), exclusive_control, std::move(format), mirror,
        mode, std::move(manual_ip));
    std::string main_screen_uid = stored_text(store, UserSettingsManager::MainScreenUid);
    const double camera_tilt = stored_float(store, UserSettingsManager::CameraTilt);
    const CameraPosition camera_position
        = fromString<CameraPosition>(stored_text(store, UserSettingsManager::CameraPosition));
    return CameraSettingsConfig(std::move(device), std::move(main_screen_uid), camera_tilt, camera_position);
}

TrackerSettingsConfig tracker_settings(UserSettingsManager& store, CameraSettingsConfig camera)
{
    const auto head_filtering = stored_int(store, UserSettingsManager::HeadTrackingFilteringAmount);
    const auto gaze_filtering = stored_int(store, UserSettingsManager::GazeFilteringAmount);
    const double translation_beta = stored_float(store, UserSettingsManager::HeadTrackingTranslationBeta);
    const double translation_fcmin = stored_float(store, UserSettingsManager::HeadTrackingTranslationFcmin);
    const double rotation_beta = stored_float(store, UserSettingsManager::HeadTrackingRotationBeta);
    const double rotation_fcmin = stored_float(store, UserSettingsManager::HeadTrackingRotationFcmin);
    const double exponent = stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterExponent);
    const double importance = stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterImportance);
    // The normalisation speed is kept under the range's property, both ways.
    const double normalization_speed = stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterRange);
    const double max_cutoff = stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterMaxCutoffFreqHz);
    const double stability_override = stored_float(store, UserSettingsManager::HeadStabilityOverride);
    const double deadzone = stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterDeadzone);
    const TrackedEyesUsage eyes = stored_eyes_selection(store);
    const auto opacity = stored_int(store, UserSettingsManager::SinglePointCalibrationOverlayOpacityPercentage);
    return TrackerSettingsConfig(head_filtering, gaze_filtering, translation_beta, translation_fcmin, rotation_beta,
        rotation_fcmin, exponent, importance, normalization_speed, max_cutoff, stability_override, deadzone, eyes,
        std::move(camera), opacity);
}

HotkeyActionHotkeys stored_hotkeys(
    UserSettingsManager& store, const std::string& property_name, GlobalHotkeysManager* hotkeys_manager)
{
    const UserSettingsManager::ConvertedValue value = store.getProperty(property_name);
    const auto* stored = std::get_if<HotkeyActionHotkeys>(&value);
    const HotkeyActionHotkeys hotkeys
        = stored != nullptr ? *stored : UserSettingsManager::_storage_value_to_hotkey_action_hotkeys({});
    // Slot by slot, in place; nothing is written back, the next read cleans again.
    if (hotkeys_manager == nullptr)
        return hotkeys;
    return hotkeys_manager->sanitize_hotkey_action_hotkeys(hotkeys);
}

HotkeysSettingsConfig hotkeys_settings(const std::function<HotkeyActionHotkeys(const std::string&)>& load)
{
    std::vector<HotkeyActionHotkeys> loaded;
    for (const char* property : { UserSettingsManager::HotkeyQuickRecalibrationActionHotkeys,
             UserSettingsManager::HotkeyTogglePrivacyViewActionHotkeys, UserSettingsManager::HotkeyOpenTrayActionHotkeys,
             UserSettingsManager::HotkeyMouseWarpingActionHotkeys,
             UserSettingsManager::HotkeyToggleInGameCameraActiveActionHotkeys,
             UserSettingsManager::HotkeyToggleInGameCameraZeroedActionHotkeys,
             UserSettingsManager::HotkeyToggleEyeTrackingOverlayActionHotkeys,
             UserSettingsManager::HotkeyToggleInGameCameraEyeTrackingEnabledActionHotkeys,
             UserSettingsManager::HotkeyToggleInGameCameraHeadTrackingEnabledActionHotkeys,
             UserSettingsManager::HotkeyToggleTrackerActionHotkeys })
        loaded.push_back(load(property));
    return HotkeysSettingsConfig(loaded[0], loaded[1], loaded[2], loaded[3], loaded[4], loaded[5], loaded[6],
        loaded[7], loaded[8], loaded[9]);
}

SystemSettingsConfig system_settings(UserSettingsManager& store)
{
    const PowerMode power_mode = stored_power_mode(store);
    std::string graphics_device = stored_text(store, UserSettingsManager::GraphicsDevice);
    const bool run_at_startup = stored_bool(store, UserSettingsManager::RunAtStartup);
    const bool start_tracker = stored_bool(store, UserSettingsManager::StartTrackerAtAppLaunch);
    std::string language = stored_text(store, UserSettingsManager::Language);
    return SystemSettingsConfig(
        power_mode, std::move(graphics_device), run_at_startup, start_tracker, std::move(language));
}

GazeOverlaySettingsConfig gaze_overlay_settings(UserSettingsManager& store)
{
    const bool enabled = stored_bool(store, UserSettingsManager::GazeOverlayEnabled);
    const bool for_streaming = stored_bool(store, UserSettingsManager::GazeOverlayForStreamingEnabled);
    const auto red = stored_int(store, UserSettingsManager::GazeOverlayColorRed);
    const auto green = stored_int(store, UserSettingsManager::GazeOverlayColorGreen);
    const auto blue = stored_int(store, UserSettingsManager::GazeOverlayColorBlue);
    const auto alpha = stored_int(store, UserSettingsManager::GazeOverlayColorAlpha);
    const auto radius = stored_int(store, UserSettingsManager::GazeOverlayRadiusPercentage);
    return GazeOverlaySettingsConfig(enabled, for_streaming, red, green, blue, alpha, radius);
}

ProductivityAndPrivacySettingsConfig productivity_and_privacy_settings(
    UserSettingsManager& store, const TraySettingsConfig& tray)
{
    const FeaturesEnabledConfig& features = tray.enabled_features();
    const auto delay = stored_int(store, UserSettingsManager::WindowSwitchingDelay);
    const MouseJumpDestinationMode jump_mode = stored_mouse_jump_mode(store);
    const MouseJumpVisualizationMode visualization = stored_mouse_jump_visualization_mode(store);
    const bool warp_on_touchpad = stored_bool(store, UserSettingsManager::MouseWarpingWarpOnTouchpadTouch);
    const auto blur_intensity = stored_int(store, UserSettingsManager::EffectBlurIntensity);
    const auto blur_fade = stored_int(store, UserSettingsManager::EffectBlurFade);
    const auto dim_intensity = stored_int(store, UserSettingsManager::EffectDimIntensity);
    const auto dim_fade = stored_int(store, UserSettingsManager::EffectDimFade);
    const auto rectangle_width = stored_int(store, UserSettingsManager::EffectRectangleWidth);
    const auto rectangle_height = stored_int(store, UserSettingsManager::EffectRectangleHeight);
    const auto circle_diameter = stored_int(store, UserSettingsManager::EffectDiameter);
    const auto lock_timeout = stored_int(store, UserSettingsManager::SystemLockTimeout);
    return ProductivityAndPrivacySettingsConfig(features.window_switching_enabled(), features.mouse_jump_enabled(),
        features.mouse_warping_enabled(), delay, jump_mode, visualization, warp_on_touchpad,
        features.privacy_view_enabled(), tray.privacy_mode(), tray.visible_area_mode(),
        features.presence_detection_enabled(), blur_intensity, blur_fade, dim_intensity, dim_fade, rectangle_width,
        rectangle_height, circle_diameter, lock_timeout);
}

InGameCameraSettingsConfig in_game_camera_settings(UserSettingsManager& store)
{
    const UserSettingsManager::ConvertedValue value = store.getProperty(UserSettingsManager::InGameCameraCurrentProfileId);
    if (const auto* profile_id = std::get_if<InGameCameraProfileId>(&value))
        return InGameCameraSettingsConfig(*profile_id);
    return InGameCameraSettingsConfig(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string()));
}

GameConnectionsSettingsConfig game_connections_settings(UserSettingsManager& store)
{
    const GameCameraOutputMode output_mode = _stored_member(store, UserSettingsManager::GameConnectionsOutputMode,
        { GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION, GameCameraOutputMode::DEVICE_INTERFACE,
            GameCameraOutputMode::OPENTRACK_UDP },
        GameCameraOutputMode::DEVICE_INTERFACE);
    const auto udp_port = stored_int(store, UserSettingsManager::GameConnectionsOpentrackUdpPort);
    const NPClientInterfaceMode npclient_mode
        = _stored_member(store, UserSettingsManager::GameConnectionsWindowsNPClientInterfaceMode,
            { NPClientInterfaceMode::NOT_INSTALLED, NPClientInterfaceMode::COMPATIBILITY,
                NPClientInterfaceMode::OPTIMIZED },
            NPClientInterfaceMode::COMPATIBILITY);
    return GameConnectionsSettingsConfig(output_mode, udp_port, npclient_mode);
}

SettingsConfig settings_config(UserSettingsManager& store, GlobalHotkeysManager* hotkeys_manager)
{
    return SettingsConfig(tracker_settings(store, camera_settings(store)), system_settings(store),
        hotkeys_settings([&](const std::string& property) { return stored_hotkeys(store, property, hotkeys_manager); }),
        gaze_overlay_settings(store), in_game_camera_settings(store), game_connections_settings(store),
        productivity_and_privacy_settings(store, tray_settings(store, features_enabled(store))));
}

}   // namespace main_window_store

FeaturesEnabledConfig MainWindow::_getFeaturesEnabledConfig()
{
    return main_window_store::features_enabled(_user_settings_manager);
}

TraySettingsConfig MainWindow::_getTraySettingsConfig(
    const std::optional<FeaturesEnabledConfig>& features_enabled_config)
{
    // With an override the stored switches are not read at all.
    return main_window_store::tray_settings(_user_settings_manager,
        features_enabled_config.has_value() ? *features_enabled_config : _getFeaturesEnabledConfig());
}

CameraSettingsConfig MainWindow::_getCameraSettingsConfig()
{
    return main_window_store::camera_settings(_user_settings_manager);
}

TrackerSettingsConfig MainWindow::_getTrackerSettingsConfig()
{
    return main_window_store::tracker_settings(_user_settings_manager, _getCameraSettingsConfig());
}

HotkeyActionHotkeys MainWindow::_load_and_sanitize_hotkey_action_hotkeys(const std::string& property_name)
{
    return main_window_store::stored_hotkeys(_user_settings_manager, property_name, _hotkeys_manager.get());
}

HotkeysSettingsConfig MainWindow::_getHotkeysSettingsConfig()
{
    return main_window_store::hotkeys_settings(
        [this](const std::string& property) { return _load_and_sanitize_hotkey_action_hotkeys(property); });
}

SystemSettingsConfig MainWindow::_getSystemSettingsConfig()
{
    return main_window_store::system_settings(_user_settings_manager);
}

SettingsConfig MainWindow::_getSettingsConfig()
{
    SystemSettingsConfig system = _getSystemSettingsConfig();
    TrackerSettingsConfig tracker = _getTrackerSettingsConfig();
    HotkeysSettingsConfig hotkeys = _getHotkeysSettingsConfig();
    GazeOverlaySettingsConfig gaze_overlay = _getGazeOverlaySettingsConfig();
    InGameCameraSettingsConfig in_game_camera = _getInGameCameraSettingsConfig();
    GameConnectionsSettingsConfig game_connections = _getGameConnectionsSettingsConfig();
    ProductivityAndPrivacySettingsConfig productivity_and_privacy = _getProductivityAndPrivacySettingsConfig();
    return SettingsConfig(std::move(tracker), std::move(system), std::move(hotkeys), std::move(gaze_overlay),
        std::move(in_game_camera), std::move(game_connections), std::move(productivity_and_privacy));
}

GazeOverlaySettingsConfig MainWindow::_getGazeOverlaySettingsConfig()
{
    return main_window_store::gaze_overlay_settings(_user_settings_manager);
}

ProductivityAndPrivacySettingsConfig MainWindow::_getProductivityAndPrivacySettingsConfig()
{
    // The switches and the two privacy choices come as the tray shows them.
    return main_window_store::productivity_and_privacy_settings(_user_settings_manager, _getTraySettingsConfig());
}

InGameCameraSettingsConfig MainWindow::_getInGameCameraSettingsConfig()
{
    return main_window_store::in_game_camera_settings(_user_settings_manager);
}

GameConnectionsSettingsConfig MainWindow::_getGameConnectionsSettingsConfig()
{
    return main_window_store::game_connections_settings(_user_settings_manager);
}
