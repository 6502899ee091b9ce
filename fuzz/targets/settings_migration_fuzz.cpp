// The settings file of an earlier release (2.4.5, the 2.5.2 open beta, 2.5.5) as the current store and the
// migration read it: the input is the file's JSON, masked as the store keeps it. The store loads it with the
// migration's legacy keys, the hotkeys of both releases are converted, and the legacy head and gaze output and the
// open beta's camera settings become profiles, all in memory; nothing may crash or change a property's kind.
// The store is made once; after each input only the properties it changed are set back to their defaults.
#include <unordered_map>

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
    std::unordered_map<std::string, orvel_json::Kind> kinds;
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
    for (const auto& [id, value] : world.defaults.items())
        world.kinds.emplace(id, orvel_json::kind_of(value));
    return 0;
}

namespace {

// Sets back to its default every property the last input changed. The store keeps its registration order, so
// its values and the defaults are walked side by side.
void _reset_changed(World& world)
{
    const orvel_json::Value now = world.store->_property_values_dictionary();
    orvel_json::Value changed = orvel_json::Value::object();
    auto expected = world.defaults.items().begin();
    for (const auto& [id, value] : now.items()) {
        orvel_fuzz::check(expected != world.defaults.items().end() && expected.key() == id,
                          "the store's properties changed their order");
        if (value != expected.value())
            changed[id] = expected.value();
        ++expected;
    }
    world.store->setProperties(changed, false, false);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    World& world = _world();
    UserSettingsManager& store = *world.store;
    const std::string text(orvel_fuzz::as_text(data, size));
    const auto ids = store._load_bytes(Obfuscation::obfuscate_str_to_bytes(text));
    if (!ids)
        return 0;
    // Only the ids the file holds were set.
    const orvel_json::Value loaded = store.getProperties(*ids);
    for (const auto& [id, value] : loaded.items()) {
        const auto kind = world.kinds.find(id);
        orvel_fuzz::check(kind == world.kinds.end() ? value.is_null() : orvel_json::kind_of(value) == kind->second,
                          "a loaded setting changed its kind");
    }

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
    _reset_changed(world);
    return 0;
}
