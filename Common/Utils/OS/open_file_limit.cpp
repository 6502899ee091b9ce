#include "Common/Utils/OS/open_file_limit.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include <pthread.h>
#include <sys/resource.h>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/LoggerConsole.h"
#include "descriptor_reserve/descriptor_reserve.h"

namespace {

// The soft limit before the raise; 0: never raised. Read in children between fork and exec.
std::atomic<rlim_t> g_started_soft_limit{0};
static_assert(std::atomic<rlim_t>::is_always_lock_free);

// An unlimited hard limit is refused as a soft limit: the kernel's ceiling for one process stands in.
rlim_t _kernel_ceiling(rlim_t hard)
{
    if (hard != RLIM_INFINITY)
        return hard;
    std::ifstream nr_open("/proc/sys/fs/nr_open");
    unsigned long ceiling = 0;
    if (nr_open >> ceiling && ceiling > 0)
        return static_cast<rlim_t>(ceiling);
    return hard;
}

void _restore_in_child()
{
    restore_started_open_file_limit();
}

void _say_too_small(const rlimit& limit)
{
    const std::string serving = std::to_string(descriptor_reserve::SERVING_LIMIT);
    const std::string line = "the open file limit is " + std::to_string(limit.rlim_cur) + " (hard limit "
                             + std::to_string(limit.rlim_max) + "), below the " + serving
                             + " that serving games and legacy readers needs, so fewer of them, or none, can connect; "
                               "raise it to "
                             + serving + " or more (ulimit -n " + serving + " in the shell that starts it)";
    Logger::logw("raise_open_file_limit:", line);
    logger_console::print_error(std::string(program_invocation_short_name) + ": " + line);
}

}   // namespace

void raise_open_file_limit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        Logger::logw("raise_open_file_limit: the open file limit cannot be read:", std::strerror(errno));
        return;
    }
    const rlim_t wanted = _kernel_ceiling(limit.rlim_max);
    if (limit.rlim_cur < wanted) {
        rlimit raised = limit;
        raised.rlim_cur = wanted;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            if (g_started_soft_limit.exchange(limit.rlim_cur) == 0)
                ::pthread_atfork(nullptr, nullptr, &_restore_in_child);
            limit = raised;
        } else {
            Logger::logw("raise_open_file_limit: raising the open file limit from",
                         static_cast<unsigned long>(limit.rlim_cur), "failed:", std::strerror(errno));
        }
    }
    Logger::logd("raise_open_file_limit: open files soft limit", static_cast<unsigned long>(limit.rlim_cur),
                 "hard limit", static_cast<unsigned long>(limit.rlim_max));
    if (limit.rlim_cur < static_cast<rlim_t>(descriptor_reserve::SERVING_LIMIT))
        _say_too_small(limit);
}

void restore_started_open_file_limit() noexcept
{
    if (const std::optional<rlimit> limit = started_open_file_limit_for_child())
        ::setrlimit(RLIMIT_NOFILE, &*limit);
}

std::optional<rlimit> started_open_file_limit_for_child() noexcept
{
    const rlim_t started = g_started_soft_limit.load();
    rlimit limit{};
    if (started == 0 || ::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur <= started)
        return std::nullopt;
    limit.rlim_cur = started;
    return limit;
}
