#pragma once
#include <string>

#include <corvane/logging/logging.h>

namespace corvane::input {

// From this call on the module writes its log into "input.log" inside `folder`, at the given level of detail.
void configure_logs(const std::string& folder, logging::LogSeverity severity);

}   // namespace corvane::input
