#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Hushlens/Runtime/PackageTree.h"

// How an SDK client may start the application when it finds it not running: the launch methods the running
// package can offer, in the order clients try them. Stateless; any thread.

enum class OrvelSdkLaunchMethodKind
{
    URI,
    EXECUTABLE,
    APP_BUNDLE,
};

// "uri", "executable", "app_bundle": the kind as clients read it in the contract.
const char* toString(OrvelSdkLaunchMethodKind kind);

struct OrvelSdkLaunchMethod
{
    OrvelSdkLaunchMethodKind kind;
    std::string target;   // URI or path, by kind
    std::vector<std::string> argv{};

    bool operator==(const OrvelSdkLaunchMethod&) const = default;
};

inline constexpr char STEAM_DISTRIBUTION_VARIANT[] = "steam";

// What the launch methods depend on; the process's facts unless a test replaced them.
struct SdkLaunchFacts
{
    std::optional<std::string> environment_variant;   // ORVEL_DISTRIBUTION_VARIANT, none when unset
    PackageTree::RuntimePackageKind runtime_package_kind;
    std::optional<std::filesystem::path> macos_contents_dir;
    std::int64_t steam_appid_full_version;
    std::int64_t steam_appid_demo_version;
};

SdkLaunchFacts process_sdk_launch_facts();
// Test seam: nullptr restores the process's facts.
void set_sdk_launch_facts_for_testing(std::function<SdkLaunchFacts()> facts);

std::string steam_launch_uri_for_app(bool steam_app_is_demo);
std::vector<OrvelSdkLaunchMethod> build_orvel_sdk_launch_methods(bool steam_app_is_demo = false,
                                                                 std::optional<std::string> distribution_variant = std::nullopt);
