#pragma once
#include <chrono>

// Waits for a window server, a child program or another process grow with the machine's load: the given time on
// an idle machine, up to MAX_LOAD_FACTOR times it when every core is busy several times over (the one-minute load
// average per core, rounded up). A wait that still runs out means the event did not come.
namespace orvel_test {

inline constexpr int MAX_LOAD_FACTOR = 4;

int load_factor();
int load_scaled_ms(int idle_ms);
std::chrono::milliseconds load_scaled(std::chrono::milliseconds idle);

}   // namespace orvel_test
