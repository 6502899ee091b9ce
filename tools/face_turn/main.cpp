// face_turn_probe [--frames]: the real head tracker (nominal intrinsics, default smoothing) over copies of the sample
// clip and of still pictures with faces, upright, tilted as far as a neck bends a head (45 degrees either way) and
// turned a quarter, a half and three quarters clockwise (cv::rotate), once for each candidate reach of the roll
// limit. One JSON line per candidate and copy: the faces reported, how many of them with a roll within 30 degrees of
// the truth (the upright copy's roll plus the turn, as the chosen limit reads it), and how often the roll changes
// side (leans the other way) inside one shot of the clip. --frames adds one line per frame of the clip's copies at
// the chosen limit. About three minutes on one core.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "corvane/oculith/head_pose.h"
#include "corvane/oculith/head_tracker.h"

namespace {

namespace oc = corvane::oculith;
using Json = nlohmann::ordered_json;
using Rolls = std::vector<std::optional<double>>;   // degrees, one per frame or picture

const std::filesystem::path DATA = ORVEL_OPENCV_SAMPLE_DATA;
constexpr const char* CLIP = "Megamind.avi";
// The pictures of people the material tests look at; stills of the clip are added, one every STILL_STEP frames.
const std::vector<std::string> PEOPLE = {"left06.jpg",      "right06.jpg",     "right07.jpg",
                                         "basketball1.png", "basketball2.png", "messi5.jpg"};
constexpr int STILL_STEP = 10;
constexpr int STILL_FIRST = 2;      // so that frame 12, the unit tests' facing frame, is one of them
constexpr int STILL_FRAMES = 10;    // a third of a second of a still camera: four searches
// Clockwise, degrees: quarter turns by cv::rotate, the others by an affine warp that repeats the border.
constexpr std::array<int, 6> TURNS = {0, -45, 45, 90, 180, 270};
// 180 is no limit at all.
constexpr std::array<double, 8> REACHES_DEG = {45.0, 60.0, 65.0, 70.0, 75.0, 80.0, 90.0, 180.0};
constexpr double WITHIN_DEG = 30.0;
// A roll this close to upright or upside down leans to neither side.
constexpr double SIDE_DEAD_ZONE_DEG = 10.0;
// The mean change of a pixel's value between frames at a cut (a new shot); inside a shot it stays under 5.
constexpr double CUT_CHANGE = 20.0;

double _degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// Into (-180, 180].
double _wrapped(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d <= -180.0)
        d += 360.0;
    return d;
}

int _side(double roll_deg)
{
    const double s = std::sin(roll_deg * std::numbers::pi / 180.0);
    const double dead = std::sin(SIDE_DEAD_ZONE_DEG * std::numbers::pi / 180.0);
    return s > dead ? 1 : s < -dead ? -1 : 0;
}

cv::Mat _turned(const cv::Mat& rgb, int turn)
{
    cv::Mat out;
    if (turn == 0)
        return rgb;
    if (turn == 90 || turn == 180 || turn == 270) {
        cv::rotate(rgb, out,
                   turn == 90 ? cv::ROTATE_90_CLOCKWISE : turn == 180 ? cv::ROTATE_180 : cv::ROTATE_90_COUNTERCLOCKWISE);
        return out;
    }
    // OpenCV's positive angle turns counter-clockwise.
    const cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(rgb.cols / 2.0F, rgb.rows / 2.0F), -turn, 1.0);
    cv::warpAffine(rgb, out, m, rgb.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return out;
}

struct Material
{
    std::vector<cv::Mat> frames;   // RGB
    std::vector<int> shot;         // of each frame
    double fps = 24.0;
    std::vector<cv::Mat> pictures;   // RGB
    std::vector<std::string> names;
};

Material _read()
{
    Material m;
    cv::VideoCapture video((DATA / CLIP).string());
    if (!video.isOpened())
        throw std::runtime_error("cannot read " + (DATA / CLIP).string());
    if (video.get(cv::CAP_PROP_FPS) > 0.0)
        m.fps = video.get(cv::CAP_PROP_FPS);
    cv::Mat bgr;
    int shot = 0;
    while (video.read(bgr)) {
        cv::Mat rgb;
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        if (!m.frames.empty()
            && cv::norm(rgb, m.frames.back(), cv::NORM_L1) / static_cast<double>(rgb.total() * 3) > CUT_CHANGE)
            ++shot;
        m.frames.push_back(rgb);
        m.shot.push_back(shot);
    }
    for (std::size_t n = STILL_FIRST; n < m.frames.size(); n += STILL_STEP) {
        m.pictures.push_back(m.frames[n]);
        m.names.push_back(std::string(CLIP) + " frame " + std::to_string(n));
    }
    for (const std::string& name : PEOPLE) {
        const cv::Mat picture = cv::imread((DATA / name).string(), cv::IMREAD_COLOR);
        if (picture.empty())
            throw std::runtime_error("cannot read " + (DATA / name).string());
        cv::Mat rgb;
        cv::cvtColor(picture, rgb, cv::COLOR_BGR2RGB);
        m.pictures.push_back(rgb);
        m.names.push_back(name);
    }
    return m;
}

std::unique_ptr<oc::HeadTracker> _tracker(double reach_deg)
{
    auto tracker = std::make_unique<oc::HeadTracker>();
    if (!tracker->ensure_loaded())
        throw std::runtime_error("no face model at " + oc::default_face_model_path());
    oc::HeadPoseLimits limits;
    limits.max_roll_rad = reach_deg * std::numbers::pi / 180.0;
    tracker->set_pose_limits(limits);
    return tracker;
}

std::optional<double> _track(oc::HeadTracker& tracker, const cv::Mat& picture, double timestamp)
{
    const oc::HeadObservation seen =
        tracker.track(picture, timestamp, oc::nominal_intrinsics(picture.cols, picture.rows), {});
    if (!seen.face)
        return std::nullopt;
    return _degrees(oc::euler_from_rotation(seen.head_to_camera.rotation).roll);
}

Rolls _clip_rolls(const Material& m, int turn, double reach_deg)
{
    const auto tracker = _tracker(reach_deg);
    Rolls rolls;
    for (std::size_t n = 0; n < m.frames.size(); ++n)
        rolls.push_back(_track(*tracker, _turned(m.frames[n], turn), static_cast<double>(n) / m.fps));
    return rolls;
}

// Each picture shown for a third of a second to a new tracker; the last roll reported counts.
Rolls _picture_rolls(const Material& m, int turn, double reach_deg)
{
    Rolls rolls;
    for (const cv::Mat& rgb : m.pictures) {
        const auto tracker = _tracker(reach_deg);
        const cv::Mat picture = _turned(rgb, turn);
        std::optional<double> roll;
        for (int n = 0; n < STILL_FRAMES; ++n)
            if (const auto seen = _track(*tracker, picture, n / 30.0))
                roll = seen;
        rolls.push_back(roll);
    }
    return rolls;
}

// The upright roll of each frame; a frame without a face takes the nearest one of its shot that has one.
Rolls _clip_truth(const Material& m, const Rolls& upright)
{
    Rolls truth = upright;
    const auto size = static_cast<std::ptrdiff_t>(upright.size());
    for (std::ptrdiff_t n = 0; n < size; ++n) {
        for (std::ptrdiff_t d = 1; d < size && !truth[n]; ++d) {
            for (const std::ptrdiff_t k : {n - d, n + d})
                if (k >= 0 && k < size && upright[k] && m.shot[k] == m.shot[n] && !truth[n])
                    truth[n] = upright[k];
        }
    }
    return truth;
}

bool _within(const std::optional<double>& roll, const std::optional<double>& upright, int turn)
{
    return roll && upright && std::abs(_wrapped(*roll - (*upright + turn))) <= WITHIN_DEG;
}

Json _clip_row(const Material& m, double reach_deg, int turn, const Rolls& rolls, const Rolls& truth)
{
    int faces = 0, within = 0;
    std::vector<int> changes(static_cast<std::size_t>(m.shot.back() + 1), 0);
    std::vector<int> last_side(changes.size(), 0);
    for (std::size_t n = 0; n < rolls.size(); ++n) {
        if (!rolls[n])
            continue;
        ++faces;
        within += _within(rolls[n], truth[n], turn) ? 1 : 0;
        const auto s = static_cast<std::size_t>(m.shot[n]);
        if (const int side = _side(*rolls[n]); side != 0) {
            changes[s] += last_side[s] != 0 && side != last_side[s] ? 1 : 0;
            last_side[s] = side;
        }
    }
    int all = 0;
    for (const int c : changes)
        all += c;
    return Json{{"copy", "clip"},
                {"reach_deg", reach_deg},
                {"turn", turn},
                {"frames", rolls.size()},
                {"faces", faces},
                {"roll_within_30", within},
                {"side_changes", all},
                {"most_side_changes_in_a_shot", *std::max_element(changes.begin(), changes.end())}};
}

Json _picture_row(const Material& m, double reach_deg, int turn, const Rolls& rolls, const Rolls& upright)
{
    int faces = 0, within = 0;
    Json found = Json::array();
    for (std::size_t i = 0; i < rolls.size(); ++i) {
        if (!rolls[i])
            continue;
        ++faces;
        within += _within(rolls[i], upright[i], turn) ? 1 : 0;
        found.push_back(m.names[i]);
    }
    return Json{{"copy", "pictures"}, {"reach_deg", reach_deg},    {"turn", turn}, {"pictures", rolls.size()},
                {"faces", faces},     {"roll_within_30", within}, {"found", found}};
}

}   // namespace

int main(int argc, char** argv)
try {
    bool frames = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != "--frames") {
            std::fprintf(stderr, "usage: face_turn_probe [--frames]\n");
            return 2;
        }
        frames = true;
    }
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    cv::setNumThreads(1);
    const Material m = _read();
    const double chosen = _degrees(oc::HeadPoseLimits{}.max_roll_rad);
    const Rolls truth = _clip_truth(m, _clip_rolls(m, 0, chosen));
    const Rolls upright_pictures = _picture_rolls(m, 0, chosen);
    for (const double reach : REACHES_DEG) {
        for (const int turn : TURNS) {
            const Rolls rolls = _clip_rolls(m, turn, reach);
            std::cout << _clip_row(m, reach, turn, rolls, truth).dump() << std::endl;
            if (frames && reach == chosen) {
                for (std::size_t n = 0; n < rolls.size(); ++n) {
                    Json line{{"copy", "clip"}, {"turn", turn}, {"frame", n}, {"shot", m.shot[n]}};
                    line["roll"] = rolls[n] ? Json(*rolls[n]) : Json(nullptr);
                    line["truth"] = truth[n] ? Json(_wrapped(*truth[n] + turn)) : Json(nullptr);
                    std::cout << line.dump() << '\n';
                }
            }
        }
        for (const int turn : TURNS)
            std::cout << _picture_row(m, reach, turn, _picture_rolls(m, turn, reach), upright_pictures).dump()
                      << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "face_turn_probe: %s\n", error.what());
    return 1;
}
