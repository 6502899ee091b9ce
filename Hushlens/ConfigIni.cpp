#include "Hushlens/ConfigIni.h"

#include "Common/Utils/PyText.h"

namespace {

const char* _debug_mode_name(DebugMode mode)
{
    switch (mode) {
    case DebugMode::Default: return "Default";
    case DebugMode::Standard: return "Standard";
    case DebugMode::Verbose: return "Verbose";
    }
    return "?";
}

const char* _driver_priority_name(DriverPriority value)
{
    switch (value) {
    case DriverPriority::Legacy: return "Legacy";
    case DriverPriority::Modern: return "Modern";
    case DriverPriority::Both: return "Both";
    }
    return "?";
}

}   // namespace

std::string debug_mode_repr(DebugMode mode)
{
    return std::string("<DebugMode.") + _debug_mode_name(mode) + ": " + std::to_string(static_cast<int>(mode)) + ">";
}

std::string driver_priority_repr(DriverPriority value)
{
    return std::string("<DriverPriority.") + _driver_priority_name(value) + ": "
        + std::to_string(static_cast<int>(value)) + ">";
}

std::string ConfigIni::repr() const
{
    std::string text = "ConfigIni(";
    text += "debug_execution_mode=" + debug_mode_repr(debug_execution_mode);
    text += ", debug_startup_mode=" + debug_mode_repr(debug_startup_mode);
    text += ", debug_auth_mode=" + debug_mode_repr(debug_auth_mode);
    text += ", webcam_prioritized_driver=" + driver_priority_repr(webcam_prioritized_driver);
    text += std::string(", debug_detailed_filters_mode=") + std::string(py_text::bool_text(debug_detailed_filters_mode));
    text += std::string(", anonymous_app_usage_for_analytics_mode=")
        + std::string(py_text::bool_text(anonymous_app_usage_for_analytics_mode));
    text += std::string(", sentry_enabled=") + std::string(py_text::bool_text(sentry_enabled));
    text += ", user_id_for_anonymous_analytics=" + py_text::str_repr(user_id_for_anonymous_analytics);
    text += ", update_feed_base_url=" + py_text::str_repr(update_feed_base_url);
    text += ", update_feed_sas_token=" + py_text::str_repr(update_feed_sas_token);
    text += ", update_check_interval_minutes=" + std::to_string(update_check_interval_minutes);
    text += ")";
    return text;
}
