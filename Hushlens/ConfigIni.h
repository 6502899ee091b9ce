#pragma once
#include <cstdint>
#include <string>

// The values of the global configuration file "config.ini", read once by the early preparation and only read
// afterwards (any thread, no lock). Changing a field means making a copy.
enum class DriverPriority : int { Legacy = 1, Modern = 2, Both = 3 };

// Readers compare modes by value: "at least Standard", "equal to Verbose".
enum class DebugMode : int { Default = 1, Standard = 2, Verbose = 3 };

struct ConfigIni {
    DebugMode debug_execution_mode = DebugMode::Default;
    DebugMode debug_startup_mode = DebugMode::Default;
    DebugMode debug_auth_mode = DebugMode::Default;
    DriverPriority webcam_prioritized_driver = DriverPriority::Modern;
    bool debug_detailed_filters_mode = false;
    bool anonymous_app_usage_for_analytics_mode = true;
    bool sentry_enabled = true;
    std::string user_id_for_anonymous_analytics;
    std::string update_feed_base_url;    // its password is never logged: see AppPrepare::_config_ini_for_logging
    std::string update_feed_sas_token;   // never logged: see AppPrepare::_config_ini_for_logging
    std::int64_t update_check_interval_minutes = 1440;

    bool operator==(const ConfigIni&) const = default;

    // "ConfigIni(debug_execution_mode=<DebugMode.Default: 1>, ..., update_check_interval_minutes=1440)".
    std::string repr() const;
};

std::string debug_mode_repr(DebugMode mode);             // "<DebugMode.Verbose: 3>"
std::string driver_priority_repr(DriverPriority value);  // "<DriverPriority.Modern: 2>"
