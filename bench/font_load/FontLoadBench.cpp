// The processor time of one load of fontconfig's configuration and fonts, as the font preload loads it and as
// FcInit loads it (which also parses every file of fontconfig's folder of configuration templates), each round one
// of each, so a machine that slows down moves both alike. Budget: the preload's median at most 0.8 times FcInit's.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>

#include "Common/Utils/OS/FontConfigPreload.h"
#include "bench/support/BenchTiming.h"

namespace {

constexpr int ROUNDS = 20;
constexpr int SMOKE_ROUNDS = 2;
constexpr double BUDGET_RATIO_TO_FCINIT = 0.8;

bool g_within_budget = true;

double _thread_cpu_ms()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The processor time of one load and the end of what it loaded; empty when nothing loaded.
template <typename Load>
bool _time_load(Load&& load, std::vector<double>& cpu_ms)
{
    const double before = _thread_cpu_ms();
    FcConfig* config = load();
    const double spent = _thread_cpu_ms() - before;
    if (config == nullptr)
        return false;
    FcConfigDestroy(config);
    cpu_ms.push_back(spent);
    return true;
}

void BM_ConfigurationLoad(benchmark::State& state)
{
    const int rounds = std::getenv("ORVEL_BENCH_SMOKE") != nullptr ? SMOKE_ROUNDS : ROUNDS;
    for (auto _ : state) {
        std::vector<double> preload_ms;
        std::vector<double> fcinit_ms;
        for (int i = 0; i < rounds; ++i) {
            if (!_time_load([] { return FontConfigPreload::load_configuration(); }, preload_ms)
                || !_time_load([] { return FcInitLoadConfigAndFonts(); }, fcinit_ms)) {
                g_within_budget = false;
                state.SkipWithError("fontconfig loaded no configuration");
                return;
            }
        }
        const double preload = orvel_bench::percentile(preload_ms, 0.5);
        const double fcinit = orvel_bench::percentile(fcinit_ms, 0.5);
        const double ratio = preload / fcinit;
        std::printf("fontconfig load: the preload's %.2f ms (fastest %.2f), FcInit's %.2f ms (fastest %.2f) of "
                    "processor time, median of %d: ratio %.2f (budget %.1f)\n",
                    preload, orvel_bench::percentile(preload_ms, 0.0), fcinit,
                    orvel_bench::percentile(fcinit_ms, 0.0), rounds, ratio, BUDGET_RATIO_TO_FCINIT);
        std::fflush(stdout);
        state.counters["preload_ms"] = preload;
        state.counters["fcinit_ms"] = fcinit;
        state.counters["ratio"] = ratio;
        if (ratio > BUDGET_RATIO_TO_FCINIT) {
            g_within_budget = false;
            state.SkipWithError("the preload's load over budget");
        }
    }
}
BENCHMARK(BM_ConfigurationLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return orvel_bench::budget_exit_status(g_within_budget);
}
