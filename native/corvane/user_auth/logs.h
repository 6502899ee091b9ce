#pragma once
#include <string>

#include <corvane/logging/logging.h>

namespace corvane::user_auth {

// From this call on the module writes its log into "auth.log" inside `folder`, at the given level of detail.
void configure_logs(const std::string& folder, logging::LogSeverity severity);

// Appends one line to the configured auth.log; nothing before configure_logs. Lines name attempts by kind and
// outcome only: never an e-mail address or a password.
void write_log_line(const std::string& line);

}   // namespace corvane::user_auth
