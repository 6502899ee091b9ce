#include "tests/support/LoadScaledWait.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace orvel_test {

int environment_time_factor()
{
    const char* value = std::getenv(TIME_FACTOR_VARIABLE);
    if (value == nullptr)
        return 1;
    const std::string_view text(value);
    int factor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    if (error != std::errc() || end != text.data() + text.size() || factor < 1 || factor > MAX_TIME_FACTOR)
        return 1;
    return factor;
}

int load_factor()
{
    const int environment = environment_time_factor();
    double load[1] = {0.0};
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    if (::getloadavg(load, 1) != 1)
        return environment;
    const int factor = static_cast<int>(std::ceil(load[0] / cores));
    return std::max(std::clamp(factor, 1, MAX_LOAD_FACTOR), environment);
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
