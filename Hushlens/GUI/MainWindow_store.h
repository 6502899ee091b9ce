#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "Common/Utils/JsonFileUtils.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/APIDefinitions.h"

class GlobalHotkeysManager;

// Reading plain settings for the main window's files: the stored value, coerced to the kind the caller needs.
namespace main_window_store {

inline orvel_json::Value stored(UserSettingsManager& store, const std::string& property_id)
{
    const UserSettingsManager::ConvertedValue value = store.getProperty(property_id);
    if (const auto* json = std::get_if<orvel_json::Value>(&value))
        return *json;
    return {};
}

inline bool stored_bool(UserSettingsManager& store, const std::string& property_id)
{
    return JsonFileUtils::coerce_bool(stored(store, property_id));
}

inline std::int64_t stored_int(UserSettingsManager& store, const std::string& property_id)
{
    return JsonFileUtils::coerce_int(stored(store, property_id));
}

inline double stored_float(UserSettingsManager& store, const std::string& property_id)
{
    return JsonFileUtils::coerce_float(stored(store, property_id));
}

inline std::string stored_text(UserSettingsManager& store, const std::string& property_id)
{
    return JsonFileUtils::coerce_str(stored(store, property_id));
}

// Stored enumerations. A value that names no member (a hand-edited file) gives the store's default member and one
// warning naming the property and the value.
PowerMode stored_power_mode(UserSettingsManager& store);
TrackedEyesUsage stored_eyes_selection(UserSettingsManager& store);
MouseJumpDestinationMode stored_mouse_jump_mode(UserSettingsManager& store);
MouseJumpVisualizationMode stored_mouse_jump_visualization_mode(UserSettingsManager& store);
PrivacyMode stored_privacy_mode(UserSettingsManager& store);
VisibleAreaMode stored_visible_area_mode(UserSettingsManager& store);
void member_fallback(const std::string& property_id, const std::string& stored_value, std::string_view store_default);

// The settings records as the main window fills its windows from the store; a fresh store gives the first fill.
FeaturesEnabledConfig features_enabled(UserSettingsManager& store);
TraySettingsConfig tray_settings(UserSettingsManager& store, FeaturesEnabledConfig features);
CameraSettingsConfig camera_settings(UserSettingsManager& store);
TrackerSettingsConfig tracker_settings(UserSettingsManager& store, CameraSettingsConfig camera);
// One action's stored slots, each cleaned by the hotkeys manager when there is one.
HotkeyActionHotkeys stored_hotkeys(
    UserSettingsManager& store, const std::string& property_name, GlobalHotkeysManager* hotkeys_manager);
HotkeysSettingsConfig hotkeys_settings(const std::function<HotkeyActionHotkeys(const std::string&)>& load);
SystemSettingsConfig system_settings(UserSettingsManager& store);
GazeOverlaySettingsConfig gaze_overlay_settings(UserSettingsManager& store);
ProductivityAndPrivacySettingsConfig productivity_and_privacy_settings(
    UserSettingsManager& store, const TraySettingsConfig& tray);
InGameCameraSettingsConfig in_game_camera_settings(UserSettingsManager& store);
GameConnectionsSettingsConfig game_connections_settings(UserSettingsManager& store);
SettingsConfig settings_config(UserSettingsManager& store, GlobalHotkeysManager* hotkeys_manager);

}   // namespace main_window_store
