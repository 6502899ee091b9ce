// Frame-path costs of the calibration flow and the presence detector, against a bare mutex lock/unlock in the
// same run. Budgets: the idle pop within 3x of the bare lock and allocation-free; an enabled presence update
// within 5x. "allocs_per_iteration" counts operator new calls.
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

#include <benchmark/benchmark.h>

#include "Common/Backend/calibration_flow_controller.h"
#include "Common/Backend/single_person_presence_detector.h"

namespace {

std::atomic<long> g_allocations{0};

}   // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

void report_allocations(benchmark::State& state, long before)
{
    state.counters["allocs_per_iteration"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_BareMutexLockUnlock(benchmark::State& state)
{
    std::mutex lock;
    for (auto _ : state) {
        lock.lock();
        benchmark::ClobberMemory();
        lock.unlock();
    }
}
BENCHMARK(BM_BareMutexLockUnlock);

void BM_IdlePopCalibrationData(benchmark::State& state)
{
    CalibrationFlowController controller([](const CalibrationInfo&) {});
    const long before = g_allocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(controller.pop_calibration_data_if_calibration_valid());
    report_allocations(state, before);
}
BENCHMARK(BM_IdlePopCalibrationData);

void BM_EnabledPresenceUpdate(benchmark::State& state)
{
    double now = 0.0;
    SinglePersonPresenceDetector detector([](double, PersonPresenceStatus) {}, [&now] { return now += 0.033; });
    detector.set_duration_lost_to_report_person_lost_in_sec(5.0);
    detector.set_enabled_status(true);
    bool lost = false;
    int frame = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        if (++frame % 64 == 0)
            lost = !lost;
        benchmark::DoNotOptimize(detector.update_and_get_person_presence_status(lost));
    }
    report_allocations(state, before);
}
BENCHMARK(BM_EnabledPresenceUpdate);

}   // namespace
