#pragma once
#include <string>

// What must reach the user even while the log file takes standard output and error. Implemented beside the
// logger, whose redirection it follows; any thread, nothing here throws.
namespace logger_console {

// One line on the standard error the program was started with, even while output is redirected. Once the log
// is redirected, a line the log file refuses (a full disk) is said here by the logger itself, once for each
// reason in a row, and dropped.
void print_error(const std::string& text) noexcept;

// Whether Logger::setPrintToFile(true) succeeded.
bool log_is_redirected();

}   // namespace logger_console
