#include "tests/support/LoadScaledWait.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace orvel_test {

int load_factor()
{
    double load[1] = {0.0};
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    if (::getloadavg(load, 1) != 1)
        return 1;
    const int factor = static_cast<int>(std::ceil(load[0] / cores));
    return std::clamp(factor, 1, MAX_LOAD_FACTOR);
}

int load_scaled_ms(int idle_ms)
{
    return idle_ms * load_factor();
}

std::chrono::milliseconds load_scaled(std::chrono::milliseconds idle)
{
    return idle * load_factor();
}

}   // namespace orvel_test
