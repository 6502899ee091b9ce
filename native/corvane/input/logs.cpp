#include "logs.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include <corvane/logging/module_logs.h>

namespace corvane::input {
namespace {

struct LogTarget {
    std::mutex lock;   // guards everything below
    std::string path;
    logging::LogSeverity severity = logging::LogSeverity::INFO;
};

LogTarget& _target()
{
    static LogTarget* target = new LogTarget;   // outlives late module threads at exit
    return *target;
}

}   // namespace

void configure_logs(const std::string& folder, logging::LogSeverity severity)
{
    logging::configure_module_log("corvane.input", folder, "input.log", severity);
    LogTarget& target = _target();
    std::lock_guard held(target.lock);
    target.path = folder + "/input.log";
    target.severity = severity;
}

void log_line(logging::LogSeverity severity, const std::string& text) noexcept
try {
    LogTarget& target = _target();
    std::lock_guard held(target.lock);
    if (target.path.empty() || static_cast<int>(severity) < static_cast<int>(target.severity))
        return;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
    logging::append_to_module_log("corvane.input", target.path,
                                  std::string(stamp) + ' ' + logging::log_severity_name(severity) + " corvane.input: "
                                      + text + '\n');
} catch (...) {
}

}   // namespace corvane::input
