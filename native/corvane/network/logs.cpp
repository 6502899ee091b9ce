#include "logs.h"

#include <corvane/logging/module_logs.h>

namespace corvane::network {

void configure_logs(const std::string& folder, logging::LogSeverity severity)
{
    logging::configure_module_log("corvane.network", folder, "core_network.log", severity);
}

}   // namespace corvane::network
