#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "Hushlens/Runtime/PackageTree.h"

// Keeps a user-visible copy of the Linux input set-up package (scripts, udev rules, the key-input server's user
// service and builds) in the user folder's "install" folder and writes the context file its set-up script reads.
// Free functions without state, called on the GUI thread while the global hotkeys manager starts. Every file there
// changes only by the rename of a finished temporary file, so a script reading the folder sees old or new files.
namespace LinuxInputSetup {

inline constexpr char SETUP_CONTEXT_FILENAME[] = "setup-context.env";
inline constexpr char SETUP_CONTEXT_VERSION[] = "1";
inline constexpr char INSTALL_FOLDER_NAME[] = "install";
inline constexpr char LOGGER_NAME[] = "Hushlens.Backend.LinuxInputSetup";

struct PackageFile {
    const char* name;
    mode_t mode;
};

inline constexpr PackageFile _INSTALL_PKG_FILES[] = {
    {"setup.sh", 0755},
    {"uninstall.sh", 0755},
    {"70-orvel-eye-tracker-mode-b.rules", 0644},
    {"71-orvel-eye-tracker-gamepad.rules", 0644},
    {"orvel-keyinput-server.service", 0644},
};
inline constexpr PackageFile _UNINSTALL_ONLY_FILES[] = {{"uninstall.sh", 0755}};
inline constexpr mode_t KEYINPUT_SERVER_MODE = 0755;

// The packaged key-input server, or the empty text (after a warning) when the package layout knows none. Throws
// std::runtime_error for a package shape that has no server. Does not check that the file exists.
std::string resolve_keyinput_server_path();
std::string resolve_keyinput_server_path(const PackageTree::PackageContext& context);

// Refreshes the install folder of `user_folder` from the package (only "uninstall.sh" when `only_uninstall`) and
// answers it. Package files that are missing are skipped. Throws std::runtime_error for a package shape without an
// install package (before creating anything) and std::filesystem::filesystem_error when a copy fails.
std::filesystem::path prepare_install_package_for_user(bool only_uninstall = false);
std::filesystem::path prepare_install_package_for_user(const PackageTree::PackageContext& context,
                                                       const std::filesystem::path& user_folder,
                                                       bool only_uninstall = false);
// The same from a package folder and the packaged server (none: no server builds are copied).
std::filesystem::path prepare_install_package_for_user(const std::filesystem::path& package_dir,
                                                       const std::optional<std::filesystem::path>& server_path,
                                                       const std::filesystem::path& user_folder,
                                                       bool only_uninstall = false);

// The values the set-up script takes its prompt defaults and texts from; every one is written quoted.
struct SetupContext {
    std::string keyboard_backend_slug;
    std::string keyboard_default;
    std::string keyboard_reason;
    std::string keyboard_message;
    std::string gamepad_default;
    std::string gamepad_reason;
    std::string gamepad_message;
    std::string already_installed_reboot_tip;
    std::string locale;
    std::string source = "orvel-startup";
};

// Writes "setup-context.env" (mode 0644) into `install_dir`, which must exist. Throws
// std::filesystem::filesystem_error when it cannot.
void write_setup_context(const std::filesystem::path& install_dir, const SetupContext& context);
// The file's text for a writing time in whole seconds since 1970.
std::string _setup_context_text(const SetupContext& context, std::int64_t written_at);

// The SHA-256 of a file's content in lower-case hex; no value when it cannot be read.
std::optional<std::string> _sha256(const std::filesystem::path& path);
// True when `dst` is current afterwards; false, touching nothing, when `src` is no regular file. An unchanged
// destination keeps its times and mode; a changed one gets the content and exactly `mode`.
bool _copy_if_changed(const std::filesystem::path& src, const std::filesystem::path& dst, mode_t mode);
// A double-quoted shell word that sh and bash read back as the text, running nothing: backslash, double quote,
// dollar and backtick are escaped, line breaks and other control characters become blanks.
std::string _quote_env_value(std::string_view value);

}   // namespace LinuxInputSetup
