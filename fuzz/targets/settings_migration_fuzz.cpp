// The settings file of an earlier release (2.4.5, the 2.5.2 open beta, 2.5.5) as the current store and the
// migration read it: the input is the file's JSON, masked as the store keeps it. The store loads it with the
// migration's legacy keys, the hotkeys of both releases are converted, and the legacy head and gaze output and the
// open beta's camera settings become profiles, all in memory; nothing may crash or change a property's kind.
#include "Common/Utils/Template/Obfuscation.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/Utils/BackwardsCompatibility.h"
#include "fuzz/FuzzApplication.h"
#include "fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;
using V245 = DeprecatedUserSettingsManagerV2_4_5;
using V252 = DeprecatedUserSettingsManagerV2_5_2;

struct World {
    UserSettingsManager* store = nullptr;
    std::unique_ptr<InGameCameraProfileManager> profiles;
    std::unique_ptr<BackwardsCompatibilityManager> migration;
    orvel_json::Value defaults;
};

World& _world()
{
    static World world;
    return world;
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvel_fuzz::start_application();
    BackwardsCompatibilityManager::set_system_name_for_testing("Linux");

    // Built once, on a folder of their own: every input then goes through the store's bytes only.
    const fs::path folder = orvel_fuzz::scratch_folder() / "user";
    fs::create_directories(folder);
    World& world = _world();
    world.store = &UserSettingsManager::instance(
        folder.string(), &BackwardsCompatibilityManager::configure_backwards_compatibility_settings, "analytics-id");
    world.profiles = std::make_unique<InGameCameraProfileManager>(
        InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default Profile")),
        InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default Profile for Opentrack")),
        std::nullopt, nullptr, InGameCameraProfileManager::MonotonicClock{}, folder);
    world.migration = std::make_unique<BackwardsCompatibilityManager>(
        *world.store, *world.profiles, ScreenInfos::get_invalid_configuration(),
        InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Your Settings for Opentrack")),
        InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Your Open Beta Settings")));
    world.defaults = world.store->_property_values_dictionary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    World& world = _world();
    UserSettingsManager& store = *world.store;
    store.setProperties(world.defaults, false, false);
    const std::string text(orvel_fuzz::as_text(data, size));
    if (!store._load_bytes(Obfuscation::obfuscate_str_to_bytes(text)))
        return 0;
    const orvel_json::Value loaded = store._property_values_dictionary();
    for (const auto& [id, value] : loaded.items())
        orvel_fuzz::check(orvel_json::kind_of(value) == orvel_json::kind_of(world.defaults[id]),
                          "a loaded setting changed its kind");

    (void)V245::hotkey_settings_found(store);
    (void)V252::hotkey_settings_found(store);
    V252::convert_hotkeys_without_saving(store);
    V245::convert_hotkeys_without_saving(store);
    if (const auto legacy = world.migration->_getLegacyGamingHeadTrackingOutputSettingsConfigIfAvailable())
        (void)convertLegacyGamingHeadTrackingOutputSettingsToInGameCameraSettingsConfig(
            *legacy, ScreenInfos::get_invalid_configuration(), InGameCameraProfileMetadata(QStringLiteral("Fuzz")));
    (void)world.migration->_getInGameCameraProfileSettingsConfig();
    try {
        (void)world.migration->get_orvel_update_info();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
