#include "logs.h"

#include <corvane/logging/module_logs.h>

namespace corvane::oculith {

void configure_core_logs(const std::string& folder)
{
    logging::configure_module_log("corvane.oculith", folder, "core.log", std::nullopt);
}

}   // namespace corvane::oculith
