#include "Hushlens/Utils/BackwardsCompatibility.h"

#include <stdexcept>

#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"

void DeprecatedUserSettingsManagerV2_4_5::configure_backwards_compatibility_settings(UserSettingsManager&) {}
bool DeprecatedUserSettingsManagerV2_4_5::hotkey_settings_found(UserSettingsManager&) { return false; }
void DeprecatedUserSettingsManagerV2_4_5::convert_hotkeys_without_saving(UserSettingsManager&) {}
std::int64_t DeprecatedUserSettingsManagerV2_4_5::_convert_q_key_sequence_string_to_hotkey_native_code(const QString&)
{
    return 0;
}

void DeprecatedUserSettingsManagerV2_5_2::configure_backwards_compatibility_settings(UserSettingsManager&) {}
bool DeprecatedUserSettingsManagerV2_5_2::hotkey_settings_found(UserSettingsManager&) { return false; }
void DeprecatedUserSettingsManagerV2_5_2::convert_hotkeys_without_saving(UserSettingsManager&) {}

void DeprecatedUserSettingsManagerV2_5_5::configure_backwards_compatibility_settings(UserSettingsManager&) {}
void DeprecatedUserSettingsManagerV2_5_5::migrate_in_game_camera_current_profile_id_without_saving(
    UserSettingsManager&, InGameCameraProfileManager&)
{
}

InGameCameraProfileSettingsConfig convertLegacyGamingHeadTrackingOutputSettingsToInGameCameraSettingsConfig(
    const LegacyGamingHeadTrackingOutputSettingsConfig&, const ScreenInfos&, const InGameCameraProfileMetadata& profile_metadata)
{
    return InGameCameraProfileSettingsConfig(profile_metadata, DEFAULT_IN_GAME_CAMERA_BASIC_SETTINGS_CONFIG(),
                                             DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG());
}

std::pair<double, double> get_max_output_and_abs_max_input(double, const SliderConstants& abs_max_input_constants)
{
    return {0.0, abs_max_input_constants.maximum_value()};
}

BackwardsCompatibilityManager::BackwardsCompatibilityManager(UserSettingsManager& user_settings_manager,
                                                             InGameCameraProfileManager& profiles_manager,
                                                             const ScreenInfos& screen_infos,
                                                             InGameCameraProfileId profile_id_from_orvel_2_4_5,
                                                             InGameCameraProfileId profile_id_from_orvel_2_5_2)
    : QObject(nullptr)
    , PROFILE_ID_FROM_ORVEL_2_4_5(std::move(profile_id_from_orvel_2_4_5))
    , PROFILE_ID_FROM_ORVEL_2_5_2(std::move(profile_id_from_orvel_2_5_2))
    , _user_settings_manager(user_settings_manager)
    , _profiles_manager(profiles_manager)
{
    convertLegacySettingsToInGameCameraProfiles(screen_infos);
}

void BackwardsCompatibilityManager::configure_backwards_compatibility_settings(UserSettingsManager& user_settings_manager)
{
    DeprecatedUserSettingsManagerV2_4_5::configure_backwards_compatibility_settings(user_settings_manager);
    DeprecatedUserSettingsManagerV2_5_2::configure_backwards_compatibility_settings(user_settings_manager);
    DeprecatedUserSettingsManagerV2_5_5::configure_backwards_compatibility_settings(user_settings_manager);
}

void BackwardsCompatibilityManager::convert_hotkeys_legacy_settings_to_this_version(UserSettingsManager&) {}
void BackwardsCompatibilityManager::clean_legacy_opentrack_startup_registry_entries() {}

AppUpdateInfo BackwardsCompatibilityManager::get_orvel_update_info()
{
    return AppUpdateInfo(AppVersion(0, 0, 0), std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

std::optional<AppVersion> BackwardsCompatibilityManager::_app_version_string_to_app_version(const std::string&)
{
    return std::nullopt;
}

void BackwardsCompatibilityManager::convertLegacySettingsToInGameCameraProfiles(const ScreenInfos&) {}

std::optional<LegacyGamingHeadTrackingOutputSettingsConfig>
BackwardsCompatibilityManager::_getLegacyGamingHeadTrackingOutputSettingsConfigIfAvailable()
{
    return std::nullopt;
}

std::optional<InGameCameraProfileSettingsConfig> BackwardsCompatibilityManager::_getInGameCameraProfileSettingsConfig()
{
    return std::nullopt;
}

void BackwardsCompatibilityManager::set_system_name_for_testing(std::optional<std::string>) {}
std::string BackwardsCompatibilityManager::_system_name() { return "Linux"; }
