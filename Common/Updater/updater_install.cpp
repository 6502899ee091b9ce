#include "Common/Updater/updater.h"

#include <system_error>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/UIStrings.h"

namespace {

// An object, or a list of [key, value] pairs turned into one; nullopt otherwise.
std::optional<UpdateJson> _as_object(const UpdateJson& value)
{
    if (value.is_object())
        return value;
    if (!value.is_array())
        return std::nullopt;
    UpdateJson out = UpdateJson::object();
    for (const auto& pair : value) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string())
            return std::nullopt;
        out[pair[0].get<std::string>()] = pair[1];
    }
    return out;
}

// Digits with white space and a sign, or an integer number without fraction or exponent.
bool _is_build_number(const UpdateJson& value)
{
    if (value.is_number_integer())
        return true;
    return value.is_string() && updater::_build_id_to_int(value.get_ref<const std::string&>()) != 0;
}

std::string _unsupported(const std::string& platform)
{
    return updater::_fill(UIStrings::SOFTWARE_UPDATES_STATUS_UNSUPPORTED_PLATFORM(), {platform});
}

}   // namespace

namespace updater {

StagedUpdateReading _staged_update_from_state(const UpdateJson& file, std::string_view running_build_id)
{
    for (const char* required : {"channel_id", "build_id", "platform"})
        if (file.find(required) == file.end())
            return {};
    auto text = [&file](const char* key) {
        const auto it = file.find(key);
        return it == file.end() ? std::string() : _json_text(*it);
    };
    UpdateJson platform_entry = UpdateJson::object();
    if (const auto it = file.find("platform_entry"); it != file.end()) {
        const auto converted = _as_object(*it);
        if (!converted)
            return {};
        platform_entry = *converted;
    }
    const StagedUpdate record(text("channel_id"), text("build_id"), text("version"), text("platform"),
                              std::move(platform_entry), text("artifact_path"), text("ed_signature"),
                              text("installer_arguments"),
                              file.contains("artifact_identity") ? file["artifact_identity"] : UpdateJson());
    const bool readable_build = _is_build_number(file["build_id"]);
    if (!readable_build || _build_id_to_int(record.build_id()) <= _build_id_to_int(running_build_id))
        return {std::nullopt, true};
    return {record, false};
}

}   // namespace updater

std::optional<StagedUpdate> SoftwareUpdateController::staged_update(const std::optional<std::string>& channel_id)
{
    const auto state =
        _unwritten_staged_update ? _unwritten_staged_update : _read_state_json(updater::STAGED_UPDATE_FILE_NAME);
    if (!state)
        return std::nullopt;
    auto reading = updater::_staged_update_from_state(*state, _running_build_id);
    if (reading.discard)
        _forget_staged_update();
    if (!reading.record)
        return std::nullopt;
    const StagedUpdate& record = *reading.record;
    if (channel_id && *channel_id != record.channel_id())
        return std::nullopt;
    if (record.platform() == "Windows") {
        std::error_code error;
        if (!std::filesystem::is_regular_file(record.artifact_path(), error))
            return std::nullopt;
    }
    // Kept, not removed: it may be the record of another copy sharing this folder. A check stages this one.
    if (record.platform() == "Linux" && !updater::_staged_appimage_is_running(record))
        return std::nullopt;
    return record;
}

void SoftwareUpdateController::install_staged_update(bool relaunch_application)
{
    if (_shutdown_requested.load())
        return;
    if (_update_apply_in_progress) {
        Logger::logd("Software update installation skipped: another installation is in progress.");
        return;
    }
    // A preparation under way rewrites the staged files this would hand over.
    if (_update_stage_in_progress) {
        Logger::logd("Software update installation skipped: a preparation is in progress.");
        return;
    }
    const auto staged = staged_update(_automatic_channel_id);
    if (!staged) {
        _on_update_apply_failed(_automatic_channel_id,
                                UIStrings::SOFTWARE_UPDATES_STATUS_STAGED_UPDATE_MISSING().toStdString());
        return;
    }
    _update_apply_in_progress = true;
    // The record's channel: the configured one may change while the installation runs.
    const std::string channel_id = staged->channel_id();
    emit updateApplyStatusChanged(
        UpdateApplyStatus(SoftwareUpdateOperationPhase::STARTED, std::nullopt, {}, channel_id));
    _apply_worker = _start_worker(
        [this, record = *staged, relaunch_application] { return _install_staged_update(record, relaunch_application); },
        [this, channel_id](const UpdateApplyResult& result) { _on_update_apply_finished(channel_id, result); },
        [this, channel_id](const std::string& message, SoftwareUpdateFailureKind) {
            _on_update_apply_failed(channel_id, message);
        });
}

UpdateApplyResult SoftwareUpdateController::_install_staged_update(const StagedUpdate& staged_update,
                                                                   bool relaunch_application)
{
    UpdateApplyResult result;
    const std::string& platform = staged_update.platform();
    if (platform == "Windows") {
        result = _schedule_windows_staged_update(staged_update, relaunch_application);
    } else if (platform == "Darwin" && relaunch_application) {
        result = _launch_macos_staged_update(staged_update);
    } else if (platform == "Darwin") {
        result = UpdateApplyResult(true, UIStrings::SOFTWARE_UPDATES_STATUS_INSTALLER_HANDOFF().toStdString(),
                                   "staged_install_on_quit", false);
    } else if (platform == "Linux") {
        result = _launch_linux_staged_update(staged_update, relaunch_application);
    } else {
        throw std::runtime_error(_unsupported(platform));
    }
    if (result.started())
        _staged_install_scheduled.store(true);
    return result;
}

void SoftwareUpdateController::_on_update_apply_finished(const std::string& channel_id, const UpdateApplyResult& result)
{
    _update_apply_in_progress = false;
    emit updateApplyStatusChanged(UpdateApplyStatus(SoftwareUpdateOperationPhase::FINISHED, result, {}, channel_id));
    if (result.application_shutdown_requested()) {
        _pending_check_channel_id.reset();   // the application closes for the update
        emit applicationShutdownRequested();
        return;
    }
    _start_pending_update_check();
}

void SoftwareUpdateController::_on_update_apply_failed(const std::string& channel_id, const std::string& message)
{
    _update_apply_in_progress = false;
    emit updateApplyStatusChanged(
        UpdateApplyStatus(SoftwareUpdateOperationPhase::FAILED, std::nullopt, message, channel_id));
    _start_pending_update_check();
}

void SoftwareUpdateController::prepare_staged_update_for_quit()
{
    if (!_automatic_updates_enabled || _staged_install_scheduled.load())
        return;
    // The installation under way is the hand-off, and a second one would schedule the update twice: its end is
    // waited for within the stop's bound, and the quit hands the update over itself only where it ended without.
    if (_update_apply_in_progress) {
        if (_apply_worker != nullptr)
            _apply_worker->wait(static_cast<unsigned long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(updater::STOP_WAIT_SEC).count()));
        if (_staged_install_scheduled.load())
            return;
        if (_apply_worker != nullptr && _apply_worker->isRunning()) {
            Logger::logd("Software update hand-off at quit skipped: an installation is in progress.");
            return;
        }
    }
    try {
        const auto staged = staged_update(_automatic_channel_id);
        if (!staged)
            return;
        const UpdateApplyResult result = _install_staged_update(*staged, false);
        _staged_install_scheduled.store(result.started());
    } catch (const std::exception& error) {
        Logger::logw("Unable to schedule the staged software update during shutdown:",
                     _sanitize_error_message(error.what()));
    }
}
