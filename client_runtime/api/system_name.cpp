#include "client_runtime/api/system_name.h"

#include <mutex>

#include <sys/utsname.h>

#include "client_runtime/framework/fork_guard.h"

namespace corvane::orvel_eye_tracker {

namespace {
std::mutex _override_lock;
std::optional<std::string> _override;   // guarded by _override_lock
[[maybe_unused]] const bool g_override_lock_held_across_fork =
    framework::fork_guard::hold_across_fork(_override_lock, framework::fork_guard::Depth::LEAF);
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
