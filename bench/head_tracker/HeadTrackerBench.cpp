// The real head tracker on a clip scaled to 640 x 480, one frame after the other as a webcam gives them: the
// processor time of one frame (every thread of the process, so a thread pool cannot hide work), median and mean
// over the clip. Budget: 5 ms for both, so a 60 fps camera leaves most of a core free; the mean counts the frames
// the network runs on, which the median of a tracker that runs it every few frames would hide. The tracker runs
// OpenCV on one thread.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "bench/support/BenchTiming.h"
#include "corvane/oculith/head_tracker.h"

namespace {

namespace oc = corvane::oculith;
using corvane::oculith_utils::Image2d;

constexpr double BUDGET_MS = 5.0;
constexpr int CLIP_FRAMES = 150;
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

double g_median_ms = -1.0;
double g_mean_ms = -1.0;
bool g_failed = false;   // no clip or no model: nothing was measured, which no run may pass for a result

double _process_cpu_ms()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

const std::vector<Image2d>& _clip()
{
    static const std::vector<Image2d> frames = [] {
        std::vector<Image2d> list;
        cv::VideoCapture video(ORVEL_BENCH_CLIP);
        cv::Mat bgr, scaled, rgb;
        while (static_cast<int>(list.size()) < CLIP_FRAMES && video.read(bgr)) {
            cv::resize(bgr, scaled, cv::Size(WIDTH, HEIGHT), 0.0, 0.0, cv::INTER_AREA);
            cv::cvtColor(scaled, rgb, cv::COLOR_BGR2RGB);
            Image2d image = Image2d::create(WIDTH, HEIGHT, corvane::oculith_utils::PixelFormat::R8G8B8_UINT);
            std::memcpy(image.bytes.data(), rgb.data, image.bytes.size());
            list.push_back(std::move(image));
        }
        return list;
    }();
    return frames;
}

void _track_clip(benchmark::State& state)
{
    const auto& clip = _clip();
    if (clip.empty()) {
        g_failed = true;
        state.SkipWithError("the clip cannot be read: " ORVEL_BENCH_CLIP);
        return;
    }
    const char* root = std::getenv("OCULITH_SDK_ROOT");
    const std::string model =
        root != nullptr ? oc::default_face_model_path()
                        : std::string(ORVEL_BENCH_SDK_ROOT) + "/models/" + oc::FACE_MODEL_FILE_NAME;
    oc::HeadTracker tracker(model);
    if (!tracker.ensure_loaded()) {
        g_failed = true;
        state.SkipWithError("no face model");
        return;
    }
    const oc::PinholeIntrinsics intrinsics = oc::nominal_intrinsics(WIDTH, HEIGHT);
    std::vector<double> costs;
    long found = 0;
    long n = 0;
    for (auto _ : state) {
        const Image2d& frame = clip[static_cast<std::size_t>(n % static_cast<long>(clip.size()))];
        const double start = _process_cpu_ms();
        const oc::HeadObservation seen = tracker.track(frame, static_cast<double>(n) / 30.0, intrinsics, {});
        costs.push_back(_process_cpu_ms() - start);
        found += seen.face ? 1 : 0;
        ++n;
    }
    const double median = orvel_bench::percentile(costs, 0.5);
    double sum = 0.0;
    for (const double cost : costs)
        sum += cost;
    g_median_ms = median;
    g_mean_ms = sum / static_cast<double>(costs.size());
    state.counters["cpu_ms_median"] = median;
    state.counters["cpu_ms_mean"] = g_mean_ms;
    state.counters["cpu_ms_p95"] = orvel_bench::percentile(costs, 0.95);
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(n);
}

BENCHMARK(_track_clip)->Iterations(2 * CLIP_FRAMES)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_failed)
        return 1;
    if (g_median_ms < 0.0)
        return 0;   // filtered out
    std::printf("head tracker: %.2f ms median, %.2f ms mean of processor time per 640x480 frame (budget %.1f each)\n",
                g_median_ms, g_mean_ms, BUDGET_MS);
    return orvel_bench::budget_exit_status(g_median_ms <= BUDGET_MS && g_mean_ms <= BUDGET_MS);
}
