#include "logs.h"

#include <corvane/logging/module_logs.h>

namespace corvane::streaming {

void configure_logs(const std::string& folder, logging::LogSeverity severity)
{
    logging::configure_module_log("corvane.streaming", folder, "streaming.log", severity);
}

}   // namespace corvane::streaming
