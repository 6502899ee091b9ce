// The in-game camera profile store at start: built-in profiles, settings of earlier releases, the first choice.
#include "Hushlens/GUI/MainWindow.h"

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
    const auto memory_id = [](const QString& name) {
        return InGameCameraProfileId(InGameCameraProfileSource::MEMORY, name.toStdString());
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
            InGameCameraProfileMetadata(UIStrings::PROFILE_FOR_OPENTRACK_METADATA_DESCRIPTION())));

    _backwards_compatibility_manager = std::make_unique<BackwardsCompatibilityManager>(_user_settings_manager, profiles,
        screen_infos, profile_id_from_orvel_2_4_5,
        InGameCameraProfileId(
            InGameCameraProfileSource::LOCAL, UIStrings::PROFILE_NAME_CONVERTED_BETA_RELEASE_2_5().toStdString()));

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
