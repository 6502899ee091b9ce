#pragma once
#include <optional>

// Descriptors kept free for the program's own work and its libraries. A connection another process opens (the
// legacy result socket, the client service's endpoints) is closed as soon as it is accepted while fewer than
// reserve() descriptors are free, so that no peer can take the last ones: libzmq ends the process when an accept
// finds none, Qt when a new thread gets no wake-up descriptor.
namespace descriptor_reserve {

// The program holds about 40 while it tracks (camera, log files, client service, Qt); what it may open beside them
// at one time (a camera reopened, a settings save and a crash report, an update download, a child's pipes, a new
// thread's wake-up descriptors, a few games connecting) comes to a few dozen at the most.
inline constexpr long RESERVE = 64;
// Under a smaller soft limit the reserve is a quarter of it, so that the program's own ~40 still leave room for a
// game (about 5 descriptors each); never less than this, what a turn-away and its log line take.
inline constexpr long MIN_RESERVE = 8;
// The soft limit from which the reserve is whole and the program, the legacy readers' cap of 32 and a few dozen
// games fit beside it.
inline constexpr long SERVING_LIMIT = 4 * RESERVE;

constexpr long reserve_for_limit(long soft_limit)
{
    const long quarter = soft_limit / 4;
    return quarter >= RESERVE ? RESERVE : quarter <= MIN_RESERVE ? MIN_RESERVE : quarter;
}

// The reserve for the current soft limit: RESERVE when the limit is unlimited or cannot be read.
long reserve();

// Descriptors the process can still open below its soft limit: 0 when not even the count can be taken for want of
// one; none when they cannot be counted (no /proc).
std::optional<long> free_descriptors();

// Whether fewer than reserve() descriptors are free; false when they cannot be counted.
bool below_reserve();

}   // namespace descriptor_reserve
