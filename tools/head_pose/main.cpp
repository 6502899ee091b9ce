// head_pose_probe FILE [--mirror] [--every N]: runs the engine's real head tracker (nominal intrinsics, default
// smoothing) over a video or an image file and prints one JSON line per frame, then a summary line.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "corvane/oculith/head_tracker.h"

namespace {

namespace oc = corvane::oculith;
using Json = nlohmann::ordered_json;

constexpr double DEFAULT_FPS = 30.0;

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

}   // namespace

int main(int argc, char** argv)
try {
    std::string file;
    bool mirror = false;
    long every = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--mirror") {
            mirror = true;
        } else if (arg == "--every" && i + 1 < argc) {
            char* end = nullptr;
            every = std::strtol(argv[++i], &end, 10);
            if (end == nullptr || *end != '\0' || every < 1)
                return _usage();
        } else if (!arg.empty() && arg[0] != '-' && file.empty()) {
            file = arg;
        } else {
            return _usage();
        }
    }
    if (file.empty())
        return _usage();

    std::error_code exists_error;
    if (!std::filesystem::is_regular_file(file, exists_error)) {
        std::fprintf(stderr, "head_pose_probe: no such file: %s\n", file.c_str());
        return 1;
    }
    cv::VideoCapture video;
    cv::Mat still = cv::imread(file, cv::IMREAD_COLOR);
    double fps = DEFAULT_FPS;
    if (still.empty()) {
        if (!video.open(file)) {
            std::fprintf(stderr, "head_pose_probe: cannot read %s\n", file.c_str());
            return 1;
        }
        const double reported = video.get(cv::CAP_PROP_FPS);
        if (reported > 0.0)
            fps = reported;
    }

    oc::HeadTracker tracker;
    std::vector<double> costs_ms;
    long found = 0;
    cv::Mat frame;
    for (long n = 0;; ++n) {
        if (still.empty()) {
            if (!video.read(frame))
                break;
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
    const std::size_t frames = costs_ms.size();
    Json summary{{"summary", true},
                 {"frames", frames},
                 {"found", found},
                 {"found_ratio", frames > 0 ? static_cast<double>(found) / static_cast<double>(frames) : 0.0},
                 {"ms_median", _percentile(costs_ms, 0.5)},
                 {"ms_p95", _percentile(costs_ms, 0.95)}};
    std::cout << summary.dump() << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "head_pose_probe: %s\n", error.what());
    return 1;
}
