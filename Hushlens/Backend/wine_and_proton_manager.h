#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Utils/PyTextFormat.h"
#include "Hushlens/GUI/APIDefinitions.h"

// The Wine and Proton layer: finds the Wine-family prefixes of the machine, pairs them with a wine binary, checks
// the prefix and runner paths a user picks and keeps the list of prefixes added by hand. Free functions without
// state; each runs on its caller's thread (the install-scope worker or the GUI thread) and touches no widget and no
// settings store. Trouble is reported through results and "WineCompat: " debug lines.
namespace wine_and_proton_manager {

namespace fs = std::filesystem;

// --- Records ------------------------------------------------------------------------------------------------------

// A discovered Wine/Proton prefix, regardless of source. Mutable: `proton_or_wine_binary` is filled in place by
// the operations that resolve it, so lists hold candidates by shared pointer and a binary set through a list
// reaches every holder of the record.
struct WinePrefixCandidate {
    std::string source{};
    fs::path pfx_path{};   // as found, not normalised
    std::string display_name{};
    std::optional<std::string> appid{};   // Steam Proton prefixes only
    std::optional<fs::path> proton_or_wine_binary{};
};
using WinePrefixCandidatePtr = std::shared_ptr<WinePrefixCandidate>;
using WinePrefixCandidates = std::vector<WinePrefixCandidatePtr>;

WinePrefixCandidatePtr make_candidate(std::string source, fs::path pfx_path, std::string display_name = {},
                                      std::optional<std::string> appid = std::nullopt,
                                      std::optional<fs::path> proton_or_wine_binary = std::nullopt);

struct WinePathValidationResult {
    bool valid = false;
    std::string error_ui_string{};   // the English message; empty when valid
    std::vector<py_text::FormatValue> error_args{};

    // The message with its "{}", "{0}" ... slots filled from error_args; empty when there is no message.
    std::string untranslated_error_message() const;
};

struct WineRunnerCandidate {
    std::string label{};
    std::string path{};
    std::string source{};
};

struct PrefixNPClientState {
    NPClientInterfaceMode intended_mode{};
    std::optional<NPClientInterfaceMode> actual_mode{};
    bool ready = false;
    bool intentionally_not_installed = false;
    std::string actual_npclient_path{};
};

struct PrefixApplyOutcome {
    WinePrefixCandidatePtr prefix{};
    bool success = false;
    bool no_change = false;
    bool refused_because_game_running = false;
    std::map<std::string, std::vector<int>> running_processes{};   // a value member: never shared between records
    std::string error_message{};
};

// --- Constants ----------------------------------------------------------------------------------------------------

inline constexpr std::string_view SDK_CONTRACT_FILE_NAME = "orv_comms.json";
inline constexpr std::string_view CUSTOM_PREFIXES_FILE_NAME = "custom_wine_prefixes.json";
inline constexpr std::array<std::string_view, 3> _STEAM_PROTON_TOOL_NAMES = {
    "Proton", "Steam Linux Runtime", "Steamworks Common Redistributables"};
inline constexpr std::string_view CROSSOVER_APP_BUNDLE_NAME = "CrossOver.app";
inline constexpr std::string_view CROSSOVER_APP_BUNDLE_IDENTIFIER = "com.codeweavers.CrossOver";
inline constexpr std::string_view CROSSOVER_BOTTLES_DIR_NAME = "Bottles";
inline constexpr std::string_view CROSSOVER_CONFIG_FILE_NAME = "CrossOver.conf";
inline constexpr std::string_view CROSSOVER_HOSTED_APPLICATION_DIR_NAME = "CrossOver-Hosted Application";
inline constexpr std::string_view CROSSOVER_DEFAULTS_BOTTLE_DIR_KEY = "BottleDir";
inline constexpr std::array<std::string_view, 2> CROSSOVER_PREFERENCES_FILE_NAMES = {
    "com.codeweavers.CrossOver.plist", "com.codeweavers.CrossOver.wineloader.plist"};
const fs::path& CROSSOVER_WRAPPER_WINE_RELATIVE_PATH();
inline constexpr std::array<std::string_view, 4> PRESSURE_VESSEL_HOST_LIBRARY_DIRS = {
    "/run/host/lib64", "/run/host/usr/lib64", "/run/host/lib/x86_64-linux-gnu", "/run/host/usr/lib/x86_64-linux-gnu"};
inline constexpr std::string_view REGISTRY_DEFAULT_VALUE_NAME = "";

inline constexpr double MACOS_METADATA_COMMAND_TIMEOUT_SECONDS = 2.0;

// Compiled once, shared read-only.
const std::regex& _VDF_PATH_LINE_RE();
const std::regex& _ACF_APPNAME_RE();
const std::regex& CROSSOVER_BOTTLES_DIR_PATH_RE();
const std::regex& CROSSOVER_CONFIG_VALUE_RE();

// --- Host paths, prefix identifiers and path validation ---------------------------------------------------------

// "~" and "~user" as the first component become that user's home folder; anything else is left as it is.
fs::path _expand_user(const fs::path& path);
std::string _expand_user_text(const std::string& text);
// The current user's home folder as text, without a trailing "/": HOME, else the account database.
std::string _home_folder_text();
// A text made a path the way a path value reads it: repeated "/" collapsed, "." components and a trailing "/"
// dropped; nothing resolved.
fs::path _pure_path(std::string_view text);

fs::path get_sdk_contract_file_path_on_host();
std::string _host_path_to_wine_z_drive(const fs::path& host_path);
// Home expanded, absolute, links resolved as far as the path exists; a missing path is never an error.
fs::path _normalized_prefix_path(const fs::path& pfx_path);
std::string stable_id_for_path(const fs::path& path);
WinePathValidationResult validate_wine_prefix_path(const std::string& pfx_path);
WinePathValidationResult validate_wine_runner_path(const std::string& runner_path);
std::string normalized_wine_path(const std::string& path);
std::string _absolute_user_selected_runner_path(const std::string& path);
std::string _canonical_runner_path(const std::string& path);
std::string _runner_label(const std::string& source_label, const std::string& runner_path);

// --- Custom prefix list -------------------------------------------------------------------------------------------

// One entry: exactly "pfx_path", "display_name" and "runner_path", each a text.
struct CustomPrefixRecord {
    std::string pfx_path;
    std::string display_name;
    std::string runner_path;
    bool operator==(const CustomPrefixRecord&) const = default;
};

fs::path _custom_prefixes_file_path();
// Never fails for file content: a missing, unreadable or malformed file reads as an empty list.
std::vector<CustomPrefixRecord> _load_custom_prefix_records();
// Atomic: a synced temporary companion renamed over the file. A file that could not be read is moved aside first,
// so the prefixes in it are kept for the user. Throws std::filesystem::filesystem_error.
void _write_custom_prefix_records(const std::vector<CustomPrefixRecord>& records);
void _upsert_custom_prefix_record(const fs::path& pfx_path, const std::string& display_name = {},
                                  const std::string& runner_path = {});
WinePrefixCandidates _discover_custom_prefixes();

// --- Steam libraries and Proton prefixes --------------------------------------------------------------------------

std::vector<fs::path> _parse_steam_libraryfolders(const fs::path& libraryfolders_vdf);
std::vector<fs::path> _find_steam_roots();
std::string _read_steam_appid_name(const fs::path& acf_file);
bool _is_steam_tool_manifest_name(std::string_view name);
WinePrefixCandidates _discover_steam_proton_prefixes();

// --- Wine, Lutris, Bottles and Heroic prefixes --------------------------------------------------------------------

WinePrefixCandidates _discover_vanilla_wine_prefixes();
WinePrefixCandidates _discover_lutris_prefixes();
WinePrefixCandidates _discover_bottles_prefixes();
WinePrefixCandidates _discover_heroic_prefixes();

// --- Proton wine binary -------------------------------------------------------------------------------------------

std::optional<fs::path> _resolve_proton_wine_binary(const fs::path& pfx_path);
std::optional<fs::path> _find_wine_binary_under_proton_root(const fs::path& proton_root);
std::vector<fs::path> _proton_roots_from_config_info(std::string_view text);
std::optional<fs::path> _proton_root_from_config_info_path(const fs::path& path);
std::vector<fs::path> _find_installed_proton_roots_for_prefix(const fs::path& pfx_path);
std::vector<fs::path> _find_proton_roots_in_steam_root(const fs::path& steam_root);
std::pair<int, std::string> _proton_root_sort_key(const fs::path& path);

// --- CrossOver configuration files and path templates -------------------------------------------------------------

std::string _expand_crossover_path_template(const std::string& path);
std::vector<fs::path> _crossover_bottles_dir_paths_from_path_list(const std::string& path_list);
std::vector<std::string> _crossover_config_values(const fs::path& config_path, std::string_view key);
std::vector<fs::path> _crossover_config_file_paths(const std::vector<fs::path>& app_bundles);
std::vector<fs::path> _crossover_bottles_dir_paths_from_config_files(const std::vector<fs::path>& app_bundles);

// --- macOS property lists and metadata commands -------------------------------------------------------------------

// A parsed property-list value of any type; dictionaries keep the file's order.
struct PlistValue {
    enum class Kind { Text, Integer, Real, Boolean, Date, Data, Uid, Array, Dictionary };
    Kind kind = Kind::Text;
    std::string text;
    std::int64_t integer = 0;
    double real = 0.0;   // also a date, in seconds since 2001-01-01
    bool boolean = false;
    std::string data;
    std::vector<PlistValue> array;
    std::vector<std::pair<std::string, PlistValue>> dictionary;
};

// XML or binary; absent (with one debug line when the file exists) when it cannot be read or parsed.
std::optional<PlistValue> _read_macos_plist(const fs::path& path);
std::vector<std::string> _strings_from_nested_plist_value(const PlistValue& value);
// Runs the command without a shell (program looked up on PATH); the stripped, non-empty output lines, or an empty
// list on any failure, time-out or non-zero exit status. Blocks for at most the time-out.
std::vector<std::string> _run_macos_metadata_command(const std::vector<std::string>& command,
                                                     double timeout_seconds = MACOS_METADATA_COMMAND_TIMEOUT_SECONDS);

// --- Text helpers shared by the readers ---------------------------------------------------------------------------

// UTF-8 with undecodable bytes replaced by U+FFFD.
std::string _decode_utf8_replacing(std::string_view bytes);
// Lines ending at LF, CR or CRLF (a text file read line by line).
std::vector<std::string> _split_text_file_lines(std::string_view text);
// Python's str.splitlines(): also VT, FF, FS, GS, RS, NEL, LS and PS.
std::vector<std::string> _splitlines(std::string_view text);
// A bracketed list of quoted texts: ['a', 'b'].
std::string _quoted_list(const std::vector<std::string>& items);

}   // namespace wine_and_proton_manager
