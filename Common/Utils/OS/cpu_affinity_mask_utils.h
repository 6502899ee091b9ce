#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The user's power mode of the backend vocabulary; declared here so this package does not depend on the backend.
enum class PowerMode : int;

// Binds the process to a few cores chosen by the power mode. Only Windows can; elsewhere a warning says so.

// The mask selecting one core (1-based), or none for an index outside 1..N (logged).
std::optional<std::uint64_t> calculate_affinity_mask(int desired_core);
// The cores the mode asks for on a system of `total_cores` logical processors.
std::vector<int> select_affinity_cores(PowerMode mode, int total_cores);
// True when priority class and affinity were both set. Never throws.
bool apply_cpu_affinity_based_on_power_mode(PowerMode mode);

// Test seam: the system name ("Linux", "Darwin", "Windows"); an empty text gives the running system's.
void set_affinity_system_name_for_testing(const std::string& system_name);
