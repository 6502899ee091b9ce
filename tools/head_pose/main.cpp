// head_pose_probe FILE [--mirror] [--every N]: runs the engine's real head tracker (nominal intrinsics, default
// smoothing) over a video or an image file and prints one JSON line per frame, then a summary line. What goes wrong
// is said in one line of its own on stderr, with a non-zero status: a file that is missing, a folder, a file no
// decoder reads, a clip that ends before the frames its header counts. The decoders' own messages are kept out.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "corvane/oculith/head_tracker.h"
#include "corvane/streaming/video_decoder/clip_capture.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

namespace oc = corvane::oculith;
using Json = nlohmann::ordered_json;

constexpr double DEFAULT_FPS = 30.0;
constexpr long MAX_EVERY = INT_MAX;

// Sends stderr to /dev/null while it lives: FFmpeg and GStreamer print their own lines past OpenCV's logger.
class QuietStderr
{
public:
    QuietStderr()
        : _saved(::dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~QuietStderr()
    {
        if (_saved >= 0) {
            std::fflush(stderr);
            ::dup2(_saved, STDERR_FILENO);
            ::close(_saved);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int _saved;
};

int _usage()
{
    std::fprintf(stderr, "usage: head_pose_probe FILE [--mirror] [--every N]\n");
    return 2;
}

double _degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

double _percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

corvane::oculith_utils::Image2d _to_image(const cv::Mat& bgr, bool mirror)
{
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    if (mirror)
        cv::flip(rgb, rgb, 1);
    corvane::oculith_utils::Image2d image = corvane::oculith_utils::Image2d::create(rgb.cols, rgb.rows, corvane::oculith_utils::PixelFormat::R8G8B8_UINT);
    for (int row = 0; row < rgb.rows; ++row)
        std::memcpy(image.bytes.data() + static_cast<std::size_t>(row) * rgb.cols * 3, rgb.ptr(row),
                    static_cast<std::size_t>(rgb.cols) * 3);
    return image;
}

int _run_tool(int argc, char** argv)
try {
    std::string file;
    bool mirror = false;
    long every = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--mirror") {
            mirror = true;
        } else if (arg == "--every" && i + 1 < argc) {
            const char* value = argv[++i];
            const auto given = tool_args::whole(value, 1, MAX_EVERY);
            every = static_cast<long>(given.value_or(0));
            if (!given) {
                std::fprintf(stderr, "head_pose_probe: --every takes a whole number from 1 to %ld, not %s\n", MAX_EVERY,
                             value);
                return 2;
            }
        } else if (!arg.empty() && arg[0] != '-' && file.empty()) {
            file = arg;
        } else {
            return _usage();
        }
    }
    if (file.empty())
        return _usage();

    std::error_code exists_error;
    if (std::filesystem::is_directory(file, exists_error)) {
        std::fprintf(stderr, "head_pose_probe: %s is a directory\n", file.c_str());
        return 1;
    }
    if (!std::filesystem::is_regular_file(file, exists_error)) {
        std::fprintf(stderr, "head_pose_probe: no such file: %s\n", file.c_str());
        return 1;
    }
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    cv::VideoCapture video;
    cv::Mat still;
    double fps = DEFAULT_FPS;
    long promised = 0;   // frames the clip's header counts; 0 when it does not say
    {
        const QuietStderr quiet;
        still = cv::imread(file, cv::IMREAD_COLOR);
        if (still.empty() && corvane::streaming::open_clip(video, file)) {
            const double reported = video.get(cv::CAP_PROP_FPS);
            if (reported > 0.0)
                fps = reported;
            const double count = video.get(cv::CAP_PROP_FRAME_COUNT);
            if (count > 0.0 && count < static_cast<double>(LONG_MAX))
                promised = static_cast<long>(count);
        }
    }
    if (still.empty() && !video.isOpened()) {
        std::fprintf(stderr, "head_pose_probe: cannot read %s\n", file.c_str());
        return 1;
    }

    oc::HeadTracker tracker;
    std::vector<double> costs_ms;
    long found = 0;
    cv::Mat frame;
    long decoded = 0;
    for (long n = 0;; ++n) {
        if (still.empty()) {
            bool read = false;
            {
                const QuietStderr quiet;
                read = video.read(frame);
            }
            if (!read)
                break;
            ++decoded;
        } else {
            if (n > 0)
                break;
            frame = still;
        }
        if (n % every != 0)
            continue;
        const corvane::oculith_utils::Image2d image = _to_image(frame, mirror);
        const auto start = std::chrono::steady_clock::now();
        const oc::HeadObservation seen = tracker.track(image, static_cast<double>(n) / fps,
                                                       oc::nominal_intrinsics(image.width, image.height), {});
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        costs_ms.push_back(ms);
        Json line{{"frame", n}, {"face", seen.face}};
        if (seen.face) {
            ++found;
            const auto& pose = seen.head_to_camera;
            const oc::EulerAngles angles = oc::euler_from_rotation(pose.rotation);
            line["score"] = seen.score;
            line["yaw"] = _degrees(angles.yaw);
            line["pitch"] = _degrees(angles.pitch);
            line["roll"] = _degrees(angles.roll);
            line["x"] = pose.translation.x;
            line["y"] = pose.translation.y;
            line["z"] = pose.translation.z;
        } else {
            for (const char* key : {"score", "yaw", "pitch", "roll", "x", "y", "z"})
                line[key] = nullptr;
        }
        line["ms"] = ms;
        std::cout << line.dump() << '\n';
    }
    if (still.empty() && decoded == 0) {
        std::fprintf(stderr, "head_pose_probe: cannot read %s\n", file.c_str());
        return 1;
    }
    const std::size_t frames = costs_ms.size();
    Json summary{{"summary", true},
                 {"frames", frames},
                 {"found", found},
                 {"found_ratio", frames > 0 ? static_cast<double>(found) / static_cast<double>(frames) : 0.0},
                 {"ms_median", _percentile(costs_ms, 0.5)},
                 {"ms_p95", _percentile(costs_ms, 0.95)}};
    std::cout << summary.dump() << std::endl;
    if (decoded < promised) {
        std::fprintf(stderr, "head_pose_probe: %s ended after %ld frames of %ld\n", file.c_str(), decoded, promised);
        return 1;
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "head_pose_probe: %s\n", error.what());
    return 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("head_pose_probe", _run_tool(argc, argv));
}
