// Budget: starting a program from a process that has written 512 MiB costs at most twice starting it from one
// that has written little, in the same run: a start copies none of the caller's page tables. And a start that closes
// every inherited descriptor one by one (a kernel without close_range), the limit raised to its hard bound, costs at
// most 1.5 times one that closes them with close_range: the child closes what the parent held, not up to the limit.
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "bench/support/BenchTiming.h"
#include "bench/support/RunTimesReporter.h"
#include "Common/Utils/OS/child_spawn.h"

namespace {

constexpr std::size_t HELD_BYTES = std::size_t{512} << 20;
constexpr double BUDGET_RATIO = 2.0;
constexpr double CLOSE_BUDGET_RATIO = 1.5;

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
    use_close_range_for_testing(state.range(0) == 0);
    char program[] = "/bin/true";
    char* argv[] = {program, nullptr};
    ChildSpawn spawn;
    spawn.path = program;
    spawn.argv = argv;
    spawn.stdin_fd = ChildSpawn::NULL_DEVICE;
    spawn.close_other_descriptors = true;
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
    use_close_range_for_testing(true);
    ::setrlimit(RLIMIT_NOFILE, &started);
}

BENCHMARK(_spawn_closing)->ArgName("one_by_one")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}   // namespace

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
    if (const std::optional<double> ratio = _ratio(reporter, "_spawn_closing/one_by_one:0/real_time",
                                                   "_spawn_closing/one_by_one:1/real_time")) {
        std::printf("start closing one by one / start closing by close_range: %.2f (budget %.1f)\n", *ratio,
                    CLOSE_BUDGET_RATIO);
        within = within && *ratio <= CLOSE_BUDGET_RATIO;
    }
    return orvel_bench::budget_exit_status(within);
}
