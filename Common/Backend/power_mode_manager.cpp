#include "Common/Backend/power_mode_manager.h"

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/cpu_affinity_mask_utils.h"

PowerModeManager::PowerModeManager(TrackingPowerModeChangedCallback tracking_power_mode_updated_cb,
                                   std::unique_ptr<SystemPowerSources> sources)
    : QObject(nullptr)
    , _tracking_power_mode_updated_cb(std::move(tracking_power_mode_updated_cb))
    , _systemPowerPeriodicCheckTimer(this)
    , _sources(sources ? std::move(sources) : make_system_power_sources())
    , _probe(*_sources)
{
    _setPowerThrottlingKnownGUID();
    _setPowerModeFromBackendToCoreConversion();
    connect(&_systemPowerPeriodicCheckTimer, &QTimer::timeout, this, &PowerModeManager::_checkForSystemPowerModeChanges);
}

PowerModeManager::~PowerModeManager()
{
    _probe.cancel();
}

void PowerModeManager::update_power_state_from_wm_message()
{
}

void PowerModeManager::set_power_mode(PowerMode bm_power_mode)
{
    const unsigned generation = ++_choice_generation;
    _probe.cancel();
    _current_mode = bm_power_mode;
    _user_power_mode = bm_power_mode;
    if (bm_power_mode != PowerMode::SystemDetermined) {
        Logger::logi("Setting User Power Mode:", toInt(bm_power_mode), "->", toInt(bm_power_mode));
        _apply_and_notify_non_system_determined_power_mode();
        _systemPowerPeriodicCheckTimer.stop();
        return;
    }
    // Applied when the probe answers: at once without a child process, else from the event loop.
    _systemPowerPeriodicCheckTimer.stop();
    _probe.start([this, generation](PowerMode probed) {
        if (generation != _choice_generation)
            return;
        _current_mode = probed;
        Logger::logi("Setting User Power Mode:", toInt(PowerMode::SystemDetermined), "->", toInt(probed));
        _apply_and_notify_non_system_determined_power_mode();
        _systemPowerPeriodicCheckTimer.start(SYSTEM_POWER_MODE_CHECK_INTERVAL_SEC * 1000);
    });
}

std::optional<PowerMode> PowerModeManager::power_mode() const
{
    if (_user_power_mode == PowerMode::SystemDetermined)
        return _current_mode;
    return _user_power_mode;
}

void PowerModeManager::_apply_and_notify_non_system_determined_power_mode()
{
    if (!_current_mode.has_value() || *_current_mode == PowerMode::SystemDetermined) {
        Logger::logw("System determined power mode. Ignoring.");
        return;
    }
    apply_cpu_affinity_based_on_power_mode(*_current_mode);
    const TrackingPowerMode tracking_mode = _power_mode_to_core_tracking_power_mode.at(*_current_mode);
    if (_tracking_power_mode_updated_cb)
        _tracking_power_mode_updated_cb(tracking_mode);
}

void PowerModeManager::_checkForSystemPowerModeChanges()
{
    if (_user_power_mode != PowerMode::SystemDetermined)
        return;
    if (_probe.running())
        return;   // one probe at a time
    const unsigned generation = _choice_generation;
    _probe.start([this, generation](PowerMode probed) {
        if (generation != _choice_generation || _user_power_mode != PowerMode::SystemDetermined)
            return;
        if (probed == _current_mode)
            return;
        _current_mode = probed;
        _apply_and_notify_non_system_determined_power_mode();
        Logger::logi("System power mode changed to:", toInt(probed));
    });
}

void PowerModeManager::_setPowerThrottlingKnownGUID()
{
    _power_throttling_modes = {
        {"a1841308-3541-4fab-bc81-f71556f20b4a", PowerMode::PowerSaver},
        {"77c71c9647259d4f81747d86181b8a7a", PowerMode::PowerSaver},
        {"00000000000000000000000000000000", PowerMode::Balanced},
        {"381b4222-f694-41f0-9685-ff5bb260df2e", PowerMode::Balanced},
        {"", PowerMode::Balanced},
        {"8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c", PowerMode::HighPerformance},
        {"b574d5dea045424f873746345c09c238", PowerMode::HighPerformance},
    };
}

void PowerModeManager::_setPowerModeFromBackendToCoreConversion()
{
    _power_mode_to_core_tracking_power_mode = {
        {PowerMode::PowerSaver, TrackingPowerMode::POWER_SAVING},
        {PowerMode::Balanced, TrackingPowerMode::BALANCED},
        {PowerMode::HighPerformance, TrackingPowerMode::HIGH_ACCURACY},
    };
}
