// Budget: starting a program from a process that has written 512 MiB costs at most twice starting it from one
// that has written little, in the same run: a start copies none of the caller's page tables. And a start that closes
// every inherited descriptor one by one (a kernel without close_range), the limit raised to its hard bound, costs at
// most 3 times one that closes them with close_range, the fastest start of each: the child closes up to what
// the parent held (the descriptors it holds open are closed one by one either way), not up to the limit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "bench/support/BenchTiming.h"
#include "bench/support/RunTimesReporter.h"
#include "Common/Utils/OS/child_spawn.h"

namespace {

constexpr std::size_t HELD_BYTES = std::size_t{512} << 20;
constexpr double BUDGET_RATIO = 2.0;
constexpr double CLOSE_BUDGET_RATIO = 3.0;

// Written memory in small pages, as a process holding the network has: huge pages would hide the page tables.
class HeldMemory
{
public:
    explicit HeldMemory(std::size_t bytes) : _bytes(bytes)
    {
        if (bytes == 0)
            return;
        void* mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return;
        _base = static_cast<char*>(mapped);
        ::madvise(_base, bytes, MADV_NOHUGEPAGE);
        std::memset(_base, 1, bytes);
    }
    ~HeldMemory()
    {
        if (_base != nullptr)
            ::munmap(_base, _bytes);
    }
    HeldMemory(const HeldMemory&) = delete;
    HeldMemory& operator=(const HeldMemory&) = delete;

    bool ok() const { return _bytes == 0 || _base != nullptr; }

private:
    std::size_t _bytes;
    char* _base = nullptr;
};

// The start alone: the child's own run and its reaping are left out.
void _spawn_true(benchmark::State& state)
{
    const HeldMemory held(state.range(0) != 0 ? HELD_BYTES : 0);
    if (!held.ok()) {
        state.SkipWithError("the memory to hold could not be mapped");
        return;
    }
    char program[] = "/bin/true";
    char* argv[] = {program, nullptr};
    ChildSpawn spawn;
    spawn.path = program;
    spawn.argv = argv;
    spawn.stdin_fd = ChildSpawn::NULL_DEVICE;
    for (auto _ : state) {
        pid_t pid = -1;
        const int error = spawn_child(spawn, pid);
        state.PauseTiming();
        if (error != 0) {
            state.SkipWithError(("cannot start /bin/true: " + std::string(std::strerror(error))).c_str());
            state.ResumeTiming();
            break;
        }
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        state.ResumeTiming();
    }
}

BENCHMARK(_spawn_true)->ArgName("holding_512_mib")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The fastest start of each kind, the two taken in turn: the wall time of a start moves with the machine's load far
// more than the close loop costs, and the quickest is the one the load touched least.
struct FastestStarts {
    double close_range = 0.0;
    double one_by_one = 0.0;
};
std::optional<FastestStarts> g_fastest_starts;

// As the program runs: its soft limit raised to the hard one, and each child told to close what it inherits.
void _spawn_closing(benchmark::State& state)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        state.SkipWithError("cannot read the open file limit");
        return;
    }
    const rlimit started = limit;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    char program[] = "/bin/true";
    char* argv[] = {program, nullptr};
    ChildSpawn spawn;
    spawn.path = program;
    spawn.argv = argv;
    spawn.stdin_fd = ChildSpawn::NULL_DEVICE;
    spawn.close_other_descriptors = true;
    FastestStarts fastest{1e9, 1e9};
    const auto start_once = [&spawn](bool by_close_range) -> std::optional<double> {
        use_close_range_for_testing(by_close_range);
        pid_t pid = -1;
        const auto before = std::chrono::steady_clock::now();
        const int error = spawn_child(spawn, pid);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - before;
        if (error != 0)
            return std::nullopt;
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        return took.count();
    };
    for (auto _ : state) {
        const std::optional<double> by_range = start_once(true);
        const std::optional<double> one_by_one = start_once(false);
        if (!by_range || !one_by_one) {
            state.SkipWithError("cannot start /bin/true");
            break;
        }
        fastest.close_range = std::min(fastest.close_range, *by_range);
        fastest.one_by_one = std::min(fastest.one_by_one, *one_by_one);
        state.SetIterationTime(*by_range + *one_by_one);
    }
    use_close_range_for_testing(true);
    ::setrlimit(RLIMIT_NOFILE, &started);
    if (!state.error_occurred() && state.iterations() > 0)
        g_fastest_starts = fastest;
    state.counters["fastest_close_range_us"] = fastest.close_range * 1e6;
    state.counters["fastest_one_by_one_us"] = fastest.one_by_one * 1e6;
}

BENCHMARK(_spawn_closing)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMicrosecond);

// The ratio of two runs of this program, or none when either was filtered out.
std::optional<double> _ratio(const orvel_bench::RunTimesReporter& reporter, const std::string& base,
                             const std::string& compared)
{
    const auto small = reporter.seconds_per_iteration.find(base);
    const auto large = reporter.seconds_per_iteration.find(compared);
    if (small == reporter.seconds_per_iteration.end() || large == reporter.seconds_per_iteration.end()
        || small->second <= 0.0)
        return std::nullopt;
    return large->second / small->second;
}
}   // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    orvel_bench::RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool within = true;
    if (const std::optional<double> ratio = _ratio(reporter, "_spawn_true/holding_512_mib:0/real_time",
                                                   "_spawn_true/holding_512_mib:1/real_time")) {
        std::printf("start holding 512 MiB / start holding little: %.2f (budget %.1f)\n", *ratio, BUDGET_RATIO);
        within = within && *ratio <= BUDGET_RATIO;
    }
    if (g_fastest_starts && g_fastest_starts->close_range > 0.0) {
        const double ratio = g_fastest_starts->one_by_one / g_fastest_starts->close_range;
        std::printf("start closing one by one / start closing by close_range: %.2f (budget %.1f)\n", ratio,
                    CLOSE_BUDGET_RATIO);
        within = within && ratio <= CLOSE_BUDGET_RATIO;
    }
    return orvel_bench::budget_exit_status(within);
}
