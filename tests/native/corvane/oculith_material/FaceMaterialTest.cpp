// The real head tracker on material nobody here made: Debian's OpenCV sample pictures and videos, and copies of the
// face clip that the test makes (mirrored, turned, scaled, darkened, noisy, compressed). One tracker per candidate
// detector score runs over each, so every case prints its row of the table the score threshold was chosen from:
// for each candidate, the face frames found on face footage and the pictures or frames with a false face. The
// chosen FaceDetector::MIN_SCORE must report no face on any picture without one and find the face in at least 95 %
// of the frames of every copy, with no pose a head cannot take.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "corvane/oculith/head_pose.h"
#include "corvane/oculith/head_tracker.h"

namespace {

using namespace corvane::oculith;

constexpr double DEG = 180.0 / std::numbers::pi;
const std::filesystem::path DATA = ORVEL_TEST_OPENCV_DATA;
constexpr const char* CLIP = "Megamind.avi";   // 720 x 528, 270 frames, one face, three scene cuts
constexpr const char* STREET = "vtest.avi";    // a street seen from above: people far off, no face to follow

constexpr std::array<float, 7> CANDIDATES = {0.5F, 0.55F, 0.6F, 0.65F, 0.7F, 0.75F, 0.8F};

// The sample pictures with a person's face in view, looked at one by one. The two basketball players and the
// footballer are too small for a short-range detector (a face of 20 to 30 pixels); the others sit at a desk.
const std::vector<std::string> PEOPLE = {"left06.jpg",      "right06.jpg",     "right07.jpg",
                                         "basketball1.png", "basketball2.png", "messi5.jpg"};
// Faces, but no person's: animals, a drawn robot, a cartoon fish, a monkey's head in wire frame, graffiti. Listed,
// counted apart and left out of the false faces: the network is right to see a face in them.
const std::vector<std::string> OTHER_FACES = {"baboon.jpg",          "squirrel_cls.jpg",     "chicky_512.png",
                                              "ml.png",              "HappyFish.jpg",        "Blender_Suzanne1.jpg",
                                              "Blender_Suzanne2.jpg", "graf1.png",           "graf3.png"};

bool _listed(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Every other sample picture has no face: the person behind the chessboard hides his face in all but the listed
// ones, and the rest are fruit, logos, books, toys, text, buildings and drawings of shapes.
std::vector<std::string> _no_face_pictures()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(DATA)) {
        const std::string name = entry.path().filename().string();
        const std::string ext = entry.path().extension().string();
        if ((ext == ".jpg" || ext == ".png") && !_listed(PEOPLE, name) && !_listed(OTHER_FACES, name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

cv::Mat _rgb(const cv::Mat& bgr)
{
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    return rgb;
}

std::string _row(const std::string& title, const std::array<int, CANDIDATES.size()>& counts, int of)
{
    std::ostringstream out;
    out << title << " (of " << of << "):";
    for (std::size_t c = 0; c < CANDIDATES.size(); ++c) {
        char cell[32];
        std::snprintf(cell, sizeof cell, " %.2f:%d", CANDIDATES[c], counts[c]);
        out << cell;
    }
    return out.str();
}

std::size_t _chosen()
{
    const auto at = std::find(CANDIDATES.begin(), CANDIDATES.end(), FaceDetector::MIN_SCORE);
    EXPECT_NE(at, CANDIDATES.end()) << "the chosen threshold must be one of the measured candidates";
    return static_cast<std::size_t>(at - CANDIDATES.begin());
}

// One tracker per candidate threshold, fed the same pictures.
class Candidates
{
public:
    Candidates()
    {
        for (const float score : CANDIDATES) {
            auto tracker = std::make_unique<HeadTracker>();
            tracker->set_min_score(score);
            EXPECT_TRUE(tracker->ensure_loaded());
            _trackers.push_back(std::move(tracker));
        }
    }
    std::array<std::optional<HeadObservation>, CANDIDATES.size()> track(const cv::Mat& rgb, double timestamp)
    {
        std::array<std::optional<HeadObservation>, CANDIDATES.size()> seen;
        const PinholeIntrinsics intrinsics = nominal_intrinsics(rgb.cols, rgb.rows);
        for (std::size_t c = 0; c < CANDIDATES.size(); ++c) {
            const HeadObservation observation = _trackers[c]->track(rgb, timestamp, intrinsics, {});
            if (observation.face)
                seen[c] = observation;
        }
        return seen;
    }

private:
    std::vector<std::unique_ptr<HeadTracker>> _trackers;
};

class FaceMaterialTest : public ::testing::Test
{
protected:
    // Decoding and resampling would otherwise spread over every core; the trackers use one.
    static void SetUpTestSuite() { cv::setNumThreads(1); }
};

struct PictureCounts
{
    std::array<int, CANDIDATES.size()> with_face{};   // pictures with a face reported in any frame
    std::vector<std::string> named;                   // those of the chosen threshold
    int pictures = 0;
    float best_score = 0.0F;   // the highest score reported at the lowest candidate
    std::string best;          // and its picture
};

// Each picture is shown as a still camera would for a sixth of a second, the clock starting over for each so that
// every tracker searches it at once, then a black frame that clears what it followed.
PictureCounts _show_pictures(const std::vector<std::string>& names)
{
    Candidates candidates;
    PictureCounts counts;
    const std::size_t chosen = _chosen();
    for (const std::string& name : names) {
        const cv::Mat bgr = cv::imread((DATA / name).string(), cv::IMREAD_COLOR);
        EXPECT_FALSE(bgr.empty()) << name;
        if (bgr.empty())
            continue;
        const cv::Mat rgb = _rgb(bgr);
        std::array<bool, CANDIDATES.size()> found{};
        for (int n = 0; n < 5; ++n) {
            const auto seen = candidates.track(rgb, n / 30.0);
            for (std::size_t c = 0; c < CANDIDATES.size(); ++c)
                found[c] = found[c] || seen[c].has_value();
            if (seen[0] && seen[0]->score > counts.best_score) {
                counts.best_score = seen[0]->score;
                counts.best = name;
            }
        }
        candidates.track(cv::Mat(rgb.size(), rgb.type(), cv::Scalar::all(0)), 5 / 30.0);
        for (std::size_t c = 0; c < CANDIDATES.size(); ++c)
            counts.with_face[c] += found[c] ? 1 : 0;
        if (found[chosen])
            counts.named.push_back(name);
        ++counts.pictures;
    }
    return counts;
}

std::string _names(const std::vector<std::string>& names)
{
    std::string out;
    for (const auto& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out.empty() ? "none" : out;
}

TEST_F(FaceMaterialTest, NoSamplePictureWithoutAFaceReportsOne)
{
    const auto names = _no_face_pictures();
    ASSERT_GE(names.size(), 60u) << "the sample pictures are missing: " << DATA;
    const PictureCounts counts = _show_pictures(names);
    std::cout << _row("no-face pictures with a face reported", counts.with_face, counts.pictures) << '\n';
    std::cout << "highest score of a false face: " << counts.best_score << " (" << counts.best << ")\n";
    EXPECT_TRUE(counts.named.empty()) << "false faces: " << _names(counts.named);
}

TEST_F(FaceMaterialTest, ThePeopleAtTheDeskAreFound)
{
    const PictureCounts people = _show_pictures(PEOPLE);
    std::cout << _row("pictures of people with a face found", people.with_face, people.pictures) << '\n';
    std::cout << "found at the chosen threshold: " << _names(people.named) << '\n';
    EXPECT_TRUE(_listed(people.named, "left06.jpg")) << "the face beside the chessboard is in full view";
    const PictureCounts others = _show_pictures(OTHER_FACES);
    std::cout << _row("faces of animals and drawings reported", others.with_face, others.pictures) << '\n';
    std::cout << "reported at the chosen threshold: " << _names(others.named) << '\n';
}

TEST_F(FaceMaterialTest, TheStreetSceneReportsNoFace)
{
    cv::VideoCapture video((DATA / STREET).string());
    ASSERT_TRUE(video.isOpened()) << STREET;
    Candidates candidates;
    std::array<int, CANDIDATES.size()> with_face{};
    cv::Mat bgr;
    int frames = 0;
    for (; video.read(bgr); ++frames) {
        const auto seen = candidates.track(_rgb(bgr), frames / 10.0);
        for (std::size_t c = 0; c < CANDIDATES.size(); ++c)
            with_face[c] += seen[c] ? 1 : 0;
    }
    ASSERT_GT(frames, 700);
    std::cout << _row("street frames with a face reported", with_face, frames) << '\n';
    EXPECT_EQ(with_face[_chosen()], 0);
}

struct CopyCase
{
    const char* name;
    std::function<cv::Mat(const cv::Mat& bgr)> make;
};

cv::Mat _noisy(const cv::Mat& bgr)
{
    static cv::RNG rng(81);
    cv::Mat noise(bgr.size(), CV_16SC3), wide, out;
    rng.fill(noise, cv::RNG::NORMAL, 0.0, 20.0);
    bgr.convertTo(wide, CV_16SC3);
    wide += noise;
    wide.convertTo(out, CV_8UC3);
    return out;
}

cv::Mat _compressed(const cv::Mat& bgr)
{
    std::vector<unsigned char> bytes;
    cv::imencode(".jpg", bgr, bytes, {cv::IMWRITE_JPEG_QUALITY, 10});
    return cv::imdecode(bytes, cv::IMREAD_COLOR);
}

// Turned clockwise by `degrees`: quarter turns exactly, any other angle about the centre with the border repeated.
cv::Mat _turned_clockwise(const cv::Mat& bgr, int degrees)
{
    cv::Mat out;
    if (degrees == 90 || degrees == 180 || degrees == 270) {
        cv::rotate(bgr, out,
                   degrees == 90    ? cv::ROTATE_90_CLOCKWISE
                   : degrees == 180 ? cv::ROTATE_180
                                    : cv::ROTATE_90_COUNTERCLOCKWISE);
        return out;
    }
    // OpenCV's positive angle turns counter-clockwise.
    const cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(bgr.cols / 2.0F, bgr.rows / 2.0F), -degrees, 1.0);
    cv::warpAffine(bgr, out, turn, bgr.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return out;
}

cv::Mat _turned(const cv::Mat& bgr)
{
    return _turned_clockwise(bgr, -25);
}

cv::Mat _scaled(const cv::Mat& bgr, double factor)
{
    cv::Mat out;
    cv::resize(bgr, out, cv::Size(), factor, factor, cv::INTER_AREA);
    return out;
}

class FaceClipCopyTest : public ::testing::TestWithParam<CopyCase>
{
protected:
    static void SetUpTestSuite() { cv::setNumThreads(1); }
};

// What the chosen threshold's tracker reported, frame by frame.
struct Reported
{
    std::optional<EulerAngles> angles;
    Matrix3D rotation;
};

TEST_P(FaceClipCopyTest, TheFaceIsFoundInNearlyEveryFrameWithPosesAHeadCanTake)
{
    cv::VideoCapture video((DATA / CLIP).string());
    ASSERT_TRUE(video.isOpened()) << CLIP;
    const double fps = video.get(cv::CAP_PROP_FPS) > 0.0 ? video.get(cv::CAP_PROP_FPS) : 24.0;
    Candidates candidates;
    const std::size_t chosen = _chosen();
    std::array<int, CANDIDATES.size()> found{};
    std::vector<Reported> reported;
    // How far the six keypoints of every detection of the face lie from the generic face's points at the solved
    // pose, of the face box's side: what the pose check's bound must let through.
    FaceDetector detector;
    std::string error;
    ASSERT_TRUE(detector.load(default_face_model_path(), error)) << error;
    double worst_reprojection = 0.0;
    float lowest_score = 1.0F;
    cv::Mat bgr;
    for (int n = 0; video.read(bgr); ++n) {
        const cv::Mat rgb = _rgb(GetParam().make(bgr));
        const float side = static_cast<float>(std::max(rgb.cols, rgb.rows));
        const cv::Rect2f whole((rgb.cols - side) / 2.0F, (rgb.rows - side) / 2.0F, side, side);
        const PinholeIntrinsics intrinsics = nominal_intrinsics(rgb.cols, rgb.rows);
        for (const FaceDetection& face : detector.detect(rgb, whole)) {
            const auto pose = solve_head_pose(face.keypoints, intrinsics, std::nullopt);
            if (pose && plausible_face_layout(face))
                worst_reprojection = std::max(worst_reprojection, mean_reprojection_error(face.keypoints, intrinsics, *pose)
                                                                      / std::max(face.box.width, face.box.height));
        }
        const auto seen = candidates.track(rgb, n / fps);
        for (std::size_t c = 0; c < CANDIDATES.size(); ++c)
            found[c] += seen[c] ? 1 : 0;
        Reported frame;
        if (seen[chosen])
            lowest_score = std::min(lowest_score, seen[chosen]->score);
        if (seen[chosen]) {
            frame.angles = euler_from_rotation(seen[chosen]->head_to_camera.rotation);
            frame.rotation = seen[chosen]->head_to_camera.rotation;
        }
        reported.push_back(frame);
    }
    const int frames = static_cast<int>(reported.size());
    ASSERT_EQ(frames, 270);
    std::cout << _row(std::string("face frames found, ") + GetParam().name, found, frames) << '\n';
    EXPECT_GE(found[chosen], static_cast<int>(std::ceil(0.95 * frames)));
    std::cout << GetParam().name << ": lowest face score " << lowest_score
              << ", largest reprojection error of the face box " << worst_reprojection << '\n';
    EXPECT_LT(worst_reprojection, HeadPoseLimits{}.max_reprojection_error);

    double widest = 0.0;
    for (const Reported& frame : reported)
        if (frame.angles)
            widest = std::max({widest, std::abs(frame.angles->yaw), std::abs(frame.angles->pitch)});
    EXPECT_LE(widest * DEG, 80.0);

    // The first pose after each acquisition already agrees with the pose a few frames on.
    constexpr int LATER = 4;
    int acquisitions = 0;
    for (int n = 0; n + LATER < frames; ++n) {
        if (!reported[n].angles || (n > 0 && reported[n - 1].angles))
            continue;
        ++acquisitions;
        if (!reported[n + LATER].angles)
            continue;
        const Matrix3D d = transpose(reported[n].rotation) * reported[n + LATER].rotation;
        const double trace = d.rows[0][0] + d.rows[1][1] + d.rows[2][2];
        const double angle = std::acos(std::clamp((trace - 1.0) / 2.0, -1.0, 1.0));
        EXPECT_LE(angle * DEG, 15.0) << "acquired at frame " << n;
    }
    EXPECT_GE(acquisitions, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, FaceClipCopyTest,
    ::testing::Values(CopyCase{"Plain", [](const cv::Mat& bgr) { return bgr; }},
                      CopyCase{"Mirrored",
                               [](const cv::Mat& bgr) {
                                   cv::Mat out;
                                   cv::flip(bgr, out, 1);
                                   return out;
                               }},
                      CopyCase{"Turned", _turned},
                      CopyCase{"HalfSize", [](const cv::Mat& bgr) { return _scaled(bgr, 0.5); }},
                      CopyCase{"QuarterSize", [](const cv::Mat& bgr) { return _scaled(bgr, 0.25); }},
                      CopyCase{"Darkened",
                               [](const cv::Mat& bgr) {
                                   cv::Mat out;
                                   bgr.convertTo(out, -1, 0.3, 0.0);
                                   return out;
                               }},
                      CopyCase{"Noisy", _noisy}, CopyCase{"Compressed", _compressed}),
    [](const auto& info) { return std::string(info.param.name); });

// The clip's face turned as a camera turned without saying so shows it, or tilted as far as a neck bends a head.
struct TurnCopyCase
{
    const char* name;
    int turn_deg;   // clockwise
    bool face;      // found, with the upright roll plus the turn; otherwise never reported
};

class FaceClipTurnTest : public ::testing::TestWithParam<TurnCopyCase>
{
protected:
    static void SetUpTestSuite() { cv::setNumThreads(1); }
};

// The roll, degrees, that a tracker at the chosen threshold reports in each frame of the clip turned by `turn_deg`.
std::vector<std::optional<double>> _clip_rolls(int turn_deg)
{
    cv::VideoCapture video((DATA / CLIP).string());
    EXPECT_TRUE(video.isOpened()) << CLIP;
    const double fps = video.get(cv::CAP_PROP_FPS) > 0.0 ? video.get(cv::CAP_PROP_FPS) : 24.0;
    HeadTracker tracker;
    EXPECT_TRUE(tracker.ensure_loaded());
    std::vector<std::optional<double>> rolls;
    cv::Mat bgr;
    for (int n = 0; video.read(bgr); ++n) {
        const cv::Mat rgb = _rgb(turn_deg == 0 ? bgr : _turned_clockwise(bgr, turn_deg));
        const HeadObservation seen = tracker.track(rgb, n / fps, nominal_intrinsics(rgb.cols, rgb.rows), {});
        rolls.push_back(seen.face ? std::optional(euler_from_rotation(seen.head_to_camera.rotation).roll * DEG)
                                  : std::nullopt);
    }
    return rolls;
}

TEST_P(FaceClipTurnTest, AFaceTurnedBeyondAHeadsReachIsNeverReported)
{
    static const auto upright = _clip_rolls(0);
    const auto rolls = _clip_rolls(GetParam().turn_deg);
    ASSERT_EQ(rolls.size(), 270u);
    ASSERT_EQ(upright.size(), rolls.size());
    int faces = 0, within = 0;
    for (std::size_t n = 0; n < rolls.size(); ++n) {
        if (!rolls[n])
            continue;
        ++faces;
        if (upright[n] && std::abs(std::remainder(*rolls[n] - (*upright[n] + GetParam().turn_deg), 360.0)) <= 30.0)
            ++within;
    }
    std::cout << GetParam().name << ": " << faces << " frames with a face of 270, " << within
              << " with the upright roll plus the turn within 30 degrees\n";
    if (!GetParam().face) {
        EXPECT_EQ(faces, 0);
        return;
    }
    EXPECT_GE(faces, static_cast<int>(std::ceil(0.95 * 270)));
    EXPECT_EQ(within, faces);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, FaceClipTurnTest,
    ::testing::Values(TurnCopyCase{"TiltedAsFarAsANeckBends", 45, true}, TurnCopyCase{"TiltedTheOtherWay", -45, true},
                      TurnCopyCase{"Quarter", 90, false}, TurnCopyCase{"Half", 180, false},
                      TurnCopyCase{"ThreeQuarters", 270, false}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
