#pragma once
#include <string>
#include <vector>

#include <corvane/logging/logging.h>

namespace corvane::streaming {

// From this call on the module writes its log into "streaming.log" inside `folder`, at the given level of detail.
void configure_logs(const std::string& folder, logging::LogSeverity severity);

// One line of the module's own log: into streaming.log once configured, on stderr before that.
void log_line(logging::LogSeverity severity, const std::string& text);

namespace testing {
std::vector<std::string> logged_lines();   // the latest lines, oldest first
void forget_logged_lines();   // a test's count starts from its own lines
}   // namespace testing

}   // namespace corvane::streaming
