#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

#include "Common/Utils/Json.h"
#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/SteamAppIds.h"

class QTimer;

inline constexpr int MAX_CACHED_PROFILES = 10;
inline constexpr int PROFILE_SAVE_TO_DISK_DEBOUNCE_TIME_MS = 350;
inline constexpr double MAX_REFRESH_PROFILES_FROM_DISK_INTERVAL_SEC = 1.0;
inline constexpr std::int64_t STEAM_WORKSHOP_DEFAULT_APP_ID = STEAM_APPID_FULL_VERSION;
// A profile is written under such a name beside it, then renamed into place. Not ".json": a temporary file left by a
// killed write must not be listed as a profile. Each write removes such leftovers first: the writes run one at a
// time on the manager's thread, and only the holder of the instance claim keeps a manager on the user folder.
inline constexpr char PROFILE_TEMP_PREFIX[] = "profile_";
inline constexpr char PROFILE_TEMP_SUFFIX[] = ".json.tmp";

// max(min_v, min(max_v, value)), compared in that order: NaN ends at max_v, min_v > max_v gives min_v.
std::int64_t _clamp_int(std::int64_t value, double min_v, double max_v);
double _clamp_float(double value, double min_v, double max_v);

// Axis members "exponent" and "importance" become "curve_shape_0" and "curve_shape_1", the names on disk.
void _rename_curve_shape_keys_in_known(orvel_json::Value& known);

// The one store of immersive camera profiles: built-in profiles in memory, the user's own profile files, Steam
// Workshop items read in place and downloaded Workshop items in a mirror folder, behind one id type. Reads go through
// two bounded caches; saves reach the disk 350 ms after a profile's last save, on a single-shot timer per profile.
// GUI thread only; no locks, no signals. File-system failures never leave the manager: they are logged and the
// operation reports its refusal.
class InGameCameraProfileManager : public QObject
{
public:
    // Seconds of a monotonic clock; the folder refresh throttle reads it.
    using MonotonicClock = std::function<double()>;

    // Reads the user folder once (UserFolderManager's unless one is given), creates "profiles/ImmersiveCamera" in it
    // and scans the folders. When the folder cannot be created the manager holds the built-in profiles only (a
    // warning says why).
    InGameCameraProfileManager(InGameCameraProfileId default_profile_id,
                               InGameCameraProfileId default_profile_id_for_opentrack,
                               std::optional<std::string> steam_installation_path = std::nullopt,
                               QObject* parent = nullptr, MonotonicClock monotonic_clock = {},
                               std::optional<std::filesystem::path> user_folder = std::nullopt);
    // Writes every pending save.
    ~InGameCameraProfileManager() override;

    InGameCameraProfileManager(const InGameCameraProfileManager&) = delete;
    InGameCameraProfileManager& operator=(const InGameCameraProfileManager&) = delete;

    const InGameCameraProfileId DEFAULT_PROFILE_ID;
    const InGameCameraProfileId DEFAULT_PROFILE_ID_FOR_OPENTRACK;
    // (LOCAL, "") names no profile; set by add_profile, moved by rename_profile.
    InGameCameraProfileId RECOMMENDED_PROFILE_ID_FOR_FREETRACK{InGameCameraProfileSource::LOCAL, std::string()};

    // Queries, creation, copying and deletion. Every refusal is false.
    bool profile_exists(const InGameCameraProfileId& profile_id);
    bool add_profile(const InGameCameraProfileId& profile_id, const InGameCameraProfileSettingsConfig& profile_settings_config,
                     bool is_recommended_profile_for_freetrack = false);
    bool duplicate_profile(const InGameCameraProfileId& dst_profile_id, const InGameCameraProfileId& src_profile_id);
    bool rename_profile(const InGameCameraProfileId& profile_id, const InGameCameraProfileId& new_name);
    bool delete_profile(const InGameCameraProfileId& profile_id);
    // In the order the ids became known.
    std::vector<InGameCameraProfileInfo> get_profile_infos();

    // Settings access. A save of a profile that may not be changed is ignored; the file follows 350 ms later.
    void save_profile_settings_config(const InGameCameraProfileId& profile_id,
                                      const InGameCameraProfileSettingsConfig& profile_settings_config);
    std::optional<InGameCameraProfileSettingsConfig> get_profile_settings_config(const InGameCameraProfileId& profile_id);
    // Stops every save timer and writes every pending save now: the quit order calls it before the event loop ends.
    void flush_all_pending_saves();

    bool is_profile_mutable(const InGameCameraProfileId& profile_id) const;
    // The Workshop link the list holds for `profile_id` as last scanned or written, without a scan; none if unknown.
    std::optional<InGameCameraProfileSteamWorkshopInfo> recorded_steam_workshop_info(
        const InGameCameraProfileId& profile_id) const;
    QString get_profiles_folder_path() const;

    // Workshop. A download gives (true, path of the mirror file) or (false, ""); an upload folder gives
    // (folder, none) or (none, message).
    std::pair<bool, QString> saveSteamWorkshopDownloadedProfileJsonStr(const QString& json_str);
    std::pair<std::optional<QString>, std::optional<QString>> prepare_profile_folder_for_workshop_upload(
        const InGameCameraProfileId& profile_id);
    void assign_steam_workshop_info_and_save(const InGameCameraProfileId& profile_id,
                                             const std::optional<InGameCameraProfileSteamWorkshopInfo>& steam_workshop_info);

    // A community download answer's profile: its file name (".json" added when missing), item and content.
    struct WorkshopDownload {
        QString file_name;
        std::int64_t item_id = 0;
        orvel_json::Value data;
    };
    // None for an answer that does not hold one.
    static std::optional<WorkshopDownload> _workshop_download_from_json_str(const QString& json_str);

    // Exposed for tests: the pure steps of reading and sanitising.
    static bool _has_valid_profile_id_shape(const InGameCameraProfileId& profile_id);
    static bool _can_name_a_file(const InGameCameraProfileId& profile_id);
    static InGameCameraProfileSettingsConfig _profile_settings_config_from_json_dict(const orvel_json::Value& raw);
    // The profile file's layout of a record: field order, curve names on disk, no member for an absent link.
    static orvel_json::Value _profile_settings_config_to_json_dict(const InGameCameraProfileSettingsConfig& cfg);
    static InGameCameraProfileSettingsConfig _sanitize_profile_settings_config(const InGameCameraProfileSettingsConfig& cfg);
    // Integers as they are, reals cut toward zero, booleans 0 or 1, whole decimal texts (sign and blanks allowed);
    // none for anything else and for numbers beyond 64 bits or infinite.
    static std::optional<std::int64_t> _integer_of_json(const orvel_json::Value& value);

    // Insertion-ordered map with move-to-back, indexed by id: the profile list holds every file of the folders, and
    // a scan looks each file up. Exposed for tests.
    template <typename V>
    class _OrderedMap
    {
    public:
        using Entries = std::list<std::pair<InGameCameraProfileId, V>>;

        _OrderedMap() = default;
        // The index points into the list: a copy would point into the original.
        _OrderedMap(const _OrderedMap&) = delete;
        _OrderedMap& operator=(const _OrderedMap&) = delete;

        V* find(const InGameCameraProfileId& id);
        const V* find(const InGameCameraProfileId& id) const;
        bool contains(const InGameCameraProfileId& id) const { return _index.contains(id); }
        // An existing key keeps its place.
        void set(const InGameCameraProfileId& id, V value);
        bool erase(const InGameCameraProfileId& id);
        void move_to_back(const InGameCameraProfileId& id);
        void pop_front();   // nothing when empty
        std::size_t size() const { return _entries.size(); }
        const Entries& entries() const { return _entries; }

    private:
        Entries _entries;
        std::unordered_map<InGameCameraProfileId, typename Entries::iterator> _index;
    };

    // Test view of the state.
    std::vector<InGameCameraProfileId> _settings_cache_ids() const;
    std::vector<InGameCameraProfileId> _raw_json_cache_ids() const;
    bool _has_pending_save(const InGameCameraProfileId& profile_id) const;
    void _refresh_profiles_folder(bool force = false);

private:
    struct _ProfileFileState {
        double mtime;
    };

    struct _FileEntry {
        InGameCameraProfileId id;
        std::filesystem::path path;
        bool is_mutable;
        QString display_name;
        std::optional<std::int64_t> steam_published_file_id;
    };
    using _WorkshopListing = std::vector<std::pair<InGameCameraProfileId, std::pair<std::filesystem::path, QString>>>;

    bool _is_memory_only_profile(const InGameCameraProfileId& profile_id) const;
    bool _is_file_based_profile(const InGameCameraProfileId& profile_id) const;
    // Where a new local profile's file goes: "<basename>.json".
    std::filesystem::path _local_profile_path_from_basename(const std::string& basename) const;
    // The file a profile was listed from; a local profile not listed: "<id>.json".
    std::filesystem::path _profile_path(const InGameCameraProfileId& profile_id) const;
    void _mark_profile_as_recently_used_in_cache(const InGameCameraProfileId& profile_id);
    void _enforce_cache_caps();

    // Profile files.
    bool _profile_path_needs_reload(const InGameCameraProfileId& profile_id) const;
    std::pair<std::optional<InGameCameraProfileMetadata>, std::optional<InGameCameraProfileSteamWorkshopInfo>>
    _read_profile_metadata_from_disk(const InGameCameraProfileId& profile_id,
                                     const std::optional<std::filesystem::path>& path_override = std::nullopt);
    std::optional<InGameCameraProfileSettingsConfig> _read_profile_from_disk(const InGameCameraProfileId& profile_id);
    // `unusable`, when given, says whether a file was there that could not be read as an object.
    orvel_json::Value _load_raw_json_for_merge_prior_to_write_to_disk(const InGameCameraProfileId& profile_id,
                                                                      bool* unusable = nullptr);
    // False when the folder cannot be made or the write fails, which is logged once (again only when the failure of
    // the profile's writes changes); the target stays as it was.
    bool _write_profile_to_disk(const InGameCameraProfileId& profile_id, const InGameCameraProfileSettingsConfig& cfg);
    // One warning per file version that does not read as JSON.
    void _warn_unreadable_profile_file(const std::filesystem::path& path, const std::string& reason);
    // `read_failed`: an earlier read of the file failed, so it is kept aside even when it reads well now.
    void _move_aside_unparsable_target(const std::filesystem::path& target, bool read_failed = false);

    // Folders and refresh.
    // Basename -> its file. Of names that differ only in the suffix's case, "<basename>.json" is taken, else the
    // first in byte order.
    std::map<std::string, std::filesystem::path> _list_local_profile_files();
    std::optional<std::filesystem::path> _steam_workshop_content_root() const;
    std::filesystem::path _steam_workshop_mirror_content_root() const;
    static _WorkshopListing _list_workshop_style_profile_files(const std::filesystem::path& content_root,
                                                               InGameCameraProfileSource profile_source);
    _WorkshopListing _list_steam_workshop_profile_files() const;
    _WorkshopListing _list_steam_workshop_mirror_profile_files() const;
    void _refresh_profiles_folder_or_throw(bool force);

    // Debounced saving.
    void _schedule_debounced_save(const InGameCameraProfileId& profile_id);
    void _cancel_timer_and_flush_pending_save(const InGameCameraProfileId& profile_id);
    void _flush_pending_save(const InGameCameraProfileId& profile_id);
    void _drop_timer(const InGameCameraProfileId& profile_id);

    bool _copy_profile_file(const InGameCameraProfileId& src_profile_id, const InGameCameraProfileId& dst_profile_id,
                            bool delete_src);

    double _now_sec() const;
    // Seconds since the epoch, fractional; none when the file cannot be queried.
    static std::optional<double> _file_mtime(const std::filesystem::path& path);
    // Contents, permission bits, access and modification times. The source is opened as a regular file only; the copy
    // is renamed over the target, so a link there is replaced, not written through, and a folder there is refused.
    // Throws filesystem_error.
    static void _copy_file_keeping_times(const std::filesystem::path& src, const std::filesystem::path& dst);
    static void _log_filesystem_failure(const char* operation, const std::exception& error);

    MonotonicClock _monotonic_clock;
    _OrderedMap<InGameCameraProfileSettingsConfig> _profiles_settings_config_LRU_cache;
    _OrderedMap<InGameCameraProfileInfo> _profiles_infos;
    std::unordered_map<InGameCameraProfileId, _ProfileFileState> _profile_file_state;
    _OrderedMap<orvel_json::Value> _profile_raw_json_LRU_cache;
    // Profiles whose file could not be read: the defaults held for them must not replace it.
    std::unordered_set<InGameCameraProfileId> _profiles_read_unusable;
    std::unordered_map<InGameCameraProfileId, InGameCameraProfileSettingsConfig> _memory_only_profiles_settings_config;
    std::unordered_map<InGameCameraProfileId, InGameCameraProfileSettingsConfig> _profiles_pending_to_save;
    std::unordered_map<InGameCameraProfileId, QTimer*> _q_timers_to_save_pending_profiles;   // children of this
    std::filesystem::path _local_profiles_dir;
    double _last_time_profiles_were_refreshed_from_disk_sec = 0.0;
    std::optional<std::string> _steam_installation_path;
    std::int64_t _steam_workshop_app_id = STEAM_WORKSHOP_DEFAULT_APP_ID;
    std::unordered_map<std::int64_t, std::filesystem::path> _steam_workshop_profile_paths;
    std::unordered_map<std::int64_t, std::filesystem::path> _steam_workshop_mirror_profile_paths;
    std::unordered_map<std::string, std::filesystem::path> _local_profile_paths;   // basename -> its listed file
    std::unordered_map<std::string, double> _unreadable_files_reported;   // path -> mtime already warned about
    struct RefusedWrite {
        std::string failure;   // what tells one failure from another: a system error's code, else its text
        std::string reason;    // as the user may read it
    };
    std::unordered_map<InGameCameraProfileId, RefusedWrite> _write_failures_reported;   // the last refused write
    std::set<std::string> _names_not_utf8_reported;                       // local file names left out, warned about
    std::string _last_refresh_failure;
};

template <typename V>
V* InGameCameraProfileManager::_OrderedMap<V>::find(const InGameCameraProfileId& id)
{
    const auto found = _index.find(id);
    return found == _index.end() ? nullptr : &found->second->second;
}

template <typename V>
const V* InGameCameraProfileManager::_OrderedMap<V>::find(const InGameCameraProfileId& id) const
{
    const auto found = _index.find(id);
    return found == _index.end() ? nullptr : &found->second->second;
}

template <typename V>
void InGameCameraProfileManager::_OrderedMap<V>::set(const InGameCameraProfileId& id, V value)
{
    if (V* existing = find(id)) {
        *existing = std::move(value);
        return;
    }
    _entries.emplace_back(id, std::move(value));
    _index.emplace(id, std::prev(_entries.end()));
}

template <typename V>
bool InGameCameraProfileManager::_OrderedMap<V>::erase(const InGameCameraProfileId& id)
{
    const auto found = _index.find(id);
    if (found == _index.end())
        return false;
    _entries.erase(found->second);
    _index.erase(found);
    return true;
}

template <typename V>
void InGameCameraProfileManager::_OrderedMap<V>::move_to_back(const InGameCameraProfileId& id)
{
    const auto found = _index.find(id);
    if (found != _index.end())
        _entries.splice(_entries.end(), _entries, found->second);   // the iterator stays valid
}

template <typename V>
void InGameCameraProfileManager::_OrderedMap<V>::pop_front()
{
    if (_entries.empty())
        return;
    _index.erase(_entries.front().first);
    _entries.pop_front();
}
