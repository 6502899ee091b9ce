#include "Common/Updater/updater.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/UIStrings.h"

namespace {

// Integers, booleans, truncated reals and texts holding a decimal integer; nothing for anything else.
std::optional<std::int64_t> _progress_integer(const UpdateJson* value)
{
    if (value == nullptr)
        return 0;
    if (value->is_boolean())
        return value->get<bool>() ? 1 : 0;
    if (value->is_number_integer())
        return value->is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                 value->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                                           : value->get<std::int64_t>();
    if (value->is_number_float()) {
        const double real = value->get<double>();
        if (!std::isfinite(real))
            return std::nullopt;
        return static_cast<std::int64_t>(std::clamp(std::trunc(real), -9.2e18, 9.2e18));
    }
    if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        const std::int64_t parsed = updater::_build_id_to_int(text);
        if (parsed != 0)
            return parsed;
        // _build_id_to_int reads a non-number as 0 too; only a written zero counts as one here.
        std::string digits;
        for (char c : text)
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '+' && c != '-')
                digits += c;
        if (!digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; }))
            return 0;
    }
    return std::nullopt;
}

const char* const STAGE_CHANNEL_LEFT_TEXT =
    "The update channel changed during the preparation; its update is not kept.";

const UpdateJson* _find(const UpdateJson& payload, const char* key)
{
    const auto it = payload.find(key);
    return it == payload.end() ? nullptr : &*it;
}

}   // namespace

void SoftwareUpdateController::stage_update(const std::string& channel_id, bool background)
{
    if (_shutdown_requested.load())
        return;
    // The installation hands over the staged files this would rewrite.
    if (_update_apply_in_progress) {
        Logger::logd("Software update preparation skipped: an installation is in progress; channel=", channel_id);
        return;
    }
    if (_update_stage_in_progress) {
        _pending_stage_channel_id = channel_id;
        _pending_stage_background = _pending_stage_background || background;
        return;
    }
    // The build the last check found is staged already (a request queued during its stage, a notification still
    // shown): a second run would find nothing to replace.
    if (_last_checked_update_is_staged(channel_id)) {
        Logger::logd("Software update preparation skipped: the update is already prepared; channel=", channel_id);
        return;
    }
    _update_stage_in_progress = true;
    std::optional<UpdateCheckResult> announced;
    if (const auto last = _current_last_check_result(); last && last->channel_id() == channel_id)
        announced = *last;
    emit updateStageStatusChanged(
        UpdateStageStatus(SoftwareUpdateOperationPhase::STARTED, channel_id, announced, std::nullopt, {},
                          SoftwareUpdateFailureKind::GENERAL, background));
    _start_worker([this, channel_id] { return _stage_update(channel_id); },
                  [this, channel_id, background, configured = _automatic_channel_id](const StagedUpdate& result) {
                      // The user moved to another channel during the download: this build is not their update.
                      if (_automatic_channel_id != channel_id && _automatic_channel_id != configured) {
                          Logger::logi("Software update preparation not kept: the update channel changed during it; "
                                       "channel=", channel_id, " configured_channel=", _automatic_channel_id);
                          _on_update_stage_failed(channel_id, STAGE_CHANNEL_LEFT_TEXT,
                                                  SoftwareUpdateFailureKind::GENERAL, background);
                          return;
                      }
                      _on_update_stage_finished(result, background);
                  },
                  [this, channel_id, background](const std::string& message, SoftwareUpdateFailureKind kind) {
                      _on_update_stage_failed(channel_id, message, kind, background);
                  });
}

StagedUpdate SoftwareUpdateController::_stage_update(const std::string& channel_id)
{
    const auto last = _current_last_check_result();
    const UpdateCheckResult check_result =
        last && last->channel_id() == channel_id ? *last : _check_for_updates(channel_id);
    if (!check_result.update_available())
        throw std::runtime_error(check_result.message());
    _mark_release_notes_pending(check_result);

    const std::string system_name = _system_name();
    std::string artifact_path;
    std::string ed_signature;
    std::string installer_arguments;
    UpdateJson artifact_identity;
    if (system_name == "Windows") {
        std::tie(artifact_path, ed_signature, installer_arguments) = _stage_windows_update(check_result);
    } else if (system_name == "Darwin") {
        _stage_macos_update(check_result);
    } else if (system_name == "Linux") {
        artifact_path = _stage_linux_update(check_result.channel_id(), check_result.platform_entry());
        artifact_identity = updater::_file_identity_json(artifact_path);
    } else {
        throw std::runtime_error(updater::_fill(UIStrings::SOFTWARE_UPDATES_STATUS_UNSUPPORTED_PLATFORM(), {system_name}));
    }
    return StagedUpdate(check_result.channel_id(), check_result.available_build_id(), check_result.available_version(),
                        system_name, check_result.platform_entry(), artifact_path, ed_signature, installer_arguments,
                        std::move(artifact_identity));
}

void SoftwareUpdateController::_on_update_stage_finished(const StagedUpdate& result, bool background)
{
    _update_stage_in_progress = false;
    _write_staged_update(result);
    emit updateStageStatusChanged(UpdateStageStatus(SoftwareUpdateOperationPhase::FINISHED, result.channel_id(),
                                                    std::nullopt, result, {}, SoftwareUpdateFailureKind::GENERAL,
                                                    background));
    _start_pending_update_stage();
    _start_pending_update_check();
}

void SoftwareUpdateController::_on_update_stage_failed(const std::string& channel_id, const std::string& message,
                                                       SoftwareUpdateFailureKind failure_kind, bool background)
{
    _update_stage_in_progress = false;
    emit updateStageStatusChanged(UpdateStageStatus(SoftwareUpdateOperationPhase::FAILED, channel_id, std::nullopt,
                                                    std::nullopt, message, failure_kind, background));
    _start_pending_update_stage();
    _start_pending_update_check();
}

void SoftwareUpdateController::_start_pending_update_stage()
{
    const auto channel = _pending_stage_channel_id;
    const bool background = _pending_stage_background;
    _pending_stage_channel_id.reset();
    _pending_stage_background = false;
    if (!channel)
        return;
    stage_update(*channel, background);
}

void SoftwareUpdateController::_on_native_update_stage_event(const std::string& channel_id, const UpdateJson& payload)
{
    if (!payload.is_object())
        return;
    const UpdateJson* event = _find(payload, "event");
    if (event == nullptr || !event->is_string() || event->get_ref<const std::string&>() != "download_progress")
        return;
    const auto percent = _progress_integer(_find(payload, "percent"));
    const auto downloaded = _progress_integer(_find(payload, "bytes"));
    const auto total = _progress_integer(_find(payload, "total_bytes"));
    if (!percent || !downloaded || !total)
        return;
    emit updateStageProgressChanged(UpdateStageProgressStatus(channel_id, std::clamp<std::int64_t>(*percent, 0, 100),
                                                              std::max<std::int64_t>(*downloaded, 0),
                                                              std::max<std::int64_t>(*total, 0)));
}

void SoftwareUpdateController::_write_staged_update(const StagedUpdate& staged_update)
{
    UpdateJson state = UpdateJson::object();
    state["channel_id"] = staged_update.channel_id();
    state["build_id"] = staged_update.build_id();
    state["version"] = staged_update.version();
    state["platform"] = staged_update.platform();
    state["platform_entry"] = staged_update.platform_entry();
    state["artifact_path"] = staged_update.artifact_path();
    state["ed_signature"] = staged_update.ed_signature();
    state["installer_arguments"] = staged_update.installer_arguments();
    if (!staged_update.artifact_identity().is_null())
        state["artifact_identity"] = staged_update.artifact_identity();
    if (_write_state_json(updater::STAGED_UPDATE_FILE_NAME, state))
        _unwritten_staged_update.reset();
    else
        _unwritten_staged_update = std::move(state);   // the file, if any, holds an earlier stage's record
}

void SoftwareUpdateController::_forget_staged_update()
{
    // A file beside an unwritten record holds an earlier stage's record, which that record replaced: it goes too.
    _unwritten_staged_update.reset();
    _remove_state_file(updater::STAGED_UPDATE_FILE_NAME);
}
