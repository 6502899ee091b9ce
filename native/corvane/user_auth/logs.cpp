#include "logs.h"

#include <mutex>

#include <corvane/logging/module_logs.h>

namespace corvane::user_auth {
namespace {

struct LogTarget {
    std::mutex lock;   // guards path and the writes
    std::string path;
};

LogTarget& _log_target()
{
    static LogTarget* target = new LogTarget;   // outlives late callers at exit
    return *target;
}

}   // namespace

void configure_logs(const std::string& folder, logging::LogSeverity severity)
{
    logging::configure_module_log("corvane.user_auth", folder, "auth.log", severity);
    std::lock_guard held(_log_target().lock);
    _log_target().path = folder + "/auth.log";
}

void write_log_line(const std::string& line)
{
    LogTarget& target = _log_target();
    std::lock_guard held(target.lock);
    if (target.path.empty())
        return;
    logging::append_to_module_log("corvane.user_auth", target.path, "corvane.user_auth: " + line + '\n');
}

}   // namespace corvane::user_auth
