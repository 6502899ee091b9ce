#include "GallerySettingsWindow.h"

#include <QTemporaryDir>

#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/InGameCameraDemoPresets.h"
#include "Hushlens/UIStrings.h"

namespace {

// The built-in profiles the application's profile store holds at a first start, in a folder of the run's own. The
// OpenTrack profile, which the application converts for the screens it finds, is left out.
InGameCameraProfileManager& _profiles()
{
    static InGameCameraProfileManager* const profiles = [] {
        static QTemporaryDir folder;   // removed at the end of the run
        const auto memory_id = [](const QString& name) {
            return InGameCameraProfileId(InGameCameraProfileSource::MEMORY, tr_global(name).toStdString());
        };
        auto* created = new InGameCameraProfileManager(   // left to the end of the run, as the windows are
            memory_id(UIStrings::PROFILE_NAME_DEFAULT()), memory_id(UIStrings::PROFILE_NAME_FOR_OPENTRACK()),
            std::nullopt, nullptr, {}, std::filesystem::path(folder.path().toStdString()));
        created->add_profile(created->DEFAULT_PROFILE_ID, DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG(), true);
        created->add_profile(memory_id(UIStrings::DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT()),
                             DEMO_PRESET_HEAD_TRACKING_RELAXED_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG());
        created->add_profile(memory_id(UIStrings::DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT()),
                             DEMO_PRESET_HEAD_TRACKING_FAST_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG());
        created->add_profile(memory_id(UIStrings::DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT()),
                             DEMO_PRESET_EYE_TRACKING_CONTINUOUS_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG());
        created->add_profile(memory_id(UIStrings::DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT()),
                             DEMO_PRESET_EYE_TRACKING_SNAPPY_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG());
        return created;
    }();
    return *profiles;
}

}   // namespace

std::unique_ptr<SettingsDialog> gallerySettingsWindow(const QString& name, LocalizedUIStrings* texts,
                                                      const SettingsConfig& first_fill, bool show_privacy_info_once,
                                                      SystemSettingsWidgetType system_settings_widget_type)
{
    auto dialog = std::make_unique<SettingsDialog>(nullptr, texts, show_privacy_info_once, false,
                                                   std::move(system_settings_widget_type));
    dialog->setWindowTitle("Gallery: " + name);
    InGameCameraProfileManager& profiles = _profiles();
    dialog->updateWithInGameCameraProfileList(profiles.get_profile_infos());
    std::optional<InGameCameraProfileSettingsConfig> current;
    if (first_fill.in_game_camera_settings())
        current = profiles.get_profile_settings_config(first_fill.in_game_camera_settings()->current_profile_id());
    if (!current)
        current = profiles.get_profile_settings_config(profiles.DEFAULT_PROFILE_ID);
    if (current)
        dialog->updateWithInGameCameraProfileSettings(*current);
    dialog->updateWithUserSettings(first_fill);
    dialog->resize(1280, 720);
    return dialog;
}
