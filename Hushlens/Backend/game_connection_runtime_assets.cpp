#include "Hushlens/Backend/game_connection_runtime_assets.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Common/Utils/AsciiCase.h"
#include "Common/Utils/HexDigit.h"
#include "Common/Utils/MkstempLeftovers.h"
#include "Common/Utils/Network/HttpClient.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/ShownText.h"
#include "Common/Utils/RegularFile.h"
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "Hushlens/Runtime/PackageTree.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* LOG_PREFIX = "GameConnectionRuntimeAssetsManager: ";

fs::path _user_folder()
{
    return fs::path(UserFolderManager::userFolderPath());
}

fs::path _subpath(std::string_view relative)
{
    return fs::path(std::string(relative));
}

std::string _hex(const unsigned char* bytes, std::size_t count)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(DIGITS[bytes[i] >> 4]);
        out.push_back(DIGITS[bytes[i] & 0x0f]);
    }
    return out;
}

// A file beside `destination` that is renamed over it once complete; removed again when the work fails. A destination
// has one writer at a time (the client runtimes under the staging lock, the rest on the worker alone), in the one
// process that holds the user folder, so another name of this form is a killed write's and goes first.
class SiblingTemporaryFile
{
public:
    explicit SiblingTemporaryFile(const fs::path& destination)
    {
        const std::string prefix = "." + destination.filename().string() + ".tmp-";
        remove_mkstemp_leftovers(destination.parent_path(), prefix, "");
        std::string pattern = (destination.parent_path() / (prefix + "XXXXXX")).string();
        _fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (_fd < 0)
            throw fs::filesystem_error("cannot create a temporary file", destination,
                                       std::error_code(errno, std::generic_category()));
        _path = pattern;
    }
    ~SiblingTemporaryFile()
    {
        close();
        if (!_committed) {
            std::error_code ignored;
            fs::remove(_path, ignored);
        }
    }
    SiblingTemporaryFile(const SiblingTemporaryFile&) = delete;
    SiblingTemporaryFile& operator=(const SiblingTemporaryFile&) = delete;

    void write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(_fd, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                throw fs::filesystem_error("cannot write", _path, std::error_code(errno, std::generic_category()));
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    void close()
    {
        if (_fd >= 0) {
            ::close(_fd);
            _fd = -1;
        }
    }
    void commit(const fs::path& destination)
    {
        if (::fsync(_fd) != 0)
            throw fs::filesystem_error("cannot sync", _path, std::error_code(errno, std::generic_category()));
        close();
        fs::rename(_path, destination);
        _committed = true;
    }
    const fs::path& path() const { return _path; }

private:
    int _fd = -1;
    fs::path _path;
    bool _committed = false;
};

}   // namespace

const RuntimeAssetDigests& OPENTRACK_PINNED_FILE_DIGESTS()
{
    // At the pinned revision; sizes 15,872, 19,968, 386,048 and 50,048 bytes.
    static const RuntimeAssetDigests digests{
        {std::string(OPENTRACK_NPCLIENT_DLL_REPOSITORY_PATH),
         "53335e3036edaea2d448e46f1da322e64c036947012f353f7bca2b608272067c"},
        {std::string(OPENTRACK_NPCLIENT64_DLL_REPOSITORY_PATH),
         "4304e6ad75da96295d55447463527eebf9c3eca1624c38263e4e3fa48df7ae6f"},
        {std::string(OPENTRACK_TRACKIR_EXE_REPOSITORY_PATH),
         "17f06a7af0ab914d66c213526977ea72160f18ee37dec04bc0d2adcd58ebeb96"},
        {std::string(OPENTRACK_GAMES_CSV_REPOSITORY_PATH),
         "9fed2bd29f957859178ee1a548d2ebd33f385e639b075e73a133c9c52a0fdaff"},
    };
    return digests;
}

std::string default_opentrack_raw_base_url()
{
    const char* mirror = std::getenv("ORVEL_OPENTRACK_RAW_BASE_URL");
    return mirror != nullptr && mirror[0] != '\0' ? std::string(mirror) : std::string(OPENTRACK_GITHUB_RAW_URL);
}

std::string _host_path_to_wine_z_drive(const fs::path& host_path)
{
    return wine_and_proton_manager::_host_path_to_wine_z_drive(host_path);
}

std::string _requote_uri(std::string_view uri)
{
    static constexpr std::string_view KEPT = "!#$%&'()*+,-./:;=?@[]_~";
    // ASCII only: the C library's classes follow the user's locale, and a single-byte one calls high bytes letters.
    const auto is_alnum = [](char c) {
        const char lower = ascii_lower(c);
        return (c >= '0' && c <= '9') || (lower >= 'a' && lower <= 'z');
    };
    std::string out;
    for (std::size_t i = 0; i < uri.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(uri[i]);
        const bool escape_start = c == '%' && i + 2 < uri.size() + 0 && hex_digit_value(uri[i + 1]) >= 0
            && hex_digit_value(uri[i + 2]) >= 0;
        if (is_alnum(uri[i]) || (c != '%' && KEPT.find(static_cast<char>(c)) != std::string_view::npos) || escape_start) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        static constexpr char DIGITS[] = "0123456789ABCDEF";
        out.push_back('%');
        out.push_back(DIGITS[c >> 4]);
        out.push_back(DIGITS[c & 0x0f]);
    }
    return out;
}

// --- State --------------------------------------------------------------------------------------------------------

bool GameConnectionRuntimeAssetsManager::State::wait_for_stop(double seconds)
{
    std::unique_lock held(lock);
    return changed.wait_for(held, std::chrono::duration<double>(seconds), [this] { return stop; });
}

void GameConnectionRuntimeAssetsManager::State::request_stop()
{
    {
        std::lock_guard held(lock);
        stop = true;
    }
    changed.notify_all();
}

bool GameConnectionRuntimeAssetsManager::State::stop_requested()
{
    std::lock_guard held(lock);
    return stop;
}

bool GameConnectionRuntimeAssetsManager::State::wait_for_network_release()
{
    std::unique_lock held(lock);
    changed.wait(held, [this] { return network_released || stop; });
    return !stop;
}

// --- The pass, on the shared state ----------------------------------------------------------------------------------

class GameConnectionRuntimeAssetsPass
{
public:
    using State = GameConnectionRuntimeAssetsManager::State;
    using Manager = GameConnectionRuntimeAssetsManager;

    static fs::path native_runtime_path()
    {
        const std::string tag = PackageTree::get_orvel_sdk_runtime_platform_tag();
        return _user_folder() / _subpath(ORVEL_SDK_RUNTIME_APP_DATA_SUBPATH) / tag
            / PackageTree::get_orvel_sdk_runtime_file_name(tag);
    }

    static fs::path windows_runtime_path(const std::string& crt)
    {
        return _user_folder() / _subpath(ORVEL_SDK_RUNTIME_APP_DATA_SUBPATH) / "win64"
            / PackageTree::get_orvel_sdk_windows_runtime_file_name(crt);
    }

    static bool stage(State& state, bool download)
    {
        if (state.stop_requested())
            return false;
        migrate(state);
        const bool optimized_ready = stage_optimized();
        const bool compatibility_opentrack_ready = stage_compatibility_opentrack(state);
        const bool orvel_sdk_runtime_ready = stage_runtimes(state);
        const bool compatibility_ready = download ? ensure_components(state) : true;
        return optimized_ready && compatibility_opentrack_ready && orvel_sdk_runtime_ready && compatibility_ready;
    }

    static void migrate(State& state)
    {
        const fs::path user_folder = _user_folder();
        const fs::path legacy_opentrack = user_folder / "opentrack";
        const fs::path legacy_compat = user_folder / "compat";
        std::error_code status_error;
        const fs::path& target = state.compatibility_opentrack_app_data_path;
        if (fs::is_directory(legacy_opentrack, status_error) && !fs::exists(fs::symlink_status(target, status_error))) {
            fs::create_directories(target.parent_path());
            fs::copy(legacy_opentrack, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            _copy_times_of_tree(legacy_opentrack, target);
        }
        for (const fs::path& legacy : {legacy_compat, legacy_opentrack}) {
            std::error_code error;
            if (!fs::exists(fs::symlink_status(legacy, error)))
                continue;
            // A plain file where a folder belongs is an error of its own, as with a folder-only removal.
            if (!fs::is_directory(fs::symlink_status(legacy, error)))
                error = std::make_error_code(std::errc::not_a_directory);
            else
                fs::remove_all(legacy, error);
            if (error)
                Logger::logd(std::string(LOG_PREFIX) + "failed to remove " + shown_text(legacy.string()) + ": "
                             + error.message());
        }
    }

    static bool stage_optimized()
    {
        fs::path source_dir;
        try {
            source_dir = PackageTree::get_wine_optimized_modules_dir();
        } catch (const std::runtime_error& failure) {
            Logger::logd(std::string(LOG_PREFIX) + "optimized NPClient source unavailable: "
                         + shown_text(failure.what()));
            return false;
        }
        const fs::path source = source_dir / "NPClient64.dll";
        std::error_code error;
        if (!fs::is_regular_file(source, error))
            return false;
        const fs::path destination_dir = _user_folder() / _subpath(OPTIMIZED_NPCLIENT_MODULES_APP_DATA_SUBPATH);
        fs::create_directories(destination_dir);
        return Manager::_copy_file_if_needed(source, destination_dir / source.filename());
    }

    static bool stage_compatibility_opentrack(State& state)
    {
        fs::path source;
        try {
            source = PackageTree::get_custom_opentrack_executable_path();
        } catch (const std::runtime_error& failure) {
            Logger::logd(std::string(LOG_PREFIX) + "compatibility opentrack source unavailable: "
                         + shown_text(failure.what()));
            return false;
        }
        std::error_code error;
        if (!fs::is_regular_file(source, error)) {
            Logger::logd(std::string(LOG_PREFIX) + "compatibility opentrack executable missing: "
                         + shown_text(source.string()));
            return false;
        }
        fs::create_directories(state.compatibility_opentrack_app_data_path);
        return Manager::_copy_file_if_needed(source, state.compatibility_opentrack_app_data_path / source.filename());
    }

    static bool stage_runtimes(State& state)
    {
        const std::lock_guard held(state.runtime_staging_lock);
        std::vector<std::pair<fs::path, fs::path>> pairs;
        try {
            pairs.emplace_back(PackageTree::get_orvel_sdk_native_runtime_source_path(), native_runtime_path());
            for (const std::string& crt : PackageTree::get_orvel_sdk_windows_runtime_crts())
                pairs.emplace_back(PackageTree::get_orvel_sdk_windows_runtime_source_path(crt), windows_runtime_path(crt));
        } catch (const std::runtime_error& failure) {
            Logger::logd(std::string(LOG_PREFIX) + "Orvel SDK runtime source unavailable: "
                         + shown_text(failure.what()));
            return false;
        }
        bool all_runtimes_ready = true;
        std::vector<fs::path> handled;
        for (const auto& [source, destination] : pairs) {
            if (std::find(handled.begin(), handled.end(), destination) != handled.end())
                continue;
            handled.push_back(destination);
            std::error_code error;
            if (!fs::is_regular_file(source, error)) {
                Logger::logd(std::string(LOG_PREFIX) + "Orvel SDK runtime missing: " + shown_text(source.string()));
                all_runtimes_ready = false;
                continue;
            }
            if (!Manager::_copy_file_if_needed(source, destination))
                all_runtimes_ready = false;
        }
        return all_runtimes_ready;
    }

    static std::vector<Manager::DownloadItem> items(const State& state, const fs::path& base_path)
    {
        const std::string& base = state.options.raw_base_url;
        const fs::path modules = base_path / _subpath(OPENTRACK_MODULES_SUBPATH);
        const fs::path settings = base_path / _subpath(OPENTRACK_SETTINGS_SUBPATH);
        return {
            {base + std::string(OPENTRACK_NPCLIENT_DLL_REPOSITORY_PATH), modules / "NPClient.dll",
             std::string(OPENTRACK_NPCLIENT_DLL_REPOSITORY_PATH)},
            {base + std::string(OPENTRACK_NPCLIENT64_DLL_REPOSITORY_PATH), modules / "NPClient64.dll",
             std::string(OPENTRACK_NPCLIENT64_DLL_REPOSITORY_PATH)},
            {base + std::string(OPENTRACK_TRACKIR_EXE_REPOSITORY_PATH), modules / "TrackIR.exe",
             std::string(OPENTRACK_TRACKIR_EXE_REPOSITORY_PATH)},
            {base + std::string(OPENTRACK_GAMES_CSV_REPOSITORY_PATH), settings / "facetracknoir supported games.csv",
             std::string(OPENTRACK_GAMES_CSV_REPOSITORY_PATH)},
        };
    }

    static std::optional<std::string> pinned_digest(const State& state, const Manager::DownloadItem& item)
    {
        const auto found = state.options.digests.find(item.repository_path);
        if (found == state.options.digests.end() || found->second.empty())
            return std::nullopt;
        return found->second;
    }

    // Present only with the pinned digest: a partial, altered or carried-over file is fetched again.
    static bool present(const State& state, const Manager::DownloadItem& item)
    {
        const auto digest = pinned_digest(state, item);
        std::error_code error;
        if (!digest || !fs::is_regular_file(item.destination, error))
            return false;
        return Manager::_sha256_of_file(item.destination) == *digest;
    }

    static bool components_available(const State& state)
    {
        try {
            for (const Manager::DownloadItem& item : items(state, state.compatibility_opentrack_app_data_path)) {
                if (!present(state, item))
                    return false;
            }
            return true;
        } catch (...) {
            return false;
        }
    }

    static void ensure_directories(const State& state)
    {
        fs::create_directories(state.compatibility_opentrack_app_data_path / _subpath(OPENTRACK_MODULES_SUBPATH));
        fs::create_directories(state.compatibility_opentrack_app_data_path / _subpath(OPENTRACK_SETTINGS_SUBPATH));
    }

    static bool ensure_components(State& state)
    {
        if (state.stop_requested())
            return false;
        ensure_directories(state);
        for (const Manager::DownloadItem& item : items(state, state.compatibility_opentrack_app_data_path)) {
            if (state.stop_requested())
                return false;
            if (present(state, item))
                continue;
            const auto digest = pinned_digest(state, item);
            if (!digest) {
                Logger::logd(std::string(LOG_PREFIX) + "no pinned SHA-256 for '" + shown_text(item.destination.string())
                             + "'; not downloading it");
                continue;
            }
            if (!state.wait_for_network_release())
                return false;
            try {
                download(item.url, item.destination, *digest);
            } catch (const std::exception& failure) {
                Logger::logd(std::string(LOG_PREFIX) + "failed to download '" + shown_text(item.destination.string())
                             + "': " + shown_text(failure.what()));
            }
        }
        return components_available(state);
    }

    static void download(const std::string& url, const fs::path& destination, const std::string& expected_sha256)
    {
        if (sodium_init() < 0)
            throw std::runtime_error("SHA-256 not available");
        HttpClient::StreamRequest request;
        request.url = _requote_uri(url);
        fs::create_directories(destination.parent_path());
        SiblingTemporaryFile temporary(destination);
        crypto_hash_sha256_state hash;
        crypto_hash_sha256_init(&hash);
        std::string write_failure;
        const HttpClient::Response response = HttpClient().get_streamed(request, [&](std::string_view chunk) {
            try {
                temporary.write(chunk);
            } catch (const std::exception& failure) {
                write_failure = failure.what();
                return false;
            }
            crypto_hash_sha256_update(&hash, reinterpret_cast<const unsigned char*>(chunk.data()), chunk.size());
            return true;
        });
        if (!write_failure.empty())
            throw std::runtime_error(write_failure);
        if (!response.completed())
            throw std::runtime_error(response.error_text);
        unsigned char digest[crypto_hash_sha256_BYTES];
        crypto_hash_sha256_final(&hash, digest);
        const std::string actual = _hex(digest, sizeof digest);
        if (actual != expected_sha256)
            throw std::runtime_error("SHA-256 mismatch: expected " + expected_sha256 + ", got " + actual);
        temporary.commit(destination);
    }

private:
    static void _copy_times_of_tree(const fs::path& source, const fs::path& target)
    {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
            const fs::path copied = target / fs::relative(entry.path(), source);
            struct stat info {};
            if (::lstat(entry.path().c_str(), &info) != 0)
                continue;
            const struct timespec times[2] = {info.st_atim, info.st_mtim};
            ::utimensat(AT_FDCWD, copied.c_str(), times, AT_SYMLINK_NOFOLLOW);
        }
    }
};

// --- Manager ----------------------------------------------------------------------------------------------------------

GameConnectionRuntimeAssetsManager::GameConnectionRuntimeAssetsManager()
    : GameConnectionRuntimeAssetsManager(Options{})
{
}

GameConnectionRuntimeAssetsManager::GameConnectionRuntimeAssetsManager(Options options)
    : _state(std::make_shared<State>(std::move(options), _user_folder() / _subpath(COMPATIBILITY_OPENTRACK_APP_DATA_SUBPATH)))
{
    if (_state->options.start_worker)
        _start_runtime_assets_preparation_async();
}

GameConnectionRuntimeAssetsManager::~GameConnectionRuntimeAssetsManager()
{
    stop();
    std::lock_guard held(_preparation_worker_lock);
    if (_preparation_worker_thread.joinable())
        _preparation_worker_thread.detach();
}

void GameConnectionRuntimeAssetsManager::stop()
{
    _state->request_stop();
    std::unique_lock held(_preparation_worker_lock);
    if (!_preparation_worker_thread.joinable())
        return;
    bool ended = false;
    {
        std::unique_lock state_held(_state->lock);
        ended = _state->changed.wait_for(
            state_held, std::chrono::duration<double>(RUNTIME_ASSETS_PREPARATION_WORKER_JOIN_TIMEOUT_SECONDS),
            [this] { return _state->worker_done; });
    }
    // A worker still busy (a download in progress) finishes on its own; it holds the state it needs.
    if (ended)
        _preparation_worker_thread.join();
    else
        _preparation_worker_thread.detach();
}

void GameConnectionRuntimeAssetsManager::release_network_step()
{
    {
        std::lock_guard held(_state->lock);
        _state->network_released = true;
    }
    _state->changed.notify_all();
}

bool GameConnectionRuntimeAssetsManager::is_stop_requested() const
{
    return _state->stop_requested();
}

void GameConnectionRuntimeAssetsManager::_start_runtime_assets_preparation_async()
{
    if (_state->stop_requested())
        return;
    std::lock_guard held(_preparation_worker_lock);
    {
        std::lock_guard state_held(_state->lock);
        if (!_state->worker_done)
            return;
        _state->worker_done = false;
    }
    if (_preparation_worker_thread.joinable())
        _preparation_worker_thread.join();   // it has ended
    try {
        _preparation_worker_thread
            = std::thread(&GameConnectionRuntimeAssetsManager::_prepare_runtime_assets_worker, _state);
    } catch (const std::system_error& error) {
        {
            std::lock_guard state_held(_state->lock);
            _state->worker_done = true;
        }
        _state->changed.notify_all();
        Logger::logw(std::string(LOG_PREFIX)
                     + "the runtime assets worker did not start; nothing is staged before a game is set up: "
                     + error.what());
    }
}

void GameConnectionRuntimeAssetsManager::_prepare_runtime_assets_worker(std::shared_ptr<State> state)
{
    try {
        while (!state->stop_requested()) {
            if (GameConnectionRuntimeAssetsPass::stage(*state, true)) {
                Logger::logd(std::string(LOG_PREFIX) + "runtime assets are available");
                break;
            }
            Logger::logd(std::string(LOG_PREFIX) + "runtime assets preparation failed; retrying later");
            state->wait_for_stop(state->options.retry_delay_seconds);
        }
    } catch (const fs::filesystem_error& failure) {
        // A folder that cannot be made or a legacy copy that fails ends the worker for this run; the games that
        // need the staged files cannot be set up, so the user's log says where and why.
        Logger::logw(std::string(LOG_PREFIX) + "runtime assets worker ended by an error: "
                     + shown_text(failure.path1().string())
                     + ": " + failure.code().message());
    } catch (const std::exception& failure) {
        Logger::logd(std::string(LOG_PREFIX) + "runtime assets worker ended by an error: "
                     + shown_text(failure.what()));
    } catch (...) {
        Logger::logd(std::string(LOG_PREFIX) + "runtime assets worker ended by an unknown error");
    }
    {
        std::lock_guard held(state->lock);
        state->worker_done = true;
    }
    state->changed.notify_all();
}

fs::path GameConnectionRuntimeAssetsManager::optimized_npclient_modules_path() const
{
    return _user_folder() / _subpath(OPTIMIZED_NPCLIENT_MODULES_APP_DATA_SUBPATH);
}

fs::path GameConnectionRuntimeAssetsManager::compatibility_opentrack_path() const
{
    return _state->compatibility_opentrack_app_data_path;
}

fs::path GameConnectionRuntimeAssetsManager::compatibility_npclient_modules_path() const
{
    return _state->compatibility_opentrack_app_data_path / _subpath(OPENTRACK_MODULES_SUBPATH);
}

fs::path GameConnectionRuntimeAssetsManager::native_orvel_sdk_runtime_path() const
{
    return GameConnectionRuntimeAssetsPass::native_runtime_path();
}

fs::path GameConnectionRuntimeAssetsManager::windows_orvel_sdk_runtime_path(const std::string& crt) const
{
    return GameConnectionRuntimeAssetsPass::windows_runtime_path(crt);
}

std::vector<OrvelSdkRuntimeVariant> GameConnectionRuntimeAssetsManager::orvel_sdk_runtime_variants()
{
    _stage_orvel_sdk_runtimes_if_needed();
    const std::string tag = PackageTree::get_orvel_sdk_runtime_platform_tag();
    const std::string native_os = _runtime_os_from_platform_tag(tag);
    const std::string native_crt = tag == "win64" ? "md" : "native";
    std::vector<OrvelSdkRuntimeVariant> variants;
    for (const std::string& arch : _runtime_arches_from_platform_tag(tag))
        _append_orvel_sdk_runtime_variant_if_available(variants, native_os, arch, native_crt,
                                                       native_orvel_sdk_runtime_path());
    for (const std::string& crt : PackageTree::get_orvel_sdk_windows_runtime_crts())
        _append_orvel_sdk_runtime_variant_if_available(variants, "windows", "x86_64", crt,
                                                       windows_orvel_sdk_runtime_path(crt));
    return variants;
}

std::vector<fs::path> GameConnectionRuntimeAssetsManager::windows_compatibility_runtime_file_paths(const fs::path& base_path)
{
    return {base_path / "modules" / "NPClient.dll", base_path / "modules" / "NPClient64.dll",
            base_path / "modules" / "TrackIR.exe", base_path / "doc" / "settings" / "facetracknoir supported games.csv"};
}

fs::path GameConnectionRuntimeAssetsManager::windows_opentrack_modules_path(const fs::path& base_path)
{
    return base_path / "modules";
}

bool GameConnectionRuntimeAssetsManager::_stage_runtime_assets(bool download_compatibility_components)
{
    return GameConnectionRuntimeAssetsPass::stage(*_state, download_compatibility_components);
}

void GameConnectionRuntimeAssetsManager::_migrate_legacy_interop_layout_if_needed()
{
    GameConnectionRuntimeAssetsPass::migrate(*_state);
}

bool GameConnectionRuntimeAssetsManager::_stage_optimized_npclient_if_needed()
{
    return GameConnectionRuntimeAssetsPass::stage_optimized();
}

bool GameConnectionRuntimeAssetsManager::_stage_compatibility_opentrack_if_needed()
{
    return GameConnectionRuntimeAssetsPass::stage_compatibility_opentrack(*_state);
}

bool GameConnectionRuntimeAssetsManager::_stage_orvel_sdk_runtimes_if_needed()
{
    return GameConnectionRuntimeAssetsPass::stage_runtimes(*_state);
}

bool GameConnectionRuntimeAssetsManager::_ensure_compatibility_components_are_available()
{
    return GameConnectionRuntimeAssetsPass::ensure_components(*_state);
}

bool GameConnectionRuntimeAssetsManager::_compatibility_components_available() const
{
    return GameConnectionRuntimeAssetsPass::components_available(*_state);
}

std::vector<GameConnectionRuntimeAssetsManager::DownloadItem>
GameConnectionRuntimeAssetsManager::_required_download_files_urls_and_paths(const fs::path& base_path) const
{
    return GameConnectionRuntimeAssetsPass::items(*_state, base_path);
}

void GameConnectionRuntimeAssetsManager::_ensure_directories_exist_for_custom_opentrack_installation()
{
    GameConnectionRuntimeAssetsPass::ensure_directories(*_state);
}

void GameConnectionRuntimeAssetsManager::_download_file(const std::string& url, const fs::path& destination_path,
                                                        const std::string& expected_sha256) const
{
    GameConnectionRuntimeAssetsPass::download(url, destination_path, expected_sha256);
}

std::string GameConnectionRuntimeAssetsManager::_runtime_os_from_platform_tag(const std::string& platform_tag)
{
    if (platform_tag == "macos")
        return "macos";
    if (platform_tag == "win64")
        return "windows";
    if (platform_tag == "linux64")
        return "linux";
    throw std::runtime_error("Unsupported Orvel SDK runtime platform tag: " + platform_tag);
}

std::vector<std::string> GameConnectionRuntimeAssetsManager::_runtime_arches_from_platform_tag(const std::string& platform_tag)
{
    if (platform_tag == "macos")
        return {"x86_64", "arm64"};
    if (platform_tag == "win64" || platform_tag == "linux64")
        return {"x86_64"};
    throw std::runtime_error("Unsupported Orvel SDK runtime platform tag: " + platform_tag);
}

void GameConnectionRuntimeAssetsManager::_append_orvel_sdk_runtime_variant_if_available(
    std::vector<OrvelSdkRuntimeVariant>& variants, const std::string& os_name, const std::string& arch,
    const std::string& crt, const fs::path& runtime_path)
{
    std::error_code error;
    if (!fs::is_regular_file(runtime_path, error))
        return;
    for (const OrvelSdkRuntimeVariant& variant : variants) {
        if (variant.os == os_name && variant.arch == arch && variant.crt == crt)
            return;
    }
    const std::string client_path = os_name == "windows" ? _host_path_to_wine_z_drive(runtime_path) : runtime_path.string();
    variants.push_back(OrvelSdkRuntimeVariant{os_name, arch, crt, client_path});
}

bool GameConnectionRuntimeAssetsManager::_copy_file_if_needed(const fs::path& source, const fs::path& destination)
{
    try {
        fs::create_directories(destination.parent_path());
        struct stat source_info {};
        if (::stat(source.c_str(), &source_info) != 0)
            throw fs::filesystem_error("cannot read", source, std::error_code(errno, std::generic_category()));
        struct stat destination_info {};
        if (::stat(destination.c_str(), &destination_info) == 0 && S_ISREG(destination_info.st_mode)) {
            const auto seconds = [](const struct timespec& time) {
                return static_cast<long double>(time.tv_sec) + static_cast<long double>(time.tv_nsec) / 1e9L;
            };
            if (destination_info.st_size == source_info.st_size
                && seconds(destination_info.st_mtim) >= seconds(source_info.st_mtim))
                return true;
        }
        std::ifstream in(source, std::ios::binary);
        if (!in)
            throw fs::filesystem_error("cannot open", source, std::error_code(errno, std::generic_category()));
        SiblingTemporaryFile temporary(destination);
        char buffer[65536];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
            temporary.write(std::string_view(buffer, static_cast<std::size_t>(in.gcount())));
        if (in.bad())
            throw fs::filesystem_error("cannot read", source, std::make_error_code(std::errc::io_error));
        if (::chmod(temporary.path().c_str(), source_info.st_mode & 07777) != 0)
            throw fs::filesystem_error("cannot set permissions", temporary.path(),
                                       std::error_code(errno, std::generic_category()));
        const struct timespec times[2] = {source_info.st_atim, source_info.st_mtim};
        if (::utimensat(AT_FDCWD, temporary.path().c_str(), times, 0) != 0)
            throw fs::filesystem_error("cannot set times", temporary.path(),
                                       std::error_code(errno, std::generic_category()));
        temporary.commit(destination);
        return true;
    } catch (const std::exception& failure) {
        Logger::logd(std::string(LOG_PREFIX) + "failed to stage runtime asset " + shown_text(source.string()) + ": "
                     + shown_text(failure.what()));
        return false;
    }
}

std::string GameConnectionRuntimeAssetsManager::_sha256_of_file(const fs::path& path)
{
    if (sodium_init() < 0)
        throw std::runtime_error("SHA-256 not available");
    // The staged copies lie in the user folder: only a regular file there is read, never waited on.
    struct Descriptor {
        int fd;
        ~Descriptor() { ::close(fd); }
    };
    const Descriptor in{regular_file::open(path, O_RDONLY, 0, "cannot open")};
    crypto_hash_sha256_state hash;
    crypto_hash_sha256_init(&hash);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw fs::filesystem_error("cannot read", path, std::error_code(errno, std::generic_category()));
        if (got == 0)
            break;
        crypto_hash_sha256_update(&hash, reinterpret_cast<const unsigned char*>(buffer),
                                  static_cast<unsigned long long>(got));
    }
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&hash, digest);
    return _hex(digest, sizeof digest);
}
