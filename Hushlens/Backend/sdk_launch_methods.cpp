#include "Hushlens/Backend/sdk_launch_methods.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include <QString>

#include "Hushlens/SteamAppIds.h"

namespace {

std::mutex& facts_lock()
{
    static std::mutex lock;
    return lock;
}

std::function<SdkLaunchFacts()>& facts_override()
{
    static std::function<SdkLaunchFacts()> facts;
    return facts;
}

SdkLaunchFacts current_facts()
{
    std::function<SdkLaunchFacts()> facts;
    {
        std::lock_guard held(facts_lock());
        facts = facts_override();
    }
    return facts ? facts() : process_sdk_launch_facts();
}

std::string to_lower(const std::string& text)
{
    return QString::fromStdString(text).toLower().toStdString();
}

OrvelSdkLaunchMethod _build_uri_launch_method(const std::string& target)
{
    return OrvelSdkLaunchMethod{OrvelSdkLaunchMethodKind::URI, target, {}};
}

std::string steam_uri(const SdkLaunchFacts& facts, bool steam_app_is_demo)
{
    const std::int64_t id = steam_app_is_demo ? facts.steam_appid_demo_version : facts.steam_appid_full_version;
    return "steam://run/" + std::to_string(id);
}

}   // namespace

const char* toString(OrvelSdkLaunchMethodKind kind)
{
    switch (kind) {
    case OrvelSdkLaunchMethodKind::URI: return "uri";
    case OrvelSdkLaunchMethodKind::EXECUTABLE: return "executable";
    case OrvelSdkLaunchMethodKind::APP_BUNDLE: return "app_bundle";
    }
    return "uri";
}

SdkLaunchFacts process_sdk_launch_facts()
{
    const char* variant = std::getenv("ORVEL_DISTRIBUTION_VARIANT");
    return SdkLaunchFacts{
        .environment_variant = variant != nullptr ? std::optional<std::string>(variant) : std::nullopt,
        .runtime_package_kind = PackageTree::RUNTIME_PACKAGE_KIND(),
        .macos_contents_dir = PackageTree::get_macos_contents_dir(),
        .steam_appid_full_version = STEAM_APPID_FULL_VERSION,
        .steam_appid_demo_version = STEAM_APPID_DEMO_VERSION,
    };
}

void set_sdk_launch_facts_for_testing(std::function<SdkLaunchFacts()> facts)
{
    std::lock_guard held(facts_lock());
    facts_override() = std::move(facts);
}

std::string steam_launch_uri_for_app(bool steam_app_is_demo)
{
    return steam_uri(current_facts(), steam_app_is_demo);
}

std::vector<OrvelSdkLaunchMethod> build_orvel_sdk_launch_methods(bool steam_app_is_demo,
                                                                 std::optional<std::string> distribution_variant)
{
    const SdkLaunchFacts facts = current_facts();
    const std::string variant = to_lower(distribution_variant.value_or(facts.environment_variant.value_or("")));
    if (facts.runtime_package_kind == PackageTree::RuntimePackageKind::Source || variant == STEAM_DISTRIBUTION_VARIANT)
        return {_build_uri_launch_method(steam_uri(facts, steam_app_is_demo))};
    if (facts.runtime_package_kind != PackageTree::RuntimePackageKind::MacOSAppBundle || !facts.macos_contents_dir)
        return {};
    return {OrvelSdkLaunchMethod{OrvelSdkLaunchMethodKind::APP_BUNDLE, facts.macos_contents_dir->parent_path().string(), {}}};
}
