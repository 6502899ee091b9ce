#include "Common/Updater/updater.h"

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/UIStrings.h"

namespace updater {

// "{}" slots filled left to right; the texts are not translated here.
std::string _fill(const QString& templ, const std::vector<std::string>& values)
{
    std::string text = templ.toStdString();
    std::size_t from = 0;
    for (const auto& value : values) {
        const auto slot = text.find("{}", from);
        if (slot == std::string::npos)
            break;
        text.replace(slot, 2, value);
        from = slot + value.size();
    }
    return text;
}

}   // namespace updater

void SoftwareUpdateController::check_now(const std::string& channel_id, bool background)
{
    if (_shutdown_requested.load()) {
        Logger::logd("Software update check skipped: updater is shutting down.");
        return;
    }
    if (_update_check_in_progress) {
        if (background || channel_id == _update_check_channel_id) {
            Logger::logd("Software update check skipped: another check is in progress; channel=", channel_id);
            if (!background)
                _pending_check_channel_id.reset();   // the running check answers the last one asked
            return;
        }
        // A user's check of another channel, as after a channel switch while the old channel's check runs, follows
        // the running one.
        Logger::logd("Software update check deferred until the check in progress ends; channel=", channel_id);
        _pending_check_channel_id = channel_id;
        return;
    }
    if (_update_stage_in_progress || _update_apply_in_progress) {
        if (background) {
            Logger::logd("Software update check skipped: another update operation is in progress; channel=",
                         channel_id);
            return;
        }
        // A user's check, as after a channel switch during a download, is kept for the operation's end; the
        // schedule tries again on its own.
        Logger::logd("Software update check deferred until the update operation in progress ends; channel=",
                     channel_id);
        _pending_check_channel_id = channel_id;
        return;
    }
    Logger::logd("Software update check started: channel=", channel_id);
    _update_check_in_progress = true;
    _update_check_channel_id = channel_id;
    if (!background)
        _pending_check_channel_id.reset();   // this one is the last asked
    emit updateCheckStatusChanged(UpdateCheckStatus(SoftwareUpdateOperationPhase::STARTED, channel_id, std::nullopt, {},
                                                    background));
    _start_worker([this, channel_id] { return _check_for_updates(channel_id); },
                  [this, background](const UpdateCheckResult& result) { _on_update_check_finished(result, background); },
                  [this, channel_id, background](const std::string& message, SoftwareUpdateFailureKind) {
                      _on_update_check_failed(channel_id, message, background);
                  });
}

UpdateCheckResult SoftwareUpdateController::_check_for_updates(const std::string& channel_id)
{
    _set_metadata(_fetch_metadata());
    const UpdateJson channel = _find_channel(channel_id);
    const UpdateJson entry = _platform_entry(channel);
    if (!entry.is_object())
        throw std::runtime_error("The " + updater::_platform_metadata_key(_system_name())
                                 + " update metadata of channel '" + channel_id + "' is not a JSON object");

    const auto build_it = entry.find("build_id");
    const std::string available_build_id = build_it != entry.end() ? updater::_json_text(*build_it) : "0";
    const auto version_it = entry.find("version");
    const std::string available_version = version_it != entry.end() ? updater::_json_text(*version_it) : "";
    const auto notes_it = entry.find("release_notes");
    const std::string release_notes_url =
        notes_it != entry.end() ? updater::_release_notes_url_for_locale(*notes_it, _release_notes_locale) : "";
    const std::string current_build_id = _running_build_id;
    const bool update_available =
        updater::_build_id_to_int(available_build_id) > updater::_build_id_to_int(current_build_id);

    std::string release_notes_html;
    std::string release_notes_error;
    if (update_available && !release_notes_url.empty()) {
        try {
            release_notes_html = _fetch_release_notes(release_notes_url);
        } catch (const std::exception& error) {
            release_notes_error = _sanitize_error_message(error.what());
            Logger::logw("Unable to fetch update release notes:", release_notes_error);
        }
    }
    const std::string display_version = available_version.empty() ? available_build_id : available_version;
    const std::string message =
        update_available
            ? updater::_fill(UIStrings::SOFTWARE_UPDATES_STATUS_UPDATE_AVAILABLE(), {display_version, available_build_id})
            : updater::_fill(UIStrings::SOFTWARE_UPDATES_STATUS_UP_TO_DATE(),
                             {_running_version, current_build_id});
    std::string found_id = channel_id;
    if (const auto id = channel.find("id"); id != channel.end())
        found_id = updater::_json_text(*id);
    return UpdateCheckResult(found_id, current_build_id, available_build_id, available_version, release_notes_url,
                             release_notes_html, release_notes_error, update_available, message, entry);
}

void SoftwareUpdateController::_on_update_check_finished(const UpdateCheckResult& result, bool background)
{
    _update_check_in_progress = false;
    {
        auto held = std::make_shared<const UpdateCheckResult>(result);
        std::lock_guard lock(_held_lock);
        _last_check_result = std::move(held);
    }
    _record_successful_check(result.channel_id());
    _discard_staged_update_if_it_does_not_match(result);
    auto or_unknown = [](const std::string& value) { return value.empty() ? std::string("unknown") : value; };
    Logger::logi("Software update check finished: channel=", result.channel_id(), " current_build=",
                 or_unknown(result.current_build_id()), " available_build=", or_unknown(result.available_build_id()),
                 " available_version=", or_unknown(result.available_version()), " update_available=",
                 result.update_available(), " automatic_downloads=", _automatic_updates_enabled);
    emit updateCheckStatusChanged(UpdateCheckStatus(SoftwareUpdateOperationPhase::FINISHED, result.channel_id(), result,
                                                    {}, background));
    if (_automatic_updates_enabled && result.channel_id() == _automatic_channel_id && result.update_available()
        && !_last_checked_update_is_staged(result.channel_id())) {
        Logger::logd("Automatically preparing available software update: channel=", result.channel_id());
        stage_update(result.channel_id(), background);
    }
    _start_pending_update_check();
}

bool SoftwareUpdateController::_last_checked_update_is_staged(const std::string& channel_id)
{
    const auto last = _current_last_check_result();
    if (!last || last->channel_id() != channel_id || !last->update_available())
        return false;
    const auto staged = staged_update(channel_id);
    return staged && staged->build_id() == last->available_build_id();
}

void SoftwareUpdateController::_discard_staged_update_if_it_does_not_match(const UpdateCheckResult& result)
{
    const auto staged = staged_update(result.channel_id());
    if (!staged)
        return;
    if (result.update_available() && staged->build_id() == result.available_build_id())
        return;
    Logger::logi("Discarding prepared software update that no longer matches the update feed: staged_build=",
                 staged->build_id(), " available_build=", result.available_build_id(), " update_available=",
                 result.update_available());
    _forget_staged_update();
}

void SoftwareUpdateController::_on_update_check_failed(const std::string& channel_id, const std::string& message,
                                                       bool background)
{
    _update_check_in_progress = false;
    Logger::logw("Software update check failed: channel=", channel_id, " error=", message);
    emit updateCheckStatusChanged(UpdateCheckStatus(SoftwareUpdateOperationPhase::FAILED, channel_id, std::nullopt,
                                                    message, background));
    _start_pending_update_check();
}

void SoftwareUpdateController::_start_pending_update_check()
{
    const auto channel = std::exchange(_pending_check_channel_id, std::nullopt);
    if (channel)
        check_now(*channel);
}
