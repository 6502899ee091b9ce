// The in-game camera profile store: set-up at start (built-in profiles, settings of earlier releases, the first
// choice), the edit requests of the in-game camera page, its profiles folder, and making a profile current.
#include "Hushlens/GUI/MainWindow.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <system_error>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/InGameCameraDemoPresets.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Utils/BackwardsCompatibility.h"

std::unique_ptr<InGameCameraProfileManager> MainWindow::_createInGameCameraProfilesManager(
    const InGameCameraProfileId& default_profile_id, const InGameCameraProfileId& default_profile_id_for_opentrack)
{
    return std::make_unique<InGameCameraProfileManager>(default_profile_id, default_profile_id_for_opentrack);
}

void MainWindow::_initInGameCameraProfiles(
    const ScreenInfos& screen_infos, const InGameCameraProfileId& profile_id_from_orvel_2_4_5)
{
    // Ids of built-in profiles are their translated names, so they follow the interface language.
    const auto memory_id = [](const QString& name) {
        return InGameCameraProfileId(InGameCameraProfileSource::MEMORY, tr_global(name).toStdString());
    };
    const InGameCameraProfileId default_profile_id = memory_id(UIStrings::PROFILE_NAME_DEFAULT());
    const InGameCameraProfileId default_profile_id_for_opentrack = memory_id(UIStrings::PROFILE_NAME_FOR_OPENTRACK());
    _in_game_camera_profiles_manager
        = _createInGameCameraProfilesManager(default_profile_id, default_profile_id_for_opentrack);
    InGameCameraProfileManager& profiles = *_in_game_camera_profiles_manager;

    profiles.add_profile(profiles.DEFAULT_PROFILE_ID, DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG(), true);
    profiles.add_profile(default_profile_id_for_opentrack,
        convertLegacyGamingHeadTrackingOutputSettingsToInGameCameraSettingsConfig(
            LEGACY_GAMING_HEAD_TRACKING_OUTPUT_SETTINGS_CONFIG_DEFAULT_FOR_OPENTRACK_APP(), screen_infos,
            InGameCameraProfileMetadata(tr_global(UIStrings::PROFILE_FOR_OPENTRACK_METADATA_DESCRIPTION()))));

    _backwards_compatibility_manager = std::make_unique<BackwardsCompatibilityManager>(_user_settings_manager, profiles,
        screen_infos, profile_id_from_orvel_2_4_5,
        InGameCameraProfileId(
            InGameCameraProfileSource::LOCAL, tr_global(UIStrings::PROFILE_NAME_CONVERTED_BETA_RELEASE_2_5()).toStdString()));

    profiles.add_profile(memory_id(UIStrings::DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT()),
        DEMO_PRESET_HEAD_TRACKING_RELAXED_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG());
    profiles.add_profile(memory_id(UIStrings::DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT()),
        DEMO_PRESET_HEAD_TRACKING_FAST_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG());
    profiles.add_profile(memory_id(UIStrings::DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT()),
        DEMO_PRESET_EYE_TRACKING_CONTINUOUS_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG());
    profiles.add_profile(memory_id(UIStrings::DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT()),
        DEMO_PRESET_EYE_TRACKING_SNAPPY_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG());

    _updateUIWithCurrentInGameCameraProfilesList();

    const bool chosen_once = main_window_store::stored_bool(
        _user_settings_manager, UserSettingsManager::ImmersiveCameraDefaultSettingsSetOnce);
    if (chosen_once)
        return;
    InGameCameraProfileId choice = profiles.DEFAULT_PROFILE_ID;
    if (profiles.profile_exists(_backwards_compatibility_manager->PROFILE_ID_FROM_ORVEL_2_5_2))
        choice = _backwards_compatibility_manager->PROFILE_ID_FROM_ORVEL_2_5_2;
    else if (profiles.profile_exists(_backwards_compatibility_manager->PROFILE_ID_FROM_ORVEL_2_4_5))
        choice = _backwards_compatibility_manager->PROFILE_ID_FROM_ORVEL_2_4_5;
    _user_settings_manager.setProperties(
        UserSettingsManager::ConvertedValues { { UserSettingsManager::InGameCameraCurrentProfileId, choice },
            { UserSettingsManager::ImmersiveCameraDefaultSettingsSetOnce, orvel_json::Value(true) } });
}

void MainWindow::_onProfileModificationRequested(const ProfileEditResult& result)
{
    if (!_in_game_camera_profiles_manager)
        return;
    InGameCameraProfileManager& profiles = *_in_game_camera_profiles_manager;
    const std::optional<InGameCameraProfileId>& source = result.source();
    const std::optional<InGameCameraProfileId>& destination = result.destination();
    const std::optional<InGameCameraProfileMetadata>& metadata = result.metadata();
    // A tuning of this profile still waiting for its save is written first: once the edit has renamed, copied or
    // re-described the profile, the wait's end would drop the tuning or write the old description over the new one.
    if (source && result.action() != ProfileEditAction::DELETE
        && _in_game_camera_profile_id_with_modified_settings == source && profiles.is_profile_mutable(*source)) {
        _in_game_camera_profile_settings_debounce_timer->stop();
        _saveInGameCameraProfileSettings();
    }
    // A metadata edit keeps every setting of the profile and goes through the store's debounced save.
    const auto apply_metadata = [&](const InGameCameraProfileId& profile_id) {
        if (!metadata)
            return;
        if (const std::optional<InGameCameraProfileSettingsConfig> settings
            = profiles.get_profile_settings_config(profile_id))
            profiles.save_profile_settings_config(profile_id, settings->with_metadata(*metadata));
    };

    bool success = false;
    std::optional<InGameCameraProfileId> to_select;
    switch (result.action()) {
    case ProfileEditAction::ADD:
        if (!destination)
            return;
        success = profiles.add_profile(*destination,
            DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG().with_metadata(
                metadata.value_or(DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG().metadata())));
        to_select = destination;
        break;
    case ProfileEditAction::DUPLICATE:
        if (!destination || !source)
            return;
        success = profiles.duplicate_profile(*destination, *source);
        if (success) {
            apply_metadata(*destination);
            to_select = destination;
        }
        break;
    case ProfileEditAction::EDIT:
        if (!source)
            return;
        success = true;
        to_select = source;
        if (destination && *destination != *source) {
            success = profiles.rename_profile(*source, *destination);
            to_select = destination;
        }
        if (success)
            apply_metadata(*to_select);
        break;
    case ProfileEditAction::DELETE:
        if (!source)
            return;
        success = profiles.delete_profile(*source);
        to_select = profiles.DEFAULT_PROFILE_ID;
        break;
    }
    if (!success || !to_select)
        return;
    _updateUIWithCurrentInGameCameraProfilesList();
    _changeSelectedProfile(*to_select);
}

void MainWindow::_onOpenProfilesFolderRequested()
{
    if (!_in_game_camera_profiles_manager)
        return;
    const QString path = _in_game_camera_profiles_manager->get_profiles_folder_path();
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path.toStdString()), error);
    if (error) {
        Logger::logw("MainWindow._onOpenProfilesFolderRequested: cannot create", path, "-", error.message());
        return;
    }
    (void)QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MainWindow::_changeSelectedProfile(const InGameCameraProfileId& profile_id)
{
    _onSaveModifiedSettings(SettingsConfig(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        InGameCameraSettingsConfig(profile_id), std::nullopt, std::nullopt));
}
