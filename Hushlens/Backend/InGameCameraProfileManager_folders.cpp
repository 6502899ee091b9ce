// Profile folders, Workshop discovery and the refresh of the profile list from the disk.
#include <map>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t JSON_SUFFIX_LENGTH = 5;

bool _has_json_suffix(const std::string& name)
{
    if (name.size() < JSON_SUFFIX_LENGTH)
        return false;
    std::string suffix = name.substr(name.size() - JSON_SUFFIX_LENGTH);
    for (char& c : suffix) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return suffix == ".json";
}

std::string _basename(const std::string& name)
{
    return name.substr(0, name.size() - JSON_SUFFIX_LENGTH);
}

// The whole name as a decimal number (blanks around it and a sign allowed); none beyond 64 bits.
std::optional<std::int64_t> _item_number(const std::string& name)
{
    const std::optional<std::string> digits = py_text::parse_int_text(name);
    if (!digits)
        return std::nullopt;
    try {
        std::size_t used = 0;
        const long long number = std::stoll(*digits, &used, 10);
        if (used != digits->size())
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool _is_directory(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool _is_regular_file(const fs::directory_entry& entry)
{
    std::error_code ignored;
    return entry.is_regular_file(ignored);   // follows symbolic links
}

}   // namespace

std::map<std::string, fs::path> InGameCameraProfileManager::_list_local_profile_files()
{
    fs::create_directories(_local_profiles_dir);
    std::map<std::string, fs::path> files;
    std::error_code error;
    fs::directory_iterator entries(_local_profiles_dir, error);
    if (error == std::errc::no_such_file_or_directory)
        return {};
    if (error)
        throw fs::filesystem_error("cannot list the profiles folder", _local_profiles_dir, error);
    // Whatever kind stands at a profile's name is listed: a selected profile stays selected while its file is a
    // link to nothing, a FIFO or a folder, and reads as the defaults with a warning, like a file of garbage.
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (!_has_json_suffix(name))
            continue;
        // The name is the profile's id, which the settings file holds as text: bytes in another encoding (an old
        // archive's Latin-1) could never be saved there, so the file is left out and left alone.
        if (!py_text::is_valid_utf8(name)) {
            if (_names_not_utf8_reported.insert(name).second)
                Logger::logw("InGameCameraProfileManager: profile file left out, its name is not UTF-8; rename it to "
                             "use it:", shown_text(py_text::backslash_replace(entry.path().string())));
            continue;
        }
        // One profile per basename; the choice does not hang on the order the folder lists its names in.
        const std::string basename = _basename(name);
        const auto [place, is_new] = files.try_emplace(basename, entry.path());
        if (!is_new) {
            const std::string lower_case = basename + ".json";
            const std::string held = place->second.filename().string();
            if (name == lower_case || (held != lower_case && name < held))
                place->second = entry.path();
        }
    }
    return files;
}

std::optional<fs::path> InGameCameraProfileManager::_steam_workshop_content_root() const
{
    if (!_steam_installation_path || _steam_installation_path->empty())
        return std::nullopt;
    return fs::path(*_steam_installation_path) / "steamapps" / "workshop" / "content" / std::to_string(_steam_workshop_app_id);
}

fs::path InGameCameraProfileManager::_steam_workshop_mirror_content_root() const
{
    return _local_profiles_dir / "steam_workshop" / "content" / std::to_string(_steam_workshop_app_id);
}

InGameCameraProfileManager::_WorkshopListing InGameCameraProfileManager::_list_workshop_style_profile_files(
    const fs::path& content_root, InGameCameraProfileSource profile_source)
{
    _WorkshopListing listing;
    std::unordered_map<std::int64_t, std::size_t> place_of_number;   // in the listing
    if (!_is_directory(content_root))
        return listing;
    std::error_code error;
    fs::directory_iterator items(content_root, error);
    if (error == std::errc::no_such_file_or_directory)
        return listing;
    if (error)
        throw fs::filesystem_error("cannot list the Workshop folder", content_root, error);
    for (const fs::directory_entry& item : items) {
        if (!_is_directory(item.path()))
            continue;
        const std::optional<std::int64_t> number = _item_number(item.path().filename().string());
        if (!number)
            continue;
        std::error_code item_error;
        fs::directory_iterator files(item.path(), item_error);
        if (item_error == std::errc::no_such_file_or_directory)
            continue;
        if (item_error)
            throw fs::filesystem_error("cannot list the Workshop item folder", item.path(), item_error);
        for (const fs::directory_entry& file : files) {
            const std::string name = file.path().filename().string();
            if (!_is_regular_file(file) || !_has_json_suffix(name) || _basename(name).empty())
                continue;
            // One profile per item folder (and per number): the file listed last wins.
            std::pair<fs::path, QString> value{item.path() / name, QString::fromStdString(_basename(name))};
            const auto [place, is_new] = place_of_number.try_emplace(*number, listing.size());
            if (is_new)
                listing.emplace_back(InGameCameraProfileId(profile_source, *number), std::move(value));
            else
                listing[place->second].second = std::move(value);
        }
    }
    return listing;
}

InGameCameraProfileManager::_WorkshopListing InGameCameraProfileManager::_list_steam_workshop_profile_files() const
{
    const std::optional<fs::path> root = _steam_workshop_content_root();
    if (!root || !_is_directory(*root))
        return {};
    return _list_workshop_style_profile_files(*root, InGameCameraProfileSource::STEAM);
}

InGameCameraProfileManager::_WorkshopListing InGameCameraProfileManager::_list_steam_workshop_mirror_profile_files() const
{
    const fs::path root = _steam_workshop_mirror_content_root();
    if (!_is_directory(root))
        return {};
    return _list_workshop_style_profile_files(root, InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR);
}

void InGameCameraProfileManager::_refresh_profiles_folder(bool force)
{
    try {
        _refresh_profiles_folder_or_throw(force);
        _last_refresh_failure.clear();
    } catch (const fs::filesystem_error& error) {
        // The lists stay as the last scan left them; one line per distinct failure, not one per second.
        const std::string failure = error.path1().string() + ": " + error.code().message();
        if (failure != _last_refresh_failure) {
            _last_refresh_failure = failure;
            _log_filesystem_failure("_refresh_profiles_folder", error);
        }
    }
}

void InGameCameraProfileManager::_refresh_profiles_folder_or_throw(bool force)
{
    const double now = _now_sec();
    if (!force && now - _last_time_profiles_were_refreshed_from_disk_sec < MAX_REFRESH_PROFILES_FROM_DISK_INTERVAL_SEC)
        return;
    _last_time_profiles_were_refreshed_from_disk_sec = now;

    const std::map<std::string, fs::path> local_files = _list_local_profile_files();
    const _WorkshopListing steam_listing = _list_steam_workshop_profile_files();
    const _WorkshopListing mirror_listing = _list_steam_workshop_mirror_profile_files();

    _steam_workshop_profile_paths.clear();
    for (const auto& [id, path_and_basename] : steam_listing)
        _steam_workshop_profile_paths[std::get<std::int64_t>(id.id())] = path_and_basename.first;
    _steam_workshop_mirror_profile_paths.clear();
    for (const auto& [id, path_and_basename] : mirror_listing)
        _steam_workshop_mirror_profile_paths[std::get<std::int64_t>(id.id())] = path_and_basename.first;
    // A profile now listed from another file (its old one deleted, the other case of the suffix left) reads that one.
    std::unordered_set<InGameCameraProfileId> moved_ids;
    for (const auto& [basename, path] : local_files) {
        const auto held = _local_profile_paths.find(basename);
        if (held != _local_profile_paths.end() && held->second != path)
            moved_ids.insert(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, basename));
    }
    _local_profile_paths = {local_files.begin(), local_files.end()};

    const auto ids_of = [](const _WorkshopListing& listing) {
        std::unordered_set<InGameCameraProfileId> ids;
        ids.reserve(listing.size());
        for (const auto& entry : listing)
            ids.insert(entry.first);
        return ids;
    };
    const std::unordered_set<InGameCameraProfileId> steam_ids = ids_of(steam_listing);
    const std::unordered_set<InGameCameraProfileId> mirror_ids = ids_of(mirror_listing);
    std::vector<InGameCameraProfileId> known_ids;
    for (const auto& [id, info] : _profiles_infos.entries())
        known_ids.push_back(id);
    for (const InGameCameraProfileId& id : known_ids) {
        if (_is_memory_only_profile(id))
            continue;
        bool disappeared = false;
        switch (id.source()) {
        case InGameCameraProfileSource::STEAM:
            disappeared = !steam_ids.contains(id);
            break;
        case InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR:
            disappeared = !mirror_ids.contains(id);
            break;
        case InGameCameraProfileSource::LOCAL:
            disappeared = !local_files.contains(id.text());
            break;
        case InGameCameraProfileSource::MEMORY:
            break;
        }
        if (!disappeared)
            continue;
        // A pending save of the id stays: its timer writes the file again.
        _profiles_settings_config_LRU_cache.erase(id);
        _profiles_read_unusable.erase(id);
        _profiles_infos.erase(id);
        _profile_file_state.erase(id);
        _profile_raw_json_LRU_cache.erase(id);
    }

    std::vector<_FileEntry> all_file_entries;
    for (const auto& [basename, path] : local_files) {
        all_file_entries.push_back(_FileEntry{InGameCameraProfileId(InGameCameraProfileSource::LOCAL, basename), path,
                                              true, QString::fromStdString(basename), std::nullopt});
    }
    for (const _WorkshopListing* listing : {&steam_listing, &mirror_listing}) {
        for (const auto& [id, path_and_basename] : *listing) {
            all_file_entries.push_back(_FileEntry{id, path_and_basename.first, false, path_and_basename.second,
                                                  std::get<std::int64_t>(id.id())});
        }
    }

    for (const _FileEntry& entry : all_file_entries) {
        if (_is_memory_only_profile(entry.id))
            continue;
        const bool known = _profiles_infos.contains(entry.id) && !moved_ids.contains(entry.id);
        if (known && !_profile_path_needs_reload(entry.id))
            continue;
        auto [metadata, link] = _read_profile_metadata_from_disk(entry.id, entry.path);
        if (!metadata)
            metadata = DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG().metadata();
        if (entry.steam_published_file_id)
            link = InGameCameraProfileSteamWorkshopInfo(*entry.steam_published_file_id);
        _profiles_settings_config_LRU_cache.erase(entry.id);
        _profiles_read_unusable.erase(entry.id);
        _profile_raw_json_LRU_cache.erase(entry.id);
        _profiles_infos.set(entry.id, InGameCameraProfileInfo(entry.id, entry.display_name, entry.is_mutable, *metadata, link));
        if (const std::optional<double> mtime = _file_mtime(entry.path))
            _profile_file_state.insert_or_assign(entry.id, _ProfileFileState{*mtime});
    }
}
