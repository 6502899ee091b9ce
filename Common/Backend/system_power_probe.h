#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>

#include "Common/Backend/backend_api_definitions.h"

// What the system power probe reads: the governor file, and the pmset program run as a child process.
class SystemPowerSources
{
public:
    struct RunResult
    {
        bool finished = false;   // false: did not start, ran past the limit, or crashed
        int exit_code = -1;
        std::string out;
    };
    using RunDone = std::function<void(const RunResult&)>;

    virtual ~SystemPowerSources() = default;

    virtual std::optional<std::string> read_governor() = 0;   // none when unreadable
    virtual std::optional<std::string> find_program(const std::string& name) = 0;   // path on PATH
    // One run at a time; `done` is called once, later, on the GUI thread (never from inside run()).
    virtual void run(const std::string& program, const std::vector<std::string>& arguments, RunDone done) = 0;
    // Kills a running child without waiting for it; its `done` is not called.
    virtual void cancel() = 0;
};

// The real sources: the Linux governor file and pmset through QProcess, each run limited to `limit_ms`.
std::unique_ptr<SystemPowerSources> make_system_power_sources(
    std::string governor_path = "/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor", int limit_ms = 5000);

// The probe: governor file, then `pmset -g`, then `pmset -g batt`, else Balanced. Calls `done` with the mode,
// at once when no child process is needed. GUI thread.
class SystemPowerProbe
{
public:
    using Done = std::function<void(PowerMode)>;

    explicit SystemPowerProbe(SystemPowerSources& sources);

    void start(Done done);   // a running probe is cancelled first
    void cancel();
    bool running() const { return _running; }

private:
    void _low_power_step(const std::string& pmset);
    void _battery_step(const std::string& pmset);
    void _finish(PowerMode mode);

    SystemPowerSources& _sources;
    Done _done;
    bool _running = false;
};
