#include "logs.h"

#include <cstdio>
#include <mutex>

#include <corvane/logging/module_logs.h>

namespace corvane::oculith {

namespace {

struct CoreLog
{
    std::mutex lock;   // guards everything below
    std::string folder;
    std::vector<std::string> lines;
};

CoreLog& _core_log()
{
    static CoreLog* log = new CoreLog;   // outlives late callers at exit
    return *log;
}

}   // namespace

void configure_core_logs(const std::string& folder)
{
    logging::configure_module_log("corvane.oculith", folder, "core.log", std::nullopt);
    CoreLog& log = _core_log();
    std::lock_guard held(log.lock);
    log.folder = folder;
}

void core_log(const std::string& line)
{
    CoreLog& log = _core_log();
    std::lock_guard held(log.lock);
    log.lines.push_back(line);
    std::fprintf(stderr, "%s\n", line.c_str());
    if (!log.folder.empty())
        logging::append_to_module_log("corvane.oculith", log.folder + "/core.log", line + '\n');
}

namespace testing {

std::vector<std::string> core_log_lines()
{
    CoreLog& log = _core_log();
    std::lock_guard held(log.lock);
    return log.lines;
}

void reset_core_log_lines()
{
    CoreLog& log = _core_log();
    std::lock_guard held(log.lock);
    log.lines.clear();
}

}   // namespace testing

}   // namespace corvane::oculith
