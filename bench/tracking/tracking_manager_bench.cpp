// Frame-path costs of the tracking manager on a no-op engine, next to what they are measured against in the same
// run. Budgets (medians of the repetitions): ManagerTrack at most 5 us above AdapterSubmit; ManagerDroppedFrame
// within 3x of BareTryLockUnlock.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <benchmark/benchmark.h>

#include <corvane/oculith/engine.h>
#include <corvane/streaming/camera.h>

#include "Common/Backend/tracking_manager.h"

struct TrackingManagerTestPeer
{
    static std::mutex& lock(TrackingManager& manager) { return manager._lock; }
};

namespace {

namespace probe = corvane::oculith::testing;

OculithScreenConfig screen(const char* uid, int width, int height)
{
    return OculithScreenConfig(OculithScreenDescription(uid, uid),
                               corvane::oculith::ScreenConfig{{width, height}, 0.5, 0.3, AffineTransform3D()});
}

std::shared_ptr<const ScreenInfos> two_screens()
{
    return std::make_shared<const ScreenInfos>(
        std::vector<OculithScreenConfig>{screen("a", 1920, 1080), screen("b", 1280, 720)},
        std::vector<corvane::oculith_utils::Screen>{}, QList<QPointer<QScreen>>{}, std::nullopt, 0, std::nullopt,
        std::nullopt, std::nullopt, std::vector<int>{1}, std::vector<int>{}, std::vector<int>{}, std::vector<int>{},
        std::nullopt, ScreenLayoutsMm{}, QList<QRect>{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 720)},
        QList<QRect>{});
}

KzCameras cameras()
{
    KzCameras result;
    result.texture_cam = corvane::streaming::make_synthetic_kz_camera(64, 48);
    return result;
}

corvane::streaming::DeviceFrame frame(double timestamp)
{
    auto texture = corvane::oculith_utils::Image2d::create(64, 48, corvane::oculith_utils::PixelFormat::R8G8B8_UINT);
    return corvane::streaming::DeviceFrame(texture, std::nullopt, timestamp, std::nullopt, std::nullopt);
}

void BM_AdapterSubmit(benchmark::State& state)
{
    probe::EngineProbe::reset();
    probe::EngineProbe::set_no_op(true);
    const auto screens = two_screens();
    OculithTracker tracker(cameras(), screens->tracking_screens(), 1, true);
    const auto f = frame(1.0);
    for (auto _ : state)
        tracker.submit_data_to_tracker(&f);
    probe::EngineProbe::reset();
}
BENCHMARK(BM_AdapterSubmit)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ManagerTrack(benchmark::State& state)
{
    probe::EngineProbe::reset();
    probe::EngineProbe::set_no_op(true);
    TrackingManager manager("/nonexistent/calibration.json", TrackingProfile::DESKTOP, nullptr);
    const KzCameras camera_params = cameras();
    manager.initialize_tracking(camera_params, two_screens());
    const auto f = frame(1.0);   // an equal timestamp is no reset
    for (auto _ : state)
        manager.track(&f, camera_params);
    probe::EngineProbe::reset();
}
BENCHMARK(BM_ManagerTrack)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ManagerDroppedFrame(benchmark::State& state)
{
    probe::EngineProbe::reset();
    probe::EngineProbe::set_no_op(true);
    TrackingManager manager("/nonexistent/calibration.json", TrackingProfile::DESKTOP, nullptr);
    const KzCameras camera_params = cameras();
    manager.initialize_tracking(camera_params, two_screens());
    std::mutex gate_lock;
    std::condition_variable gate;
    bool held = false;
    bool release = false;
    std::thread holder([&] {
        std::lock_guard busy(TrackingManagerTestPeer::lock(manager));
        std::unique_lock wait(gate_lock);
        held = true;
        gate.notify_all();
        gate.wait(wait, [&] { return release; });
    });
    {
        std::unique_lock wait(gate_lock);
        gate.wait(wait, [&] { return held; });
    }
    const auto f = frame(1.0);
    for (auto _ : state)
        manager.track(&f, camera_params);
    {
        std::lock_guard wait(gate_lock);
        release = true;
    }
    gate.notify_all();
    holder.join();
    probe::EngineProbe::reset();
}
BENCHMARK(BM_ManagerDroppedFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BareTryLockUnlock(benchmark::State& state)
{
    std::mutex lock;
    for (auto _ : state) {
        if (lock.try_lock())
            lock.unlock();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareTryLockUnlock)->Repetitions(5)->ReportAggregatesOnly(true);

}   // namespace

BENCHMARK_MAIN();
