#pragma once
#include <chrono>

// Waits for a window server, a child program or another process grow with the machine's load: the given time on
// an idle machine, up to MAX_LOAD_FACTOR times it when every core is busy several times over (the one-minute load
// average per core, rounded up). A wait that still runs out means the event did not come.
//
// The environment can raise the factor where the load average does not show how slow the run is (a sanitizer
// build, an emulator, a run started beside other work before the average has caught up): ORVEL_TEST_TIME_FACTOR=N,
// a whole number from 1 to MAX_TIME_FACTOR, and every wait is at least N times its idle time.
namespace orvel_test {

inline constexpr int MAX_LOAD_FACTOR = 4;
inline constexpr const char* TIME_FACTOR_VARIABLE = "ORVEL_TEST_TIME_FACTOR";
inline constexpr int MAX_TIME_FACTOR = 100;

// The factor the environment asks for: 1 when ORVEL_TEST_TIME_FACTOR is unset or not a whole number from 1 to
// MAX_TIME_FACTOR.
int environment_time_factor();

// The factor every wait is scaled by: the load's, or the environment's when that is larger.
int load_factor();
int load_scaled_ms(int idle_ms);
std::chrono::milliseconds load_scaled(std::chrono::milliseconds idle);

}   // namespace orvel_test
