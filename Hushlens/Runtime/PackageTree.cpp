#include "Hushlens/Runtime/PackageTree.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <sys/auxv.h>

#include "Common/Utils/PyText.h"
#include "Common/Utils/RegularFile.h"

#ifndef ORVEL_FROZEN_BUILD
#define ORVEL_FROZEN_BUILD 0
#endif
#ifndef ORVEL_APPLICATION_SOURCE_DIR
#define ORVEL_APPLICATION_SOURCE_DIR ""
#endif

namespace PackageTree {

namespace {

constexpr std::string_view WINDOWS_PLATFORM_TAG = "win64";

std::optional<std::string> _env(const PackageContext& context, const std::string& name)
{
    if (!context.environment)
        return std::nullopt;
    auto value = context.environment(name);
    if (!value || value->empty())
        return std::nullopt;
    return value;
}

// Relative constants are POSIX-style on every platform; joined component by component.
Path _join(Path base, std::string_view relative)
{
    for (const auto& part : Path(std::string(relative)))
        base /= part;
    return base;
}

std::string _system_name_of_build()
{
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "Darwin";
#else
    return "Linux";
#endif
}

Path _require_appimage_runtime_dir(const PackageContext& context)
{
    auto runtime = get_linux_appimage_runtime_dir(context);
    if (!runtime)
        throw std::runtime_error("AppImage runtime folder is unavailable: APPDIR is not set");
    return *runtime;
}

Path _require_appimage_payload_dir(const PackageContext& context)
{
    auto payload = get_linux_packaged_payload_dir(context);
    if (!payload)
        throw std::runtime_error("AppImage runtime folder is unavailable: APPDIR is not set");
    return *payload;
}

Path _require_macos_contents_dir(const PackageContext& context)
{
    auto contents = get_macos_contents_dir(context);
    if (!contents)
        throw std::runtime_error("macOS contents folder is unavailable");
    return *contents;
}

}   // namespace

std::string runtime_package_kind_name(RuntimePackageKind kind)
{
    switch (kind) {
    case RuntimePackageKind::Source: return "Source";
    case RuntimePackageKind::WindowsFrozenDist: return "WindowsFrozenDist";
    case RuntimePackageKind::LinuxAppImage: return "LinuxAppImage";
    case RuntimePackageKind::LinuxSteamDepot: return "LinuxSteamDepot";
    case RuntimePackageKind::MacOSAppBundle: return "MacOSAppBundle";
    }
    return std::to_string(static_cast<int>(kind));
}

Path resolve_executable_path(const Path& executable)
{
    std::error_code error;
    auto resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(executable, error), error);
    if (error)
        return std::filesystem::absolute(executable).lexically_normal();
    return resolved;
}

namespace {

std::function<void(PackageContext&)>& _process_context_override()
{
    static std::function<void(PackageContext&)> override_facts;
    return override_facts;
}

}   // namespace

void set_process_context_override_for_testing(std::function<void(PackageContext&)> override_facts)
{
    _process_context_override() = std::move(override_facts);
}

PackageContext process_context()
{
    PackageContext context;
    context.system_name = _system_name_of_build();
    context.frozen = ORVEL_FROZEN_BUILD != 0;
    const auto* execfn = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    std::error_code error;
    const Path self = std::filesystem::read_symlink("/proc/self/exe", error);
    context.executable = execfn != nullptr ? Path(execfn) : self;
    // The kernel's link is already resolved; the received path is only a fallback.
    context.resolved_executable = error ? resolve_executable_path(context.executable) : self;
    context.environment = [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr)
            return std::nullopt;
        return std::string(value);
    };
    context.application_source_dir = Path(ORVEL_APPLICATION_SOURCE_DIR);
    if (_process_context_override())
        _process_context_override()(context);
    return context;
}

PackageContext classified_process_context()
{
    PackageContext context = process_context();
    context.kind = classify_runtime_package_kind(context);
    return context;
}

RuntimePackageKind RUNTIME_PACKAGE_KIND()
{
    static const RuntimePackageKind kind = classify_runtime_package_kind(process_context());
    return kind;
}

namespace {

// The AppImage runtime hands APPDIR on to every program the AppImage starts: it is this program's mount only when
// this program runs from inside it.
bool _runs_from_below(const PackageContext& context, const std::string& folder)
{
    const Path executable = (context.resolved_executable.empty() ? context.executable : context.resolved_executable)
                                .lexically_normal();
    std::error_code error;
    for (const Path& root : {Path(folder).lexically_normal(), std::filesystem::weakly_canonical(folder, error)}) {
        if (root.empty() || !root.is_absolute())
            continue;
        const Path relative = executable.lexically_relative(root);
        if (!relative.empty() && *relative.begin() != "..")
            return true;
    }
    return false;
}

}   // namespace

RuntimePackageKind classify_runtime_package_kind(const PackageContext& context)
{
    if (!is_frozen_build(context))
        return RuntimePackageKind::Source;
    if (context.system_name == "Darwin") {
        if (!get_macos_contents_dir(context))
            throw std::runtime_error("Packaged macOS Orvel must run from <app>.app/Contents/MacOS; sys.executable is "
                                     + context.executable.string());
        return RuntimePackageKind::MacOSAppBundle;
    }
    if (context.system_name == "Windows")
        return RuntimePackageKind::WindowsFrozenDist;
    if (const auto appdir = _env(context, "APPDIR"); appdir && _runs_from_below(context, *appdir))
        return RuntimePackageKind::LinuxAppImage;
    return RuntimePackageKind::LinuxSteamDepot;
}

std::string add_platform_executable_suffix(const PackageContext& context, const std::string& base_name)
{
    return context.system_name == "Windows" ? base_name + ".exe" : base_name;
}

Path get_executable_dir(const PackageContext& context)
{
    return context.resolved_executable.parent_path();
}

bool is_frozen_build(const PackageContext& context)
{
    return context.frozen;
}

OptionalPath get_macos_contents_dir(const PackageContext& context)
{
    const Path executable_dir = get_executable_dir(context);
    if (executable_dir.filename() != MACOS_EXECUTABLES_DIR_NAME)
        return std::nullopt;
    const Path contents = executable_dir.parent_path();
    if (contents.filename() != MACOS_CONTENTS_DIR_NAME)
        return std::nullopt;
    return contents;
}

OptionalPath macos_packaged_core_path(const PackageContext& context)
{
    auto contents = get_macos_contents_dir(context);
    if (!contents)
        return std::nullopt;
    return *contents / MACOS_EXECUTABLES_DIR_NAME;
}

OptionalPath get_linux_appimage_payload_dir(const PackageContext& context)
{
    auto appdir = _env(context, "APPDIR");
    if (!appdir)
        return std::nullopt;
    return Path(*appdir) / "usr";
}

OptionalPath get_linux_appimage_runtime_dir(const PackageContext& context)
{
    auto payload = get_linux_appimage_payload_dir(context);
    if (!payload)
        return std::nullopt;
    return *payload / "lib" / LINUX_APPIMAGE_RUNTIME_DIR_NAME;
}

OptionalPath get_sdk_root_if_running_from_source(const PackageContext& context)
{
    if (is_frozen_build(context))
        return std::nullopt;
    auto root = _env(context, "OCULITH_SDK_ROOT");
    return root ? OptionalPath(Path(*root)) : std::nullopt;
}

OptionalPath get_core_install_root_if_running_from_source(const PackageContext& context)
{
    if (is_frozen_build(context))
        return std::nullopt;
    auto root = _env(context, "CORE_INSTALL_ROOT_PATH");
    return root ? OptionalPath(Path(*root)) : std::nullopt;
}

OptionalPath get_bundled_release_notes_dir(const PackageContext& context)
{
    switch (context.kind) {
    case RuntimePackageKind::Source:
        return _join(context.application_source_dir / "Variant" / "Common" / "Temporary", RELEASE_NOTES_PAYLOAD_SUBPATH);
    case RuntimePackageKind::LinuxAppImage: {
        auto runtime = get_linux_appimage_runtime_dir(context);
        return runtime ? OptionalPath(_join(*runtime, RELEASE_NOTES_PAYLOAD_SUBPATH)) : std::nullopt;
    }
    case RuntimePackageKind::MacOSAppBundle: {
        auto contents = get_macos_contents_dir(context);
        return contents ? OptionalPath(_join(*contents / MACOS_RESOURCES_DIR_NAME, RELEASE_NOTES_PAYLOAD_SUBPATH))
                        : std::nullopt;
    }
    default:
        return _join(get_executable_dir(context), RELEASE_NOTES_PAYLOAD_SUBPATH);
    }
}

Path get_credits_file_path(const PackageContext& context)
{
    switch (context.kind) {
    case RuntimePackageKind::Source:
        return context.application_source_dir / "Variant" / "Tandel" / CREDITS_FILE_NAME;
    case RuntimePackageKind::MacOSAppBundle: {
        auto contents = get_macos_contents_dir(context);
        if (!contents)
            throw std::runtime_error("Packaged macOS credits require an application bundle");
        return *contents / MACOS_RESOURCES_DIR_NAME / CREDITS_FILE_NAME;
    }
    default:
        return get_executable_dir(context) / CREDITS_FILE_NAME;
    }
}

Path get_crashpad_handler_path(const PackageContext& context)
{
    const std::string handler = add_platform_executable_suffix(context, std::string(CRASHPAD_HANDLER_BASE_NAME));
    switch (context.kind) {
    case RuntimePackageKind::Source: {
        auto sdk = get_sdk_root_if_running_from_source(context);
        if (!sdk)
            throw std::runtime_error("OCULITH_SDK_ROOT is required when running Orvel from source");
        return *sdk / "bin" / handler;
    }
    case RuntimePackageKind::LinuxAppImage:
        return _require_appimage_runtime_dir(context) / handler;
    case RuntimePackageKind::MacOSAppBundle:
        return _require_macos_contents_dir(context) / MACOS_EXECUTABLES_DIR_NAME / handler;
    default:
        return get_executable_dir(context) / handler;
    }
}

std::string get_orvel_sdk_runtime_platform_tag(const PackageContext& context)
{
    if (context.system_name == "Darwin")
        return "macos";
    if (context.system_name == "Windows")
        return std::string(WINDOWS_PLATFORM_TAG);
    return "linux64";
}

std::string get_orvel_sdk_runtime_file_name(const std::string& platform_tag)
{
    if (platform_tag == WINDOWS_PLATFORM_TAG)
        return get_orvel_sdk_windows_runtime_file_name("md");
    if (platform_tag == "linux64")
        return "liborvel_eye_tracker_client_runtime.so";
    if (platform_tag == "macos")
        return "liborvel_eye_tracker_client_runtime.dylib";
    throw std::runtime_error("Unsupported Orvel SDK runtime platform tag: " + platform_tag);
}

std::string get_orvel_sdk_windows_runtime_file_name(const std::string& crt)
{
    if (crt == "md")
        return "orvel_eye_tracker_client_runtime.dll";
    if (crt == "mt")
        return "orvel_eye_tracker_client_runtime_MT.dll";
    throw std::runtime_error("Unsupported Windows Orvel SDK runtime CRT: " + crt);
}

std::vector<std::string> get_orvel_sdk_windows_runtime_crts()
{
    return {"md", "mt"};
}

OptionalPath get_windows_core_compat_artifact_root_if_running_from_source(const PackageContext& context)
{
    auto core = get_core_install_root_if_running_from_source(context);
    if (!core)
        return std::nullopt;
    return core->parent_path() / WINDOWS_CORE_COMPAT_ARTIFACT_DIR_NAME;
}

Path get_orvel_sdk_native_runtime_source_path(const PackageContext& context)
{
    const std::string tag = get_orvel_sdk_runtime_platform_tag(context);
    const std::string file = get_orvel_sdk_runtime_file_name(tag);
    switch (context.kind) {
    case RuntimePackageKind::Source: {
        auto core = get_core_install_root_if_running_from_source(context);
        if (!core)
            throw std::runtime_error("CORE_INSTALL_ROOT_PATH is required for Orvel SDK native runtime resources");
        return _join(*core, CORE_ARTIFACT_ORVEL_SDK_RUNTIME_SUBPATH) / tag / file;
    }
    case RuntimePackageKind::LinuxAppImage:
        return _join(_require_appimage_runtime_dir(context), ORVEL_SDK_RUNTIME_SUBPATH) / tag / file;
    case RuntimePackageKind::MacOSAppBundle:
        return _join(_require_macos_contents_dir(context) / MACOS_EXECUTABLES_DIR_NAME, ORVEL_SDK_RUNTIME_SUBPATH)
               / tag / file;
    default:
        return _join(get_executable_dir(context), ORVEL_SDK_RUNTIME_SUBPATH) / tag / file;
    }
}

Path get_orvel_sdk_windows_runtime_source_path(const PackageContext& context, const std::string& crt)
{
    const std::string file = get_orvel_sdk_windows_runtime_file_name(crt);
    const Path tail = Path(std::string(WINDOWS_PLATFORM_TAG)) / file;
    if (auto winroot = get_windows_core_compat_artifact_root_if_running_from_source(context))
        return _join(*winroot, CORE_ARTIFACT_ORVEL_SDK_RUNTIME_SUBPATH) / tail;
    switch (context.kind) {
    case RuntimePackageKind::LinuxAppImage:
        return _join(_require_appimage_runtime_dir(context), ORVEL_SDK_RUNTIME_SUBPATH) / tail;
    case RuntimePackageKind::MacOSAppBundle:
        return _join(_require_macos_contents_dir(context) / MACOS_RESOURCES_DIR_NAME, ORVEL_SDK_RUNTIME_SUBPATH) / tail;
    default:
        return _join(get_executable_dir(context), ORVEL_SDK_RUNTIME_SUBPATH) / tail;
    }
}

Path get_wine_optimized_modules_dir(const PackageContext& context)
{
    switch (context.kind) {
    case RuntimePackageKind::Source: {
        auto core = get_core_install_root_if_running_from_source(context);
        if (!core)
            throw std::runtime_error("CORE_INSTALL_ROOT_PATH is required for source Wine/Proton compatibility resources");
        return _join(core->parent_path() / WINDOWS_CORE_COMPAT_ARTIFACT_DIR_NAME,
                     WINDOWS_CORE_ARTIFACT_NPCLIENT_MODULES_SUBPATH);
    }
    case RuntimePackageKind::LinuxAppImage:
        return _join(_require_appimage_runtime_dir(context), INTEROP_OPTIMIZED_MODULES_SUBPATH);
    case RuntimePackageKind::MacOSAppBundle:
        return _join(_require_macos_contents_dir(context) / MACOS_RESOURCES_DIR_NAME, INTEROP_OPTIMIZED_MODULES_SUBPATH);
    default:
        return _join(get_executable_dir(context), INTEROP_OPTIMIZED_MODULES_SUBPATH);
    }
}

Path get_custom_opentrack_executable_path(const PackageContext& context)
{
    if (auto winroot = get_windows_core_compat_artifact_root_if_running_from_source(context))
        return *winroot / "opentrack" / OPENTRACK_EXECUTABLE_NAME;
    if (context.kind == RuntimePackageKind::MacOSAppBundle)
        return _join(_require_macos_contents_dir(context) / MACOS_RESOURCES_DIR_NAME, INTEROP_COMPATIBILITY_SUBPATH)
               / OPENTRACK_EXECUTABLE_NAME;
    return _join(get_executable_dir(context), INTEROP_COMPATIBILITY_SUBPATH) / OPENTRACK_EXECUTABLE_NAME;
}

OptionalPath get_linux_packaged_payload_dir(const PackageContext& context)
{
    if (context.kind == RuntimePackageKind::LinuxAppImage)
        return get_linux_appimage_payload_dir(context);
    if (context.kind == RuntimePackageKind::LinuxSteamDepot)
        return get_executable_dir(context);
    return std::nullopt;
}

std::optional<std::string> get_linux_appimage_update_channel(const PackageContext& context)
{
    if (context.kind != RuntimePackageKind::LinuxAppImage)
        return std::nullopt;
    auto payload = get_linux_appimage_payload_dir(context);
    if (!payload)
        return std::nullopt;
    const Path marker = _join(*payload, LINUX_APPIMAGE_UPDATE_CHANNEL_MARKER_SUBPATH);
    std::error_code error;
    if (!std::filesystem::is_regular_file(marker, error))
        return std::nullopt;
    std::string bytes;
    try {
        bytes = regular_file::read(marker, "cannot read");
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;   // a damaged image's mount fails the read
    }
    // Not valid UTF-8: treated like an unreadable marker.
    if (!py_text::is_valid_utf8(bytes))
        return std::nullopt;
    const std::string channel(py_text::strip(bytes));
    const auto outside_name_set = [](char c) {
        return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
                 || c == '-');
    };
    if (channel.empty() || std::any_of(channel.begin(), channel.end(), outside_name_set))
        return std::nullopt;
    return channel;
}

Path get_linux_input_install_package_source_tree_dir(const PackageContext& context)
{
    return context.application_source_dir / "Packaging" / "Linux" / "install_pkg";
}

Path get_linux_input_install_package_dir(const PackageContext& context)
{
    switch (context.kind) {
    case RuntimePackageKind::Source:
        return get_linux_input_install_package_source_tree_dir(context);
    case RuntimePackageKind::LinuxAppImage:
    case RuntimePackageKind::LinuxSteamDepot:
        return _join(_require_appimage_payload_dir(context), LINUX_INPUT_INSTALL_BUNDLE_SUBPATH);
    default:
        throw std::runtime_error("Linux input install package is not available for "
                                 + runtime_package_kind_name(context.kind));
    }
}

OptionalPath get_linux_keyinput_server_path(const PackageContext& context)
{
    const std::string server(LINUX_KEYINPUT_SERVER_BINARY_NAMES[0]);
    switch (context.kind) {
    case RuntimePackageKind::Source: {
        auto sdk = get_sdk_root_if_running_from_source(context);
        return sdk ? OptionalPath(*sdk / "bin" / server) : std::nullopt;
    }
    case RuntimePackageKind::LinuxAppImage:
    case RuntimePackageKind::LinuxSteamDepot:
        return _require_appimage_payload_dir(context) / "bin" / server;
    default:
        throw std::runtime_error("Linux keyinput server is not available for " + runtime_package_kind_name(context.kind));
    }
}

namespace {

PackageContext _classified_process_context()
{
    PackageContext context = process_context();
    context.kind = RUNTIME_PACKAGE_KIND();
    return context;
}

}   // namespace

void configure_macos_packaged_core_path()
{
    if (auto core = macos_packaged_core_path(process_context()))
        ::setenv("OCULITH_SDK_ROOT", core->string().c_str(), 1);
}

std::string add_platform_executable_suffix(const std::string& base_name)
{
    return add_platform_executable_suffix(process_context(), base_name);
}

Path get_executable_dir() { return get_executable_dir(process_context()); }
bool is_frozen_build() { return is_frozen_build(process_context()); }
OptionalPath get_macos_contents_dir() { return get_macos_contents_dir(process_context()); }
OptionalPath get_linux_appimage_payload_dir() { return get_linux_appimage_payload_dir(process_context()); }
OptionalPath get_linux_appimage_runtime_dir() { return get_linux_appimage_runtime_dir(process_context()); }
OptionalPath get_sdk_root_if_running_from_source() { return get_sdk_root_if_running_from_source(process_context()); }
OptionalPath get_core_install_root_if_running_from_source()
{
    return get_core_install_root_if_running_from_source(process_context());
}
OptionalPath get_bundled_release_notes_dir() { return get_bundled_release_notes_dir(_classified_process_context()); }
Path get_credits_file_path() { return get_credits_file_path(_classified_process_context()); }
Path get_crashpad_handler_path() { return get_crashpad_handler_path(_classified_process_context()); }
std::string get_orvel_sdk_runtime_platform_tag() { return get_orvel_sdk_runtime_platform_tag(process_context()); }
OptionalPath get_windows_core_compat_artifact_root_if_running_from_source()
{
    return get_windows_core_compat_artifact_root_if_running_from_source(process_context());
}
Path get_orvel_sdk_native_runtime_source_path()
{
    return get_orvel_sdk_native_runtime_source_path(_classified_process_context());
}
Path get_orvel_sdk_windows_runtime_source_path(const std::string& crt)
{
    return get_orvel_sdk_windows_runtime_source_path(_classified_process_context(), crt);
}
Path get_wine_optimized_modules_dir() { return get_wine_optimized_modules_dir(_classified_process_context()); }
Path get_custom_opentrack_executable_path() { return get_custom_opentrack_executable_path(_classified_process_context()); }
OptionalPath get_linux_packaged_payload_dir() { return get_linux_packaged_payload_dir(_classified_process_context()); }
std::optional<std::string> get_linux_appimage_update_channel()
{
    return get_linux_appimage_update_channel(_classified_process_context());
}
Path get_linux_input_install_package_source_tree_dir()
{
    return get_linux_input_install_package_source_tree_dir(process_context());
}
Path get_linux_input_install_package_dir() { return get_linux_input_install_package_dir(_classified_process_context()); }
OptionalPath get_linux_keyinput_server_path() { return get_linux_keyinput_server_path(_classified_process_context()); }

}   // namespace PackageTree
