#pragma once
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Utils/BytePattern.h"
#include "Common/Utils/Json.h"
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
const RE2& _VDF_PATH_LINE_RE();
const RE2& _ACF_APPNAME_RE();
const RE2& CROSSOVER_BOTTLES_DIR_PATH_RE();
const RE2& CROSSOVER_CONFIG_VALUE_RE();

// --- Host paths, prefix identifiers and path validation ---------------------------------------------------------

// "~" and "~user" as the first component become that user's home folder; anything else is left as it is.
fs::path _expand_user(const fs::path& path);
std::string _expand_user_text(std::string text);
// Where "~user" paths find the user's home folder; an empty lookup (the default) asks the user database.
using UserHomeLookup = std::function<std::optional<std::string>(const std::string& user)>;
void _set_user_home_lookup_for_testing(UserHomeLookup lookup);
// The current user's home folder as text, without a trailing "/": HOME, else the account database.
std::string _home_folder_text();
// A text made a path the way a path value reads it: repeated "/" collapsed, "." components and a trailing "/"
// dropped; nothing resolved.
fs::path _pure_path(std::string_view text);
std::string _pure_path_text(std::string_view text);   // the same as text, without making a path

fs::path get_sdk_contract_file_path_on_host();
std::string _host_path_to_wine_z_drive(const fs::path& host_path);
// Home expanded, absolute, links resolved as far as the path exists; a missing path is never an error.
fs::path _normalized_prefix_path(const fs::path& pfx_path);
std::string stable_id_for_path(const fs::path& path);
WinePathValidationResult validate_wine_prefix_path(const std::string& pfx_path);
WinePathValidationResult validate_wine_runner_path(const std::string& runner_path);
// Not valid, with the path shown escaped, when the runner as it would be stored is not UTF-8: the manifest and the
// custom list are UTF-8, and a path decoded with U+FFFD would name no program.
WinePathValidationResult _validate_runner_path_can_be_stored(const std::string& runner_path);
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
// The records of a parsed list file; none when the document is no list (entries without a path are passed over).
std::optional<std::vector<CustomPrefixRecord>> _custom_prefix_records_from_document(const orvel_json::Value& document);
// Never fails for file content: a missing, unreadable or malformed file reads as an empty list; `unusable`, when
// given, says whether a file was there that could not be used.
std::vector<CustomPrefixRecord> _load_custom_prefix_records(bool* unusable = nullptr);
// Atomic: a synced temporary companion renamed over the file. A file that could not be read, now or when the
// caller's `records` were read from it (`read_unusable`), is moved aside first, so the prefixes in it are kept for
// the user. Throws std::filesystem::filesystem_error.
void _write_custom_prefix_records(const std::vector<CustomPrefixRecord>& records, bool read_unusable = false);
void _upsert_custom_prefix_record(const fs::path& pfx_path, const std::string& display_name = {},
                                  const std::string& runner_path = {});
WinePrefixCandidates _discover_custom_prefixes();

// --- Steam libraries and Proton prefixes --------------------------------------------------------------------------

// The readers below work on the file's bytes; the file functions read the file and call them.
std::vector<fs::path> _steam_library_paths_from_vdf_text(std::string_view bytes);
std::vector<fs::path> _parse_steam_libraryfolders(const fs::path& libraryfolders_vdf);
std::string _steam_app_name_from_acf_text(std::string_view bytes);
std::vector<fs::path> _find_steam_roots();
std::string _read_steam_appid_name(const fs::path& acf_file);
bool _is_steam_tool_manifest_name(std::string_view name);
WinePrefixCandidates _discover_steam_proton_prefixes();

// --- Wine, Lutris, Bottles and Heroic prefixes --------------------------------------------------------------------

WinePrefixCandidates _discover_vanilla_wine_prefixes();
// A Lutris game file's "prefix:" (home expanded) and "name:" (the file's stem without one), quotes stripped.
struct LutrisGameFields {
    std::optional<fs::path> prefix;
    std::string name;
};
LutrisGameFields _lutris_game_fields_from_text(std::string_view bytes, const std::string& stem);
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
// Every quoted key and value line of a file, in file order; a key may come more than once.
using CrossoverConfigEntries = std::vector<std::pair<std::string, std::string>>;
CrossoverConfigEntries _crossover_config_entries_from_text(std::string_view bytes);
CrossoverConfigEntries _crossover_config_entries(const fs::path& config_path);
std::vector<std::string> _crossover_config_values_of(const CrossoverConfigEntries& entries, std::string_view key);
std::vector<std::string> _crossover_config_values_from_text(std::string_view bytes, std::string_view key);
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

    // Defined where the type is complete: an implicit destructor would need std::pair<std::string, PlistValue>
    // complete inside PlistValue's own definition, which clang refuses.
    PlistValue();
    PlistValue(const PlistValue&);
    PlistValue(PlistValue&&) noexcept;
    PlistValue& operator=(const PlistValue&);
    PlistValue& operator=(PlistValue&&) noexcept;
    ~PlistValue();
};

// The property-list readers recurse once per level of nesting, so a list nested deeper is refused unread.
inline constexpr std::size_t MAX_PLIST_NESTING = 512;
// Arrays and dictionaries nested at most that deep (binary: along the object references, cycles refused).
bool _plist_nesting_within_bound(std::string_view bytes, std::size_t max_depth);
// XML or binary; absent (with one debug line when the file exists) when it cannot be read, is nested deeper than
// MAX_PLIST_NESTING or cannot be parsed.
std::optional<PlistValue> _read_macos_plist(const fs::path& path);
std::vector<std::string> _strings_from_nested_plist_value(const PlistValue& value);
// Runs the command without a shell (program looked up on PATH); the stripped, non-empty output lines, or an empty
// list on any failure, time-out or non-zero exit status. Blocks for at most the time-out.
std::vector<std::string> _run_macos_metadata_command(const std::vector<std::string>& command,
                                                     double timeout_seconds = MACOS_METADATA_COMMAND_TIMEOUT_SECONDS);

// --- CrossOver bottles, application bundles and versions -------------------------------------------------------

std::optional<std::string> _crossover_bottle_name_from_prefix_path(const fs::path& pfx_path);
std::optional<fs::path> _crossover_bottles_dir_from_prefix_path(const fs::path& pfx_path);
bool _prefix_should_use_crossover_invocation(const WinePrefixCandidate& prefix);
std::vector<fs::path> _macos_crossover_preferences_file_paths();
std::vector<fs::path> _crossover_bottles_dir_paths_from_preferences();
// Home-expanded, each folder once by its normalised form; the default bottles folder always last.
std::vector<fs::path> _known_crossover_bottles_dir_paths();

std::vector<fs::path> _crossover_app_bundle_paths_from_spotlight();
std::vector<fs::path> _crossover_exact_installed_app_bundle_paths();
// Test seam: the system's applications folder (empty: /Applications).
void _set_system_applications_folder_for_testing(const fs::path& folder);
std::optional<fs::path> _crossover_wrapper_wine_binary_for_app_bundle(const fs::path& app_bundle);
bool _is_crossover_app_bundle(const fs::path& app_bundle);
bool _wine_binary_is_crossover_wrapper(const fs::path& wine_binary);
std::vector<fs::path> _known_crossover_app_bundle_paths();
std::optional<fs::path> _find_crossover_wrapper_wine_binary();
// May store the wrapper found into prefix.proton_or_wine_binary.
std::optional<fs::path> _resolve_crossover_wine_binary(WinePrefixCandidate& prefix);

using VersionTuple = std::array<std::int64_t, 4>;
struct CrossoverAppBundleSortKey {
    int rank = 0;
    VersionTuple negative_version{};
    double mtime_sort_value = 0.0;
    std::string path{};
    auto operator<=>(const CrossoverAppBundleSortKey&) const = default;
};

std::string _crossover_bottle_display_name(const fs::path& pfx_path);
std::string _crossover_config_value(const fs::path& pfx_path, std::string_view key);
std::string _crossover_bottle_version(const fs::path& pfx_path);
std::string _crossover_app_bundle_version(const fs::path& app_bundle);
VersionTuple _version_tuple(std::string_view version);
VersionTuple _negative_version_tuple(std::string_view version);
int _crossover_app_location_rank(const fs::path& app_bundle);
double _crossover_app_mtime_sort_value(const fs::path& app_bundle);
CrossoverAppBundleSortKey _crossover_app_bundle_sort_key(const fs::path& app_bundle);
std::optional<fs::path> _select_crossover_app_bundle_for_bottle(const fs::path& pfx_path,
                                                                const std::vector<fs::path>& app_bundles);
std::optional<fs::path> _select_crossover_wrapper_wine_binary_for_bottle(const fs::path& pfx_path,
                                                                         const std::vector<fs::path>& app_bundles);
WinePrefixCandidates _discover_crossover_prefixes();

// --- Every prefix once, pruning, runners --------------------------------------------------------------------------

// The seven sources in order; a failing source is logged and skipped. The list holds the sources' own records.
WinePrefixCandidates discover_all_wine_prefixes();
WinePrefixCandidates _deduplicate_prefix_candidates(const WinePrefixCandidates& prefixes);
// Test seam: replaces one source by its operation name ("_discover_lutris_prefixes"); an empty function restores it.
void _replace_discovery_source_for_testing(const std::string& name, std::function<WinePrefixCandidates()> source);
const WinePrefixCandidatePtr& _prefix_with_persisted_runner(const WinePrefixCandidatePtr& prefix);
void prune_install_scope_manifest_for_discovered_prefixes(const WinePrefixCandidates& prefixes);
std::vector<WineRunnerCandidate> discover_known_wine_runners();

// --- Wine binary of a prefix and the running-game check ---------------------------------------------------------

using ProcessMap = std::map<std::string, std::vector<int>>;

// The first executable file of that name in the folders of the process's PATH, as found (not resolved).
std::optional<fs::path> _find_program_on_search_path(const std::string& name);
std::optional<fs::path> _resolve_system_wine_binary();
// May store the binary found into prefix.proton_or_wine_binary.
std::optional<fs::path> _resolve_wine_binary(WinePrefixCandidate& prefix);
// Linux: the processes whose WINEPREFIX resolves to the prefix, by command name; empty on other systems.
ProcessMap _processes_for_prefix(const fs::path& pfx_path);
bool _is_game_running_in_prefix(const ProcessMap& processes);
// Test seams: the /proc folder and the system name ("Linux", "Darwin"); empty values restore the real ones.
void _set_process_table_for_testing(const fs::path& proc_root, const std::string& system_name);

// --- Child environment, wine reg and wineserver -----------------------------------------------------------------

using WineEnvironment = std::map<std::string, std::string>;

WineEnvironment _sanitized_wine_subprocess_env(const fs::path& pfx_path);
void _add_pressure_vessel_host_library_paths_for_wine_subprocess_env(WineEnvironment& env);
std::string _wine_subprocess_env_summary(const WineEnvironment& env);
// Test seam: the host library folders are looked for below this root (empty: the real root).
void _set_pressure_vessel_host_root_for_testing(const fs::path& root);

inline constexpr double WINE_REG_TIMEOUT_SECONDS = 30.0;
inline constexpr double WINESERVER_STOP_TIMEOUT_SECONDS = 15.0;

// A wine command that ran to its end, whatever its exit status. Line endings are "\n".
struct CompletedCommand {
    int returncode = 0;
    std::string stdout_text{};   // as text: a byte that is not UTF-8 is shown as U+FFFD
    std::string stderr_text{};
    std::string stdout_bytes{};   // the bytes the command printed, line ends as LF
};

// A wine command that could not run to its end: not started, unreadable output.
class WineCommandError : public std::runtime_error
{
public:
    WineCommandError(std::string kind, const std::string& message)
        : std::runtime_error(message)
        , kind(std::move(kind))
    {
    }
    std::string kind;
};

// A wine command killed at its time limit, with every helper it started.
class WineCommandTimeout : public WineCommandError
{
public:
    WineCommandTimeout(std::vector<std::string> command, double timeout_seconds);
    std::vector<std::string> command;
    double timeout_seconds;
};

bool _wine_reg_command_should_log(const std::vector<std::string>& args);
// Throws WineCommandError (WineCommandTimeout at the time limit); a non-zero exit status is no failure.
CompletedCommand _run_wine_reg(const fs::path& pfx_path, const fs::path& wine_binary,
                               const std::vector<std::string>& args, double timeout_seconds = WINE_REG_TIMEOUT_SECONDS);
void _stop_wineserver(const fs::path& pfx_path, const fs::path& wine_binary,
                      double timeout_seconds = WINESERVER_STOP_TIMEOUT_SECONDS);

// --- Registry values ----------------------------------------------------------------------------------------------

// One planned text value: "key", "value_name" (empty: the default value) and "orvel_value".
using RegistryEdit = std::map<std::string, std::string>;

// The value a `wine reg query` printed for the name (empty: the default value), from its standard output.
std::optional<std::string> _registry_value_from_query_output(const std::string& output, const std::string& value_name);
std::optional<std::string> _registry_dword_value_from_query_output(const std::string& output,
                                                                   const std::string& value_name);
// The bytes `wine reg query` printed for a text value: Wine's console code page, 437 unless the runner prints UTF-8.
std::optional<std::string> _query_registry_value(const fs::path& pfx_path, const fs::path& wine_binary,
                                                 const std::string& key, const std::string& value_name);
// True when `printed`, what a query gave, can be the text `expected` as Wine prints it.
bool _registry_value_reads_back_as(const std::optional<std::string>& printed, const std::string& expected);
// What a query printed, fit to be shown or logged.
std::string _printed_registry_value_text(const std::string& printed);
// True when what a query printed is the value itself: ASCII, and no "?" that may stand for a character Wine could
// not print.
bool _printed_registry_value_is_exact(const std::string& printed);
std::optional<std::string> _query_registry_dword_value(const fs::path& pfx_path, const fs::path& wine_binary,
                                                       const std::string& key, const std::string& value_name);
CompletedCommand _write_registry_value(const fs::path& pfx_path, const fs::path& wine_binary, const std::string& key,
                                       const std::string& value_name, const std::string& value);
std::string _registry_value_for_reg_add(const fs::path& wine_binary, const std::string& value);
CompletedCommand _write_registry_dword_value(const fs::path& pfx_path, const fs::path& wine_binary,
                                             const std::string& key, const std::string& value_name,
                                             const std::string& value);
CompletedCommand _delete_registry_value(const fs::path& pfx_path, const fs::path& wine_binary, const std::string& key,
                                        const std::string& value_name);
CompletedCommand _delete_registry_key(const fs::path& pfx_path, const fs::path& wine_binary, const std::string& key);
bool _registry_key_exists(const fs::path& pfx_path, const fs::path& wine_binary, const std::string& key);
std::optional<std::string> _verify_registry_edits(const WinePrefixCandidate& prefix, const fs::path& wine_binary,
                                                  const std::vector<RegistryEdit>& edits);
std::string _registry_edit_mismatch_message(const RegistryEdit& edit, const std::optional<std::string>& current_value);

// --- Install-scope manifest -----------------------------------------------------------------------------------------

inline constexpr std::string_view GAME_INSTALL_SCOPES_DIR_NAME = "game_install_scopes";
inline constexpr std::string_view MANIFEST_FILE_NAME = "manifest.json";
inline constexpr std::string_view ORVEL_MANAGED_DIR_NAME = ".orvel-managed";
inline constexpr int MANIFEST_SCHEMA_VERSION = 1;
inline constexpr std::string_view MANIFEST_INTENDED_NPCLIENT_MODE_KEY = "intended_npclient_mode";
inline constexpr std::string_view MANIFEST_INTENTIONALLY_NOT_INSTALLED_KEY = "intentionally_not_installed";
inline constexpr std::string_view MANIFEST_LAST_FULL_VERIFICATION_UNIX_SECONDS_KEY =
    "last_full_verification_unix_seconds";
inline constexpr std::string_view MANIFEST_PREVIOUS_NPCLIENT_PATH_KEY = "previous_npclient_path";
inline constexpr std::string_view MANIFEST_PREVIOUS_ORV_COMMS_FILE_KEY = "previous_orv_comms_file";
inline constexpr std::string_view MANIFEST_PREVIOUS_ORVEL_URI_DESCRIPTION_KEY = "previous_orvel_uri_description";
inline constexpr std::string_view MANIFEST_PREVIOUS_ORVEL_URI_URL_PROTOCOL_KEY = "previous_orvel_uri_url_protocol";
inline constexpr std::string_view MANIFEST_PREVIOUS_ORVEL_URI_OPEN_COMMAND_KEY = "previous_orvel_uri_open_command";
// The prior values (their fields' names) that Wine printed only in part: revert leaves those values as written.
inline constexpr std::string_view MANIFEST_PREVIOUS_VALUES_NOT_READ_EXACTLY_KEY = "previous_values_not_read_exactly";
// Set while an apply or a revert runs its registry commands, so a run killed halfway is finished by the next start:
// the record already holds the prior values either way.
inline constexpr std::string_view MANIFEST_PENDING_REGISTRY_CHANGE_KEY = "pending_registry_change";
inline constexpr std::string_view PENDING_REGISTRY_CHANGE_APPLY = "apply";
inline constexpr std::string_view PENDING_REGISTRY_CHANGE_REVERT = "revert";

// Holds the one lock of the central manifest file. Every read-modify-write of the file (record writes and
// deletions, the legacy import, the pruning, a caller's own read-change-write of a record) runs under it, from the
// read to the rename, so writes from the GUI thread and the install-scope worker never lose each other's change.
// Not recursive: operations called while it is held take it as an argument.
class ManifestTransaction
{
public:
    ManifestTransaction();
    ManifestTransaction(const ManifestTransaction&) = delete;
    ManifestTransaction& operator=(const ManifestTransaction&) = delete;

private:
    std::unique_lock<std::mutex> _held;
};

using ManifestDocument = orvel_json::Value;

fs::path _game_install_scopes_manifest_path();
ManifestDocument _empty_game_install_scopes_manifest();
// Never fails for a missing or bad file; a file that cannot be parsed is moved aside (never overwritten).
ManifestDocument _read_game_install_scopes_manifest();
// A parsed manifest made usable: anything but an object reads as empty, "scopes" always an object.
ManifestDocument _game_install_scopes_manifest_from_document(orvel_json::Value document);
// A file there of another shape (its scopes no object) is first kept aside as "manifest.json.corrupt-<time>".
// Throws std::filesystem::filesystem_error (or orvel_json::JsonError) when the file cannot be written or kept aside.
void _write_game_install_scopes_manifest(ManifestDocument& document);
std::string _install_scope_manifest_key_for_prefix(const WinePrefixCandidate& prefix);
fs::path _manifest_path(const fs::path& pfx_path);
std::optional<orvel_json::Value> _read_legacy_prefix_manifest(const fs::path& pfx_path);
void _delete_legacy_prefix_manifest(const fs::path& pfx_path);
std::optional<orvel_json::Value> _read_manifest(const WinePrefixCandidate& prefix);
std::optional<orvel_json::Value> _read_manifest(const WinePrefixCandidate& prefix, const ManifestTransaction& held);
void _write_manifest(const WinePrefixCandidate& prefix, const orvel_json::Value& record);
void _write_manifest(const WinePrefixCandidate& prefix, const orvel_json::Value& record,
                     const ManifestTransaction& held);
void _delete_manifest(const WinePrefixCandidate& prefix);
void _delete_manifest(const WinePrefixCandidate& prefix, const ManifestTransaction& held);
std::string _prefix_debug_label(const WinePrefixCandidate& prefix);
std::string _prefix_log_label(const WinePrefixCandidate& prefix);

// --- Prefix intent, runner and forgetting a custom prefix -------------------------------------------------------

inline constexpr std::int64_t FULL_REGISTRY_VERIFICATION_INTERVAL_SECONDS = 2592000;   // 30 days

// Whole seconds since the epoch; a test seam may fix it.
std::int64_t _unix_time_seconds();
// Test seam: fixes the clock of the manifest records (none: the real clock).
void _set_unix_time_for_testing(std::optional<std::int64_t> seconds);

NPClientInterfaceMode _manifest_intended_npclient_mode(const std::optional<orvel_json::Value>& manifest,
                                                       NPClientInterfaceMode default_mode);
bool _manifest_intentionally_not_installed(const std::optional<orvel_json::Value>& manifest);
// "apply" or "revert" when a run of registry commands did not finish; none otherwise.
std::optional<std::string> _manifest_pending_registry_change(const std::optional<orvel_json::Value>& manifest);
// Holds the manifest lock from its read to its write, so an intent written on the GUI thread never loses a
// record the worker writes at the same time (or the other way round).
void _write_npclient_intent_manifest(const WinePrefixCandidate& prefix, NPClientInterfaceMode mode,
                                     bool intentionally_not_installed);
void _write_npclient_intent_manifest(const WinePrefixCandidate& prefix, NPClientInterfaceMode mode,
                                     bool intentionally_not_installed, const ManifestTransaction& held);
// The user's choice of mode in a record: the fields an apply or a revert leaves alone when they changed while it ran.
inline constexpr std::array<std::string_view, 2> NPCLIENT_INTENT_KEYS = {MANIFEST_INTENDED_NPCLIENT_MODE_KEY,
                                                                         MANIFEST_INTENTIONALLY_NOT_INSTALLED_KEY};
// True when both records (or their absence) name the same choice of mode.
bool _same_npclient_intent(const std::optional<orvel_json::Value>& a, const std::optional<orvel_json::Value>& b);
void record_wine_prefix_npclient_intent(const WinePrefixCandidate& prefix, NPClientInterfaceMode mode);
WinePathValidationResult record_wine_prefix_runner(WinePrefixCandidate& prefix, const std::string& runner_path);
void remove_custom_wine_prefix(const WinePrefixCandidate& prefix);
bool _manifest_is_due_for_full_registry_verification(const std::optional<orvel_json::Value>& manifest);

// --- Registry file text checks ------------------------------------------------------------------------------------

bool _contains_user_reg_marker(const std::string& user_reg_text_lower, const std::string& marker);
std::string _unescape_user_reg_string_value(const std::string& value);
// The *_text forms judge a registry file's decoded text; the others read the prefix's file and call them.
std::optional<std::string> _npclient_path_from_user_reg_text(const std::string& text);
std::optional<std::string> _read_npclient_path_from_user_reg(const fs::path& pfx_path);
bool _system_reg_text_likely_contains_bridge_service_registration(const std::string& text,
                                                                  const fs::path& service_opentrack_dir,
                                                                  NPClientInterfaceMode npclient_mode);
bool _system_reg_likely_contains_bridge_service_registration(const fs::path& pfx_path,
                                                             const fs::path& service_opentrack_dir,
                                                             NPClientInterfaceMode npclient_mode);
std::string _normalize_npclient_registry_path(const std::string& value);
bool _path_matches_npclient_modules_dir(const std::string& registry_value, const fs::path& modules_dir);
std::optional<NPClientInterfaceMode> _classify_npclient_path_from_user_reg(
    const std::optional<std::string>& npclient_path, const fs::path& optimized_modules_dir,
    const fs::path& compatibility_modules_dir);
bool _user_reg_text_likely_contains_orvel_configuration(const std::string& text,
                                                        const fs::path& expected_npclient_modules_dir,
                                                        const fs::path& sdk_contract_path);
bool _user_reg_likely_contains_orvel_configuration(const fs::path& pfx_path,
                                                   const fs::path& expected_npclient_modules_dir,
                                                   const fs::path& sdk_contract_path);

// --- Registry edit plan and prior values --------------------------------------------------------------------------

inline constexpr std::string_view NPCLIENT_LOCATION_KEY = "HKCU\\Software\\NaturalPoint\\NATURALPOINT\\NPClient Location";
inline constexpr std::string_view NPCLIENT_LOCATION_VALUE_NAME = "Path";
inline constexpr std::string_view ORV_COMMS_FILE_KEY = "HKCU\\Environment";
inline constexpr std::string_view ORV_COMMS_FILE_VALUE_NAME = "ORV_COMMS_FILE";
inline constexpr std::string_view ORVEL_URI_SCHEME_KEY = "HKCU\\Software\\Classes\\orveleyetracker";
inline constexpr std::string_view ORVEL_URI_URL_PROTOCOL_VALUE_NAME = "URL Protocol";
inline constexpr std::string_view ORVEL_URI_OPEN_COMMAND_KEY =
    "HKCU\\Software\\Classes\\orveleyetracker\\shell\\open\\command";
inline constexpr std::string_view ORVEL_URI_DESCRIPTION = "URL:Orvel Eye Zevarez Protocol";
inline constexpr std::string_view ORVEL_URI_OPEN_COMMAND = "\"C:\\windows\\system32\\winebrowser.exe\" \"%1\"";

using RegistryValues = std::vector<std::optional<std::string>>;

// The five edits, always in the same order: Path, ORV_COMMS_FILE, scheme description, URL Protocol, open command.
std::vector<RegistryEdit> _desired_registry_edits(const fs::path& npclient_modules_dir,
                                                  const fs::path& sdk_contract_path);
// A record counts only once an apply wrote it: an intent-only record neither allows the fast path nor holds the
// values the prefix had before.
bool _manifest_records_an_apply(const std::optional<orvel_json::Value>& manifest);
// The values now in the prefix, in plan order, and whether they were queried (false: the fast user.reg check).
std::pair<RegistryValues, bool> _read_current_values_for_registry_edits(
    const WinePrefixCandidate& prefix, const fs::path& wine_binary, const std::vector<RegistryEdit>& edits,
    const fs::path& extracted_compat_dir, const fs::path& sdk_contract_path,
    const std::optional<orvel_json::Value>& existing_manifest);
std::optional<std::string> _current_registry_value_from_edits(const std::vector<RegistryEdit>& edits,
                                                              const RegistryValues& current_values,
                                                              const std::string& key, const std::string& value_name);
// The first entry of an older release's "registry_changes" list naming this value (key and name exactly as given);
// none when the list has no such entry.
const orvel_json::Value* _legacy_registry_change(const orvel_json::Value& manifest, const std::string& key,
                                                 const std::string& value_name);
// True when the record names the prior value of `manifest_key` as one Wine printed only in part.
bool _prior_value_not_read_exactly(const std::optional<orvel_json::Value>& manifest, std::string_view manifest_key);
std::optional<std::string> _previous_registry_value_from_manifest(const std::optional<orvel_json::Value>& manifest,
                                                                  const std::string& rollback_key,
                                                                  const std::string& legacy_key,
                                                                  const std::string& legacy_value_name);
void _set_optional_previous_value(orvel_json::Value& manifest, const std::string& key,
                                  const std::optional<std::string>& value);
CompletedCommand _restore_registry_value(const fs::path& pfx_path, const fs::path& wine_binary, const std::string& key,
                                         const std::string& value_name,
                                         const std::optional<std::string>& previous_value);
// One entry of an edit ("key", "value_name" or "orvel_value"); empty when missing.
std::string _registry_edit_field(const RegistryEdit& edit, const char* name);
// The trimmed standard error, else the trimmed standard output; said to be the runner's when it could not run.
std::string _command_failure_detail(const CompletedCommand& completed);
// Whether the status is the one a shell gives for a program it could not run (a wrapper whose wine is gone).
bool _runner_could_not_run(const CompletedCommand& completed);
// Whether a failed delete says that what it was to delete is not there (so nothing is left to do).
bool _failure_names_a_missing_entry(const CompletedCommand& completed);
// repr() of a text, "None" for an absent value.
std::string _quoted_value(const std::optional<std::string>& value);

// --- Bridge service -------------------------------------------------------------------------------------------------

inline constexpr std::string_view BRIDGE_SERVICE_NAME = "OrvelOpenTrackBridge";
inline constexpr std::string_view BRIDGE_SERVICE_KEY = "HKLM\\System\\CurrentControlSet\\Services\\OrvelOpenTrackBridge";
inline constexpr std::string_view BRIDGE_SERVICE_IMAGE_PATH_VALUE_NAME = "ImagePath";
inline constexpr std::string_view BRIDGE_SERVICE_OBJECT_NAME_VALUE_NAME = "ObjectName";
inline constexpr std::string_view BRIDGE_SERVICE_DISPLAY_NAME_VALUE_NAME = "DisplayName";
inline constexpr std::string_view BRIDGE_SERVICE_DESCRIPTION_VALUE_NAME = "Description";
inline constexpr std::string_view BRIDGE_SERVICE_TYPE_VALUE_NAME = "Type";
inline constexpr std::string_view BRIDGE_SERVICE_START_VALUE_NAME = "Start";
inline constexpr std::string_view BRIDGE_SERVICE_ERROR_CONTROL_VALUE_NAME = "ErrorControl";
inline constexpr std::string_view BRIDGE_SERVICE_OBJECT_NAME = "LocalSystem";
inline constexpr std::string_view BRIDGE_SERVICE_DISPLAY_NAME = "Orvel OpenTrack Bridge";
inline constexpr std::string_view BRIDGE_SERVICE_DESCRIPTION =
    "Starts the Orvel OpenTrack compatibility bridge inside this Wine prefix.";
inline constexpr std::string_view BRIDGE_SERVICE_TYPE_WIN32_OWN_PROCESS = "0x10";
inline constexpr std::string_view BRIDGE_SERVICE_START_AUTO = "0x2";
inline constexpr std::string_view BRIDGE_SERVICE_ERROR_CONTROL_NORMAL = "0x1";
inline constexpr std::string_view BRIDGE_SERVICE_BRIDGE_ARGUMENT = "--bridge-service";
inline constexpr std::string_view BRIDGE_SERVICE_PRESENCE_ARGUMENT = "--presence-service";

std::string _bridge_service_argument_for_mode(NPClientInterfaceMode npclient_mode);
std::string _bridge_service_image_path(const fs::path& service_opentrack_dir, NPClientInterfaceMode npclient_mode);
fs::path _compatibility_opentrack_dir_from_modules_dir(const fs::path& npclient_modules_dir);
// Absent on success, else the failure text; stops at the first value that fails.
std::optional<std::string> _write_bridge_service_registration(const fs::path& pfx_path, const fs::path& wine_binary,
                                                              const fs::path& service_opentrack_dir,
                                                              NPClientInterfaceMode npclient_mode);
// Integers in the bases int(text, 0) reads ("0x10", "16"); otherwise the texts compared ignoring case.
bool _registry_dword_values_match(const std::optional<std::string>& current_value, const std::string& expected_value);
bool _query_bridge_service_registration_matches(const fs::path& pfx_path, const fs::path& wine_binary,
                                                const fs::path& service_opentrack_dir,
                                                NPClientInterfaceMode npclient_mode);
std::optional<std::string> _remove_bridge_service_registration(const fs::path& pfx_path, const fs::path& wine_binary);

// --- Applying, reverting and inspecting a prefix --------------------------------------------------------------------

std::string _orvel_version_string();
PrefixApplyOutcome _prefix_apply_outcome(const WinePrefixCandidatePtr& prefix, bool success, std::string message = {});
// `record` with the priors of an older release's "registry_changes" list as the apply's own fields (a value the list
// names without a prior did not exist), so they outlive the list, which the central record does not keep.
orvel_json::Value _record_with_priors_from_legacy_list(const orvel_json::Value& record);
// Expected failures come back in the outcome; a wine command that cannot run (WineCommandError) and a manifest that
// cannot be written (std::filesystem::filesystem_error) are thrown.
PrefixApplyOutcome apply_wine_prefix_setup(const WinePrefixCandidatePtr& prefix, const fs::path& npclient_modules_dir,
                                           const fs::path& sdk_contract_path,
                                           NPClientInterfaceMode npclient_mode = NPClientInterfaceMode::OPTIMIZED,
                                           const std::optional<fs::path>& service_opentrack_dir = std::nullopt);
PrefixApplyOutcome revert_wine_prefix_setup(const WinePrefixCandidatePtr& prefix);
PrefixApplyOutcome set_wine_prefix_npclient_not_installed(const WinePrefixCandidatePtr& prefix);
// Starts no wine process; adopts an unrecorded prefix whose user.reg names one of the two module folders.
PrefixNPClientState inspect_prefix_npclient_state(const WinePrefixCandidate& prefix,
                                                  const fs::path& optimized_modules_dir,
                                                  const fs::path& compatibility_modules_dir,
                                                  NPClientInterfaceMode default_mode,
                                                  const std::optional<fs::path>& service_opentrack_dir = std::nullopt);

// --- Managed prefixes and batch set-up --------------------------------------------------------------------------

PrefixApplyOutcome add_custom_wine_prefix_to_manage(const std::string& pfx_path, const std::string& display_name = {},
                                                    const std::string& runner_path = {},
                                                    const std::optional<fs::path>& npclient_modules_dir = std::nullopt,
                                                    const std::optional<fs::path>& sdk_contract_path = std::nullopt,
                                                    const std::optional<fs::path>& service_opentrack_dir = std::nullopt,
                                                    bool configure_immediately = true);
// One outcome per discovered prefix, in discovery order; a prefix whose wine command or files fail gets a failed
// outcome and the batch goes on.
std::vector<PrefixApplyOutcome> apply_discovered_wine_prefix_setups(
    const fs::path& npclient_modules_dir, const fs::path& sdk_contract_path,
    const std::optional<fs::path>& service_opentrack_dir = std::nullopt);
WinePrefixCandidates get_managed_wine_prefixes(const fs::path& optimized_modules_dir,
                                               const fs::path& compatibility_modules_dir,
                                               NPClientInterfaceMode default_mode,
                                               const std::optional<fs::path>& service_opentrack_dir = std::nullopt);
bool is_prefix_managed_by_orvel(const WinePrefixCandidate& prefix, const fs::path& optimized_modules_dir,
                                const fs::path& compatibility_modules_dir, NPClientInterfaceMode default_mode,
                                const std::optional<fs::path>& service_opentrack_dir = std::nullopt);

// --- Text helpers shared by the readers ---------------------------------------------------------------------------

// UTF-8 with undecodable bytes replaced by U+FFFD.
std::string _decode_utf8_replacing(std::string_view bytes);
// The text Wine makes of a Unix path it is given (under a UTF-8 locale).
std::string _wine_text_of_unix_path(std::string_view bytes);
// The same text without a copy: the bytes themselves when they are valid UTF-8, else `decoded`, filled here.
std::string_view _utf8_text_of(std::string_view bytes, std::string& decoded);
// Lines ending at LF, CR or CRLF (a text file read line by line), each handed to `visit` (bool(std::string_view):
// go on) as a view into `text`.
template <typename Visit>
void _for_each_text_file_line(std::string_view text, Visit&& visit)
{
    // memchr over the bytes instead of a test per byte: these readers see files of megabytes too.
    const char* const end = text.data() + text.size();
    const auto next = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return found == nullptr ? end : static_cast<const char*>(found);
    };
    const char* start = text.data();
    const char* next_lf = start;
    const char* next_cr = start;
    while (start < end) {
        if (next_lf <= start)
            next_lf = next(start, '\n');
        if (next_cr <= start)
            next_cr = next(start, '\r');
        const char* const stop = std::min(next_lf, next_cr);
        if (!visit(std::string_view(start, static_cast<std::size_t>(stop - start))) || stop == end)
            return;
        start = stop + 1;
        if (*stop == '\r' && start < end && *start == '\n')
            ++start;
    }
}
std::vector<std::string> _split_text_file_lines(std::string_view text);   // the same lines as a list
// Whether `part` occurs in `text`: the C library's search, as the readers look for a key on every line.
inline bool _holds(std::string_view text, std::string_view part)
{
    return ::memmem(text.data(), text.size(), part.data(), part.size()) != nullptr;
}
// Python's str.splitlines(): also VT, FF, FS, GS, RS, NEL, LS and PS; the views point into `text`.
std::vector<std::string_view> _splitline_views(std::string_view text);
std::vector<std::string> _splitlines(std::string_view text);
// The paths in order, each normalised form kept once, in the form of its first occurrence.
std::vector<fs::path> _unique_by_normalized_path(const std::vector<fs::path>& paths);
// A bracketed list of quoted texts: ['a', 'b'].
std::string _quoted_list(const std::vector<std::string>& items);

}   // namespace wine_and_proton_manager
