// The real head tracker on a clip scaled to 640 x 480, one frame after the other as a webcam gives them: the
// processor time of one frame (every thread of the process, so a thread pool cannot hide work), median and mean
// over the clip. Budget: 5 ms for both, so a 60 fps camera leaves most of a core free; the mean counts the frames
// the network runs on, which the median of a tracker that runs it every few frames would hide. The tracker runs
// OpenCV on one thread. Then the same with nobody in view (a desk with books, a camera's noise on it): its cost
// per second at the camera's 30 fps must not pass the cost with a face.
//
// A camera mounted on its side (the clip turned a quarter) shows a face the tracker refuses: its mean must stay
// within 1.5 times the empty desk's. On the clip as it is, tilted 30 degrees (a head leaning, which the tracker checks
// in full), on its side and upside down, no frame may take longer than the camera's frame time. A face that comes
// into view, once found and kept, costs its first detection at most twice the search alone, median and mean over
// the stills: the whole picture's detection, the pose solved from it and the flow started on it, as the tracker's
// first detection does without telling which way up the face stands. The mean counts the faces the glance leaves
// to the whole check, which the median would hide.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "bench/support/BenchTiming.h"
#include "corvane/oculith/face_detector.h"
#include "corvane/oculith/face_flow.h"
#include "corvane/oculith/head_pose.h"
#include "corvane/oculith/head_tracker.h"

namespace {

namespace oc = corvane::oculith;
using corvane::oculith_utils::Image2d;

constexpr double BUDGET_MS = 5.0;
constexpr int CLIP_FRAMES = 150;
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr double FPS = 30.0;
constexpr double FRAME_MS = 1000.0 / FPS;
constexpr double TILT_DEG = 30.0;
constexpr int EMPTY_FRAMES = 30;
constexpr double TURNED_OVER_EMPTY = 1.5;
constexpr double FIRST_OVER_SEARCH = 2.0;
// Frames of the clip whose faces come into view, upright, one every FIRST_STEP from the first the network finds.
constexpr int FIRST_FROM = 12;
constexpr int FIRST_STEP = 10;
constexpr int FIRST_ROUNDS = 3;
constexpr int FIRST_WAIT_FRAMES = 2 * oc::HeadTracker::SEARCH_EVERY;   // a search is due within SEARCH_EVERY

struct Run
{
    double median = 0.0;
    double mean = 0.0;
    double max = 0.0;
};

std::optional<Run> g_clip;
std::optional<Run> g_empty;
std::optional<Run> g_turned;
std::optional<Run> g_tilted;
std::optional<Run> g_upside_down;
double g_first_ms = -1.0;
double g_search_ms = -1.0;
double g_first_mean_ms = -1.0;
double g_search_mean_ms = -1.0;
bool g_failed = false;   // no clip, picture or model: nothing was measured, which no run may pass for a result

double _process_cpu_ms()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

cv::Mat _scaled_rgb(const cv::Mat& bgr)
{
    cv::Mat scaled, rgb;
    cv::resize(bgr, scaled, cv::Size(WIDTH, HEIGHT), 0.0, 0.0, cv::INTER_AREA);
    cv::cvtColor(scaled, rgb, cv::COLOR_BGR2RGB);
    return rgb;
}

Image2d _as_image(const cv::Mat& rgb)
{
    const cv::Mat packed = rgb.isContinuous() ? rgb : rgb.clone();
    Image2d image = Image2d::create(packed.cols, packed.rows, corvane::oculith_utils::PixelFormat::R8G8B8_UINT);
    std::memcpy(image.bytes.data(), packed.data, image.bytes.size());
    return image;
}

// The clip's first CLIP_FRAMES frames, 640 x 480 RGB.
const std::vector<cv::Mat>& _clip_rgb()
{
    static const std::vector<cv::Mat> frames = [] {
        std::vector<cv::Mat> list;
        cv::VideoCapture video(ORVEL_BENCH_CLIP);
        cv::Mat bgr;
        while (static_cast<int>(list.size()) < CLIP_FRAMES && video.read(bgr))
            list.push_back(_scaled_rgb(bgr));
        return list;
    }();
    return frames;
}

// The clip's frames as the tracker is given them: as they are, or turned by the cv::rotate code `turn`.
std::vector<Image2d> _clip_images(std::optional<cv::RotateFlags> turn)
{
    std::vector<Image2d> list;
    for (const cv::Mat& rgb : _clip_rgb()) {
        // Into a picture of its own: a half turn keeps the size, and would turn the shared frame in place.
        cv::Mat turned;
        if (turn)
            cv::rotate(rgb, turned, *turn);
        else
            turned = rgb;
        list.push_back(_as_image(turned));
    }
    return list;
}

// The clip as a camera tilted by TILT_DEG clockwise gives it, each frame turned about its centre.
const std::vector<Image2d>& _tilted_clip()
{
    static const std::vector<Image2d> frames = [] {
        std::vector<Image2d> list;
        const cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(WIDTH / 2.0F, HEIGHT / 2.0F), -TILT_DEG, 1.0);
        for (const cv::Mat& rgb : _clip_rgb()) {
            cv::Mat tilted;
            cv::warpAffine(rgb, tilted, turn, rgb.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
            list.push_back(_as_image(tilted));
        }
        return list;
    }();
    return frames;
}

const std::vector<Image2d>& _clip()
{
    static const std::vector<Image2d> frames = _clip_images(std::nullopt);
    return frames;
}

// The clip as a camera mounted on its side gives it: each frame turned a quarter clockwise, 480 x 640.
const std::vector<Image2d>& _turned_clip()
{
    static const std::vector<Image2d> frames = _clip_images(cv::ROTATE_90_CLOCKWISE);
    return frames;
}

const std::vector<Image2d>& _upside_down_clip()
{
    static const std::vector<Image2d> frames = _clip_images(cv::ROTATE_180);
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
            list.push_back(_as_image(_scaled_rgb(noisy)));
        }
        return list;
    }();
    return frames;
}

std::string _model_path()
{
    const char* root = std::getenv("OCULITH_SDK_ROOT");
    return root != nullptr ? oc::default_face_model_path()
                           : std::string(ORVEL_BENCH_SDK_ROOT) + "/models/" + oc::FACE_MODEL_FILE_NAME;
}

bool _loaded(benchmark::State& state, oc::HeadTracker& tracker)
{
    if (tracker.ensure_loaded())
        return true;
    g_failed = true;
    state.SkipWithError("no face model");
    return false;
}

double _mean(const std::vector<double>& costs)
{
    double sum = 0.0;
    for (const double cost : costs)
        sum += cost;
    return sum / static_cast<double>(costs.size());
}

Run _summary(benchmark::State& state, const std::vector<double>& costs)
{
    Run run;
    run.median = orvel_bench::percentile(costs, 0.5);
    run.max = *std::max_element(costs.begin(), costs.end());
    run.mean = _mean(costs);
    state.counters["cpu_ms_median"] = run.median;
    state.counters["cpu_ms_mean"] = run.mean;
    state.counters["cpu_ms_p95"] = orvel_bench::percentile(costs, 0.95);
    state.counters["cpu_ms_max"] = run.max;
    state.counters["cpu_ms_per_s"] = run.mean * FPS;
    return run;
}

// The tracker over `frames`, again and again, one iteration a frame at the camera's rate.
std::optional<Run> _track(benchmark::State& state, const std::vector<Image2d>& frames, const char* missing)
{
    if (frames.empty()) {
        g_failed = true;
        state.SkipWithError(missing);
        return std::nullopt;
    }
    oc::HeadTracker tracker(_model_path());
    if (!_loaded(state, tracker))
        return std::nullopt;
    std::vector<double> costs;
    long found = 0;
    long n = 0;
    for (auto _ : state) {
        const Image2d& frame = frames[static_cast<std::size_t>(n % static_cast<long>(frames.size()))];
        const oc::PinholeIntrinsics intrinsics = oc::nominal_intrinsics(frame.width, frame.height);
        const double start = _process_cpu_ms();
        const oc::HeadObservation seen = tracker.track(frame, static_cast<double>(n) / FPS, intrinsics, {});
        costs.push_back(_process_cpu_ms() - start);
        found += seen.face ? 1 : 0;
        ++n;
    }
    const Run run = _summary(state, costs);
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(n);
    return run;
}

void _track_clip(benchmark::State& state)
{
    g_clip = _track(state, _clip(), "the clip cannot be read: " ORVEL_BENCH_CLIP);
}

void _track_nobody(benchmark::State& state)
{
    g_empty = _track(state, _empty_desk(), "the picture cannot be read: " ORVEL_BENCH_EMPTY_DESK);
}

void _track_turned_camera(benchmark::State& state)
{
    g_turned = _track(state, _turned_clip(), "the clip cannot be read: " ORVEL_BENCH_CLIP);
}

void _track_tilted_camera(benchmark::State& state)
{
    g_tilted = _track(state, _tilted_clip(), "the clip cannot be read: " ORVEL_BENCH_CLIP);
}

void _track_upside_down_camera(benchmark::State& state)
{
    g_upside_down = _track(state, _upside_down_clip(), "the clip cannot be read: " ORVEL_BENCH_CLIP);
}

// What the tracker's first detection of `picture` costs without its check of the face's way up: the whole
// picture searched, the pose solved from the face found and the flow started on it.
double _search_alone_ms(oc::FaceDetector& detector, const cv::Mat& picture)
{
    const oc::PinholeIntrinsics intrinsics = oc::nominal_intrinsics(picture.cols, picture.rows);
    const auto side = static_cast<float>(std::max(picture.cols, picture.rows));
    const cv::Rect2f whole((picture.cols - side) / 2.0F, (picture.rows - side) / 2.0F, side, side);
    oc::FaceFlow flow;
    const double start = _process_cpu_ms();
    for (const oc::FaceDetection& face : detector.detect(picture, whole)) {
        if (!oc::plausible_face_layout(face))
            continue;
        const auto pose = oc::solve_head_pose(face.keypoints, intrinsics, std::nullopt);
        const cv::Point2f centre(face.box.x + face.box.width / 2.0F, face.box.y + face.box.height / 2.0F);
        const float crop = 2.0F * std::max(face.box.width, face.box.height);
        if (pose)
            flow.start(picture, cv::Rect2f(centre.x - crop / 2.0F, centre.y - crop / 2.0F, crop, crop), face);
        break;
    }
    return _process_cpu_ms() - start;
}

void _first_detection(benchmark::State& state)
{
    const auto& desk = _empty_desk();
    const auto& clip = _clip_rgb();
    if (desk.empty() || static_cast<int>(clip.size()) <= FIRST_FROM) {
        g_failed = true;
        state.SkipWithError("the clip or the desk cannot be read");
        return;
    }
    oc::HeadTracker tracker(_model_path());
    if (!_loaded(state, tracker))
        return;
    oc::FaceDetector detector;
    std::string error;
    if (!detector.load(_model_path(), error)) {
        g_failed = true;
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<int> stills;
    for (int still = FIRST_FROM; still < static_cast<int>(clip.size()); still += FIRST_STEP)
        stills.push_back(still);
    const oc::PinholeIntrinsics intrinsics = oc::nominal_intrinsics(WIDTH, HEIGHT);
    std::vector<double> firsts, searches;
    double frame_max = 0.0;
    long missed = 0;
    long n = 0;
    long i = 0;
    for (auto _ : state) {
        const int still = stills[static_cast<std::size_t>(i++ % static_cast<long>(stills.size()))];
        // Nobody in view until the whole picture is searched again, not the flow carried on.
        int empty = 0;
        for (bool face = true; face || empty < oc::HeadTracker::DETECT_EVERY; ++n) {
            face = tracker.track(desk[static_cast<std::size_t>(n) % desk.size()], n / FPS, intrinsics, {}).face;
            empty = face ? 0 : empty + 1;
        }
        // Every frame from the face's coming into view to its report counts: the check may span frames.
        const Image2d picture = _as_image(clip[static_cast<std::size_t>(still)]);
        bool kept = false;
        double cost = 0.0;
        for (int f = 0; f < FIRST_WAIT_FRAMES && !kept; ++f, ++n) {
            const double start = _process_cpu_ms();
            kept = tracker.track(picture, n / FPS, intrinsics, {}).face;
            const double frame_cost = _process_cpu_ms() - start;
            cost += frame_cost;
            frame_max = std::max(frame_max, frame_cost);
        }
        if (kept)
            firsts.push_back(cost);
        missed += kept ? 0 : 1;
        searches.push_back(_search_alone_ms(detector, clip[static_cast<std::size_t>(still)]));
    }
    if (firsts.empty()) {
        g_failed = true;
        state.SkipWithError("no face of the clip was kept");
        return;
    }
    g_first_ms = orvel_bench::percentile(firsts, 0.5);
    g_search_ms = orvel_bench::percentile(searches, 0.5);
    g_first_mean_ms = _mean(firsts);
    g_search_mean_ms = _mean(searches);
    state.counters["first_ms_median"] = g_first_ms;
    state.counters["first_ms_mean"] = g_first_mean_ms;
    state.counters["search_alone_ms_mean"] = g_search_mean_ms;
    state.counters["first_ms_max"] = *std::max_element(firsts.begin(), firsts.end());
    state.counters["frame_ms_max"] = frame_max;
    state.counters["search_alone_ms_median"] = g_search_ms;
    state.counters["missed"] = static_cast<double>(missed);
}

BENCHMARK(_track_clip)->Iterations(2 * CLIP_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(_track_nobody)->Iterations(2 * CLIP_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(_track_turned_camera)->Iterations(2 * CLIP_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(_track_tilted_camera)->Iterations(2 * CLIP_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(_track_upside_down_camera)->Iterations(2 * CLIP_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(_first_detection)
    ->Iterations(FIRST_ROUNDS * ((CLIP_FRAMES - FIRST_FROM + FIRST_STEP - 1) / FIRST_STEP))
    ->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_failed)
        return 1;
    bool within = true;
    if (g_clip) {
        std::printf("head tracker: %.2f ms median, %.2f ms mean of processor time per 640x480 frame (budget %.1f "
                    "each)\n",
                    g_clip->median, g_clip->mean, BUDGET_MS);
        within = g_clip->median <= BUDGET_MS && g_clip->mean <= BUDGET_MS;
    }
    if (g_empty && g_clip) {
        std::printf("head tracker at %.0f fps: %.1f ms of processor time per second with a face, %.1f ms with nobody "
                    "in view (budget: no more than with a face)\n",
                    FPS, g_clip->mean * FPS, g_empty->mean * FPS);
        within = within && g_empty->mean <= g_clip->mean;
    } else if (g_empty) {
        std::printf("head tracker at %.0f fps: %.1f ms of processor time per second with nobody in view\n", FPS,
                    g_empty->mean * FPS);
    }
    if (g_turned && g_empty) {
        std::printf("head tracker with the camera on its side: %.2f ms mean per frame against %.2f with nobody in "
                    "view (budget %.1f times)\n",
                    g_turned->mean, g_empty->mean, TURNED_OVER_EMPTY);
        within = within && g_turned->mean <= TURNED_OVER_EMPTY * g_empty->mean;
    }
    const std::pair<const char*, const std::optional<Run>*> cameras[] = {
        {"as it is", &g_clip}, {"tilted", &g_tilted}, {"on its side", &g_turned}, {"upside down", &g_upside_down}};
    for (const auto& [name, run] : cameras) {
        if (!*run)
            continue;
        std::printf("head tracker with the camera %s: %.1f ms at the most per frame (budget one frame, %.1f)\n", name,
                    (*run)->max, FRAME_MS);
        within = within && (*run)->max <= FRAME_MS;
    }
    if (g_first_ms >= 0.0) {
        std::printf("head tracker's first detection of a face it keeps: %.1f ms median, %.1f mean, against %.1f and "
                    "%.1f for the search alone (budget %.0f times, both)\n",
                    g_first_ms, g_first_mean_ms, g_search_ms, g_search_mean_ms, FIRST_OVER_SEARCH);
        within = within && g_first_ms <= FIRST_OVER_SEARCH * g_search_ms
                 && g_first_mean_ms <= FIRST_OVER_SEARCH * g_search_mean_ms;
    }
    return orvel_bench::budget_exit_status(within);
}
