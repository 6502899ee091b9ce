#include "Common/Utils/OS/cpu_affinity_mask_utils.h"

#include <sys/utsname.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "Common/Utils/OS/Logger.h"

namespace {

// PowerMode's numbers (PowerSaver 2, HighPerformance 3); they are stored in settings and never change.
constexpr int POWER_SAVER = 2;
constexpr int HIGH_PERFORMANCE = 3;

std::mutex g_system_name_lock;
std::string g_system_name_for_testing;

std::string _system_name()
{
    {
        std::lock_guard held(g_system_name_lock);
        if (!g_system_name_for_testing.empty())
            return g_system_name_for_testing;
    }
#ifdef _WIN32
    return "Windows";
#else
    utsname name{};
    return uname(&name) == 0 ? std::string(name.sysname) : std::string();
#endif
}

int _logical_processor_count()
{
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : static_cast<int>(count);
}

}   // namespace

std::optional<std::uint64_t> calculate_affinity_mask(int desired_core)
{
    const int total = _logical_processor_count();
    if (desired_core < 1 || desired_core > total || desired_core > 64) {
        Logger::logw("Invalid CPU affinity core index", desired_core, "- it must be an integer between 1 and", total);
        return std::nullopt;
    }
    return std::uint64_t{1} << (desired_core - 1);
}

std::vector<int> select_affinity_cores(PowerMode mode, int total_cores)
{
    std::vector<int> selected;
    if (total_cores <= 4) {
        for (int core = 1; core <= total_cores; ++core)
            selected.push_back(core);
        return selected;
    }
    if (static_cast<int>(mode) == POWER_SAVER)
        return {total_cores, total_cores - 1};
    const int start_at = 5;
    const int num_to_use = static_cast<int>(mode) == HIGH_PERFORMANCE ? 4 : 2;
    for (int i = 0; i < num_to_use; ++i) {
        if (start_at + i <= total_cores) {
            selected.push_back(start_at + i);
        } else {
            const int fallback_id = (i % (total_cores - 1)) + 2;
            if (std::find(selected.begin(), selected.end(), fallback_id) == selected.end())
                selected.push_back(fallback_id);
        }
    }
    return selected;
}

bool apply_cpu_affinity_based_on_power_mode(PowerMode mode)
{
    try {
        if (_system_name() != "Windows") {
            Logger::logw("Affinity management only implemented for Windows.");
            return false;
        }
        std::uint64_t final_mask = 0;
        for (int core : select_affinity_cores(mode, _logical_processor_count()))
            final_mask |= calculate_affinity_mask(core).value_or(0);
        if (final_mask == 0)
            return false;
        // The process calls exist only in the Windows build.
        Logger::logw("Failed to hot-swap affinity: ", "process affinity is not available in this build");
        return false;
    } catch (const std::exception& error) {
        Logger::logw("Failed to hot-swap affinity: ", error.what());
        return false;
    }
}

void set_affinity_system_name_for_testing(const std::string& system_name)
{
    std::lock_guard held(g_system_name_lock);
    g_system_name_for_testing = system_name;
}
