#pragma once
#include <string>

#include <corvane/logging/logging.h>

namespace corvane::input {

// From this call on the module writes its log into "input.log" inside `folder`, at the given level of detail.
void configure_logs(const std::string& folder, logging::LogSeverity severity);

// One line of the module's own log; dropped below the configured level or before configure_logs. Any thread,
// never throws.
void log_line(logging::LogSeverity severity, const std::string& text) noexcept;

}   // namespace corvane::input
