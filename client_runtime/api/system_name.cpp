#include "client_runtime/api/system_name.h"

#include <mutex>

#include <sys/utsname.h>

namespace corvane::orvel_eye_tracker {

namespace {
std::mutex _override_lock;
std::optional<std::string> _override;   // guarded by _override_lock
}   // namespace

std::string current_system_name()
{
    {
        std::lock_guard held(_override_lock);
        if (_override)
            return *_override;
    }
    struct utsname names {};
    if (uname(&names) != 0)
        return {};
    return names.sysname;
}

void testing_api::set_system_name(std::optional<std::string> name)
{
    std::lock_guard held(_override_lock);
    _override = std::move(name);
}

}   // namespace corvane::orvel_eye_tracker
