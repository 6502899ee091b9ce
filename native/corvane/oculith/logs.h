#pragma once
#include <string>

namespace corvane::oculith {

// From this call on the engine writes its log into "core.log" inside `folder`.
void configure_core_logs(const std::string& folder);

}   // namespace corvane::oculith
