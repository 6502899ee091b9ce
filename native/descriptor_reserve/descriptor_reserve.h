#pragma once
#include <optional>

// Descriptors kept free for the program's own work and its libraries. A connection another process opens (the
// legacy result socket, the client service's endpoints) is closed as soon as it is accepted while fewer than
// RESERVE descriptors are free, so that no peer can take the last ones: libzmq ends the process when an accept
// finds none, Qt when a new thread gets no wake-up descriptor.
namespace descriptor_reserve {

// The program holds about 40 while it tracks (camera, log files, client service, Qt); what it may open beside them
// at one time (a camera reopened, a settings save and a crash report, an update download, a child's pipes, a new
// thread's wake-up descriptors, a few games connecting) comes to a few dozen at the most.
inline constexpr long RESERVE = 64;

// Descriptors the process can still open below its soft limit: 0 when not even the count can be taken for want of
// one; none when they cannot be counted (no /proc).
std::optional<long> free_descriptors();

// Whether fewer than RESERVE descriptors are free; false when they cannot be counted.
bool below_reserve();

}   // namespace descriptor_reserve
