#include "corvane/oculith/head_tracker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <numbers>

#include <opencv2/core/utility.hpp>

#include "corvane/oculith/logs.h"

#ifndef ORVEL_OCULITH_BUILD_SDK_ROOT
#define ORVEL_OCULITH_BUILD_SDK_ROOT ""
#endif

namespace corvane::oculith {

namespace {

constexpr float CROP_SCALE = 2.0F;   // crop side over face box side
// The crop follows the face only once it has moved this far (of the crop's side): a crop that shifted with every
// detection's noise would feed that noise back into the next picture.
constexpr float CROP_SHIFT = 0.08F;
constexpr float CROP_RESIZE = 0.15F;
// The sides, over the face box's side, of the squares a new face is shown in at each quarter turn: two sizes, whose
// samplings differ, so that one view's chance score does not decide (docs/architecture.md, "The head tracker").
// Scores are compared with each other above a floor low enough that a soft face scores in every view; one of them
// must reach the lowest score at which FaceMaterialTest's pictures without a face show none (FaceDetector::MIN_SCORE).
constexpr std::array<float, 2> UPRIGHT_CHECK_SCALES = {2.0F, 4.0F};
constexpr float UPRIGHT_CHECK_FLOOR = 0.01F;
constexpr float UPRIGHT_CHECK_MIN_SCORE = 0.65F;
// The lead, in log-odds summed over both sizes, by which the half-turned view must beat the picture as it is before
// the face counts as turned over. A face kept upright or tilted leads there by 0.32 at the most where that view wins,
// a face turned over by 0.5 and more wherever it leads; a quarter view gets none, since a face tilted 60 degrees and
// one turned a quarter lead their quarter view alike.
constexpr float HALF_TURN_LEAD = 0.4F;
// Once a new face was refused as turned, new faces must stand this far inside the reach until one is kept: a camera
// mounted turned shows a leaning head now just inside, now just outside the reach, and the roll read is noisy by about
// as much (off by 8 degrees or less in nine of ten small faces).
constexpr double TURNED_MARGIN_RAD = 10.0 * std::numbers::pi / 180.0;
// Of a face box's union with the box of a face found in the last picture: the same face, moved.
constexpr float FOLLOWED_OVERLAP = 0.5F;
// A change beyond these between two pictures is a new scene or a new person: start again.
constexpr double RESTART_ANGLE_RAD = 35.0 * std::numbers::pi / 180.0;

cv::Mat _as_mat(const oculith_utils::Image2d& rgb)
{
    if (rgb.pixel_format != oculith_utils::PixelFormat::R8G8B8_UINT || !rgb.has_consistent_size() || rgb.width == 0
        || rgb.height == 0)
        return {};
    // The detector only reads it.
    return cv::Mat(rgb.height, rgb.width, CV_8UC3, const_cast<std::uint8_t*>(rgb.bytes.data()));
}

double _angle_between(const Matrix3D& a, const Matrix3D& b)
{
    const Matrix3D d = transpose(a) * b;
    const double trace = d.rows[0][0] + d.rows[1][1] + d.rows[2][2];
    return std::acos(std::clamp((trace - 1.0) / 2.0, -1.0, 1.0));
}

float _face_side(const FaceDetection& face)
{
    return std::max({face.box.width, face.box.height, 1.0F});
}

// The face's roll in the picture as a unit vector (cos, sin), from its eye line and from the line from the eyes to
// the mouth turned a quarter back, averaged: on a small face either alone is off by more.
cv::Point2f _roll_vector(const FaceDetection& face)
{
    const auto& k = face.keypoints;
    const auto unit = [](const cv::Point2f& v) {
        const float length = std::hypot(v.x, v.y);
        return length > 0.0F ? v / length : cv::Point2f();
    };
    const cv::Point2f across = k[LEFT_EYE] - k[RIGHT_EYE];
    const cv::Point2f down = k[MOUTH] - (k[LEFT_EYE] + k[RIGHT_EYE]) * 0.5F;
    return unit(unit(across) + unit(cv::Point2f(down.y, -down.x)));
}

}   // namespace

std::string default_face_model_path()
{
    const char* root = std::getenv("OCULITH_SDK_ROOT");
    const std::filesystem::path base = root != nullptr && *root != '\0' ? root : ORVEL_OCULITH_BUILD_SDK_ROOT;
    return (base / "models" / FACE_MODEL_FILE_NAME).string();
}

HeadTracker::HeadTracker(std::string model_path, Log log)
    : _model_path(std::move(model_path))
    , _log(std::move(log))
{
}

bool HeadTracker::ensure_loaded()
{
    if (!_load_result) {
        // OpenCV's thread pool spends more processor time on this small network than it saves; the engine's
        // budget is one core's share per frame. Once per process: the pool is shared with every OpenCV user.
        static std::once_flag single_thread;
        std::call_once(single_thread, [] { cv::setNumThreads(1); });
        std::string error;
        _load_result = _detector.load(_model_path, error);
        if (!*_load_result)
            _log("oculith: " + error + "; the tracker reports no face");
    }
    return *_load_result;
}

void HeadTracker::set_filter_settings(const PoseFilterSettings& settings)
{
    _filter.set_settings(settings);
}

void HeadTracker::set_min_score(float min_score)
{
    _min_score = min_score;
}

void HeadTracker::set_pose_limits(const HeadPoseLimits& limits)
{
    _limits = limits;
}

cv::Rect2f HeadTracker::_search_square(const cv::Mat& picture, const DetectionRectangle& search)
{
    cv::Rect2f area(0.0F, 0.0F, static_cast<float>(picture.cols), static_cast<float>(picture.rows));
    if (search.width > 0 && search.height > 0) {
        const cv::Rect2f asked(static_cast<float>(search.x), static_cast<float>(search.y),
                               static_cast<float>(search.width), static_cast<float>(search.height));
        const cv::Rect2f inside = asked & area;
        if (inside.width > 1.0F && inside.height > 1.0F)
            area = inside;
    }
    const float side = std::max(area.width, area.height);
    return {area.x + (area.width - side) / 2.0F, area.y + (area.height - side) / 2.0F, side, side};
}

std::optional<FaceDetection> HeadTracker::_best(const cv::Mat& picture, const cv::Rect2f& region)
{
    for (const FaceDetection& face : _detector.detect(picture, region, _min_score))
        if (plausible_face_layout(face))
            return face;
    return std::nullopt;
}

bool HeadTracker::_upright_enough(const cv::Mat& picture, const FaceDetection& face)
{
    // The network reads a face turned half over as an upright one, keypoints and all, and one turned a quarter
    // often so: its keypoints lean toward the up of whatever it is shown. Shown the face's square at each quarter
    // turn, it scores the face best, on the whole, where the face stands upright, and the lines read there give
    // the face's roll in the picture. A small or soft face's scores are close and noisy at any one size, so the
    // square is shown at two sizes and the scores are compared with each other, not with the threshold. A face
    // that no view finds as surely as a face was a glimpse of the search (cut by the picture's edge, or no face).
    const cv::Point2f centre(face.box.x + face.box.width / 2.0F, face.box.y + face.box.height / 2.0F);
    std::array<float, 4> logits{};
    std::array<cv::Point2f, 4> rolls{};
    float best_score = 0.0F;
    for (const float scale : UPRIGHT_CHECK_SCALES) {
        const float side = scale * _face_side(face);
        const cv::Rect2f square(centre.x - side / 2.0F, centre.y - side / 2.0F, side, side);
        for (int turns = 0; turns < 4; ++turns) {
            float score = UPRIGHT_CHECK_FLOOR;
            for (const FaceDetection& seen : _detector.detect(picture, square, UPRIGHT_CHECK_FLOOR, turns)) {
                if (!seen.box.contains(centre))
                    continue;   // another face, or a part of this one
                score = std::min(seen.score, 1.0F - UPRIGHT_CHECK_FLOOR);
                rolls[turns] += _roll_vector(seen);
                best_score = std::max(best_score, score);
                break;
            }
            logits[turns] += std::log(score / (1.0F - score));
        }
    }
    if (best_score < UPRIGHT_CHECK_MIN_SCORE)
        return false;
    int upright_turn = 0;
    for (int turns = 1; turns < 4; ++turns)
        if (logits[turns] > logits[upright_turn] && (turns != 2 || logits[2] >= logits[0] + HALF_TURN_LEAD))
            upright_turn = turns;
    const cv::Point2f line = rolls[upright_turn];
    const float roll = line == cv::Point2f() ? face_roll_in_picture(face) : std::atan2(line.y, line.x);
    if (std::abs(roll) <= _limits.max_roll_rad - (_seems_turned ? TURNED_MARGIN_RAD : 0.0)) {
        _seems_turned = false;
        return true;
    }
    _seems_turned = true;
    if (!_turned_face_logged) {
        _turned_face_logged = true;
        const long degrees = std::lround(roll * 180.0F / std::numbers::pi_v<float>);
        _log("oculith: a face turned " + std::to_string(degrees)
             + " degrees from the picture's upright is taken for nobody in view: the camera may be mounted turned "
               "without reporting its rotation; further such faces are not logged");
    }
    return false;
}

bool HeadTracker::_plausible(const cv::Mat& picture, const FaceDetection& face, const PinholeIntrinsics& intrinsics,
                             const std::optional<AffineTransform3D>& pose, bool fresh)
{
    // A new face's roll is judged by the upright check, read where the face stands upright: the pose solved from
    // the search's keypoints reads a small face's roll less well. A followed face was upright when it was found, and
    // its pose, roll and all, stays within the limits since.
    HeadPoseLimits limits = _limits;
    if (fresh)
        limits.max_roll_rad = std::numbers::pi;
    if (!pose
        || !plausible_head_pose(*pose, mean_reprojection_error(face.keypoints, intrinsics, *pose) / _face_side(face),
                                limits))
        return false;
    return !fresh || _upright_enough(picture, face);
}

void HeadTracker::_follow(const cv::Rect2f& box)
{
    const float side = CROP_SCALE * std::max(box.width, box.height);
    const cv::Point2f centre(box.x + box.width / 2.0F, box.y + box.height / 2.0F);
    if (_crop) {
        const cv::Point2f crop_centre(_crop->x + _crop->width / 2.0F, _crop->y + _crop->height / 2.0F);
        const cv::Point2f shift = centre - crop_centre;
        if (std::abs(shift.x) < CROP_SHIFT * _crop->width && std::abs(shift.y) < CROP_SHIFT * _crop->width
            && std::abs(side - _crop->width) < CROP_RESIZE * _crop->width)
            return;
    }
    _crop = cv::Rect2f(centre.x - side / 2.0F, centre.y - side / 2.0F, side, side);
}

std::optional<FaceDetection> HeadTracker::_flow_on(const cv::Mat& picture)
{
    if (!_flow.active() || _detect_next || _flowed + 1 >= DETECT_EVERY)
        return std::nullopt;
    auto flowed = _flow.follow(picture);
    if (!flowed)
        return std::nullopt;
    ++_flowed;
    _detect_next = flowed->moved_far;
    return flowed->face;
}

std::optional<FaceDetection> HeadTracker::_detect(const cv::Mat& picture, const DetectionRectangle& search)
{
    std::optional<FaceDetection> face;
    if (_crop)
        face = _best(picture, *_crop);
    if (!face) {
        _last_raw_pose.reset();
        face = _best(picture, _search_square(picture, search));
    }
    _flowed = 0;
    _detect_next = false;
    if (!face) {
        _flow.stop();
        return std::nullopt;
    }
    return face;
}

bool HeadTracker::_search_due(double timestamp)
{
    // A clock that goes back is a new stream: search at once.
    const bool due = !_last_search || _skipped + 1 >= SEARCH_EVERY || timestamp < *_last_search
                     || timestamp - *_last_search >= SEARCH_INTERVAL_S;
    if (due) {
        _skipped = 0;
        _last_search = timestamp;
    } else {
        ++_skipped;
    }
    return due;
}

void HeadTracker::_lose(double timestamp)
{
    // The whole picture was searched for this one.
    _skipped = 0;
    _last_search = timestamp;
    _crop.reset();
    _flow.stop();
    _filter.reset();
    _last_raw_pose.reset();
}

HeadObservation HeadTracker::track(const oculith_utils::Image2d& rgb, double timestamp,
                                   const PinholeIntrinsics& intrinsics, const DetectionRectangle& search)
{
    return track(_as_mat(rgb), timestamp, intrinsics, search);
}

HeadObservation HeadTracker::track(const cv::Mat& picture, double timestamp, const PinholeIntrinsics& intrinsics,
                                   const DetectionRectangle& search)
{
    if (picture.empty() || !ensure_loaded())
        return {};
    if (!_crop && !_search_due(timestamp))
        return {};
    std::optional<FaceDetection> face = _flow_on(picture);
    const bool detected = !face;
    if (detected)
        face = _detect(picture, search);

    if (!face) {
        _lose(timestamp);
        return {};
    }
    _follow(face->box);
    if (detected)
        _flow.start(picture, *_crop, *face);

    bool fresh = !_last_raw_pose;
    auto pose = solve_head_pose(face->keypoints, intrinsics, _last_raw_pose);
    if (pose && _last_raw_pose && _angle_between(pose->rotation, _last_raw_pose->rotation) > RESTART_ANGLE_RAD) {
        pose = solve_head_pose(face->keypoints, intrinsics, std::nullopt);
        _filter.reset();
        fresh = true;
    }
    if (!_plausible(picture, *face, intrinsics, pose, fresh)) {
        // Not a head: the next search starts afresh, not around this.
        _lose(timestamp);
        return {};
    }
    if (!_last_raw_pose)
        _filter.reset();
    _last_raw_pose = pose;
    HeadObservation observation;
    observation.face = true;
    observation.score = face->score;
    observation.keypoints = face->keypoints;
    observation.head_to_camera = _filter.filter(*pose, timestamp);
    return observation;
}

std::vector<HeadObservation> HeadTracker::find_all(const oculith_utils::Image2d& rgb,
                                                   const PinholeIntrinsics& intrinsics, int max_people,
                                                   const DetectionRectangle& search)
{
    return find_all(_as_mat(rgb), intrinsics, max_people, search);
}

std::vector<HeadObservation> HeadTracker::find_all(const cv::Mat& picture, const PinholeIntrinsics& intrinsics,
                                                   int max_people, const DetectionRectangle& search)
{
    if (picture.empty() || max_people <= 0 || !ensure_loaded()) {
        _found_boxes.clear();
        return {};
    }
    std::vector<HeadObservation> people;
    std::vector<cv::Rect2f> found;
    for (const FaceDetection& face : _detector.detect(picture, _search_square(picture, search), _min_score)) {
        if (static_cast<int>(people.size()) >= max_people)
            break;
        if (!plausible_face_layout(face))
            continue;
        const auto pose = solve_head_pose(face.keypoints, intrinsics, std::nullopt);
        // The upright check costs four network runs: once a face, not in every picture.
        const bool followed = std::any_of(_found_boxes.begin(), _found_boxes.end(), [&](const cv::Rect2f& box) {
            return (box & face.box).area() >= FOLLOWED_OVERLAP * (box | face.box).area();
        });
        if (!_plausible(picture, face, intrinsics, pose, !followed))
            continue;
        found.push_back(face.box);
        HeadObservation observation;
        observation.face = true;
        observation.score = face.score;
        observation.keypoints = face.keypoints;
        observation.head_to_camera = *pose;
        people.push_back(observation);
    }
    _found_boxes = std::move(found);
    return people;
}

}   // namespace corvane::oculith
