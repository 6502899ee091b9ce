// The virtual camera's update of a 1920 x 1080 frame against the backend's frame interval (1/34 s), and the
// ratio to a plain copy of its 1280 x 720 output buffer, both measured in this run.
#include <chrono>
#include <cstring>
#include <memory>

#include <benchmark/benchmark.h>

#include "Common/Backend/VirtualCamera.h"

namespace {

class CountingImplementation : public VirtualCameraImplementation
{
public:
    std::unique_ptr<FrameQueueWriter> createFrameQueueWriter() override { return std::make_unique<FrameQueueWriter>(); }
};

Image2d frame_1080p()
{
    Image2d image = Image2d::create(1920, 1080, corvane::oculith_utils::PixelFormat::R8G8B8_UINT);
    for (std::size_t i = 0; i < image.bytes.size(); ++i)
        image.bytes[i] = static_cast<std::uint8_t>(i * 31);
    return image;
}

// Mean seconds of one plain copy of the 1280 x 720 output buffer.
double _plain_copy_seconds()
{
    const Image2d source = Image2d::create(1280, 720, corvane::oculith_utils::PixelFormat::R8G8B8_UINT);
    Image2d target = source;
    constexpr int COPIES = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < COPIES; ++i) {
        std::memcpy(target.bytes.data(), source.bytes.data(), source.bytes.size());
        benchmark::DoNotOptimize(target.bytes.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / COPIES;
}

void BM_UpdateFrame1080p(benchmark::State& state)
{
    VirtualCamera::virtual_camera_implementation = std::make_shared<CountingImplementation>();
    VirtualCamera camera([] { return 0.0; });
    camera.start_streaming();
    const Image2d frame = frame_1080p();
    const double copy_seconds = _plain_copy_seconds();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        camera.update_frame(frame);
    const double update_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / state.iterations();
    camera.stop_streaming();
    VirtualCamera::virtual_camera_implementation.reset();
    state.counters["update_ms"] = update_seconds * 1000.0;
    state.counters["frame_interval_ms"] = 1000.0 / 34.0;
    state.counters["within_frame_interval"] = update_seconds < 1.0 / 34.0 ? 1.0 : 0.0;
    state.counters["ratio_to_plain_copy"] = copy_seconds > 0.0 ? update_seconds / copy_seconds : 0.0;
}
BENCHMARK(BM_UpdateFrame1080p)->Unit(benchmark::kMillisecond);

void BM_PlainCopyOf720pBuffer(benchmark::State& state)
{
    const Image2d source = Image2d::create(1280, 720, corvane::oculith_utils::PixelFormat::R8G8B8_UINT);
    Image2d target = source;
    for (auto _ : state) {
        std::memcpy(target.bytes.data(), source.bytes.data(), source.bytes.size());
        benchmark::DoNotOptimize(target.bytes.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCopyOf720pBuffer)->Unit(benchmark::kMillisecond);

}   // namespace
