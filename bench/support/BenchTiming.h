#pragma once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace orvel_bench {

// The mean wall-clock time of one call over `calls` calls, in nanoseconds.
template <typename F>
double ns_per_call(F&& f, int calls)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        f();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / calls;
}

// The value below which the fraction p (0 to 1) of the values lie; the values must not be empty.
inline double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

// A benchmark program's status: 1 when a budget was missed, except in a smoke run (ORVEL_BENCH_SMOKE set), whose
// runs are too short to judge a budget by; it only shows that the program builds and runs.
inline int budget_exit_status(bool within_budget)
{
    if (within_budget)
        return 0;
    if (std::getenv("ORVEL_BENCH_SMOKE") != nullptr) {
        std::printf("smoke run: budget not judged\n");
        return 0;
    }
    return 1;
}

}   // namespace orvel_bench
