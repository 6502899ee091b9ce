// face_turn_probe [--frames] [--small ...]: the real head tracker (nominal intrinsics, default smoothing) over copies
// of the sample clip and of still pictures with faces, upright, tilted as far as a neck bends a head (45 degrees
// either way) and turned a quarter, a half and three quarters clockwise (cv::rotate), once for each candidate reach
// of the roll limit. One JSON line per candidate and copy: the faces reported, how many of them with a roll within 30
// degrees of the truth (the upright copy's roll plus the turn, as the chosen limit reads it), and how often the roll
// changes side (leans the other way) inside one shot of the clip. --frames adds one line per frame of the clip's
// copies at the chosen limit. About three minutes on one core. --small measures faces made small and soft instead
// (docs/tools.md).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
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
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"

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

// Faces made small and soft, as a dim webcam shows a face far away: each face of the sources, found at full size,
// greyscale, shrunk to SMALL_SIDES pixels across and enlarged again to about SMALL_SHOWN_PX, set on a grey 640 x 480
// picture and turned there about its centre.
constexpr std::array<int, 3> SMALL_SIDES = {20, 25, 30};
constexpr int SMALL_SHOWN_PX = 200;
constexpr std::array<int, 12> SMALL_TURNS = {0, -10, 10, -30, 30, -45, 45, -60, 60, 90, 180, 270};
constexpr int CLIP_FACE_STEP = 3;
// Pictures of people in Debian's OpenCV documents, with the face to take (-1: every face the search finds); left
// out are the edge maps, a robot, a heat map, a drawing and faces covered by boxes or lines.
struct PeoplePicture
{
    const char* file;
    int face;
};
const std::filesystem::path DOCS = ORVEL_OPENCV_DOCS;
const std::vector<PeoplePicture> SMALL_PEOPLE = {
    {"05.jpg", -1}, {"06.jpg", 0}, {"12.jpg", 0}, {"2.jpg", -1}, {"227943776_1.jpg", -1}, {"230501201_1.jpg", -1},
    {"3.jpg", -1}, {"Adding_Trackbars_Tutorial_Result_1.jpg", -1}, {"Cascade_Classifier_Tutorial_Result_Haar.jpg", -1},
    {"Sobel_Derivatives_Tutorial_Theory_0.jpg", -1}, {"ab-1.jpg", -1}, {"blending.jpg", -1}, {"blurred.png", -1},
    {"d.png", -1}, {"example.jpg", -1}, {"faceDetection.png", -1}, {"face_swapped.jpg", -1}, {"facereg.jpg", -1},
    {"haar.png", -1}, {"inpaint_basics.jpg", -1}, {"inpaint_result.jpg", -1}, {"julia_facedetect_sample.jpg", -1},
    {"lbp_yale.jpg", -1}, {"orig_comic.jpg", -1}, {"outputVideoInput.png", -1}, {"resultOutputWideoWrite.png", -1}};
constexpr double SOURCE_MIN_SCORE = 0.8;
constexpr double SOURCE_MAX_ROLL_DEG = 15.0;
constexpr float SOURCE_MIN_SIDE_PX = 40.0F;
constexpr int GREY = 128;

struct SourceFace
{
    cv::Mat grey;        // the face's square, twice its box, greyscale
    std::string name;
    double lean_deg = 0.0;   // its eye line where it was found
    double offset_deg = 0.0;   // added to every turn: -lean_deg where the face's own eye line is to stand at the turn
};

double _eye_line_deg(const oc::FaceDetection& face)
{
    const cv::Point2f across = face.keypoints[oc::LEFT_EYE] - face.keypoints[oc::RIGHT_EYE];
    return _degrees(std::atan2(across.y, across.x));
}

// The upright faces of `rgb`: its whole square and, for smaller faces, nine squares of half its side.
std::vector<oc::FaceDetection> _upright_faces(oc::FaceDetector& detector, const cv::Mat& rgb)
{
    const auto side = static_cast<float>(std::max(rgb.cols, rgb.rows));
    std::vector<cv::Rect2f> squares = {{(rgb.cols - side) / 2.0F, (rgb.rows - side) / 2.0F, side, side}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            squares.emplace_back(x * (rgb.cols - side / 2.0F) / 2.0F, y * (rgb.rows - side / 2.0F) / 2.0F,
                                 side / 2.0F, side / 2.0F);
    std::vector<oc::FaceDetection> all;
    for (const cv::Rect2f& square : squares)
        for (const oc::FaceDetection& face : detector.detect(rgb, square, static_cast<float>(SOURCE_MIN_SCORE)))
            if (oc::plausible_face_layout(face) && std::abs(_eye_line_deg(face)) <= SOURCE_MAX_ROLL_DEG
                && std::min(face.box.width, face.box.height) >= SOURCE_MIN_SIDE_PX)
                all.push_back(face);
    return oc::weighted_non_max_suppression(all, 0.3F);
}

cv::Mat _face_square(const cv::Mat& rgb, const cv::Rect2f& box)
{
    const int side = static_cast<int>(std::round(2.0F * std::max(box.width, box.height)));
    const int x = static_cast<int>(std::round(box.x + box.width / 2.0F)) - side / 2;
    const int y = static_cast<int>(std::round(box.y + box.height / 2.0F)) - side / 2;
    cv::Mat grey;
    cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
    cv::Mat padded;
    cv::copyMakeBorder(grey, padded, side, side, side, side, cv::BORDER_REPLICATE);
    return padded(cv::Rect(x + side, y + side, side, side)).clone();
}

void _load(oc::FaceDetector& detector)
{
    std::string error;
    if (!detector.load(oc::default_face_model_path(), error))
        throw std::runtime_error(error);
}

std::vector<SourceFace> _source_faces(const std::vector<cv::Mat>& pictures, const std::vector<std::string>& names,
                                      const std::vector<int>& wanted)
{
    oc::FaceDetector detector;
    _load(detector);
    std::vector<SourceFace> faces;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto found = _upright_faces(detector, pictures[i]);
        for (std::size_t k = 0; k < found.size(); ++k)
            if (wanted[i] < 0 || wanted[i] == static_cast<int>(k))
                faces.push_back({_face_square(pictures[i], found[k].box),
                                 names[i] + (found.size() > 1 ? " face " + std::to_string(k) : ""),
                                 _eye_line_deg(found[k])});
    }
    return faces;
}

// The face shrunk to `side_px` across, enlarged to about SMALL_SHOWN_PX, on grey, turned clockwise by `turn`.
cv::Mat _small_picture(const SourceFace& face, int side_px, int turn, std::size_t index)
{
    const double shrink = 2.0 * side_px / face.grey.cols;
    cv::Mat small, soft;
    cv::resize(face.grey, small, cv::Size(), shrink, shrink, cv::INTER_AREA);
    const double grow = static_cast<double>(SMALL_SHOWN_PX) / side_px;
    cv::resize(small, soft, cv::Size(), grow, grow, cv::INTER_LINEAR);
    cv::Mat canvas(480, 640, CV_8UC1, cv::Scalar(GREY));
    // Not always in the middle: the network's anchors sit on a grid.
    const int dx = static_cast<int>(index * 37 % 121) - 60;
    const int dy = static_cast<int>(index * 53 % 61) - 30;
    const cv::Point centre(320 + dx, 240 + dy);
    const cv::Rect at = cv::Rect(centre.x - soft.cols / 2, centre.y - soft.rows / 2, soft.cols, soft.rows);
    const cv::Rect inside = at & cv::Rect(0, 0, canvas.cols, canvas.rows);
    soft(cv::Rect(inside.x - at.x, inside.y - at.y, inside.width, inside.height)).copyTo(canvas(inside));
    cv::Mat turned = canvas;
    if (const double by = turn + face.offset_deg; by != 0.0) {
        const cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(centre), -by, 1.0);
        cv::warpAffine(canvas, turned, m, canvas.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(GREY));
    }
    cv::Mat rgb;
    cv::cvtColor(turned, rgb, cv::COLOR_GRAY2RGB);
    return rgb;
}

// The last roll a new tracker reports while it is shown `picture` for a third of a second.
std::optional<double> _still_roll(const cv::Mat& picture, double reach_deg)
{
    const auto tracker = _tracker(reach_deg);
    std::optional<double> roll;
    for (int n = 0; n < STILL_FRAMES; ++n)
        if (const auto seen = _track(*tracker, picture, n / 30.0))
            roll = seen;
    return roll;
}

Json _keypoints(const oc::FaceDetection& face)
{
    Json points = Json::array();
    for (const cv::Point2f& p : face.keypoints)
        points.push_back({p.x, p.y});
    return points;
}

// The face the whole-picture search of a new tracker finds first, without the upright check.
std::optional<oc::FaceDetection> _searched_face(oc::FaceDetector& detector, const cv::Mat& picture)
{
    const auto side = static_cast<float>(std::max(picture.cols, picture.rows));
    const cv::Rect2f whole((picture.cols - side) / 2.0F, (picture.rows - side) / 2.0F, side, side);
    for (const oc::FaceDetection& seen : detector.detect(picture, whole))
        if (oc::plausible_face_layout(seen))
            return seen;
    return std::nullopt;
}

// The pose solved from `face`, and whether it is a head's at any roll.
std::pair<std::optional<oc::AffineTransform3D>, bool> _any_roll_pose(const oc::FaceDetection& face,
                                                                     const cv::Mat& picture)
{
    const auto intrinsics = oc::nominal_intrinsics(picture.cols, picture.rows);
    const auto pose = oc::solve_head_pose(face.keypoints, intrinsics, std::nullopt);
    oc::HeadPoseLimits any_roll;
    any_roll.max_roll_rad = std::numbers::pi;
    const double side = std::max({face.box.width, face.box.height, 1.0F});
    return {pose, pose && oc::plausible_head_pose(
                              *pose, oc::mean_reprojection_error(face.keypoints, intrinsics, *pose) / side, any_roll)};
}

// Whether the whole-picture search, without the upright check, finds a face whose pose is a head's at any roll.
bool _search_finds(oc::FaceDetector& detector, const cv::Mat& picture)
{
    const auto face = _searched_face(detector, picture);
    return face && _any_roll_pose(*face, picture).second;
}

// What the first search of a new tracker finds in `picture`, and what each view of the upright check reads there.
Json _views(oc::FaceDetector& detector, const cv::Mat& picture)
{
    const auto face = _searched_face(detector, picture);
    if (!face)
        return nullptr;
    const auto [pose, holds] = _any_roll_pose(*face, picture);
    Json out{{"score", face->score}, {"kp", _keypoints(*face)}, {"pose_ok", holds}};
    if (pose)
        out["solved_roll"] = _degrees(oc::euler_from_rotation(pose->rotation).roll);
    const cv::Point2f centre(face->box.x + face->box.width / 2.0F, face->box.y + face->box.height / 2.0F);
    const auto square = [&](float scale) {
        const float s = scale * std::max({face->box.width, face->box.height, 1.0F});
        return cv::Rect2f(centre.x - s / 2.0F, centre.y - s / 2.0F, s, s);
    };
    // The face a view reads where the search found it, or null.
    const auto view = [&](const std::vector<oc::FaceDetection>& seen) {
        for (const oc::FaceDetection& f : seen)
            if (f.box.contains(centre))
                return Json{{"score", f.score}, {"kp", _keypoints(f)}};
        return Json(nullptr);
    };
    Json views = Json::array();
    for (const float scale : {2.0F, 4.0F}) {   // the check's two sizes (HeadTracker)
        Json row = Json::array();
        for (int turns = 0; turns < 4; ++turns)
            row.push_back(view(detector.detect(picture, square(scale), 0.01F, turns)));
        views.push_back(row);
    }
    out["views"] = views;
    // The glance's two sizes (HeadTracker): the four turns side by side in one run.
    Json glances = Json::array();
    for (const float scale : {2.0F, 3.0F}) {
        Json row = Json::array();
        for (const auto& seen : detector.detect_turns(picture, square(scale), 0.01F))
            row.push_back(view(seen));
        glances.push_back(row);
    }
    out["glances"] = glances;
    return out;
}

void _views_dump(const std::vector<SourceFace>& faces, const std::string& set, int side_px)
{
    oc::FaceDetector detector;
    _load(detector);
    for (const int turn : SMALL_TURNS)
        for (std::size_t i = 0; i < faces.size(); ++i)
            std::cout << Json{{"set", set}, {"side_px", side_px}, {"turn", turn}, {"i", i}, {"name", faces[i].name},
                              {"lean", faces[i].lean_deg},
                              {"search", _views(detector, _small_picture(faces[i], side_px, turn, i))}}.dump()
                      << '\n';
}

constexpr std::array<int, 8> VIEW_TURNS = {0, -45, 45, -60, 60, 90, 180, 270};

void _clip_views_dump(const Material& m)
{
    oc::FaceDetector detector;
    _load(detector);
    for (const int turn : VIEW_TURNS)
        for (std::size_t n = 0; n < m.frames.size(); ++n)
            std::cout << Json{{"set", "sharp"}, {"turn", turn}, {"i", n}, {"shot", m.shot[n]},
                              {"search", _views(detector, _turned(m.frames[n], turn))}}.dump()
                      << '\n';
    for (const int turn : VIEW_TURNS)
        for (std::size_t n = 0; n < m.pictures.size(); ++n)
            std::cout << Json{{"set", "stills"}, {"turn", turn}, {"i", n}, {"name", m.names[n]},
                              {"search", _views(detector, _turned(m.pictures[n], turn))}}.dump()
                      << '\n';
}

void _small_rows(const std::string& set, const std::vector<SourceFace>& faces, int side_px, double reach_deg,
                 bool pictures)
{
    oc::FaceDetector detector;
    _load(detector);
    for (const int turn : SMALL_TURNS) {
        int found = 0, within = 0, searched = 0, lost = 0;
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const cv::Mat picture = _small_picture(faces[i], side_px, turn, i);
            const auto roll = _still_roll(picture, reach_deg);
            const bool search = _search_finds(detector, picture);
            found += roll ? 1 : 0;
            searched += search ? 1 : 0;
            lost += search && !roll ? 1 : 0;
            within += roll && std::abs(_wrapped(*roll - turn)) <= WITHIN_DEG ? 1 : 0;
            if (pictures)
                std::cout << Json{{"copy", "small"}, {"set", set}, {"side_px", side_px}, {"turn", turn},
                                  {"picture", faces[i].name}, {"roll", roll ? Json(*roll) : Json(nullptr)}}.dump()
                          << '\n';
        }
        std::cout << Json{{"copy", "small"},  {"set", set},     {"side_px", side_px},
                          {"reach_deg", reach_deg}, {"turn", turn}, {"faces", faces.size()},
                          {"found", found},     {"roll_within_30", within}, {"searched", searched},
                          {"searched_lost", lost}}.dump()
                  << std::endl;
    }
}

// Each picture shown for a third of a second to a new tracker; the last roll reported counts.
Rolls _picture_rolls(const Material& m, int turn, double reach_deg)
{
    Rolls rolls;
    for (const cv::Mat& rgb : m.pictures)
        rolls.push_back(_still_roll(_turned(rgb, turn), reach_deg));
    return rolls;
}

void _small(const Material& m, const std::vector<int>& sides, const std::string& only_set, double reach_deg,
            bool pictures, bool views, bool face_angle)
{
    std::vector<cv::Mat> clip_frames;
    std::vector<std::string> clip_names;
    for (std::size_t n = 0; n < m.frames.size(); n += CLIP_FACE_STEP) {
        clip_frames.push_back(m.frames[n]);
        clip_names.push_back(std::string(CLIP) + " frame " + std::to_string(n));
    }
    std::vector<cv::Mat> people;
    std::vector<std::string> people_names;
    std::vector<int> people_wanted;
    const auto add_person = [&](const std::filesystem::path& file, int face) {
        const cv::Mat bgr = cv::imread(file.string(), cv::IMREAD_COLOR);
        if (bgr.empty())
            throw std::runtime_error("cannot read " + file.string());
        cv::Mat rgb;
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        people.push_back(rgb);
        people_names.push_back(file.filename().string());
        people_wanted.push_back(face);
    };
    add_person(DATA / "left06.jpg", -1);
    for (const PeoplePicture& p : SMALL_PEOPLE)
        add_person(DOCS / p.file, p.face);
    auto clip_faces = _source_faces(clip_frames, clip_names, std::vector<int>(clip_frames.size(), 0));
    auto people_faces = _source_faces(people, people_names, people_wanted);
    if (face_angle)
        for (auto* faces : {&clip_faces, &people_faces})
            for (SourceFace& face : *faces)
                face.offset_deg = -face.lean_deg;
    for (const int side : sides) {
        if (views) {
            if (only_set.empty() || only_set == "clip")
                _views_dump(clip_faces, "clip", side);
            if (only_set.empty() || only_set == "people")
                _views_dump(people_faces, "people", side);
            continue;
        }
        if (only_set.empty() || only_set == "clip")
            _small_rows("clip", clip_faces, side, reach_deg, pictures);
        if (only_set.empty() || only_set == "people")
            _small_rows("people", people_faces, side, reach_deg, pictures);
    }
}

// A refused face's memory, on scikit-image's LFW faces (lfw_subset, 25 x 25 greyscale, faces first): each face
// enlarged eight times on a grey 640 x 480 picture, turned about its centre there.
constexpr const char* LFW_SUBSET = "/usr/lib/python3/dist-packages/skimage/data/lfw_subset.npy";
constexpr int LFW_FACES = 100;
constexpr int LFW_SCALE = 8;
constexpr double PROBE_FPS = 30.0;
constexpr int REFUSED_FRAMES = 15;      // the face turned a quarter is shown this long first
constexpr double THEN_FOR_S = 6.0;      // the face shown after it, at most
constexpr double AT_ONCE_S = 0.2 + 4.0 / PROBE_FPS;   // a search and the check, spread over four pictures
constexpr std::array<int, 7> THEN_TURNS = {0, 30, -30, 45, -45, 60, -60};
constexpr int BACK_STEP_DEG = 3;        // the camera turned back in the hand: this much
constexpr int BACK_STEP_FRAMES = 10;    // every third of a second
constexpr double STAYS_FOR_S = 10.0;

// The faces of an .npy array of float64 [n][25][25] in 0..1, as 8-bit greyscale.
std::vector<cv::Mat> _lfw_faces(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic(6, '\0');
    if (!in.read(magic.data(), 6) || magic != "\x93NUMPY")
        throw std::runtime_error("not a NumPy file: " + path);
    unsigned char version[2] = {};
    in.read(reinterpret_cast<char*>(version), 2);
    std::uint32_t header_size = 0;
    unsigned char size_bytes[4] = {};
    in.read(reinterpret_cast<char*>(size_bytes), version[0] == 1 ? 2 : 4);
    for (int i = version[0] == 1 ? 1 : 3; i >= 0; --i)
        header_size = header_size << 8 | size_bytes[i];
    std::string header(header_size, '\0');
    if (!in.read(header.data(), header_size) || header.find("'<f8'") == std::string::npos
        || header.find("'fortran_order': False") == std::string::npos)
        throw std::runtime_error("not little-endian float64 in C order: " + path);
    const std::size_t shape = header.find("'shape': (");
    if (shape == std::string::npos)
        throw std::runtime_error("no shape in " + path);
    int n = 0, rows = 0, cols = 0;
    if (std::sscanf(header.c_str() + shape, "'shape': (%d, %d, %d)", &n, &rows, &cols) != 3 || n < LFW_FACES
        || rows <= 0 || cols <= 0 || rows > 4096 || cols > 4096)
        throw std::runtime_error("not an array of pictures: " + path);
    std::vector<cv::Mat> faces;
    std::vector<double> values(static_cast<std::size_t>(rows * cols));
    for (int i = 0; i < LFW_FACES; ++i) {
        if (!in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size() * 8)))
            throw std::runtime_error("cut short: " + path);
        cv::Mat grey(rows, cols, CV_8UC1);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x)
                grey.at<std::uint8_t>(y, x) = cv::saturate_cast<std::uint8_t>(values[y * cols + x] * 255.0);
        faces.push_back(grey);
    }
    return faces;
}

cv::Mat _lfw_picture(const cv::Mat& face, int turn)
{
    cv::Mat big;
    cv::resize(face, big, cv::Size(), LFW_SCALE, LFW_SCALE, cv::INTER_LINEAR);
    cv::Mat canvas(480, 640, CV_8UC1, cv::Scalar(GREY));
    const cv::Point centre(320, 240);
    big.copyTo(canvas(cv::Rect(centre.x - big.cols / 2, centre.y - big.rows / 2, big.cols, big.rows)));
    cv::Mat turned = canvas;
    if (turn != 0) {
        const cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(centre), -turn, 1.0);
        cv::warpAffine(canvas, turned, m, canvas.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(GREY));
    }
    cv::Mat rgb;
    cv::cvtColor(turned, rgb, cv::COLOR_GRAY2RGB);
    return rgb;
}

// The seconds from the first picture until `picture` is reported, shown from `t` at the probe's rate for at most
// `for_s`; empty when it is not.
std::optional<double> _reported_after(oc::HeadTracker& tracker, const cv::Mat& picture, double& t, double for_s)
{
    const double from = t;
    for (; t < from + for_s; t += 1.0 / PROBE_FPS)
        if (_track(tracker, picture, t)) {
            const double after = t - from;
            t += 1.0 / PROBE_FPS;
            return after;
        }
    return std::nullopt;
}

double _median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double _cpu_ms()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void _refused(const std::string& lfw, double reach_deg, bool pictures)
{
    const std::vector<cv::Mat> faces = _lfw_faces(lfw);
    // Refused at a quarter turn, then the face at each turn where it was: reported at once, later or not at all.
    for (const int then : THEN_TURNS) {
        int fresh = 0, turned_reported = 0, cases = 0, at_once = 0, later = 0, never = 0;
        std::vector<double> delays;
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const cv::Mat shown = _lfw_picture(faces[i], then);
            double t = 0.0;
            const bool found = _reported_after(*_tracker(reach_deg), shown, t, STILL_FRAMES / PROBE_FPS).has_value();
            fresh += found ? 1 : 0;
            const auto tracker = _tracker(reach_deg);
            t = 0.0;
            const bool turned = _reported_after(*tracker, _lfw_picture(faces[i], 90), t,
                                                REFUSED_FRAMES / PROBE_FPS).has_value();
            turned_reported += turned ? 1 : 0;
            if (!found || turned)
                continue;
            ++cases;
            t = REFUSED_FRAMES / PROBE_FPS;
            const auto after = _reported_after(*tracker, shown, t, THEN_FOR_S);
            at_once += after && *after <= AT_ONCE_S ? 1 : 0;
            later += after && *after > AT_ONCE_S ? 1 : 0;
            never += after ? 0 : 1;
            if (after && *after > AT_ONCE_S)
                delays.push_back(*after);
            if (pictures)
                std::cout << Json{{"copy", "refused_then"}, {"turn", then}, {"face", i},
                                  {"after_s", after ? Json(*after) : Json(nullptr)}}.dump()
                          << '\n';
        }
        std::cout << Json{{"copy", "refused_then"}, {"reach_deg", reach_deg}, {"refused_turn", 90}, {"turn", then},
                          {"faces", faces.size()}, {"found_fresh", fresh}, {"turned_reported", turned_reported},
                          {"cases", cases}, {"at_once", at_once}, {"later", later}, {"never", never},
                          {"later_median_s", _median(delays)}}.dump()
                  << std::endl;
    }
    // A camera turned back in the hand from a quarter either way: the turn from upright at which the face is
    // followed again, against the farthest turn of the steps a new tracker follows it at.
    for (const int from : {90, -90}) {
        std::vector<double> again, fresh_reach;
        int never = 0;
        for (std::size_t i = 0; i < faces.size(); ++i) {
            std::optional<int> reach;
            for (int turn = from; turn != 0 && !reach; turn -= from > 0 ? BACK_STEP_DEG : -BACK_STEP_DEG) {
                double t = 0.0;
                if (_reported_after(*_tracker(reach_deg), _lfw_picture(faces[i], turn), t, STILL_FRAMES / PROBE_FPS))
                    reach = turn;
            }
            const auto tracker = _tracker(reach_deg);
            double t = 0.0;
            std::optional<int> followed;
            for (int turn = from; !followed; turn -= from > 0 ? BACK_STEP_DEG : -BACK_STEP_DEG) {
                if (_reported_after(*tracker, _lfw_picture(faces[i], turn), t, BACK_STEP_FRAMES / PROBE_FPS))
                    followed = turn;
                if (turn == 0)
                    break;
            }
            if (!reach)
                continue;
            fresh_reach.push_back(std::abs(*reach));
            if (followed)
                again.push_back(std::abs(*followed));
            else
                ++never;
            if (pictures)
                std::cout << Json{{"copy", "turned_back"}, {"from", from}, {"face", i}, {"fresh_reach", *reach},
                                  {"followed_at", followed ? Json(*followed) : Json(nullptr)}}.dump()
                          << '\n';
        }
        std::cout << Json{{"copy", "turned_back"}, {"reach_deg", reach_deg}, {"from", from},
                          {"step_deg", BACK_STEP_DEG}, {"step_s", BACK_STEP_FRAMES / PROBE_FPS},
                          {"faces", fresh_reach.size()}, {"fresh_reach_median", _median(fresh_reach)},
                          {"followed_again", again.size()}, {"followed_at_median", _median(again)},
                          {"never", never}}.dump()
                  << std::endl;
    }
    // A face that stays turned a quarter: what each picture costs, after the first second.
    std::vector<double> costs;
    int reported = 0;
    for (std::size_t i = 0; i < faces.size(); i += 10) {
        const cv::Mat turned = _lfw_picture(faces[i], 90);
        const auto tracker = _tracker(reach_deg);
        for (int n = 0; n < static_cast<int>(STAYS_FOR_S * PROBE_FPS); ++n) {
            const double start = _cpu_ms();
            reported += _track(*tracker, turned, n / PROBE_FPS) ? 1 : 0;
            if (n >= PROBE_FPS)
                costs.push_back(_cpu_ms() - start);
        }
    }
    double sum = 0.0;
    for (const double c : costs)
        sum += c;
    std::cout << Json{{"copy", "stays_turned"}, {"reach_deg", reach_deg}, {"faces", (faces.size() + 9) / 10},
                      {"seconds", STAYS_FOR_S}, {"reported", reported},
                      {"ms_mean", costs.empty() ? 0.0 : sum / static_cast<double>(costs.size())},
                      {"ms_max", costs.empty() ? 0.0 : *std::max_element(costs.begin(), costs.end())}}.dump()
              << std::endl;
}

// How the search reads each LFW face's roll at every 5 degrees from upright to a quarter turn (null: not found).
void _leans(const std::string& lfw)
{
    const std::vector<cv::Mat> faces = _lfw_faces(lfw);
    oc::FaceDetector detector;
    _load(detector);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        Json row = Json::array();
        for (int turn = 0; turn <= 90; turn += 5) {
            const cv::Mat picture = _lfw_picture(faces[i], turn);
            const auto face = _searched_face(detector, picture);
            if (!face || face->score < oc::FaceDetector::MIN_SCORE) {
                row.push_back(nullptr);
                continue;
            }
            // As the tracker reads a found face's roll: its eye line and its line down to the mouth, averaged.
            const auto& k = face->keypoints;
            const auto unit = [](const cv::Point2f& v) {
                const float length = std::hypot(v.x, v.y);
                return length > 0.0F ? v / length : cv::Point2f();
            };
            const cv::Point2f across = k[oc::LEFT_EYE] - k[oc::RIGHT_EYE];
            const cv::Point2f down = k[oc::MOUTH] - (k[oc::LEFT_EYE] + k[oc::RIGHT_EYE]) * 0.5F;
            const cv::Point2f line = unit(unit(across) + unit(cv::Point2f(down.y, -down.x)));
            row.push_back(std::lround(_degrees(std::atan2(line.y, line.x))));
        }
        std::cout << Json{{"face", i}, {"leans", row}}.dump() << '\n';
    }
}

// Each LFW face at every tilt a neck gives and once turned over, shown to a new tracker for a third of a second: the
// roll reported against the upright copy's plus the tilt. With --pictures, one line per face and tilt, with how each
// stage reads the roll: the search's points, the glance's upright view (twice the box), the whole check's views at
// each size and quarter turn (the roll there turned back into the picture) and the pose solved from the search.
constexpr std::array<int, 9> LFW_TILTS = { 0, 15, -15, 30, -30, 45, -45, 60, -60 };

double _line_deg(const oc::FaceDetection& face)
{
    const auto& k = face.keypoints;
    const auto unit = [](const cv::Point2f& v) {
        const float length = std::hypot(v.x, v.y);
        return length > 0.0F ? v / length : cv::Point2f();
    };
    const cv::Point2f across = k[oc::LEFT_EYE] - k[oc::RIGHT_EYE];
    const cv::Point2f down = k[oc::MOUTH] - (k[oc::LEFT_EYE] + k[oc::RIGHT_EYE]) * 0.5F;
    const cv::Point2f line = unit(unit(across) + unit(cv::Point2f(down.y, -down.x)));
    return _degrees(std::atan2(line.y, line.x));
}

Json _lfw_stages(oc::FaceDetector& detector, const cv::Mat& picture)
{
    const auto face = _searched_face(detector, picture);
    if (!face)
        return nullptr;
    Json out { { "score", face->score }, { "search", _line_deg(*face) } };
    const auto [pose, holds] = _any_roll_pose(*face, picture);
    if (pose)
        out["pose"] = _degrees(oc::euler_from_rotation(pose->rotation).roll);
    const cv::Point2f centre(face->box.x + face->box.width / 2.0F, face->box.y + face->box.height / 2.0F);
    const auto square = [&](float scale) {
        const float s = scale * std::max({ face->box.width, face->box.height, 1.0F });
        return cv::Rect2f(centre.x - s / 2.0F, centre.y - s / 2.0F, s, s);
    };
    const auto view = [&](const std::vector<oc::FaceDetection>& seen) {
        for (const oc::FaceDetection& f : seen)
            if (f.box.contains(centre))
                return Json { { "score", std::round(f.score * 1000.0F) / 1000.0F },
                    { "roll", std::lround(_line_deg(f)) } };
        return Json(nullptr);
    };
    Json glances = Json::array();
    for (const auto& seen : detector.detect_turns(picture, square(2.0F), 0.01F))
        glances.push_back(view(seen));
    out["glance"] = glances;
    Json checks = Json::array();
    for (const float scale : { 2.0F, 4.0F }) {
        Json row = Json::array();
        for (int turns = 0; turns < 4; ++turns)
            row.push_back(view(detector.detect(picture, square(scale), 0.01F, turns)));
        checks.push_back(row);
    }
    out["check"] = checks;
    return out;
}

void _lfw_rolls(const std::string& lfw, double reach_deg, bool pictures)
{
    const std::vector<cv::Mat> faces = _lfw_faces(lfw);
    oc::FaceDetector detector;
    _load(detector);
    Rolls upright;
    for (const cv::Mat& face : faces)
        upright.push_back(_still_roll(_lfw_picture(face, 0), reach_deg));
    std::vector<int> turns(LFW_TILTS.begin(), LFW_TILTS.end());
    turns.push_back(180);
    for (const int turn : turns) {
        int found = 0, within_10 = 0, within_30 = 0;
        Json off = Json::array();
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const cv::Mat picture = _lfw_picture(faces[i], turn);
            const auto roll = turn == 0 ? upright[i] : _still_roll(picture, reach_deg);
            found += roll ? 1 : 0;
            const std::optional<double> error
                = roll && upright[i] ? std::optional<double>(_wrapped(*roll - (*upright[i] + turn))) : std::nullopt;
            within_10 += error && std::abs(*error) <= 10.0 ? 1 : 0;
            within_30 += error && std::abs(*error) <= WITHIN_DEG ? 1 : 0;
            if (error && std::abs(*error) > 15.0)
                off.push_back(
                    Json { { "face", i }, { "roll", std::lround(*roll) }, { "upright", std::lround(*upright[i]) } });
            if (pictures)
                std::cout << Json {
                    { "copy", "lfw_roll" }, { "turn", turn }, { "face", i },
                    { "roll", roll ? Json(*roll) : Json(nullptr) },
                    { "upright", upright[i] ? Json(*upright[i]) : Json(nullptr) },
                    { "stages", _lfw_stages(detector, picture) }
                }.dump() << '\n';
        }
        std::cout << Json {
            { "copy", "lfw_roll" }, { "reach_deg", reach_deg }, { "turn", turn }, { "faces", faces.size() },
            { "found", found }, { "roll_within_10", within_10 }, { "roll_within_30", within_30 }, { "off_by_15", off }
        }.dump() << std::endl;
    }
}

int _run_tool(int argc, char** argv)
try {
    bool frames = false, small = false, pictures = false, views = false, face_angle = false, refused = false,
         leans = false, lfw_rolls = false;
    std::string lfw = LFW_SUBSET;
    double reach_deg = _degrees(oc::HeadPoseLimits{}.max_roll_rad);
    std::vector<int> sides(SMALL_SIDES.begin(), SMALL_SIDES.end());
    std::string only_set;
    bool bad = false;
    for (int i = 1; i < argc && !bad; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames") {
            frames = true;
        } else if (arg == "--small") {
            small = true;
        } else if (arg == "--reach" && i + 1 < argc) {
            // 180: no reach at all.
            const auto reach = tool_args::number(argv[++i], 0.0, 180.0);
            bad = !reach;
            reach_deg = reach.value_or(reach_deg);
        } else if (arg == "--views") {
            views = true;
        } else if (arg == "--face-angle") {
            face_angle = true;
        } else if (arg == "--pictures") {
            pictures = true;
        } else if (arg == "--side" && i + 1 < argc) {
            // Only the measured sizes: the picture is shrunk to exactly this many pixels.
            const auto side = tool_args::whole(argv[++i], 0, SMALL_SIDES.back());
            bad = !side || std::find(SMALL_SIDES.begin(), SMALL_SIDES.end(), *side) == SMALL_SIDES.end();
            sides = {static_cast<int>(side.value_or(0))};
        } else if (arg == "--set" && i + 1 < argc) {
            only_set = argv[++i];
            bad = only_set != "clip" && only_set != "people";
        } else if (arg == "--leans") {
            leans = true;
        } else if (arg == "--refused") {
            refused = true;
        } else if (arg == "--lfw-rolls") {
            lfw_rolls = true;
        } else if (arg == "--lfw" && i + 1 < argc) {
            lfw = argv[++i];
        } else {
            bad = true;
        }
    }
    if (bad) {
        std::fprintf(stderr,
            "usage: face_turn_probe [--frames] [--small [--side PX] [--set clip|people] "
            "[--reach DEG] [--pictures] [--face-angle]] [--views] "
            "[--refused [--lfw FILE] [--reach DEG] [--pictures]] [--leans [--lfw FILE]] "
            "[--lfw-rolls [--lfw FILE] [--reach DEG] [--pictures]]\n");
        return 2;
    }
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    cv::setNumThreads(1);
    if (refused) {
        _refused(lfw, reach_deg, pictures);
        return 0;
    }
    if (leans) {
        _leans(lfw);
        return 0;
    }
    if (lfw_rolls) {
        _lfw_rolls(lfw, reach_deg, pictures);
        return 0;
    }
    const Material m = _read();
    if (small) {
        _small(m, sides, only_set, reach_deg, pictures, views, face_angle);
        return 0;
    }
    if (views) {
        _clip_views_dump(m);
        return 0;
    }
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

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("face_turn_probe", _run_tool(argc, argv));
}
