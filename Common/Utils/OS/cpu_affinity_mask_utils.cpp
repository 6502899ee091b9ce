#include "Common/Utils/OS/cpu_affinity_mask_utils.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/os_system_name.h"

namespace {

// PowerMode's numbers; they are stored in settings and never change.
constexpr int SYSTEM_DETERMINED = 0;
constexpr int BALANCED = 1;
constexpr int POWER_SAVER = 2;
constexpr int HIGH_PERFORMANCE = 3;

class SystemProcessAffinityCalls : public ProcessAffinityCalls
{
public:
    int logical_processor_count() override { return static_cast<int>(std::thread::hardware_concurrency()); }

    void set_normal_priority_class() override
    {
#ifdef _WIN32
        if (!SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS))
            throw std::runtime_error("SetPriorityClass failed with error " + std::to_string(GetLastError()));
#else
        throw std::runtime_error("process priority classes are not available in this build");
#endif
    }

    void set_process_affinity_mask([[maybe_unused]] std::uint64_t mask) override
    {
#ifdef _WIN32
        if (!SetProcessAffinityMask(GetCurrentProcess(), static_cast<DWORD_PTR>(mask)))
            throw std::runtime_error("SetProcessAffinityMask failed with error " + std::to_string(GetLastError()));
#else
        throw std::runtime_error("process affinity is not available in this build");
#endif
    }
};

std::mutex g_seam_lock;
std::string g_system_name_for_testing;
ProcessAffinityCalls* g_calls_for_testing = nullptr;

std::string _system_name()
{
    {
        std::lock_guard held(g_seam_lock);
        if (!g_system_name_for_testing.empty())
            return g_system_name_for_testing;
    }
    return os_system_name();
}

ProcessAffinityCalls& _calls()
{
    static SystemProcessAffinityCalls system_calls;
    std::lock_guard held(g_seam_lock);
    return g_calls_for_testing != nullptr ? *g_calls_for_testing : system_calls;
}

int _logical_processor_count()
{
    const int count = _calls().logical_processor_count();
    return count <= 0 ? 1 : count;
}

const char* _mode_name(PowerMode mode)
{
    switch (static_cast<int>(mode)) {
    case SYSTEM_DETERMINED:
        return "SystemDetermined";
    case BALANCED:
        return "Balanced";
    case POWER_SAVER:
        return "PowerSaver";
    case HIGH_PERFORMANCE:
        return "HighPerformance";
    default:
        return "Unknown";
    }
}

}   // namespace

std::optional<std::uint64_t> calculate_affinity_mask(int desired_core)
{
    const int total = _logical_processor_count();
    // A process mask holds 64 processors; a higher index cannot be bound.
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

std::string affinity_hot_swap_text(PowerMode mode, const std::vector<int>& selected_cores)
{
    std::string text = std::string("Hot-swapped PowerMode.") + _mode_name(mode) + ": Cores [";
    for (std::size_t i = 0; i < selected_cores.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += std::to_string(selected_cores[i]);
    }
    return text + "]";
}

bool apply_cpu_affinity_based_on_power_mode(PowerMode mode)
{
    try {
        if (_system_name() != "Windows") {
            Logger::logw("Affinity management only implemented for Windows.");
            return false;
        }
        const std::vector<int> selected = select_affinity_cores(mode, _logical_processor_count());
        std::uint64_t final_mask = 0;
        for (int core : selected)
            final_mask |= calculate_affinity_mask(core).value_or(0);
        if (final_mask == 0)
            return false;
        ProcessAffinityCalls& calls = _calls();
        calls.set_normal_priority_class();
        calls.set_process_affinity_mask(final_mask);
        Logger::logd(affinity_hot_swap_text(mode, selected));
        return true;
    } catch (const std::exception& error) {
        Logger::logw("Failed to hot-swap affinity: " + std::string(error.what()));
        return false;
    } catch (...) {
        Logger::logw("Failed to hot-swap affinity: unknown error");
        return false;
    }
}

void set_affinity_system_name_for_testing(const std::string& system_name)
{
    std::lock_guard held(g_seam_lock);
    g_system_name_for_testing = system_name;
}

void set_process_affinity_calls_for_testing(ProcessAffinityCalls* calls)
{
    std::lock_guard held(g_seam_lock);
    g_calls_for_testing = calls;
}
