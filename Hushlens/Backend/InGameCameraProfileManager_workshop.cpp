// Workshop item download into the mirror folder, upload folder preparation and the Workshop link of a profile.
#include <cerrno>
#include <system_error>

#include "Common/Utils/JsonFileUtils.h"
#include "Common/Utils/PyText.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"

namespace fs = std::filesystem;
using orvel_json::Value;

namespace {

constexpr char UPLOAD_FOLDER_PREFIX[] = "orvel_workshop_";

// A plain file name: no separator, and no control character that would cut or bend the path.
bool _is_plain_file_name(const QString& name)
{
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

}   // namespace

std::optional<InGameCameraProfileManager::WorkshopDownload>
InGameCameraProfileManager::_workshop_download_from_json_str(const QString& json_str)
{
    const std::optional<Value> parsed = orvel_json::try_parse(json_str.toStdString());
    if (!parsed)
        return std::nullopt;
    const Value& document = *parsed;
    if (!document.is_object())
        return std::nullopt;
    const Value& result = JsonFileUtils::member(document, "result");
    const Value& metadata = JsonFileUtils::member(result, "metadata");
    const Value& data = JsonFileUtils::member(result, "data");
    if (!result.is_object() || !metadata.is_object() || !(data.is_object() || data.is_array()))
        return std::nullopt;

    const Value& basename_value = JsonFileUtils::member(metadata, "orvel_file_basename");
    if (!basename_value.is_string())
        return std::nullopt;
    QString file_name = py_text::strip(QString::fromStdString(basename_value.get<std::string>()));
    if (file_name.isEmpty() || !_is_plain_file_name(file_name))
        return std::nullopt;
    if (!file_name.toLower().endsWith(QStringLiteral(".json")))
        file_name += QStringLiteral(".json");

    const std::optional<std::int64_t> item_id = _integer_of_json(JsonFileUtils::member(metadata, "publishedfileid"));
    if (!item_id)
        return std::nullopt;
    return WorkshopDownload{file_name, *item_id, data};
}

std::pair<bool, QString> InGameCameraProfileManager::saveSteamWorkshopDownloadedProfileJsonStr(const QString& json_str)
{
    const std::pair<bool, QString> failure{false, QString()};
    const std::optional<WorkshopDownload> download = _workshop_download_from_json_str(json_str);
    if (!download)
        return failure;
    const fs::path item_dir = _steam_workshop_mirror_content_root() / std::to_string(download->item_id);
    const fs::path path = item_dir / download->file_name.toStdString();
    try {
        fs::create_directories(item_dir);
        JsonFileUtils::atomic_write_json_file(path, download->data, PROFILE_TEMP_PREFIX, 2, false, false, false,
                                              PROFILE_TEMP_SUFFIX, true);
    } catch (const std::exception& error) {
        _log_filesystem_failure("saveSteamWorkshopDownloadedProfileJsonStr", error);
        return failure;
    }
    _refresh_profiles_folder(true);
    return {true, QString::fromStdString(path.string())};
}

std::pair<std::optional<QString>, std::optional<QString>>
InGameCameraProfileManager::prepare_profile_folder_for_workshop_upload(const InGameCameraProfileId& profile_id)
{
    const auto refusal = [](const char* text) {
        return std::pair<std::optional<QString>, std::optional<QString>>{std::nullopt, QString::fromUtf8(text)};
    };
    const auto is_regular_file = [](const fs::path& path) {
        std::error_code ignored;
        return fs::is_regular_file(path, ignored);
    };
    if (!_has_valid_profile_id_shape(profile_id))
        return refusal("Invalid profile id.");
    if (!_profiles_infos.contains(profile_id))
        return refusal("The selected profile no longer exists.");
    if (profile_id.source() != InGameCameraProfileSource::LOCAL)
        return refusal("Can't publish profiles not managed by the user.");
    if (!is_regular_file(_profile_path(profile_id)))
        return refusal("Profile file not found. Save the profile and try again.");
    _cancel_timer_and_flush_pending_save(profile_id);
    // A copy of the file would be the settings before the user's last edit.
    if (_has_pending_save(profile_id)) {
        const auto refused = _write_failures_reported.find(profile_id);
        return {std::nullopt, QStringLiteral("Failed to prepare profile for upload: ")
                                  + QString::fromStdString(refused != _write_failures_reported.end()
                                                               ? refused->second.reason
                                                               : std::string("the latest changes are not saved"))};
    }
    const fs::path src = _profile_path(profile_id);
    if (!is_regular_file(src))
        return refusal("Profile file not found. Save the profile and try again.");

    std::error_code temp_error;
    const fs::path temp_root = fs::temp_directory_path(temp_error);
    std::string pattern = ((temp_error ? fs::path("/tmp") : temp_root) / (std::string(UPLOAD_FOLDER_PREFIX) + "XXXXXX")).string();
    // mkdtemp makes the folder for the current user only (0700).
    if (::mkdtemp(pattern.data()) == nullptr) {
        const fs::filesystem_error error("cannot create the upload folder", fs::path(pattern),
                                         std::error_code(errno, std::generic_category()));
        _log_filesystem_failure("prepare_profile_folder_for_workshop_upload", error);
        return {std::nullopt, QStringLiteral("Failed to prepare profile for upload: ") + QString::fromStdString(error.what())};
    }
    const fs::path folder(pattern);
    try {
        // The copy is named by the id, whatever case the local file's suffix has.
        _copy_file_keeping_times(src, folder / _local_profile_path_from_basename(profile_id.text()).filename());
    } catch (const fs::filesystem_error& error) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        return {std::nullopt, QStringLiteral("Failed to prepare profile for upload: ") + QString::fromStdString(error.what())};
    }
    return {QString::fromStdString(folder.string()), std::nullopt};
}

void InGameCameraProfileManager::assign_steam_workshop_info_and_save(
    const InGameCameraProfileId& profile_id, const std::optional<InGameCameraProfileSteamWorkshopInfo>& steam_workshop_info)
{
    if (!_has_valid_profile_id_shape(profile_id) || !_profiles_infos.contains(profile_id) || !is_profile_mutable(profile_id))
        return;
    _cancel_timer_and_flush_pending_save(profile_id);
    std::optional<InGameCameraProfileSettingsConfig> cfg;
    if (const InGameCameraProfileSettingsConfig* cached = _profiles_settings_config_LRU_cache.find(profile_id))
        cfg = *cached;
    else
        cfg = _read_profile_from_disk(profile_id);
    if (!cfg)
        return;
    save_profile_settings_config(profile_id, cfg->with_steam_workshop_info(steam_workshop_info));
    _refresh_profiles_folder(true);
}
