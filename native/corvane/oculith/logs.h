#pragma once
#include <string>
#include <vector>

namespace corvane::oculith {

// From this call on the engine writes its log into "core.log" inside `folder`.
void configure_core_logs(const std::string& folder);

// One line of the engine's own log: standard error, and "core.log" once configured. Any thread.
void core_log(const std::string& line);

namespace testing {
std::vector<std::string> core_log_lines();   // every line since the last reset, oldest first
void reset_core_log_lines();
}   // namespace testing

}   // namespace corvane::oculith
