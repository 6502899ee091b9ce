// Profile settings access through the caches, and the debounced saving.
#include <QTimer>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/ShownText.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"

std::optional<InGameCameraProfileSettingsConfig> InGameCameraProfileManager::get_profile_settings_config(
    const InGameCameraProfileId& profile_id)
{
    if (!_has_valid_profile_id_shape(profile_id))
        return std::nullopt;
    if (const auto memory = _memory_only_profiles_settings_config.find(profile_id);
        memory != _memory_only_profiles_settings_config.end())
        return memory->second;
    _refresh_profiles_folder();
    const InGameCameraProfileInfo* info = _profiles_infos.find(profile_id);
    if (info == nullptr)
        return std::nullopt;
    if (_is_file_based_profile(profile_id)
        && (!_profiles_settings_config_LRU_cache.contains(profile_id) || _profile_path_needs_reload(profile_id))) {
        if (std::optional<InGameCameraProfileSettingsConfig> read = _read_profile_from_disk(profile_id)) {
            // The link in the profile list wins over the one in the file.
            info = _profiles_infos.find(profile_id);
            if (info != nullptr && info->steam_workshop_info() != read->steam_workshop_info())
                read = read->with_steam_workshop_info(info->steam_workshop_info());
            _profiles_settings_config_LRU_cache.set(profile_id, *read);
        }
    }
    _mark_profile_as_recently_used_in_cache(profile_id);
    if (const InGameCameraProfileSettingsConfig* cached = _profiles_settings_config_LRU_cache.find(profile_id))
        return *cached;
    return std::nullopt;
}

void InGameCameraProfileManager::save_profile_settings_config(const InGameCameraProfileId& profile_id,
                                                              const InGameCameraProfileSettingsConfig& profile_settings_config)
{
    if (!_has_valid_profile_id_shape(profile_id) || !_profiles_infos.contains(profile_id) || !is_profile_mutable(profile_id))
        return;
    const InGameCameraProfileSettingsConfig cfg = _sanitize_profile_settings_config(profile_settings_config);
    _profiles_settings_config_LRU_cache.set(profile_id, cfg);
    _profiles_infos.set(profile_id, InGameCameraProfileInfo(profile_id, QString::fromStdString(profile_id.text()), true,
                                                            cfg.metadata(), cfg.steam_workshop_info()));
    _profiles_pending_to_save.insert_or_assign(profile_id, cfg);
    _schedule_debounced_save(profile_id);
    _mark_profile_as_recently_used_in_cache(profile_id);
}

bool InGameCameraProfileManager::_has_pending_save(const InGameCameraProfileId& profile_id) const
{
    return _profiles_pending_to_save.contains(profile_id);
}

void InGameCameraProfileManager::_schedule_debounced_save(const InGameCameraProfileId& profile_id)
{
    QTimer*& timer = _q_timers_to_save_pending_profiles[profile_id];
    if (timer == nullptr) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, this, [this, profile_id]() {
            try {
                _flush_pending_save(profile_id);
            } catch (const std::exception& error) {
                Logger::logw("InGameCameraProfileManager: debounced profile save failed:", shown_text(error.what()));
            }
        });
    }
    timer->start(PROFILE_SAVE_TO_DISK_DEBOUNCE_TIME_MS);
}

void InGameCameraProfileManager::_drop_timer(const InGameCameraProfileId& profile_id)
{
    const auto found = _q_timers_to_save_pending_profiles.find(profile_id);
    if (found == _q_timers_to_save_pending_profiles.end())
        return;
    QTimer* timer = found->second;
    _q_timers_to_save_pending_profiles.erase(found);
    timer->stop();
    timer->deleteLater();
}

void InGameCameraProfileManager::_cancel_timer_and_flush_pending_save(const InGameCameraProfileId& profile_id)
{
    _drop_timer(profile_id);
    _flush_pending_save(profile_id);
}

void InGameCameraProfileManager::_flush_pending_save(const InGameCameraProfileId& profile_id)
{
    const auto pending = _profiles_pending_to_save.find(profile_id);
    if (pending == _profiles_pending_to_save.end())
        return;
    const InGameCameraProfileSettingsConfig cfg = pending->second;
    _profiles_pending_to_save.erase(pending);
    // A refused edit stays pending for the next edit, flush or the quit; an edit made since would win. No timer
    // tries again by itself.
    if (!_write_profile_to_disk(profile_id, cfg))
        _profiles_pending_to_save.try_emplace(profile_id, cfg);
}

void InGameCameraProfileManager::flush_all_pending_saves()
{
    std::vector<InGameCameraProfileId> timer_ids;
    for (const auto& [id, timer] : _q_timers_to_save_pending_profiles)
        timer_ids.push_back(id);
    for (const InGameCameraProfileId& id : timer_ids)
        _drop_timer(id);
    std::vector<InGameCameraProfileId> pending_ids;
    for (const auto& [id, cfg] : _profiles_pending_to_save)
        pending_ids.push_back(id);
    for (const InGameCameraProfileId& id : pending_ids)
        _flush_pending_save(id);
}
