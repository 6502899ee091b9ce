// Logs from a static object's destructor that runs after the logger framework's own statics were torn down
// (this file's statics are built first, so they are destroyed last), as a library thread does when the host
// process exits under it.
#include <cstdio>

#include "client_runtime/framework/logger.h"

namespace {

struct LogsAtExit {
    ~LogsAtExit()
    {
        ORV_LOG_ERROR("LATE_LOGGER_NEW", "logged during exit");
        ORV_LOG_ERROR("LATE_LOGGER_KNOWN", "logged again during exit");
        std::fflush(stdout);
    }
};

LogsAtExit logs_at_exit;

}   // namespace

int main()
{
    ORV_LOG_ERROR("LATE_LOGGER_KNOWN", "logged in main");
    return 0;
}
