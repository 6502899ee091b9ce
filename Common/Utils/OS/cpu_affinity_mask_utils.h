#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The user's power mode of the backend vocabulary; declared here so this package does not depend on the backend.
enum class PowerMode : int;

// Binds the process to a few cores chosen by the power mode. Only Windows can; elsewhere a warning says so.

// The process calls the binding makes; the real ones exist only in the Windows build. Each failing call
// throws std::runtime_error with the system's description.
class ProcessAffinityCalls
{
public:
    virtual ~ProcessAffinityCalls() = default;
    virtual int logical_processor_count() = 0;   // 0 when the system cannot tell
    virtual void set_normal_priority_class() = 0;
    virtual void set_process_affinity_mask(std::uint64_t mask) = 0;
};

// The mask selecting one core (1-based), or none for an index outside 1..N (logged).
std::optional<std::uint64_t> calculate_affinity_mask(int desired_core);
// The cores the mode asks for on a system of `total_cores` logical processors.
std::vector<int> select_affinity_cores(PowerMode mode, int total_cores);
// The debug text of a successful binding, e.g. "Hot-swapped PowerMode.Balanced: Cores [5, 6]".
std::string affinity_hot_swap_text(PowerMode mode, const std::vector<int>& selected_cores);
// True when priority class and affinity were both set. Never throws. The default mode is Balanced.
bool apply_cpu_affinity_based_on_power_mode(PowerMode mode = static_cast<PowerMode>(1));

// Test seams: the system name ("Linux", "Darwin", "Windows"; empty gives the running system's) and the process
// calls (null gives the real ones).
void set_affinity_system_name_for_testing(const std::string& system_name);
void set_process_affinity_calls_for_testing(ProcessAffinityCalls* calls);
