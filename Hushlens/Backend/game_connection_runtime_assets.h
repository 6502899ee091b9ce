#pragma once
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The game-connection assets in the user folder's "interop": the optimized interface module, the OpenTrack
// compatibility set (its executable from the package, its interface modules and games table downloaded once) and
// the client runtime libraries staged for games. Preparation runs on a worker of its own; the path accessors touch
// no file and may be called from any thread.

// One staged client runtime library variant, as the client API controller publishes it to SDK clients.
struct OrvelSdkRuntimeVariant
{
    std::string os;
    std::string arch;
    std::string crt;
    std::string path;   // Windows variants carry the Wine drive form

    bool operator==(const OrvelSdkRuntimeVariant&) const = default;
};

inline constexpr std::string_view RUNTIME_ASSETS_APP_DATA_SUBPATH = "interop";
inline constexpr std::string_view COMPATIBILITY_OPENTRACK_APP_DATA_SUBPATH = "interop/compatibility/opentrack";
inline constexpr std::string_view OPTIMIZED_NPCLIENT_MODULES_APP_DATA_SUBPATH = "interop/optimized/opentrack/modules";
inline constexpr std::string_view ORVEL_SDK_RUNTIME_APP_DATA_SUBPATH = "interop/orvel_sdk_runtime";
inline constexpr std::string_view OPENTRACK_MODULES_SUBPATH = "modules";
inline constexpr std::string_view OPENTRACK_SETTINGS_SUBPATH = "doc/settings";
inline constexpr double RUNTIME_ASSETS_PREPARATION_RETRY_DELAY_SECONDS = 60.0;
inline constexpr double RUNTIME_ASSETS_PREPARATION_WORKER_JOIN_TIMEOUT_SECONDS = 2.0;
inline constexpr std::string_view OPENTRACK_GITHUB_RAW_URL =
    "https://raw.githubusercontent.com/opentrack/opentrack/766808196cf63ddf9ceb102fba193582daceb9de/";
inline constexpr std::string_view OPENTRACK_NPCLIENT_DLL_REPOSITORY_PATH = "bin/NPClient.dll";
inline constexpr std::string_view OPENTRACK_NPCLIENT64_DLL_REPOSITORY_PATH = "bin/NPClient64.dll";
inline constexpr std::string_view OPENTRACK_TRACKIR_EXE_REPOSITORY_PATH = "bin/TrackIR.exe";
inline constexpr std::string_view OPENTRACK_GAMES_CSV_REPOSITORY_PATH = "settings/facetracknoir supported games.csv";

// Repository path to the lower-case hex SHA-256 of that file at the pinned revision. A downloaded file is used only
// when its digest is listed and matches; a file without a listed digest is never fetched.
using RuntimeAssetDigests = std::map<std::string, std::string>;
// The four OpenTrack files at the pinned revision.
const RuntimeAssetDigests& OPENTRACK_PINNED_FILE_DIGESTS();

// OPENTRACK_GITHUB_RAW_URL, or the address ORVEL_OPENTRACK_RAW_BASE_URL names (a mirror, or a test's own server):
// the pinned digests decide what is kept either way.
std::string default_opentrack_raw_base_url();

std::string _host_path_to_wine_z_drive(const std::filesystem::path& host_path);
// Characters a URL may not hold percent-encoded; reserved characters and existing escapes kept.
std::string _requote_uri(std::string_view uri);

class GameConnectionRuntimeAssetsManager
{
public:
    struct Options {
        std::string raw_base_url = default_opentrack_raw_base_url();
        RuntimeAssetDigests digests = OPENTRACK_PINNED_FILE_DIGESTS();
        double retry_delay_seconds = RUNTIME_ASSETS_PREPARATION_RETRY_DELAY_SECONDS;
        bool start_worker = true;   // false: passes run only where called
        // true: the worker stages and reads what is on disk at once, but fetches nothing (no HTTP library is
        // loaded) until release_network_step().
        bool hold_network_until_released = false;
    };

    struct DownloadItem {
        std::string url;
        std::filesystem::path destination;
        std::string repository_path;
    };

    GameConnectionRuntimeAssetsManager();
    explicit GameConnectionRuntimeAssetsManager(Options options);
    ~GameConnectionRuntimeAssetsManager();
    GameConnectionRuntimeAssetsManager(const GameConnectionRuntimeAssetsManager&) = delete;
    GameConnectionRuntimeAssetsManager& operator=(const GameConnectionRuntimeAssetsManager&) = delete;

    // Final: sets the stop event and waits at most 2.0 s for the worker; a worker still busy is left to finish.
    void stop();
    bool is_stop_requested() const;
    void _start_runtime_assets_preparation_async();
    // Lets a held worker fetch; once only matters, later calls do nothing.
    void release_network_step();

    std::filesystem::path optimized_npclient_modules_path() const;
    std::filesystem::path compatibility_opentrack_path() const;
    std::filesystem::path compatibility_npclient_modules_path() const;
    std::filesystem::path native_orvel_sdk_runtime_path() const;
    std::filesystem::path windows_orvel_sdk_runtime_path(const std::string& crt) const;
    // Stages the client runtime libraries on the calling thread, then lists those that exist.
    std::vector<OrvelSdkRuntimeVariant> orvel_sdk_runtime_variants();
    // The four files a Windows game needs from an OpenTrack folder, in their fixed order.
    static std::vector<std::filesystem::path> windows_compatibility_runtime_file_paths(const std::filesystem::path& base_path);
    static std::filesystem::path windows_opentrack_modules_path(const std::filesystem::path& base_path);

    // One preparation pass; true when every asset is in place.
    bool _stage_runtime_assets(bool download_compatibility_components = false);
    void _migrate_legacy_interop_layout_if_needed();
    bool _stage_optimized_npclient_if_needed();
    bool _stage_compatibility_opentrack_if_needed();
    bool _stage_orvel_sdk_runtimes_if_needed();
    bool _ensure_compatibility_components_are_available();
    bool _compatibility_components_available() const;
    std::vector<DownloadItem> _required_download_files_urls_and_paths(const std::filesystem::path& base_path) const;
    void _ensure_directories_exist_for_custom_opentrack_installation();
    // Throws std::runtime_error; the destination changes only when the whole body arrived with the pinned digest.
    void _download_file(const std::string& url, const std::filesystem::path& destination_path,
                        const std::string& expected_sha256) const;

    static std::string _runtime_os_from_platform_tag(const std::string& platform_tag);
    static std::vector<std::string> _runtime_arches_from_platform_tag(const std::string& platform_tag);
    static void _append_orvel_sdk_runtime_variant_if_available(std::vector<OrvelSdkRuntimeVariant>& variants,
                                                               const std::string& os_name, const std::string& arch,
                                                               const std::string& crt,
                                                               const std::filesystem::path& runtime_path);
    // Copies when the staged file is missing, of another size or older; through a temporary file and a rename, so a
    // game never loads a half-copied library.
    static bool _copy_file_if_needed(const std::filesystem::path& source, const std::filesystem::path& destination);
    static std::string _sha256_of_file(const std::filesystem::path& path);

private:
    // What the worker shares with the manager; it outlives a manager whose worker was left running.
    struct State {
        State(Options options, std::filesystem::path compatibility_path)
            : options(std::move(options))
            , compatibility_opentrack_app_data_path(std::move(compatibility_path))
        {
        }
        bool wait_for_stop(double seconds);
        void request_stop();
        bool stop_requested();
        // Blocks until the network step is released or a stop is asked; false on the stop.
        bool wait_for_network_release();

        const Options options;
        const std::filesystem::path compatibility_opentrack_app_data_path;
        std::mutex lock;   // guards the three flags
        std::condition_variable changed;
        bool stop = false;
        bool worker_done = true;
        bool network_released = !options.hold_network_until_released;
        std::mutex runtime_staging_lock;   // serialises the client runtime step across threads
    };

    // The pass and its steps, on a state of their own, so the worker needs no manager.
    friend class GameConnectionRuntimeAssetsPass;
    static void _prepare_runtime_assets_worker(std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
    std::mutex _preparation_worker_lock;   // guards _preparation_worker_thread
    std::thread _preparation_worker_thread;
};
