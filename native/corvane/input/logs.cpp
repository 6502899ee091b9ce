#include "logs.h"

#include <corvane/logging/module_logs.h>

namespace corvane::input {

void configure_logs(const std::string& folder, logging::LogSeverity severity)
{
    logging::configure_module_log("corvane.input", folder, "input.log", severity);
}

}   // namespace corvane::input
