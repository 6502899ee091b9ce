// Construction, identities, caches, and the profile queries, creation, copying and deletion.
#include "Hushlens/Backend/InGameCameraProfileManager.h"

#include <chrono>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/RegularFile.h"
#include "Common/Utils/ShownText.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"

namespace fs = std::filesystem;

InGameCameraProfileManager::InGameCameraProfileManager(InGameCameraProfileId default_profile_id,
                                                       InGameCameraProfileId default_profile_id_for_opentrack,
                                                       std::optional<std::string> steam_installation_path,
                                                       QObject* parent, MonotonicClock monotonic_clock,
                                                       std::optional<std::filesystem::path> user_folder)
    : QObject(parent)
    , DEFAULT_PROFILE_ID(std::move(default_profile_id))
    , DEFAULT_PROFILE_ID_FOR_OPENTRACK(std::move(default_profile_id_for_opentrack))
    , _monotonic_clock(std::move(monotonic_clock))
    , _local_profiles_dir(fs::path(user_folder ? *user_folder : fs::path(UserFolderManager::userFolderPath())) / "profiles"
                          / "ImmersiveCamera")
    , _steam_installation_path(std::move(steam_installation_path))
{
    try {
        fs::create_directories(_local_profiles_dir);
    } catch (const fs::filesystem_error& error) {
        // The built-in profiles still work; later scans try the folder again, and say only a different failure.
        _log_filesystem_failure("constructor", error);
        _last_refresh_failure = error.path1().string() + ": " + error.code().message();
        return;
    }
    _refresh_profiles_folder(true);
}

InGameCameraProfileManager::~InGameCameraProfileManager()
{
    try {
        flush_all_pending_saves();
    } catch (const std::exception& error) {
        Logger::logw("InGameCameraProfileManager: pending profile saves not written at exit:",
                     shown_text(error.what()));
    }
}

double InGameCameraProfileManager::_now_sec() const
{
    if (_monotonic_clock)
        return _monotonic_clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<double> InGameCameraProfileManager::_file_mtime(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) / 1e9;
}

void InGameCameraProfileManager::_copy_file_keeping_times(const fs::path& src, const fs::path& dst)
{
    const std::string bytes = regular_file::read(src, "cannot read the profile");
    struct stat info {};
    if (::stat(src.c_str(), &info) != 0)
        throw fs::filesystem_error("cannot read the file's times", src, std::error_code(errno, std::generic_category()));
    AtomicWriteOptions options;
    options.temp_prefix = PROFILE_TEMP_PREFIX;
    options.temp_suffix = PROFILE_TEMP_SUFFIX;
    options.remove_stale_temporaries = true;
    options.mode = info.st_mode & 07777;
    atomic_write_file(dst, bytes, options);
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (::utimensat(AT_FDCWD, dst.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw fs::filesystem_error("cannot set the file's times", dst, std::error_code(errno, std::generic_category()));
}

void InGameCameraProfileManager::_log_filesystem_failure(const char* operation, const std::exception& error)
{
    if (const auto* fs_error = dynamic_cast<const fs::filesystem_error*>(&error)) {
        Logger::logw(std::string("InGameCameraProfileManager.") + operation + ":",
                     shown_text(fs_error->path1().string()),
                     fs_error->code().message());
        return;
    }
    Logger::logw(std::string("InGameCameraProfileManager.") + operation + ":", shown_text(error.what()));
}

// ---- Identities and caches -------------------------------------------------------------------------------------

bool InGameCameraProfileManager::_has_valid_profile_id_shape(const InGameCameraProfileId& profile_id)
{
    switch (profile_id.source()) {
    case InGameCameraProfileSource::STEAM:
    case InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR:
        return std::holds_alternative<std::int64_t>(profile_id.id());
    case InGameCameraProfileSource::LOCAL:
    case InGameCameraProfileSource::MEMORY:
        return std::holds_alternative<std::string>(profile_id.id());
    }
    return false;
}

// A LOCAL id is its file's name: one holding a NUL names no file (the system would cut the path there, dropping the
// suffix no scan then finds), so such a profile is never written.
bool InGameCameraProfileManager::_can_name_a_file(const InGameCameraProfileId& profile_id)
{
    return profile_id.source() != InGameCameraProfileSource::LOCAL
        || profile_id.text().find('\0') == std::string::npos;
}

bool InGameCameraProfileManager::_is_memory_only_profile(const InGameCameraProfileId& profile_id) const
{
    return _memory_only_profiles_settings_config.contains(profile_id);
}

bool InGameCameraProfileManager::_is_file_based_profile(const InGameCameraProfileId& profile_id) const
{
    return _profiles_infos.contains(profile_id) && !_is_memory_only_profile(profile_id);
}

bool InGameCameraProfileManager::is_profile_mutable(const InGameCameraProfileId& profile_id) const
{
    if (!_has_valid_profile_id_shape(profile_id))
        return false;
    const InGameCameraProfileInfo* info = _profiles_infos.find(profile_id);
    return info == nullptr || info->is_mutable();
}

std::optional<InGameCameraProfileSteamWorkshopInfo> InGameCameraProfileManager::recorded_steam_workshop_info(
    const InGameCameraProfileId& profile_id) const
{
    const InGameCameraProfileInfo* info = _profiles_infos.find(profile_id);
    return info != nullptr ? info->steam_workshop_info() : std::nullopt;
}

QString InGameCameraProfileManager::get_profiles_folder_path() const
{
    return QString::fromStdString(_local_profiles_dir.string());
}

fs::path InGameCameraProfileManager::_local_profile_path_from_basename(const std::string& basename) const
{
    return _local_profiles_dir / (basename + ".json");
}

fs::path InGameCameraProfileManager::_profile_path(const InGameCameraProfileId& profile_id) const
{
    if (profile_id.source() == InGameCameraProfileSource::LOCAL) {
        if (const auto found = _local_profile_paths.find(profile_id.text()); found != _local_profile_paths.end())
            return found->second;
    } else if (const auto* number = std::get_if<std::int64_t>(&profile_id.id())) {
        if (profile_id.source() == InGameCameraProfileSource::STEAM) {
            if (const auto found = _steam_workshop_profile_paths.find(*number); found != _steam_workshop_profile_paths.end())
                return found->second;
        } else if (profile_id.source() == InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR) {
            if (const auto found = _steam_workshop_mirror_profile_paths.find(*number);
                found != _steam_workshop_mirror_profile_paths.end())
                return found->second;
        }
    }
    return _local_profile_path_from_basename(profile_id.text());
}

void InGameCameraProfileManager::_mark_profile_as_recently_used_in_cache(const InGameCameraProfileId& profile_id)
{
    _profiles_settings_config_LRU_cache.move_to_back(profile_id);
    _profile_raw_json_LRU_cache.move_to_back(profile_id);
    _enforce_cache_caps();
}

void InGameCameraProfileManager::_enforce_cache_caps()
{
    while (_profiles_settings_config_LRU_cache.size() > MAX_CACHED_PROFILES)
        _profiles_settings_config_LRU_cache.pop_front();
    while (_profile_raw_json_LRU_cache.size() > MAX_CACHED_PROFILES)
        _profile_raw_json_LRU_cache.pop_front();
}

std::vector<InGameCameraProfileId> InGameCameraProfileManager::_settings_cache_ids() const
{
    std::vector<InGameCameraProfileId> ids;
    for (const auto& [id, value] : _profiles_settings_config_LRU_cache.entries())
        ids.push_back(id);
    return ids;
}

std::vector<InGameCameraProfileId> InGameCameraProfileManager::_raw_json_cache_ids() const
{
    std::vector<InGameCameraProfileId> ids;
    for (const auto& [id, value] : _profile_raw_json_LRU_cache.entries())
        ids.push_back(id);
    return ids;
}

// ---- Queries, creation, copying and deletion -------------------------------------------------------------------

bool InGameCameraProfileManager::profile_exists(const InGameCameraProfileId& profile_id)
{
    if (!_has_valid_profile_id_shape(profile_id))
        return false;
    _refresh_profiles_folder();
    return _profiles_infos.contains(profile_id);
}

bool InGameCameraProfileManager::add_profile(const InGameCameraProfileId& profile_id,
                                             const InGameCameraProfileSettingsConfig& profile_settings_config,
                                             bool is_recommended_profile_for_freetrack)
{
    if (!_has_valid_profile_id_shape(profile_id) || !_can_name_a_file(profile_id))
        return false;
    const InGameCameraProfileSource source = profile_id.source();
    if (source == InGameCameraProfileSource::STEAM || source == InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR)
        return false;
    if (_profiles_infos.contains(profile_id))
        return false;
    const InGameCameraProfileSettingsConfig cfg = _sanitize_profile_settings_config(profile_settings_config);
    if (source == InGameCameraProfileSource::MEMORY) {
        _memory_only_profiles_settings_config.insert_or_assign(profile_id, cfg);
        _profiles_infos.set(profile_id, InGameCameraProfileInfo(profile_id, QString::fromStdString(profile_id.text()), false,
                                                                cfg.metadata(), cfg.steam_workshop_info()));
    } else {
        if (!_write_profile_to_disk(profile_id, cfg)) {
            _write_failures_reported.erase(profile_id);   // a refused add is not tried again: each one is said
            return false;
        }
        _refresh_profiles_folder(true);
        _profiles_settings_config_LRU_cache.set(profile_id, cfg);
    }
    if (is_recommended_profile_for_freetrack)
        RECOMMENDED_PROFILE_ID_FOR_FREETRACK = profile_id;
    _mark_profile_as_recently_used_in_cache(profile_id);
    return true;
}

bool InGameCameraProfileManager::duplicate_profile(const InGameCameraProfileId& dst_profile_id,
                                                   const InGameCameraProfileId& src_profile_id)
{
    if (!_has_valid_profile_id_shape(src_profile_id) || !_has_valid_profile_id_shape(dst_profile_id)
        || !_can_name_a_file(dst_profile_id))
        return false;
    _refresh_profiles_folder();
    const InGameCameraProfileSource dst_source = dst_profile_id.source();
    if (dst_source == InGameCameraProfileSource::STEAM || dst_source == InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR)
        return false;
    if (!_profiles_infos.contains(src_profile_id) || _profiles_infos.contains(dst_profile_id))
        return false;
    if (src_profile_id == dst_profile_id)
        return false;
    if (src_profile_id.source() == InGameCameraProfileSource::MEMORY) {
        const std::optional<InGameCameraProfileSettingsConfig> src_cfg = get_profile_settings_config(src_profile_id);
        if (!src_cfg)
            return false;
        return add_profile(dst_profile_id, *src_cfg, false);
    }
    if (dst_source != InGameCameraProfileSource::LOCAL)
        return false;
    if (!_copy_profile_file(src_profile_id, dst_profile_id, false))
        return false;
    // A copy is never linked to the Workshop item of its source.
    if (const InGameCameraProfileInfo* info = _profiles_infos.find(dst_profile_id);
        info != nullptr && info->steam_workshop_info().has_value())
        assign_steam_workshop_info_and_save(dst_profile_id, std::nullopt);
    return true;
}

bool InGameCameraProfileManager::rename_profile(const InGameCameraProfileId& profile_id, const InGameCameraProfileId& new_name)
{
    if (!_has_valid_profile_id_shape(profile_id) || !_has_valid_profile_id_shape(new_name)
        || !_can_name_a_file(new_name))
        return false;
    if (profile_id.source() != InGameCameraProfileSource::LOCAL || new_name.source() != InGameCameraProfileSource::LOCAL)
        return false;
    _refresh_profiles_folder();
    if (!_profiles_infos.contains(profile_id) || _profiles_infos.contains(new_name) || profile_id == new_name)
        return false;
    if (!is_profile_mutable(profile_id))
        return false;
    return _copy_profile_file(profile_id, new_name, true);
}

bool InGameCameraProfileManager::_copy_profile_file(const InGameCameraProfileId& src_profile_id,
                                                    const InGameCameraProfileId& dst_profile_id, bool delete_src)
{
    if (dst_profile_id.source() != InGameCameraProfileSource::LOCAL)
        return false;
    _cancel_timer_and_flush_pending_save(src_profile_id);
    // The file lacks an edit its write was refused: a copy would lose it, a rename would bring the old name back.
    if (_has_pending_save(src_profile_id))
        return false;
    const fs::path src_path = _profile_path(src_profile_id);
    const fs::path dst_path = _local_profile_path_from_basename(dst_profile_id.text());
    try {
        if (!fs::exists(src_path))
            return false;
        fs::create_directories(_local_profiles_dir);
        _copy_file_keeping_times(src_path, dst_path);
        if (delete_src) {
            fs::remove(src_path);
            if (RECOMMENDED_PROFILE_ID_FOR_FREETRACK == src_profile_id)
                RECOMMENDED_PROFILE_ID_FOR_FREETRACK = dst_profile_id;
        }
    } catch (const fs::filesystem_error& error) {
        // What was done before the failure stays; the next scan shows it.
        _log_filesystem_failure(delete_src ? "rename_profile" : "duplicate_profile", error);
        return false;
    }
    _refresh_profiles_folder(true);
    _mark_profile_as_recently_used_in_cache(dst_profile_id);
    return true;
}

bool InGameCameraProfileManager::delete_profile(const InGameCameraProfileId& profile_id)
{
    if (!_has_valid_profile_id_shape(profile_id))
        return false;
    const InGameCameraProfileSource source = profile_id.source();
    if (source != InGameCameraProfileSource::LOCAL && source != InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR)
        return false;
    _refresh_profiles_folder();
    if (!_profiles_infos.contains(profile_id))
        return false;
    fs::path path;
    if (source == InGameCameraProfileSource::LOCAL) {
        path = _profile_path(profile_id);
    } else {
        const auto found = _steam_workshop_mirror_profile_paths.find(std::get<std::int64_t>(profile_id.id()));
        if (found == _steam_workshop_mirror_profile_paths.end() || found->second.empty())
            return false;
        path = found->second;
    }
    // A file already gone counts as deleted; a refused removal keeps the profile and any edit still pending.
    std::error_code removal;
    fs::remove(path, removal);
    if (removal) {
        _log_filesystem_failure("delete_profile", fs::filesystem_error("cannot delete the profile", path, removal));
        return false;
    }
    if (source == InGameCameraProfileSource::LOCAL) {
        _drop_timer(profile_id);
        _profiles_pending_to_save.erase(profile_id);   // an edit still pending is discarded
        _write_failures_reported.erase(profile_id);
    }
    std::error_code ignored;
    if (source == InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR) {
        const fs::path item_dir = path.parent_path();
        if (fs::is_directory(item_dir, ignored) && fs::is_empty(item_dir, ignored))
            fs::remove(item_dir, ignored);
    }
    _refresh_profiles_folder(true);
    return true;
}

std::vector<InGameCameraProfileInfo> InGameCameraProfileManager::get_profile_infos()
{
    _refresh_profiles_folder();
    std::vector<InGameCameraProfileInfo> infos;
    infos.reserve(_profiles_infos.size());
    for (const auto& [id, info] : _profiles_infos.entries())
        infos.push_back(info);
    return infos;
}
