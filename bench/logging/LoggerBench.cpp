// Budget: a suppressed per-frame debug line with crash reporting on, from 8 threads, costs at most three times
// formatting the same message into a std::string in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <crash_client/crash_client.h>

#include "bench/support/BenchTiming.h"
#include "bench/support/RunTimesReporter.h"
#include "Common/Utils/OS/Logger.h"

namespace {

constexpr double BUDGET_RATIO = 3.0;

void _format_message(benchmark::State& state)
{
    std::int64_t frame = 0;
    for (auto _ : state) {
        std::string text = logger_detail::message("frame", ++frame, "tracked in", 3.25, "ms", true);
        benchmark::DoNotOptimize(text);
    }
}

void _suppressed_logdf(benchmark::State& state)
{
    if (state.thread_index() == 0) {
        crash_client::init(crash_client::Options{});
        Logger::SENTRY_ENABLED = true;
        Logger::SENTRY_NATIVE_ENABLED = true;
        Logger::ENABLE_DEBUG_FRAME_LOG = false;
    }
    std::int64_t frame = 0;
    for (auto _ : state)
        Logger::logdf("frame", ++frame, "tracked in", 3.25, "ms", true);
}

BENCHMARK(_format_message)->Threads(8)->UseRealTime();
BENCHMARK(_suppressed_logdf)->Threads(8)->UseRealTime();

}   // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    orvel_bench::RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    double format = 0.0;
    double logdf = 0.0;
    for (const auto& [name, time] : reporter.seconds_per_iteration) {
        if (name.rfind("_format_message", 0) == 0)
            format = time;
        if (name.rfind("_suppressed_logdf", 0) == 0)
            logdf = time;
    }
    if (format <= 0.0 || logdf <= 0.0)
        return 0;   // filtered out
    const double ratio = logdf / format;
    std::printf("suppressed logdf / formatting: %.2f (budget %.1f)\n", ratio, BUDGET_RATIO);
    return orvel_bench::budget_exit_status(ratio <= BUDGET_RATIO);
}
