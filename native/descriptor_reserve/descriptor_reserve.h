#pragma once
#include <optional>

// Descriptors kept free for the program's own work and its libraries. A connection another process opens (the
// legacy result socket, the client service's endpoints) is closed as soon as it is accepted while fewer than
// RESERVE descriptors are free, so that no peer can take the last ones: libzmq ends the process when an accept
// finds none, Qt when a new thread gets no wake-up descriptor.
namespace descriptor_reserve {

// Beyond the program's steady use (about a hundred with the camera, the log files, the X connection and the
// client service): a camera reopened, the settings' and the crash report's files, an update download, a child
// process's pipes and a few games connecting at once take a few dozen at the most.
inline constexpr long RESERVE = 64;

// Descriptors the process can still open below its soft limit: 0 when not even the count can be taken for want of
// one; none when they cannot be counted (no /proc).
std::optional<long> free_descriptors();

// Whether fewer than RESERVE descriptors are free; false when they cannot be counted.
bool below_reserve();

}   // namespace descriptor_reserve
