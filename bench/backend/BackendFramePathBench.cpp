#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include <QCoreApplication>

#include "bench/support/BenchTiming.h"
#include "bench/support/RunTimesReporter.h"
#include "Hushlens/Backend/backend_manager.h"
#include "tests/support/backend/FakeBackendComponents.h"

// The working-device frame path with no image work due (the virtual camera fed, its last write too recent, no
// tracking consumer) against the bare cost it is allowed: two relaxed atomic loads and one steady-clock read.
namespace {

constexpr double BUDGET_RATIO = 3.0;

std::atomic<bool> flag_a{false};
std::atomic<bool> flag_b{true};

void _baseline(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(flag_a.load(std::memory_order_relaxed));
        benchmark::DoNotOptimize(flag_b.load(std::memory_order_relaxed));
        benchmark::DoNotOptimize(std::chrono::steady_clock::now());
    }
}

void _frame_not_due(benchmark::State& state)
{
    auto fakes = std::make_shared<orvel_test::FakeBackendComponents>();
    fakes->real_clock = true;
    BackendManager manager(TrackingProfile::DESKTOP, "/scratch/calibration.bin", 1,
                           orvel_test::make_fake_backend_component_factory(fakes));
    manager.activate_drivers({Driver::V4L2_WEBCAM});
    manager.request_data_for_consumer(BackendDataConsumer::VirtualCameraFeed, true);
    const DeviceFrame frame = orvel_test::make_frame();
    const KzCameras cameras;
    manager._onDeviceNewFrame(cameras, frame);   // the write that makes the following frames not due
    for (auto _ : state)
        manager._onDeviceNewFrame(cameras, frame);
    state.counters["written"] = fakes->virtual_camera->update_count.load();
    manager.terminate();
}

BENCHMARK(_baseline);
BENCHMARK(_frame_not_due);

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);   // the manager's poll timer needs one
    benchmark::Initialize(&argc, argv);
    orvel_bench::RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double baseline = reporter.seconds_per_iteration["_baseline"];
    const double frame = reporter.seconds_per_iteration["_frame_not_due"];
    if (baseline <= 0.0 || frame <= 0.0)
        return 0;   // filtered out
    const double ratio = frame / baseline;
    std::printf("frame path not due / baseline: %.2f (budget %.1f)\n", ratio, BUDGET_RATIO);
    return orvel_bench::budget_exit_status(ratio <= BUDGET_RATIO);
}
