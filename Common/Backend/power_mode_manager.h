#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QTimer>

#include <corvane/oculith/tracking_types.h>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Backend/system_power_probe.h"

using TrackingPowerMode = corvane::oculith::PowerMode;

// Gives the engine its power mode: the user's explicit choice, or the system's power state probed every 5 s.
// GUI thread; the probe's child processes never block it.
class PowerModeManager : public QObject
{
    Q_OBJECT

public:
    using TrackingPowerModeChangedCallback = std::function<void(TrackingPowerMode)>;

    static constexpr int SYSTEM_POWER_MODE_CHECK_INTERVAL_SEC = 5;

    explicit PowerModeManager(TrackingPowerModeChangedCallback tracking_power_mode_updated_cb,
                              std::unique_ptr<SystemPowerSources> sources = nullptr);
    ~PowerModeManager() override;

    void update_power_state_from_wm_message();
    void set_power_mode(PowerMode bm_power_mode);
    // The user's mode; in the system-determined mode the last probe result. None before the first choice.
    std::optional<PowerMode> power_mode() const;

    const QTimer& system_power_check_timer() const { return _systemPowerPeriodicCheckTimer; }
    const std::map<std::string, PowerMode>& power_throttling_modes() const { return _power_throttling_modes; }

public slots:
    void _checkForSystemPowerModeChanges();

private:
    void _apply_and_notify_non_system_determined_power_mode();
    void _setPowerThrottlingKnownGUID();
    void _setPowerModeFromBackendToCoreConversion();

    TrackingPowerModeChangedCallback _tracking_power_mode_updated_cb;
    std::optional<PowerMode> _user_power_mode;
    std::optional<PowerMode> _current_mode;
    std::map<std::string, PowerMode> _power_throttling_modes;
    std::map<PowerMode, TrackingPowerMode> _power_mode_to_core_tracking_power_mode;
    QTimer _systemPowerPeriodicCheckTimer;
    std::unique_ptr<SystemPowerSources> _sources;
    SystemPowerProbe _probe;
    unsigned _choice_generation = 0;   // a probe result for an older choice is dropped
};
