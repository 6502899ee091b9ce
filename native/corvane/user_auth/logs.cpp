#include "logs.h"

#include <corvane/logging/module_logs.h>

namespace corvane::user_auth {

void configure_logs(const std::string& folder, logging::LogSeverity severity)
{
    logging::configure_module_log("corvane.user_auth", folder, "auth.log", severity);
}

}   // namespace corvane::user_auth
