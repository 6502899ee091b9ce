#pragma once
#include <string>

#include <corvane/logging/logging.h>

namespace corvane::network {

// From this call on the module writes its log into "core_network.log" inside `folder`, at the given level of detail.
void configure_logs(const std::string& folder, logging::LogSeverity severity);

}   // namespace corvane::network
