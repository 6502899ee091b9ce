// The real head tracker on a clip scaled to 640 x 480, one frame after the other as a webcam gives them: the
// processor time of one frame (every thread of the process, so a thread pool cannot hide work), median and mean
// over the clip. Budget: 5 ms for both, so a 60 fps camera leaves most of a core free; the mean counts the frames
// the network runs on, which the median of a tracker that runs it every few frames would hide. The tracker runs
// OpenCV on one thread. Then the same with nobody in view (a desk with books, a camera's noise on it): its cost
// per second at the camera's 30 fps must not pass the cost with a face.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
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
constexpr double FPS = 30.0;
constexpr int EMPTY_FRAMES = 30;

double g_median_ms = -1.0;
double g_mean_ms = -1.0;
double g_empty_mean_ms = -1.0;
bool g_failed = false;   // no clip, picture or model: nothing was measured, which no run may pass for a result

double _process_cpu_ms()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

Image2d _as_image(const cv::Mat& bgr)
{
    cv::Mat scaled, rgb;
    cv::resize(bgr, scaled, cv::Size(WIDTH, HEIGHT), 0.0, 0.0, cv::INTER_AREA);
    cv::cvtColor(scaled, rgb, cv::COLOR_BGR2RGB);
    Image2d image = Image2d::create(WIDTH, HEIGHT, corvane::oculith_utils::PixelFormat::R8G8B8_UINT);
    std::memcpy(image.bytes.data(), rgb.data, image.bytes.size());
    return image;
}

const std::vector<Image2d>& _clip()
{
    static const std::vector<Image2d> frames = [] {
        std::vector<Image2d> list;
        cv::VideoCapture video(ORVEL_BENCH_CLIP);
        cv::Mat bgr;
        while (static_cast<int>(list.size()) < CLIP_FRAMES && video.read(bgr))
            list.push_back(_as_image(bgr));
        return list;
    }();
    return frames;
}

// The empty desk, each frame with a noise of its own as a webcam's sensor gives.
const std::vector<Image2d>& _empty_desk()
{
    static const std::vector<Image2d> frames = [] {
        std::vector<Image2d> list;
        const cv::Mat desk = cv::imread(ORVEL_BENCH_EMPTY_DESK, cv::IMREAD_COLOR);
        if (desk.empty())
            return list;
        cv::RNG rng(30);
        for (int n = 0; n < EMPTY_FRAMES; ++n) {
            cv::Mat noise(desk.size(), CV_16SC3), wide, noisy;
            rng.fill(noise, cv::RNG::NORMAL, 0.0, 3.0);
            desk.convertTo(wide, CV_16SC3);
            wide += noise;
            wide.convertTo(noisy, CV_8UC3);
            list.push_back(_as_image(noisy));
        }
        return list;
    }();
    return frames;
}

struct Run
{
    double median = 0.0;
    double mean = 0.0;
};

// The tracker over `frames`, again and again, one iteration a frame at the camera's rate.
std::optional<Run> _track(benchmark::State& state, const std::vector<Image2d>& frames)
{
    const char* root = std::getenv("OCULITH_SDK_ROOT");
    const std::string model =
        root != nullptr ? oc::default_face_model_path()
                        : std::string(ORVEL_BENCH_SDK_ROOT) + "/models/" + oc::FACE_MODEL_FILE_NAME;
    oc::HeadTracker tracker(model);
    if (!tracker.ensure_loaded()) {
        g_failed = true;
        state.SkipWithError("no face model");
        return std::nullopt;
    }
    const oc::PinholeIntrinsics intrinsics = oc::nominal_intrinsics(WIDTH, HEIGHT);
    std::vector<double> costs;
    long found = 0;
    long n = 0;
    for (auto _ : state) {
        const Image2d& frame = frames[static_cast<std::size_t>(n % static_cast<long>(frames.size()))];
        const double start = _process_cpu_ms();
        const oc::HeadObservation seen = tracker.track(frame, static_cast<double>(n) / FPS, intrinsics, {});
        costs.push_back(_process_cpu_ms() - start);
        found += seen.face ? 1 : 0;
        ++n;
    }
    Run run;
    run.median = orvel_bench::percentile(costs, 0.5);
    double sum = 0.0;
    for (const double cost : costs)
        sum += cost;
    run.mean = sum / static_cast<double>(costs.size());
    state.counters["cpu_ms_median"] = run.median;
    state.counters["cpu_ms_mean"] = run.mean;
    state.counters["cpu_ms_p95"] = orvel_bench::percentile(costs, 0.95);
    state.counters["cpu_ms_per_s"] = run.mean * FPS;
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(n);
    return run;
}

void _track_clip(benchmark::State& state)
{
    const auto& clip = _clip();
    if (clip.empty()) {
        g_failed = true;
        state.SkipWithError("the clip cannot be read: " ORVEL_BENCH_CLIP);
        return;
    }
    if (const auto run = _track(state, clip)) {
        g_median_ms = run->median;
        g_mean_ms = run->mean;
    }
}

void _track_nobody(benchmark::State& state)
{
    const auto& desk = _empty_desk();
    if (desk.empty()) {
        g_failed = true;
        state.SkipWithError("the picture cannot be read: " ORVEL_BENCH_EMPTY_DESK);
        return;
    }
    if (const auto run = _track(state, desk))
        g_empty_mean_ms = run->mean;
}

BENCHMARK(_track_clip)->Iterations(2 * CLIP_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(_track_nobody)->Iterations(2 * CLIP_FRAMES)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_failed)
        return 1;
    bool within = true;
    if (g_median_ms >= 0.0) {
        std::printf("head tracker: %.2f ms median, %.2f ms mean of processor time per 640x480 frame (budget %.1f "
                    "each)\n",
                    g_median_ms, g_mean_ms, BUDGET_MS);
        within = g_median_ms <= BUDGET_MS && g_mean_ms <= BUDGET_MS;
    }
    if (g_empty_mean_ms >= 0.0 && g_mean_ms >= 0.0) {
        std::printf("head tracker at %.0f fps: %.1f ms of processor time per second with a face, %.1f ms with nobody "
                    "in view (budget: no more than with a face)\n",
                    FPS, g_mean_ms * FPS, g_empty_mean_ms * FPS);
        within = within && g_empty_mean_ms <= g_mean_ms;
    } else if (g_empty_mean_ms >= 0.0) {
        std::printf("head tracker at %.0f fps: %.1f ms of processor time per second with nobody in view\n", FPS,
                    g_empty_mean_ms * FPS);
    }
    return orvel_bench::budget_exit_status(within);
}
