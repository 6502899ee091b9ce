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
// The network reads a face's points leaning toward the up of the square it is shown, the more the farther the face is
// tilted there: of scikit-image's LFW faces tilted 30 to 60 degrees either way, 43 of 549 were reported more than 10
// degrees short of the upright face's roll plus the tilt, or past it. So the crop is shown turned by the followed
// face's roll (7 of 549 then, all one face turned far aside, whose points the network reads level in any view:
// face_turn_probe --lfw-rolls). It turns only once the roll read has moved this far from it, as the crop moves.
constexpr float CROP_TURN_RAD = 5.0F * std::numbers::pi_v<float> / 180.0F;
// The sides, over the face box's side, of the squares a new face is shown in at each quarter turn: two sizes, whose
// samplings differ, so that one view's chance score does not decide (docs/architecture.md, "The head tracker").
// Scores are compared with each other above a floor low enough that a soft face scores in every view.
constexpr std::array<float, 2> UPRIGHT_CHECK_SCALES = {2.0F, 4.0F};
constexpr float UPRIGHT_CHECK_FLOOR = 0.01F;
constexpr int UPRIGHT_CHECK_VIEWS = static_cast<int>(UPRIGHT_CHECK_SCALES.size()) * 4;
// The score a face must reach in its best view to count as a face at all. Below the detector's FaceDetector::MIN_SCORE
// (0.7), since a small soft face's own square often scores less than the search found it at, and the lowest score at
// which FaceMaterialTest's pictures without a face show none (they reach 0.61 at the most).
constexpr float UPRIGHT_CHECK_MIN_SCORE = 0.65F;
// The lead, in log-odds summed over both sizes, by which the half-turned view must beat the picture as it is before
// the face counts as turned over. A face kept upright or tilted leads there by 0.32 at the most where that view wins,
// a face turned over by 0.5 and more wherever it leads; a quarter view gets none, since a face tilted 60 degrees and
// one turned a quarter lead their quarter view alike.
constexpr float HALF_TURN_LEAD = 0.4F;
// A face turned over can lead its half view by less (0.37 for one of scikit-image's LFW faces, made eight times larger
// with cubic sampling), while the glance's view leads it too (0.58 there). Where the half view leads at the check's
// sizes by less than HALF_TURN_LEAD and also leads the glance, the three samplings' leads added decide: the faces
// kept upright or tilted reach 0.7 at the most there (a small soft face of the clip tilted 45 degrees; none of the LFW
// faces tilted up to 40 degrees leads both), that face turned over 0.95.
constexpr float HALF_TURN_LEAD_WITH_GLANCE = 0.8F;
// Once a new face was refused as turned, new faces must stand this far inside the reach until one is kept: a camera
// mounted turned shows a leaning head now just inside, now just outside the reach, and the roll read is noisy by about
// as much (off by 8 degrees or less in nine of ten small faces).
constexpr double TURNED_MARGIN_RAD = 10.0 * std::numbers::pi / 180.0;
// A face refused as turned stays refused only while a glance (one network run: its square, twice its box, at each
// quarter turn) still reads it beyond the reach: the search alone cannot tell, since it reads a face turned a quarter
// anywhere from 40 to 80 degrees from upright on the sample clip turned on its side, and one tilted 60 degrees as 50
// to 70 (face_turn_probe --leans). A face turned back within the reach is checked again at once. The glance is spared
// only where the search finds the face's points laid out in its box as when a check or a glance last read it turned
// (their mean distance, each from its box's centre over its side, within this): a face that has not turned since,
// moved or not. Its roll does not tell: the search reads some of scikit-image's LFW faces turned a quarter 10 to 35
// degrees from upright, and many as it reads them tilted 60 degrees. A turn of 30 degrees moves the eyes by about a
// sixth of the side. A face moving and speaking changes its layout by more from search to search, so below a turn of
// about 30 degrees the glance is taken once in GLANCE_EVERY_S at the most (find_all: GLANCE_EVERY_PICTURES): a camera
// on its side then costs little more than before, and a face turned back by less is looked at within that time; one
// last read near the reach is glanced at every search (NEAR_REACH_RAD).
constexpr float SAME_LAYOUT = 0.05F;
constexpr float TURNED_LAYOUT = 0.15F;
constexpr double GLANCE_EVERY_S = 0.4;
constexpr int GLANCE_EVERY_PICTURES = 12;
// A refused face last read less than this beyond the reach (with the margin a refusal leaves, by the check as by a
// glance) is glanced at every search whatever its layout: a camera turned back slowly in the hand brings it within the
// reach by a few degrees, which its layout barely shows (the search lays out the points of some LFW faces turned back
// from 90 to 63 degrees within SAME_LAYOUT of where they were), and it is followed again as soon as a search of every
// picture would follow it. A face the check reads 85 degrees or more from upright is spared, as before.
constexpr float NEAR_REACH_RAD = 20.0F * std::numbers::pi_v<float> / 180.0F;
// A glance reads a face leaning far from upright less surely than the whole check, its view a quarter of the network's
// input at one size, and more often farther from upright: of scikit-image's LFW faces turned 57 to 72 degrees, two in
// three farther than the check, a quarter by 3 degrees or more. A refused face it reads no more than this beyond the
// reach is left to the whole check, which refuses it again where it still stands beyond.
constexpr float GLANCE_SLACK_RAD = 4.0F * std::numbers::pi_v<float> / 180.0F;
// A new face found elsewhere while a refused one is remembered is refused at a glance that reads it this far beyond the
// reach; nearer, the whole check decides.
constexpr float WELL_BEYOND_RAD = 10.0F * std::numbers::pi_v<float> / 180.0F;
// How near upright the search reads upright faces.
constexpr float UPRIGHT_READ_RAD = 30.0F * std::numbers::pi_v<float> / 180.0F;
// A new face the search reads this far from upright may be turned (the network reads a face turned a quarter as one
// tilted 60 or 70 degrees); nearer upright it is checked at once, at a glance where that leaves no doubt.
constexpr double DOUBTFUL_ROLL_RAD = 45.0 * std::numbers::pi / 180.0;
// A glance at a new face the search reads near upright (within UPRIGHT_READ_RAD): its square at each quarter turn,
// the four side by side in one network run, at twice the box and, where that leaves only the quarter turns in doubt,
// at three times. Sizes and thresholds: glance_verdict. Any other doubt is left to the whole check.
constexpr std::array<float, 2> GLANCE_SCALES = {2.0F, 3.0F};
// The network runs one picture spends on a new face, the search's and the glance's included: four stay within a 30 fps
// camera's frame time (head_tracker_bench), the whole check's eight and a search do not. Each later picture of the
// check keeps one for finding the face again in it, should the check end there.
constexpr int RUNS_PER_PICTURE = 4;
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

// Whether two boxes found in pictures close in time are one face, moved.
bool _same_face(const cv::Rect2f& a, const cv::Rect2f& b)
{
    return (a & b).area() >= FOLLOWED_OVERLAP * (a | b).area();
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

float _roll_angle(const FaceDetection& face)
{
    const cv::Point2f line = _roll_vector(face);
    return line == cv::Point2f() ? face_roll_in_picture(face) : std::atan2(line.y, line.x);
}

// The face's points from its box's centre, over its side: how they lie, wherever the face is and at any size.
std::array<cv::Point2f, FACE_KEYPOINT_COUNT> _layout(const FaceDetection& face)
{
    const cv::Point2f centre(face.box.x + face.box.width / 2.0F, face.box.y + face.box.height / 2.0F);
    const float side = _face_side(face);
    std::array<cv::Point2f, FACE_KEYPOINT_COUNT> layout{};
    for (int k = 0; k < FACE_KEYPOINT_COUNT; ++k)
        layout[static_cast<std::size_t>(k)] = (face.keypoints[k] - centre) / side;
    return layout;
}

float _lean(const FaceDetection& face)
{
    return std::abs(_roll_angle(face));
}

// The first of a view's faces that covers the face's centre: not another face, nor a part of this one.
const FaceDetection* _covering(const std::vector<FaceDetection>& seen, const cv::Point2f& centre)
{
    const auto at =
        std::find_if(seen.begin(), seen.end(), [&](const FaceDetection& face) { return face.box.contains(centre); });
    return at != seen.end() ? &*at : nullptr;
}

// A view's score in log-odds, held off 0 and 1 by the floor: a view that misses the face counts as the floor.
float _view_logit(const FaceDetection* view)
{
    const float score = view != nullptr ? std::clamp(view->score, UPRIGHT_CHECK_FLOOR, 1.0F - UPRIGHT_CHECK_FLOOR)
                                        : UPRIGHT_CHECK_FLOOR;
    return std::log(score / (1.0F - score));
}

// The quarter turn, of the views' log-odds summed over sizes, that stands a face upright: the best, the half turn only
// where it leads the picture as it is (half_turn_upright).
int _upright_turn(const std::array<float, 4>& logits, const std::optional<std::array<float, 4>>& glance = std::nullopt)
{
    int upright_turn = 0;
    for (int turns = 1; turns < 4; ++turns)
        if (logits[turns] > logits[upright_turn] && (turns != 2 || half_turn_upright(logits, glance)))
            upright_turn = turns;
    return upright_turn;
}

}   // namespace

std::string default_face_model_path()
{
    const char* root = std::getenv("OCULITH_SDK_ROOT");
    const std::filesystem::path base = root != nullptr && *root != '\0' ? root : ORVEL_OCULITH_BUILD_SDK_ROOT;
    return (base / "models" / FACE_MODEL_FILE_NAME).string();
}

bool half_turn_upright(const std::array<float, 4>& check, const std::optional<std::array<float, 4>>& glance)
{
    const float lead = check[2] - check[0];
    if (lead >= HALF_TURN_LEAD)
        return true;
    if (!glance || lead <= 0.0F)
        return false;
    const float glance_lead = (*glance)[2] - (*glance)[0];
    return glance_lead > 0.0F && lead + glance_lead >= HALF_TURN_LEAD_WITH_GLANCE;
}

GlanceVerdict glance_verdict(const UprightGlance& glance)
{
    // From the views face_turn_probe --views records (the sharp clip and its stills, the small soft faces, at every
    // tilt and turn): of the faces turned a quarter or over that the search and the glance read near upright, none
    // comes within 0.2 of the first size's leads, nor within 0.8 of both sizes'; 93 % of upright faces pass, the
    // first size alone deciding for nine of ten of them. The quarter turns are the close call: a face leaning 20
    // degrees of its own leads its nearer quarter view by as little as 0.1 at one size. The half turn's first lead is
    // 0.7: a small soft face of a clip frame those views left out (frame 23 at 25 pixels) turned over leads it by
    // 0.54, while 97 % of the faces kept, there and on scikit-image's LFW faces, lead it by 0.7 or more.
    constexpr float ROLL_RAD = 25.0F * std::numbers::pi_v<float> / 180.0F;
    constexpr float HALF_LEAD[2] = {0.7F, 1.0F};
    constexpr float QUARTER_LEAD[2] = {0.4F, 0.5F};
    if (glance.sizes < 1 || glance.sizes > 2 || glance.score < UPRIGHT_CHECK_MIN_SCORE || glance.lean_rad > ROLL_RAD)
        return GlanceVerdict::DOUBT;
    const auto size = static_cast<std::size_t>(glance.sizes - 1);
    if (glance.half_lead < HALF_LEAD[size])
        return GlanceVerdict::DOUBT;
    if (glance.quarter_lead >= QUARTER_LEAD[size])
        return GlanceVerdict::UPRIGHT;
    return glance.sizes == 1 ? GlanceVerdict::LOOK_CLOSER : GlanceVerdict::DOUBT;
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

std::optional<FaceDetection> HeadTracker::_best(const cv::Mat& picture, const cv::Rect2f& region, float roll_rad)
{
    const auto found = roll_rad == 0.0F ? _detector.detect(picture, region, _min_score)
                                        : _detector.detect_at_roll(picture, region, roll_rad, _min_score);
    for (const FaceDetection& face : found)
        if (plausible_face_layout(face))
            return face;
    return std::nullopt;
}

void HeadTracker::_score_views(const cv::Mat& picture, const FaceDetection& face, UprightViews& views, int until)
{
    // The network reads a face turned half over as an upright one, keypoints and all, and one turned a quarter
    // often so: its keypoints lean toward the up of whatever it is shown. Shown the face's square at each quarter
    // turn, it scores the face best, on the whole, where the face stands upright, and the lines read there give
    // the face's roll in the picture. A small or soft face's scores are close and noisy at any one size, so the
    // square is shown at two sizes and the scores are compared with each other, not with the threshold.
    const cv::Point2f centre(face.box.x + face.box.width / 2.0F, face.box.y + face.box.height / 2.0F);
    until = std::min(until, UPRIGHT_CHECK_VIEWS);
    while (views.scored < until) {
        // The views of one size left for now, from one sampling of the square.
        const int first_turn = views.scored % 4;
        const int count = std::min(4 - first_turn, until - views.scored);
        const float side = UPRIGHT_CHECK_SCALES[static_cast<std::size_t>(views.scored / 4)] * _face_side(face);
        const cv::Rect2f square(centre.x - side / 2.0F, centre.y - side / 2.0F, side, side);
        const auto seen = _detector.detect_turned(picture, square, UPRIGHT_CHECK_FLOOR, first_turn, count);
        for (int i = 0; i < count; ++i) {
            const auto turns = static_cast<std::size_t>(first_turn + i);
            const FaceDetection* view = _covering(seen[static_cast<std::size_t>(i)], centre);
            if (view != nullptr) {
                views.rolls[turns] += _roll_vector(*view);
                views.best_score = std::max(views.best_score, std::min(view->score, 1.0F - UPRIGHT_CHECK_FLOOR));
            }
            views.logits[turns] += _view_logit(view);
        }
        views.scored += count;
    }
}

bool HeadTracker::_glance_upright(const cv::Mat& picture, const FaceDetection& face, UprightViews& views, int& runs)
{
    runs = 0;
    if (_lean(face) >= UPRIGHT_READ_RAD)
        return false;
    const cv::Point2f centre(face.box.x + face.box.width / 2.0F, face.box.y + face.box.height / 2.0F);
    std::array<float, 4> logits{};
    cv::Point2f line;
    float score = 0.0F;
    for (std::size_t size = 0; size < GLANCE_SCALES.size(); ++size) {
        const float side = GLANCE_SCALES[size] * _face_side(face);
        const cv::Rect2f square(centre.x - side / 2.0F, centre.y - side / 2.0F, side, side);
        const auto seen = _detector.detect_turns(picture, square, UPRIGHT_CHECK_FLOOR);
        ++runs;
        for (std::size_t turns = 0; turns < 4; ++turns)
            logits[turns] += _view_logit(_covering(seen[turns], centre));
        if (size == 0)
            views.glance = logits;
        if (const FaceDetection* upright = _covering(seen[0], centre)) {
            line += _roll_vector(*upright);
            score = std::max(score, upright->score);
        }
        const float lean = line == cv::Point2f() ? std::numbers::pi_v<float> : std::abs(std::atan2(line.y, line.x));
        const GlanceVerdict verdict =
            glance_verdict({static_cast<int>(size) + 1, score, logits[0] - logits[2],
                            logits[0] - std::max(logits[1], logits[3]), lean});
        if (verdict != GlanceVerdict::LOOK_CLOSER)
            return verdict == GlanceVerdict::UPRIGHT;
    }
    return false;
}

HeadTracker::Verdict HeadTracker::_upright(const FaceDetection& face, const UprightViews& views)
{
    // A face that no view finds as surely as a face was a glimpse of the search (cut by the picture's edge, or no
    // face).
    if (views.best_score < UPRIGHT_CHECK_MIN_SCORE)
        return Verdict::NO_HEAD;
    const cv::Point2f line = views.rolls[static_cast<std::size_t>(_upright_turn(views.logits, views.glance))];
    const float roll = line == cv::Point2f() ? face_roll_in_picture(face) : std::atan2(line.y, line.x);
    const double reach = _reach();
    if (std::abs(roll) <= reach) {
        _seems_turned = false;
        return Verdict::HEAD;
    }
    _seems_turned = true;
    // Against the reach it must now come back within, as a glance at it reads it later.
    _turned_beyond_rad = static_cast<float>(std::abs(roll) - _reach());
    if (!_turned_face_logged) {
        _turned_face_logged = true;
        const long degrees = std::lround(roll * 180.0F / std::numbers::pi_v<float>);
        _log("oculith: a face turned " + std::to_string(degrees)
             + " degrees from the picture's upright is taken for nobody in view: the camera may be mounted turned "
               "without reporting its rotation; further such faces are not logged");
    }
    return Verdict::TURNED;
}

HeadTracker::Verdict HeadTracker::_judge(const cv::Mat& picture, const FaceDetection& face,
                                         const PinholeIntrinsics& intrinsics,
                                         const std::optional<AffineTransform3D>& pose, bool fresh)
{
    if (!_head_pose(face, intrinsics, pose, fresh))
        return Verdict::NO_HEAD;
    if (!fresh)
        return Verdict::HEAD;
    int runs = 0;
    UprightViews views;
    if (!_seems_turned && _glance_upright(picture, face, views, runs))
        return Verdict::HEAD;
    _score_views(picture, face, views, UPRIGHT_CHECK_VIEWS);
    return _upright(face, views);
}

bool HeadTracker::_head_pose(const FaceDetection& face, const PinholeIntrinsics& intrinsics,
                             const std::optional<AffineTransform3D>& pose, bool fresh) const
{
    // A new face's roll is judged by the upright check, read where the face stands upright: the pose solved from
    // the search's keypoints reads a small face's roll less well. A followed face was upright when it was found, and
    // its pose, roll and all, stays within the limits since.
    HeadPoseLimits limits = _limits;
    if (fresh)
        limits.max_roll_rad = std::numbers::pi;
    return pose
           && plausible_head_pose(*pose, mean_reprojection_error(face.keypoints, intrinsics, *pose) / _face_side(face),
                                  limits);
}

bool HeadTracker::_reads_turned(const cv::Mat& picture, const FaceDetection& face, RefusedFace& refused, double now,
                                double glance_every)
{
    const auto layout = _layout(face);
    float moved = 0.0F;
    for (std::size_t k = 0; k < layout.size(); ++k) {
        const cv::Point2f d = layout[k] - refused.layout[k];
        moved += std::hypot(d.x, d.y);
    }
    moved /= static_cast<float>(layout.size());
    if (refused.beyond_rad >= NEAR_REACH_RAD
        && (moved <= SAME_LAYOUT || (moved <= TURNED_LAYOUT && now - refused.glanced_at < glance_every)))
        return true;
    const std::optional<float> beyond = _glance_beyond(picture, face);
    // Seen in no view, it is no face to check either. Read only a little beyond the reach, the check decides.
    if (beyond && *beyond <= GLANCE_SLACK_RAD)
        return false;
    refused.layout = layout;
    refused.glanced_at = now;
    refused.beyond_rad = beyond.value_or(std::numbers::pi_v<float>);
    return true;
}

std::optional<float> HeadTracker::_glance_beyond(const cv::Mat& picture, const FaceDetection& face)
{
    const cv::Point2f centre(face.box.x + face.box.width / 2.0F, face.box.y + face.box.height / 2.0F);
    const float side = GLANCE_SCALES[0] * _face_side(face);
    const auto seen =
        _detector.detect_turns(picture, cv::Rect2f(centre.x - side / 2.0F, centre.y - side / 2.0F, side, side),
                               UPRIGHT_CHECK_FLOOR);
    ++_turned_glances;
    std::array<float, 4> logits{};
    for (std::size_t turns = 0; turns < 4; ++turns)
        logits[turns] = _view_logit(_covering(seen[turns], centre));
    const FaceDetection* upright = _covering(seen[static_cast<std::size_t>(_upright_turn(logits))], centre);
    if (upright == nullptr)
        return std::nullopt;
    return static_cast<float>(std::abs(_roll_angle(*upright)) - _reach());
}

bool HeadTracker::_refused_at_a_glance(const cv::Mat& picture, const FaceDetection& face, double timestamp)
{
    // Only while the face refused last was checked in full not long ago: the camera seems turned, and the whole check
    // still comes back at that refusal's end. Found where that one was, it was glanced at as that one.
    if (!_seems_turned || !_refused || timestamp - _refused->checked_at >= REFUSED_FOR_S || _at_refused_place(face))
        return false;
    const std::optional<float> beyond = _glance_beyond(picture, face);
    if (beyond && *beyond < WELL_BEYOND_RAD)
        return false;
    // Remembered where it is now, as the one refused was.
    _refused->box = face.box;
    _refused->layout = _layout(face);
    _refused->glanced_at = timestamp;
    _refused->beyond_rad = beyond.value_or(std::numbers::pi_v<float>);
    return true;
}

double HeadTracker::_reach() const
{
    return _limits.max_roll_rad - (_seems_turned ? TURNED_MARGIN_RAD : 0.0);
}

bool HeadTracker::_at_refused_place(const FaceDetection& face) const
{
    // Where the tracker would look for it were it followed: inside the crop around it, at a size it can find there.
    const cv::Rect2f& was = _refused->box;
    const float side = std::max(was.width, was.height);
    const float now = std::max(face.box.width, face.box.height);
    const cv::Point2f centre(face.box.x + face.box.width / 2.0F, face.box.y + face.box.height / 2.0F);
    const cv::Rect2f crop(was.x + was.width / 2.0F - CROP_SCALE * side / 2.0F,
                          was.y + was.height / 2.0F - CROP_SCALE * side / 2.0F, CROP_SCALE * side, CROP_SCALE * side);
    return crop.contains(centre) && now <= CROP_SCALE * side && side <= CROP_SCALE * now;
}

bool HeadTracker::_still_refused(const cv::Mat& picture, const FaceDetection& face, double timestamp)
{
    if (!_refused)
        return false;
    if (timestamp - _refused->checked_at >= REFUSED_FOR_S) {
        _refused.reset();
        return false;
    }
    if (!_at_refused_place(face))
        return false;
    if (!_reads_turned(picture, face, *_refused, timestamp, GLANCE_EVERY_S))
        return false;
    // Followed as a kept face is, so that a head moving a little keeps its verdict.
    _refused->box = face.box;
    return true;
}

void HeadTracker::_follow(const FaceDetection& face)
{
    if (const float roll = _roll_angle(face);
        std::abs(std::remainder(roll - _crop_roll, 2.0F * std::numbers::pi_v<float>)) >= CROP_TURN_RAD)
        _crop_roll = roll;
    const cv::Rect2f& box = face.box;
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

std::optional<FaceDetection> HeadTracker::_detect(const cv::Mat& picture, const DetectionRectangle& search, int& runs)
{
    std::optional<FaceDetection> face;
    runs = 0;
    if (_crop) {
        face = _best(picture, *_crop, _crop_roll);
        ++runs;
    }
    if (!face) {
        _last_raw_pose.reset();
        face = _best(picture, _search_square(picture, search));
        ++runs;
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
    // A face refused as turned is all a camera on its side shows, and a face it outscores is not followed anyway: the
    // search comes a little less often while it is in view, still often enough to report a face within 200 ms.
    const int every = _turned_in_view ? SEARCH_EVERY_TURNED : SEARCH_EVERY;
    const double interval = _turned_in_view ? SEARCH_INTERVAL_TURNED_S : SEARCH_INTERVAL_S;
    const bool due
        = !_last_search || _skipped + 1 >= every || timestamp < *_last_search || timestamp - *_last_search >= interval;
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
    _crop_roll = 0.0F;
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
    // A clock that goes back, or a picture of another size, is a new stream: what was refused before is not in it.
    if (_refused && ((_last_timestamp && timestamp < *_last_timestamp) || picture.size() != _refused->picture))
        _refused.reset();
    _last_timestamp = timestamp;
    _turned_glances = 0;
    bool just_checked = false;
    if (_pending) {
        const CheckEnd end = _continue_check(picture, timestamp);
        if (end == CheckEnd::REFUSED || end == CheckEnd::PENDING)
            return {};
        just_checked = end == CheckEnd::KEPT;
    }
    if (!_crop && !_search_due(timestamp))
        return {};
    _turned_in_view = false;
    std::optional<FaceDetection> face;
    bool detected = false;
    int runs = 0;   // of the network on this picture
    if (just_checked) {
        // Found again in this picture where it can be: the flow carries it over the pictures the check took less
        // surely than over one, and only where the detector no longer finds it.
        face = _best(picture, *_crop, _crop_roll);
        detected = face.has_value();
        runs = 1;
    }
    if (!face) {
        face = _flow_on(picture);
        detected = !face;
        if (detected)
            face = _detect(picture, search, runs);
    }

    if (!face) {
        _lose(timestamp);
        return {};
    }
    bool fresh = !_last_raw_pose;
    if (fresh && _still_refused(picture, *face, timestamp)) {
        _turned_in_view = true;
        _lose(timestamp);
        return {};
    }
    auto pose = solve_head_pose(face->keypoints, intrinsics, _last_raw_pose);
    if (pose && _last_raw_pose && _angle_between(pose->rotation, _last_raw_pose->rotation) > RESTART_ANGLE_RAD) {
        pose = solve_head_pose(face->keypoints, intrinsics, std::nullopt);
        _filter.reset();
        fresh = true;
    }
    if (fresh) {
        if (!_head_pose(*face, intrinsics, pose, true)) {
            _lose(timestamp);
            return {};
        }
        // Perhaps turned, as a camera mounted on its side shows faces, or left in doubt by the glance: the whole
        // check is spread over this picture and the next ones, so that none pays all of it, and the face is
        // reported once it is kept.
        if (_refused_at_a_glance(picture, *face, timestamp)) {
            _turned_in_view = true;
            _lose(timestamp);
            return {};
        }
        int glance_runs = 0;
        UprightViews views;
        if (_seems_turned || _lean(*face) >= DOUBTFUL_ROLL_RAD
            || !_glance_upright(picture, *face, views, glance_runs)) {
            _begin_check(picture, *face, *pose, timestamp, views, runs + _turned_glances + glance_runs);
            _lose(timestamp);
            return {};
        }
    } else if (!_head_pose(*face, intrinsics, pose, just_checked)) {
        // A face kept by the check just finished had its roll read there, as a new face has.
        _lose(timestamp);
        return {};
    }
    _follow(*face);
    if (detected)
        _flow.start(picture, *_crop, *face);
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

void HeadTracker::_begin_check(const cv::Mat& picture, const FaceDetection& face, const AffineTransform3D& pose,
                               double timestamp, const UprightViews& glanced, int runs_taken)
{
    // A copy: the caller's picture is gone by the next call.
    PendingCheck pending{picture.clone(), face, pose, timestamp, glanced};
    _score_views(pending.picture, face, pending.views, std::max(0, RUNS_PER_PICTURE - runs_taken));
    _pending = std::move(pending);
}

HeadTracker::CheckEnd HeadTracker::_continue_check(const cv::Mat& picture, double timestamp)
{
    PendingCheck pending = std::move(*_pending);
    _pending.reset();
    // A clock that goes back, or a picture of another size, is a new stream, searched afresh.
    if (timestamp < pending.timestamp || picture.size() != pending.picture.size())
        return CheckEnd::STALE;
    _score_views(pending.picture, pending.face, pending.views, pending.views.scored + RUNS_PER_PICTURE - 1);
    if (pending.views.scored < UPRIGHT_CHECK_VIEWS) {
        _pending = std::move(pending);
        return CheckEnd::PENDING;
    }
    if (const Verdict verdict = _upright(pending.face, pending.views); verdict != Verdict::HEAD) {
        _turned_in_view = verdict == Verdict::TURNED;
        if (verdict == Verdict::TURNED)
            _refused = RefusedFace { pending.face.box, picture.size(), pending.timestamp, 0, _layout(pending.face),
                pending.timestamp, _turned_beyond_rad };
        _lose(timestamp);
        return CheckEnd::REFUSED;
    }
    // Kept: followed from the picture it was found in into this one, as after any detection.
    _follow(pending.face);
    _flow.start(pending.picture, *_crop, pending.face);
    _filter.reset();
    _last_raw_pose = pending.pose;
    return CheckEnd::KEPT;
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
        _refused_found.clear();
        return {};
    }
    std::vector<HeadObservation> people;
    std::vector<cv::Rect2f> found;
    std::vector<RefusedFace> refused;
    for (const FaceDetection& face : _detector.detect(picture, _search_square(picture, search), _min_score)) {
        if (static_cast<int>(people.size()) >= max_people)
            break;
        if (!plausible_face_layout(face))
            continue;
        // The upright check costs eight network runs: once a face, not in every picture.
        const auto was_refused = std::find_if(_refused_found.begin(), _refused_found.end(), [&](const RefusedFace& r) {
            return r.pictures + 1 < REFUSED_FOR_PICTURES && r.picture == picture.size() && _same_face(r.box, face.box);
        });
        if (was_refused != _refused_found.end()
            && _reads_turned(picture, face, *was_refused, was_refused->pictures + 1, GLANCE_EVERY_PICTURES)) {
            refused.push_back({ face.box, picture.size(), 0.0, was_refused->pictures + 1, was_refused->layout,
                was_refused->glanced_at, was_refused->beyond_rad });
            continue;
        }
        const auto pose = solve_head_pose(face.keypoints, intrinsics, std::nullopt);
        const bool followed = std::any_of(_found_boxes.begin(), _found_boxes.end(),
                                          [&](const cv::Rect2f& box) { return _same_face(box, face.box); });
        const Verdict verdict = _judge(picture, face, intrinsics, pose, !followed);
        if (verdict == Verdict::TURNED)
            refused.push_back({ face.box, picture.size(), 0.0, 0, _layout(face), 0.0, _turned_beyond_rad });
        if (verdict != Verdict::HEAD)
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
    _refused_found = std::move(refused);
    return people;
}

}   // namespace corvane::oculith
