// Subcommands for the UI watchdog, freeze reports and the analytics worker.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <crash_client/crash_client.h>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/ui_watchdog.h"
#include "Common/Utils/threaded_mixpanel.h"
#include "Hushlens/Utils/TrackerFeatureUsageAnalyticsManager.h"
#include "tools/orvel_probe/ProbeCommands.h"
#include "tools/orvel_probe/ProbeOptionValues.h"

namespace {

// A day: longer than any run of the probe a test or a developer waits for.
constexpr double MAX_SECONDS = 86400.0;
constexpr long long MAX_MS = 86400000;

// --name VALUE options and bare --flags; anything else is an error.
class Options
{
public:
    Options(const ProbeArguments& arguments, std::initializer_list<const char*> valued,
            std::initializer_list<const char*> flags)
    {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& name = arguments[i];
            if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
                _values[name] = "";
            } else if (std::find(valued.begin(), valued.end(), name) != valued.end() && i + 1 < arguments.size()) {
                _values[name] = arguments[++i];
            } else {
                throw ProbeUsageError("unknown or incomplete option " + name);
            }
        }
    }

    std::optional<std::string> get(const std::string& name) const
    {
        const auto found = _values.find(name);
        return found == _values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::string required(const std::string& name) const
    {
        if (const auto value = get(name))
            return *value;
        throw ProbeUsageError("missing option " + name);
    }
    bool has(const std::string& name) const { return _values.count(name) != 0; }

private:
    std::map<std::string, std::string> _values;
};

}   // namespace

int probe_watchdog(const ProbeArguments& arguments)
{
    const Options options(arguments, {"--timeout", "--block-ms", "--run-ms"}, {});
    const double timeout = probe_number("--timeout", options.required("--timeout"), 0.0, MAX_SECONDS);
    const auto block = std::chrono::milliseconds(probe_whole("--block-ms", options.required("--block-ms"), 0, MAX_MS));
    const int run_ms = static_cast<int>(probe_whole("--run-ms", options.required("--run-ms"), 0, MAX_MS));
    if (timeout <= 0.0)
        throw ProbeUsageError("--timeout needs a number above 0");
    Logger::ENABLE_DEBUG_LOG = true;
    QObject parent;
    UIWatchdog watchdog(timeout);
    watchdog.start_assuming_called_from_main_qt_thread(&parent);
    std::this_thread::sleep_for(block);   // the frozen GUI thread
    QTimer::singleShot(run_ms, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    watchdog.stop();
    return 0;
}

int probe_anr(const ProbeArguments& arguments)
{
    const Options options(arguments, {"--reports", "--dsn", "--function", "--filename"}, {});
    crash_client::Options client;
    client.folder = options.required("--reports");
    client.dsn = options.get("--dsn").value_or("");
    client.release = "probe";
    client.environment = "probe";
    crash_client::init(client);
    Logger::SENTRY_ENABLED = true;
    Logger::SENTRY_NATIVE_ENABLED = true;
    Logger::logw("probe warning");
    Logger::logd("probe debug");
    const std::optional<std::string> function = options.get("--function");
    const std::optional<std::string> filename = options.get("--filename");
    std::string message = "UI frozen (ANR)";
    if (function)
        message += " at " + filename.value_or("??") + ":0 in " + *function;
    Logger::report_anr_event(ANREventData{message, "probe stack\n", function, filename});
    if (crash_client::testing::events().size() != 1) {
        std::fputs("anr: no freeze report was captured\n", stderr);
        return 1;
    }
    return 0;
}

int probe_analytics(const ProbeArguments& arguments)
{
    const Options options(arguments, {"--host", "--token", "--id"}, {"--session"});
    ThreadedMixpanel client(options.required("--token"), options.required("--id"), options.required("--host"));
    client.track("Probe Event", AnalyticsProperties{{"n", std::int64_t{1}}});
    if (options.has("--session")) {
        TrackerFeatureUsageAnalyticsManager manager(client);
        const FeaturesEnabledConfig features(true, false, false, false, false, true);
        const ScreenInfos screens = ScreenInfos::get_invalid_configuration();
        using namespace std::chrono;
        const auto wall = [] { return duration<double>(system_clock::now().time_since_epoch()).count(); };
        const auto started = steady_clock::now();
        manager.on_tracker_and_features_state_changed(true, features, screens, -1, "", wall());
        std::this_thread::sleep_until(started + seconds(2));
        manager.on_tracker_and_features_state_changed(false, features, screens, -1, "", wall());
    }
    client.flush();
    client.shutdown(5.0);
    return 0;
}
