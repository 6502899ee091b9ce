#pragma once
#include <string>

#include <corvane/logging/logging.h>

namespace corvane::user_auth {

// From this call on the module writes its log into "auth.log" inside `folder`, at the given level of detail.
void configure_logs(const std::string& folder, logging::LogSeverity severity);

}   // namespace corvane::user_auth
