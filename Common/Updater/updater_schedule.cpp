#include "Common/Updater/updater.h"

#include <cstdlib>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"

namespace {

// A JSON number, or a text that reads as a decimal number; anything else is 0.
double _stored_time(const UpdateJson& state, const std::string& channel_id)
{
    const auto it = state.find(channel_id);
    if (it == state.end())
        return 0.0;
    if (it->is_number() && !it->is_boolean())
        return it->get<double>();
    // Read as written whatever the user's locale: strtod would stop at the point under a decimal comma.
    if (it->is_string())
        return py_text::parse_float(it->get_ref<const std::string&>()).value_or(0.0);
    return 0.0;
}

}   // namespace

double updater::_wall_clock_seconds()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

void SoftwareUpdateController::configure_automatic_updates(bool enabled, const std::string& channel_id)
{
    if (_shutdown_requested.load())
        return;
    _automatic_updates_enabled = enabled;
    const std::string previous_channel_id = _automatic_channel_id;
    _automatic_channel_id = channel_id.empty() ? "stable" : channel_id;
    // A preparation queued for the channel just left would download a build the user no longer follows.
    if (_automatic_channel_id != previous_channel_id && _pending_stage_channel_id
        && *_pending_stage_channel_id != _automatic_channel_id) {
        Logger::logd("Queued software update preparation dropped: the update channel changed; channel=",
                     *_pending_stage_channel_id);
        _pending_stage_channel_id.reset();
        _pending_stage_background = false;
    }
    UpdateJson last_run = UpdateJson::object();
    last_run["build_id"] = _running_build_id;
    last_run["channel_id"] = _automatic_channel_id;
    _write_state_json(updater::LAST_RUN_STATE_FILE_NAME, last_run);
    if (_scheduled_checks_started)
        return;
    _scheduled_checks_started = true;
    _periodic_check_timer->start();
    Logger::logd("Software update scheduling started: channel=", _automatic_channel_id, " interval_minutes=",
                 _feed_config.check_interval_minutes(), " initial_delay_seconds=",
                 updater::AUTOMATIC_UPDATE_INITIAL_DELAY_MS / 1000, " automatic_downloads=", _automatic_updates_enabled);
    _startup_check_timer->start();
}

void SoftwareUpdateController::system_resumed()
{
    // Only once the schedule runs, and not after stop(): the same checks as a tick of the timer.
    if (!_periodic_check_timer->isActive())
        return;
    _check_automatically_if_due();
}

void SoftwareUpdateController::_check_once_after_startup()
{
    if (_shutdown_requested.load())
        return;
    Logger::logd("Running initial software update check after startup: channel=", _automatic_channel_id);
    check_now(_automatic_channel_id, true);
}

void SoftwareUpdateController::_check_automatically_if_due()
{
    if (_shutdown_requested.load())
        return;
    if (!_automatic_check_is_due(_automatic_channel_id))
        return;
    Logger::logd("Scheduled software update check is due: channel=", _automatic_channel_id);
    check_now(_automatic_channel_id, true);
}

bool SoftwareUpdateController::_automatic_check_is_due(const std::string& channel_id)
{
    const UpdateJson state = _read_state_json(updater::UPDATE_CHECK_STATE_FILE_NAME).value_or(UpdateJson::object());
    const double last_check = _stored_time(state, channel_id);
    return _wall_clock() - last_check >= static_cast<double>(_feed_config.check_interval_minutes()) * 60.0;
}

void SoftwareUpdateController::_record_successful_check(const std::string& channel_id)
{
    bool unreadable = false;
    UpdateJson state =
        _read_state_json(updater::UPDATE_CHECK_STATE_FILE_NAME, &unreadable).value_or(UpdateJson::object());
    state[channel_id] = _wall_clock();
    _write_changed_state_json(updater::UPDATE_CHECK_STATE_FILE_NAME, state, unreadable);
    Logger::logd("Recorded successful software update check timestamp: channel=", channel_id);
    if (_periodic_check_timer->isActive())
        _periodic_check_timer->start();
}

bool SoftwareUpdateController::detect_manual_downgrade(const std::string& channel_id)
{
    const UpdateJson last_run = _read_state_json(updater::LAST_RUN_STATE_FILE_NAME).value_or(UpdateJson::object());
    const auto channel_it = last_run.find("channel_id");
    const std::string previous_channel_id = channel_it != last_run.end() ? updater::_json_text(*channel_it) : "";
    const auto build_it = last_run.find("build_id");
    const std::string previous_build_id = build_it != last_run.end() ? updater::_json_text(*build_it) : "0";
    _manual_downgrade_detected = !channel_id.empty() && channel_id == previous_channel_id
                                 && updater::_build_id_to_int(_running_build_id)
                                        < updater::_build_id_to_int(previous_build_id);
    return _manual_downgrade_detected;
}

bool SoftwareUpdateController::manual_downgrade_detected_for_current_run() const
{
    return _manual_downgrade_detected;
}
