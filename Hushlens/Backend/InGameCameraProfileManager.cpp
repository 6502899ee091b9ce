#include "Hushlens/Backend/InGameCameraProfileManager.h"

#include <QTimer>

#include "Hushlens/GUI/APIDefinitionsDefaults.h"

std::int64_t _clamp_int(std::int64_t value, double, double) { return value; }
double _clamp_float(double value, double, double) { return value; }
void _rename_curve_shape_keys_in_known(orvel_json::Value&) {}

InGameCameraProfileManager::InGameCameraProfileManager(InGameCameraProfileId default_profile_id,
                                                       InGameCameraProfileId default_profile_id_for_opentrack,
                                                       std::optional<std::string> steam_installation_path,
                                                       QObject* parent, MonotonicClock monotonic_clock,
                                                       std::optional<std::filesystem::path>)
    : QObject(parent)
    , DEFAULT_PROFILE_ID(std::move(default_profile_id))
    , DEFAULT_PROFILE_ID_FOR_OPENTRACK(std::move(default_profile_id_for_opentrack))
    , _monotonic_clock(std::move(monotonic_clock))
    , _steam_installation_path(std::move(steam_installation_path))
{
}

InGameCameraProfileManager::~InGameCameraProfileManager() = default;

bool InGameCameraProfileManager::profile_exists(const InGameCameraProfileId&) { return false; }
bool InGameCameraProfileManager::add_profile(const InGameCameraProfileId&, const InGameCameraProfileSettingsConfig&, bool)
{
    return false;
}
bool InGameCameraProfileManager::duplicate_profile(const InGameCameraProfileId&, const InGameCameraProfileId&) { return false; }
bool InGameCameraProfileManager::rename_profile(const InGameCameraProfileId&, const InGameCameraProfileId&) { return false; }
bool InGameCameraProfileManager::delete_profile(const InGameCameraProfileId&) { return false; }
std::vector<InGameCameraProfileInfo> InGameCameraProfileManager::get_profile_infos() { return {}; }
void InGameCameraProfileManager::save_profile_settings_config(const InGameCameraProfileId&,
                                                              const InGameCameraProfileSettingsConfig&)
{
}
std::optional<InGameCameraProfileSettingsConfig> InGameCameraProfileManager::get_profile_settings_config(
    const InGameCameraProfileId&)
{
    return std::nullopt;
}
void InGameCameraProfileManager::flush_all_pending_saves() {}
bool InGameCameraProfileManager::is_profile_mutable(const InGameCameraProfileId&) const { return false; }
QString InGameCameraProfileManager::get_profiles_folder_path() const { return {}; }
std::pair<bool, QString> InGameCameraProfileManager::saveSteamWorkshopDownloadedProfileJsonStr(const QString&)
{
    return {false, {}};
}
std::pair<std::optional<QString>, std::optional<QString>>
InGameCameraProfileManager::prepare_profile_folder_for_workshop_upload(const InGameCameraProfileId&)
{
    return {std::nullopt, QStringLiteral("Invalid profile id.")};
}
void InGameCameraProfileManager::assign_steam_workshop_info_and_save(
    const InGameCameraProfileId&, const std::optional<InGameCameraProfileSteamWorkshopInfo>&)
{
}
bool InGameCameraProfileManager::_has_valid_profile_id_shape(const InGameCameraProfileId&) { return false; }
InGameCameraProfileSettingsConfig InGameCameraProfileManager::_profile_settings_config_from_json_dict(const orvel_json::Value&)
{
    return DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG();
}
InGameCameraProfileSettingsConfig InGameCameraProfileManager::_sanitize_profile_settings_config(
    const InGameCameraProfileSettingsConfig& cfg)
{
    return cfg;
}
std::vector<InGameCameraProfileId> InGameCameraProfileManager::_settings_cache_ids() const { return {}; }
std::vector<InGameCameraProfileId> InGameCameraProfileManager::_raw_json_cache_ids() const { return {}; }
bool InGameCameraProfileManager::_has_pending_save(const InGameCameraProfileId&) const { return false; }
void InGameCameraProfileManager::_refresh_profiles_folder(bool) {}
