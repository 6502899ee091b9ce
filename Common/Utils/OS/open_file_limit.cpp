#include "Common/Utils/OS/open_file_limit.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <sys/resource.h>

#include "Common/Utils/OS/Logger.h"

namespace {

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
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
        else
            Logger::logw("raise_open_file_limit: raising the open file limit from",
                         static_cast<unsigned long>(limit.rlim_cur), "failed:", std::strerror(errno));
    }
    Logger::logd("raise_open_file_limit: open files soft limit", static_cast<unsigned long>(limit.rlim_cur),
                 "hard limit", static_cast<unsigned long>(limit.rlim_max));
}
