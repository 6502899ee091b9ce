#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Knows the package shape the application was delivered in and where each shipped file lies in it.
// Every rule is a pure function over a PackageContext, so every platform's branch can be computed anywhere;
// the overloads without a context fill it from the running process. No state, no lock, nothing logged.
namespace PackageTree {

enum class RuntimePackageKind : int {
    Source = 0,
    WindowsFrozenDist = 1,
    LinuxAppImage = 2,
    LinuxSteamDepot = 3,
    MacOSAppBundle = 4,
};

std::string runtime_package_kind_name(RuntimePackageKind kind);

using Path = std::filesystem::path;
using OptionalPath = std::optional<Path>;
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

struct PackageContext {
    std::string system_name;            // "Linux", "Darwin" or "Windows"
    bool frozen = false;                // packaged build
    Path executable;                    // as the process received it
    Path resolved_executable;           // absolute, symbolic links resolved
    EnvironmentLookup environment;      // an empty value counts as unset
    Path application_source_dir;        // the checkout's Hushlens folder
    RuntimePackageKind kind = RuntimePackageKind::Source;   // as classified
};

// Names inside the application bundle.
inline constexpr std::string_view CRASHPAD_HANDLER_BASE_NAME = "crashpad_handler";
inline constexpr std::string_view CREDITS_FILE_NAME = "credits.txt";
inline constexpr std::string_view RELEASE_NOTES_PAYLOAD_SUBPATH = "release_notes";
inline constexpr std::string_view LINUX_APPIMAGE_RUNTIME_DIR_NAME = "orvel-eye-tracker";
inline constexpr std::string_view MACOS_CONTENTS_DIR_NAME = "Contents";
inline constexpr std::string_view MACOS_EXECUTABLES_DIR_NAME = "MacOS";
inline constexpr std::string_view MACOS_RESOURCES_DIR_NAME = "Resources";
inline constexpr std::string_view MACOS_HELPERS_DIR_NAME = "Helpers";

// The interop payload's folders and programs.
inline constexpr std::string_view INTEROP_SUBPATH = "interop";
inline constexpr std::string_view INTEROP_COMPATIBILITY_SUBPATH = "interop/compatibility/opentrack";
inline constexpr std::string_view INTEROP_OPTIMIZED_SUBPATH = "interop/optimized/opentrack";
inline constexpr std::string_view INTEROP_OPTIMIZED_MODULES_SUBPATH = "interop/optimized/opentrack/modules";
inline constexpr std::string_view ORVEL_SDK_RUNTIME_SUBPATH = "interop/orvel_sdk_runtime";
inline constexpr std::string_view CORE_ARTIFACT_ORVEL_SDK_RUNTIME_SUBPATH = "orvel_sdk_runtime";
inline constexpr std::string_view WINDOWS_CORE_ARTIFACT_NPCLIENT_MODULES_SUBPATH = "compat/opentrack/modules";
inline constexpr std::string_view OPENTRACK_EXECUTABLE_NAME = "opentrack.exe";
inline constexpr std::string_view WINDOWS_CORE_COMPAT_ARTIFACT_DIR_NAME = "corvane-core-win64";

// Linux package and AppImage names.
inline constexpr std::string_view LINUX_APPIMAGE_UPDATE_CHANNEL_MARKER_SUBPATH = "share/orvel-eye-tracker/update-channel";
inline constexpr std::string_view LINUX_INPUT_INSTALL_BUNDLE_SUBPATH = "share/orvel-eye-tracker/install";
inline constexpr std::string_view LINUX_KEYINPUT_SERVER_BINARY_NAMES[] = {"orvel-keyinput-server", "orvel-keyinput-server-alt"};
inline constexpr std::string_view LINUX_APPIMAGE_UPDATE_HELPER_NAME = "appimageupdatetool";
inline constexpr std::string_view LINUX_APPIMAGE_UPDATE_HELPER_SUBPATH = "libexec/orvel-updater";
inline constexpr std::string_view LINUX_DESKTOP_FILE_NAME = "com.corvane.OrvelEyeTracker";
inline constexpr std::string_view WINDOWS_UPDATER_PAYLOAD_SUBPATH = "win_updater";
inline constexpr std::string_view WINDOWS_UPDATER_ARTIFACT_DIR_NAME = "windows_updater";

// The running process. The kind is classified once, on the first call; a failure throws std::runtime_error.
PackageContext process_context();
RuntimePackageKind RUNTIME_PACKAGE_KIND();
// process_context() with its kind classified at this call (throws as the classification does).
PackageContext classified_process_context();
Path resolve_executable_path(const Path& executable);   // absolute, symbolic links resolved
// Test seam: changes the facts process_context() reads. RUNTIME_PACKAGE_KIND() keeps its first classification;
// what classifies at each call (the login command) sees a later change too.
void set_process_context_override_for_testing(std::function<void(PackageContext&)> override_facts);

// Throws std::runtime_error for a packaged macOS build outside .../Contents/MacOS.
RuntimePackageKind classify_runtime_package_kind(const PackageContext& context);

std::string add_platform_executable_suffix(const PackageContext& context, const std::string& base_name);
Path get_executable_dir(const PackageContext& context);
bool is_frozen_build(const PackageContext& context);
OptionalPath get_macos_contents_dir(const PackageContext& context);
OptionalPath macos_packaged_core_path(const PackageContext& context);   // what configure sets, if anything
OptionalPath get_linux_appimage_payload_dir(const PackageContext& context);
OptionalPath get_linux_appimage_runtime_dir(const PackageContext& context);
OptionalPath get_sdk_root_if_running_from_source(const PackageContext& context);
OptionalPath get_core_install_root_if_running_from_source(const PackageContext& context);
OptionalPath get_bundled_release_notes_dir(const PackageContext& context);
Path get_credits_file_path(const PackageContext& context);
Path get_crashpad_handler_path(const PackageContext& context);

std::string get_orvel_sdk_runtime_platform_tag(const PackageContext& context);
std::string get_orvel_sdk_runtime_file_name(const std::string& platform_tag);
std::string get_orvel_sdk_windows_runtime_file_name(const std::string& crt);
std::vector<std::string> get_orvel_sdk_windows_runtime_crts();
OptionalPath get_windows_core_compat_artifact_root_if_running_from_source(const PackageContext& context);
Path get_orvel_sdk_native_runtime_source_path(const PackageContext& context);
Path get_orvel_sdk_windows_runtime_source_path(const PackageContext& context, const std::string& crt);
Path get_wine_optimized_modules_dir(const PackageContext& context);
Path get_custom_opentrack_executable_path(const PackageContext& context);

OptionalPath get_linux_packaged_payload_dir(const PackageContext& context);
std::optional<std::string> get_linux_appimage_update_channel(const PackageContext& context);
Path get_linux_input_install_package_source_tree_dir(const PackageContext& context);
Path get_linux_input_install_package_dir(const PackageContext& context);
OptionalPath get_linux_keyinput_server_path(const PackageContext& context);

// The same rules for the running process.
void configure_macos_packaged_core_path();
std::string add_platform_executable_suffix(const std::string& base_name);
Path get_executable_dir();
bool is_frozen_build();
OptionalPath get_macos_contents_dir();
OptionalPath get_linux_appimage_payload_dir();
OptionalPath get_linux_appimage_runtime_dir();
OptionalPath get_sdk_root_if_running_from_source();
OptionalPath get_core_install_root_if_running_from_source();
OptionalPath get_bundled_release_notes_dir();
Path get_credits_file_path();
Path get_crashpad_handler_path();
std::string get_orvel_sdk_runtime_platform_tag();
OptionalPath get_windows_core_compat_artifact_root_if_running_from_source();
Path get_orvel_sdk_native_runtime_source_path();
Path get_orvel_sdk_windows_runtime_source_path(const std::string& crt);
Path get_wine_optimized_modules_dir();
Path get_custom_opentrack_executable_path();
OptionalPath get_linux_packaged_payload_dir();
std::optional<std::string> get_linux_appimage_update_channel();
Path get_linux_input_install_package_source_tree_dir();
Path get_linux_input_install_package_dir();
OptionalPath get_linux_keyinput_server_path();

}   // namespace PackageTree
