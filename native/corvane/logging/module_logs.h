#pragma once
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "logging.h"

// What the native stand-ins share for their own log files: loading a module, and being told the folder for its
// log. Each configure call is recorded and leaves one line in the module's file, so routing can be checked.
namespace corvane::logging {

// Throws std::runtime_error("No module named '<module>'") while the module is switched unavailable.
void load_module(const std::string& module);

// Records the call, then appends one line to folder/file_name. Throws std::runtime_error while the module's
// configure is switched to fail, std::system_error when the file cannot be written.
void configure_module_log(const std::string& module, const std::string& folder, const std::string& file_name,
                          std::optional<LogSeverity> severity);

std::string log_severity_name(LogSeverity severity);   // "DEBUG", "INFO", "WARN", "ERROR"

// Appends `text` to the log file at `path`, made when missing: only to a regular file, opened without waiting
// (Common/Utils/RegularFile.h), so a FIFO, a socket, a device or a folder put there while the module runs costs
// its lines, never the module's thread. The first refusal of a path, and the first again after a write went
// through, is one line on the standard error naming the file, from `module`. Any thread; none when written.
std::error_code append_to_module_log(const std::string& module, const std::string& path, const std::string& text);

namespace testing {
struct ModuleLogCall {
    std::string module;
    std::string folder;
    std::optional<LogSeverity> severity;
};
std::vector<ModuleLogCall> module_log_calls();   // in call order
void set_module_unavailable(const std::string& module, bool unavailable);
void set_configure_throws(const std::string& module, bool throws);
void reset_module_logs();
}   // namespace testing

}   // namespace corvane::logging
