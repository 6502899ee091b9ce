// Settings records built from the store, and the tracker switch around interruptions.
#include "Hushlens/GUI/MainWindow.h"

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

// Stored as the member's text; an integer (the member's value) reads as well.
template <typename E> E _stored_enum(UserSettingsManager& store, const char* property_id, E fallback)
{
    const orvel_json::Value value = main_window_store::stored(store, property_id);
    if (value.is_number_integer()) {
        const auto index = value.get<std::int64_t>();
        if (index >= 0 && index < static_cast<std::int64_t>(TextEnumMembers<E>::members.size()))
            return static_cast<E>(index);
        return fallback;
    }
    return TextEnum<E>::fromString(stored_text(store, property_id)).value_or(fallback);
}

}   // namespace

FeaturesEnabledConfig MainWindow::_getFeaturesEnabledConfig()
{
    UserSettingsManager& store = _user_settings_manager;
    return FeaturesEnabledConfig(stored_bool(store, UserSettingsManager::PrivacyViewEnabled),
        stored_bool(store, UserSettingsManager::PresenceDetectionEnabled),
        stored_bool(store, UserSettingsManager::GazeOverlayEnabled),
        stored_bool(store, UserSettingsManager::WindowSwitchingEnabled),
        stored_bool(store, UserSettingsManager::MouseJumpEnabled),
        stored_bool(store, UserSettingsManager::MouseWarpingEnabled));
}

TraySettingsConfig MainWindow::_getTraySettingsConfig(
    const std::optional<FeaturesEnabledConfig>& features_enabled_config)
{
    return TraySettingsConfig(features_enabled_config.value_or(_getFeaturesEnabledConfig()),
        _stored_enum(_user_settings_manager, UserSettingsManager::EffectMode, PrivacyMode::Blur),
        _stored_enum(_user_settings_manager, UserSettingsManager::EffectShape, VisibleAreaMode::Circular));
}

CameraSettingsConfig MainWindow::_getCameraSettingsConfig()
{
    UserSettingsManager& store = _user_settings_manager;
    const auto mode
        = static_cast<NetworkConnectionMode>(stored_int(store, UserSettingsManager::NetworkTrackerConnectionMode));
    DeviceConfig device(stored_text(store, UserSettingsManager::CameraUid),
        stored_text(store, UserSettingsManager::CameraName),
        stored_bool(store, UserSettingsManager::CameraExclusiveControl),
        stored_text(store, UserSettingsManager::CameraFormat), stored_bool(store, UserSettingsManager::RevertMirroring),
        mode, stored_text(store, UserSettingsManager::NetworkTrackerManualIP));
    return CameraSettingsConfig(std::move(device), stored_text(store, UserSettingsManager::MainScreenUid),
        stored_float(store, UserSettingsManager::CameraTilt),
        fromString<CameraPosition>(stored_text(store, UserSettingsManager::CameraPosition)));
}

TrackerSettingsConfig MainWindow::_getTrackerSettingsConfig()
{
    UserSettingsManager& store = _user_settings_manager;
    return TrackerSettingsConfig(stored_int(store, UserSettingsManager::HeadTrackingFilteringAmount),
        stored_int(store, UserSettingsManager::GazeFilteringAmount),
        stored_float(store, UserSettingsManager::HeadTrackingTranslationBeta),
        stored_float(store, UserSettingsManager::HeadTrackingTranslationFcmin),
        stored_float(store, UserSettingsManager::HeadTrackingRotationBeta),
        stored_float(store, UserSettingsManager::HeadTrackingRotationFcmin),
        stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterExponent),
        stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterImportance),
        stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterRange),
        stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterMaxCutoffFreqHz),
        stored_float(store, UserSettingsManager::HeadStabilityOverride),
        stored_float(store, UserSettingsManager::HeadRotationAdaptiveFilterDeadzone),
        static_cast<TrackedEyesUsage>(stored_int(store, UserSettingsManager::EyesSelection)),
        _getCameraSettingsConfig(),
        stored_int(store, UserSettingsManager::SinglePointCalibrationOverlayOpacityPercentage));
}

HotkeyActionHotkeys MainWindow::_load_and_sanitize_hotkey_action_hotkeys(const std::string& property_name)
{
    const UserSettingsManager::ConvertedValue value = _user_settings_manager.getProperty(property_name);
    if (const auto* hotkeys = std::get_if<HotkeyActionHotkeys>(&value))
        return *hotkeys;
    return UserSettingsManager::_storage_value_to_hotkey_action_hotkeys({});
}

HotkeysSettingsConfig MainWindow::_getHotkeysSettingsConfig()
{
    const auto load = [this](const char* property) { return _load_and_sanitize_hotkey_action_hotkeys(property); };
    return HotkeysSettingsConfig(load(UserSettingsManager::HotkeyQuickRecalibrationActionHotkeys),
        load(UserSettingsManager::HotkeyTogglePrivacyViewActionHotkeys),
        load(UserSettingsManager::HotkeyOpenTrayActionHotkeys),
        load(UserSettingsManager::HotkeyMouseWarpingActionHotkeys),
        load(UserSettingsManager::HotkeyToggleInGameCameraActiveActionHotkeys),
        load(UserSettingsManager::HotkeyToggleInGameCameraZeroedActionHotkeys),
        load(UserSettingsManager::HotkeyToggleEyeTrackingOverlayActionHotkeys),
        load(UserSettingsManager::HotkeyToggleInGameCameraEyeTrackingEnabledActionHotkeys),
        load(UserSettingsManager::HotkeyToggleInGameCameraHeadTrackingEnabledActionHotkeys),
        load(UserSettingsManager::HotkeyToggleTrackerActionHotkeys));
}

SystemSettingsConfig MainWindow::_getSystemSettingsConfig()
{
    UserSettingsManager& store = _user_settings_manager;
    return SystemSettingsConfig(static_cast<PowerMode>(stored_int(store, UserSettingsManager::PowerMode)),
        stored_text(store, UserSettingsManager::GraphicsDevice), stored_bool(store, UserSettingsManager::RunAtStartup),
        stored_bool(store, UserSettingsManager::StartTrackerAtAppLaunch),
        stored_text(store, UserSettingsManager::Language));
}

SettingsConfig MainWindow::_getSettingsConfig()
{
    return SettingsConfig(_getTrackerSettingsConfig(), _getSystemSettingsConfig(), _getHotkeysSettingsConfig(),
        _getGazeOverlaySettingsConfig(), _getInGameCameraSettingsConfig(), _getGameConnectionsSettingsConfig(),
        _getProductivityAndPrivacySettingsConfig());
}

void MainWindow::_disableTrackingForFeaturesUsage()
{
    if (_tray_menu != nullptr)
        _tray_menu->setTrackerChecked(false);
}

void MainWindow::_stashThenDisableTrackingForFeaturesUsage()
{
    if (_tray_menu == nullptr)
        return;
    // A stack, not one slot: a sleep during a calibration must not overwrite the state the calibration saved.
    _stashed_tracker_active_state.push_back(_tray_menu->isTrackerChecked());
    _disableTrackingForFeaturesUsage();
    Logger::logd("MainWindow._stashThenDisableTrackingForFeaturesUsage: tracker active state was stored");
}

void MainWindow::_restoreStashedTrackerActiveState()
{
    if (_stashed_tracker_active_state.empty())
        return;
    const bool stashed = _stashed_tracker_active_state.back();
    _stashed_tracker_active_state.pop_back();
    if (_backend_manager)
        _updateToCurrentScreenConfiguration(*_backend_manager->get_current_screens_configuration());
    if (_tray_menu != nullptr)
        _tray_menu->setTrackerChecked(stashed);
    Logger::logd("MainWindow._restoreStashedTrackerActiveState: tracker active state was restored");
}

GazeOverlaySettingsConfig MainWindow::_getGazeOverlaySettingsConfig()
{
    UserSettingsManager& store = _user_settings_manager;
    return GazeOverlaySettingsConfig(stored_bool(store, UserSettingsManager::GazeOverlayEnabled),
        stored_bool(store, UserSettingsManager::GazeOverlayForStreamingEnabled),
        stored_int(store, UserSettingsManager::GazeOverlayColorRed),
        stored_int(store, UserSettingsManager::GazeOverlayColorGreen),
        stored_int(store, UserSettingsManager::GazeOverlayColorBlue),
        stored_int(store, UserSettingsManager::GazeOverlayColorAlpha),
        stored_int(store, UserSettingsManager::GazeOverlayRadiusPercentage));
}

ProductivityAndPrivacySettingsConfig MainWindow::_getProductivityAndPrivacySettingsConfig()
{
    UserSettingsManager& store = _user_settings_manager;
    const TraySettingsConfig tray = _getTraySettingsConfig();
    return ProductivityAndPrivacySettingsConfig(stored_bool(store, UserSettingsManager::WindowSwitchingEnabled),
        stored_bool(store, UserSettingsManager::MouseJumpEnabled),
        stored_bool(store, UserSettingsManager::MouseWarpingEnabled),
        stored_int(store, UserSettingsManager::WindowSwitchingDelay),
        static_cast<MouseJumpDestinationMode>(stored_int(store, UserSettingsManager::MouseJumpMode)),
        static_cast<MouseJumpVisualizationMode>(
            stored_int(store, UserSettingsManager::MouseJumpPreviousVisualizationMode)),
        stored_bool(store, UserSettingsManager::MouseWarpingWarpOnTouchpadTouch),
        stored_bool(store, UserSettingsManager::PrivacyViewEnabled), tray.privacy_mode(), tray.visible_area_mode(),
        stored_bool(store, UserSettingsManager::PresenceDetectionEnabled),
        stored_int(store, UserSettingsManager::EffectBlurIntensity),
        stored_int(store, UserSettingsManager::EffectBlurFade),
        stored_int(store, UserSettingsManager::EffectDimIntensity),
        stored_int(store, UserSettingsManager::EffectDimFade),
        stored_int(store, UserSettingsManager::EffectRectangleWidth),
        stored_int(store, UserSettingsManager::EffectRectangleHeight),
        stored_int(store, UserSettingsManager::EffectDiameter),
        stored_int(store, UserSettingsManager::SystemLockTimeout));
}

InGameCameraSettingsConfig MainWindow::_getInGameCameraSettingsConfig()
{
    const UserSettingsManager::ConvertedValue value
        = _user_settings_manager.getProperty(UserSettingsManager::InGameCameraCurrentProfileId);
    if (const auto* profile_id = std::get_if<InGameCameraProfileId>(&value))
        return InGameCameraSettingsConfig(*profile_id);
    return InGameCameraSettingsConfig(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string()));
}

GameConnectionsSettingsConfig MainWindow::_getGameConnectionsSettingsConfig()
{
    UserSettingsManager& store = _user_settings_manager;
    return GameConnectionsSettingsConfig(
        static_cast<GameCameraOutputMode>(stored_int(store, UserSettingsManager::GameConnectionsOutputMode)),
        stored_int(store, UserSettingsManager::GameConnectionsOpentrackUdpPort),
        static_cast<NPClientInterfaceMode>(
            stored_int(store, UserSettingsManager::GameConnectionsWindowsNPClientInterfaceMode)));
}

std::optional<TraySettingsConfig> MainWindow::_getTraySettingsConfigFromSettingsConfigIfSomethingChanged(
    const SettingsConfig& settings_config)
{
    (void)settings_config;
    return std::nullopt;
}
