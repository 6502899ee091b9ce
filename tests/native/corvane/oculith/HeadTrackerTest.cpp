#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "corvane/oculith/face_detector.h"
#include "corvane/oculith/head_pose.h"
#include "corvane/oculith/head_tracker.h"
#include "tests/native/corvane/oculith/FacingPicture.h"

namespace {

using namespace corvane::oculith;

constexpr double DEG = std::numbers::pi / 180.0;

AffineTransform3D pose_at(double yaw_deg, double pitch_deg, double roll_deg, double z)
{
    return AffineTransform3D(rotation_from_euler({yaw_deg * DEG, pitch_deg * DEG, roll_deg * DEG}), {0.0, 0.0, z});
}

// The generic face at `pose` as a detection: keypoints where the camera sees them, the box around them.
FaceDetection detection_at(const AffineTransform3D& pose, const PinholeIntrinsics& camera)
{
    FaceDetection face;
    std::vector<cv::Point2f> points;
    for (int k = 0; k < FACE_KEYPOINT_COUNT; ++k) {
        const Vector3D p = pose.apply(generic_face_model()[k]);
        face.keypoints[k] = cv::Point2f(static_cast<float>(camera.fx * p.x / p.z + camera.cx),
                                        static_cast<float>(camera.fy * p.y / p.z + camera.cy));
        points.push_back(face.keypoints[k]);
    }
    face.box = cv::boundingRect(points);
    face.score = 0.9F;
    return face;
}

struct LayoutCase
{
    const char* name;
    double roll_deg;
    int swap_a;   // two keypoints given in each other's place (-1: none)
    int swap_b;
    float nose_up;   // pixels the nose is moved up the picture
    bool plausible;
};

class FaceLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(FaceLayoutTest, EyesAboveNoseAboveMouthInTheFacesOwnFrame)
{
    const PinholeIntrinsics camera = nominal_intrinsics(640, 480);
    FaceDetection face = detection_at(pose_at(20.0, 10.0, GetParam().roll_deg, 0.6), camera);
    if (GetParam().swap_a >= 0)
        std::swap(face.keypoints[GetParam().swap_a], face.keypoints[GetParam().swap_b]);
    face.keypoints[NOSE_TIP].y -= GetParam().nose_up;
    EXPECT_EQ(plausible_face_layout(face), GetParam().plausible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaceLayoutTest,
    ::testing::Values(LayoutCase{"Upright", 0.0, -1, -1, 0.0F, true}, LayoutCase{"Tilted", 60.0, -1, -1, 0.0F, true},
                      LayoutCase{"UpsideDown", 180.0, -1, -1, 0.0F, true},
                      LayoutCase{"EyesTheWrongWayRound", 0.0, RIGHT_EYE, LEFT_EYE, 0.0F, false},
                      LayoutCase{"MouthAboveNose", 0.0, NOSE_TIP, MOUTH, 0.0F, false},
                      LayoutCase{"NoseAboveTheEyes", 0.0, -1, -1, 60.0F, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct LimitCase
{
    const char* name;
    double yaw_deg;
    double pitch_deg;
    double roll_deg;
    double z;
    double reprojection_error;
    bool plausible;
};

class HeadPoseLimitsTest : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(HeadPoseLimitsTest, OnlyPosesASeatedUsersHeadCanTake)
{
    const auto& c = GetParam();
    EXPECT_EQ(plausible_head_pose(pose_at(c.yaw_deg, c.pitch_deg, c.roll_deg, c.z), c.reprojection_error), c.plausible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadPoseLimitsTest,
    ::testing::Values(LimitCase{"Facing", 0.0, 0.0, 0.0, 0.6, 0.01, true},
                      LimitCase{"TurnedFar", 75.0, -30.0, 0.0, 0.6, 0.03, true},
                      LimitCase{"TiltedAsFarAsANeckBendsAndALittleMore", 10.0, 5.0, -65.0, 0.6, 0.03, true},
                      LimitCase{"LyingOnItsSide", 10.0, 5.0, 90.0, 0.6, 0.03, false},
                      LimitCase{"UpsideDown", 0.0, 0.0, 180.0, 0.6, 0.03, false},
                      LimitCase{"RollBeyondReach", 0.0, 0.0, -80.0, 0.6, 0.03, false},
                      LimitCase{"Close", 0.0, 0.0, 0.0, 0.16, 0.03, true},
                      LimitCase{"Far", 0.0, 0.0, 0.0, 2.9, 0.03, true},
                      LimitCase{"YawBeyond", -104.0, 0.0, 0.0, 0.6, 0.03, false},
                      LimitCase{"PitchBeyond", 0.0, 85.0, 0.0, 0.6, 0.03, false},
                      LimitCase{"NearerThanAHead", 0.0, 0.0, 0.0, 0.12, 0.03, false},
                      LimitCase{"FartherThanTheRoom", 0.0, 0.0, 0.0, 3.5, 0.03, false},
                      LimitCase{"KeypointsNoHeadExplains", 0.0, 0.0, 0.0, 0.6, 0.2, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct RollCase
{
    const char* name;
    double roll_deg;
};

class FaceRollInPictureTest : public ::testing::TestWithParam<RollCase>
{
};

TEST_P(FaceRollInPictureTest, IsTheAngleOfTheEyeLineClockwise)
{
    const PinholeIntrinsics camera = nominal_intrinsics(640, 480);
    const FaceDetection face = detection_at(pose_at(0.0, 0.0, GetParam().roll_deg, 0.6), camera);
    const double got = face_roll_in_picture(face) / DEG;
    EXPECT_NEAR(std::remainder(got - GetParam().roll_deg, 360.0), 0.0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceRollInPictureTest,
                         ::testing::Values(RollCase{"Upright", 0.0}, RollCase{"TiltedClockwise", 30.0},
                                           RollCase{"TiltedTheOtherWay", -60.0}, RollCase{"OnItsSide", 90.0},
                                           RollCase{"UpsideDown", 180.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReprojectionErrorTest, IsTheMeanPixelDistanceOfTheKeypoints)
{
    const PinholeIntrinsics camera = nominal_intrinsics(640, 480);
    const AffineTransform3D pose = pose_at(15.0, -10.0, 5.0, 0.7);
    FaceDetection face = detection_at(pose, camera);
    EXPECT_NEAR(mean_reprojection_error(face.keypoints, camera, pose), 0.0, 1e-3);
    face.keypoints[MOUTH].y += 12.0F;
    EXPECT_NEAR(mean_reprojection_error(face.keypoints, camera, pose), 2.0, 1e-3);
    // Behind the camera nothing is explained.
    EXPECT_TRUE(std::isinf(mean_reprojection_error(face.keypoints, camera, pose_at(0.0, 0.0, 0.0, -0.5))));
}

struct RateCase
{
    const char* name;
    double fps;
};

class HeadTrackerPresenceTest : public ::testing::TestWithParam<RateCase>
{
};

TEST_P(HeadTrackerPresenceTest, AFaceComingIntoViewIsReportedWithin200Ms)
{
    // While nobody is in view the tracker searches only every few frames; whenever in that rhythm the face comes,
    // it is reported within 200 ms of frames at the camera's rate.
    const cv::Mat face = orvel_test::facing_picture();
    const cv::Mat empty(face.size(), face.type(), cv::Scalar(90, 80, 70));
    const PinholeIntrinsics intrinsics = nominal_intrinsics(face.cols, face.rows);
    const double fps = GetParam().fps;
    const int allowed = static_cast<int>(std::floor(0.2 * fps));
    HeadTracker tracker;
    ASSERT_TRUE(tracker.ensure_loaded());
    int n = 0;
    for (int empty_frames = 5; empty_frames < 5 + 2 * HeadTracker::SEARCH_EVERY; ++empty_frames) {
        for (int e = 0; e < empty_frames; ++e, ++n)
            ASSERT_FALSE(tracker.track(empty, n / fps, intrinsics, {}).face);
        std::optional<int> reported_after;
        for (int f = 0; f <= allowed && !reported_after; ++f, ++n)
            if (tracker.track(face, n / fps, intrinsics, {}).face)
                reported_after = f;
        ASSERT_TRUE(reported_after) << "after " << empty_frames << " empty frames";
        EXPECT_LE(*reported_after / fps, 0.2);
        // Gone again: the next round starts with nobody in view.
        for (int e = 0; e < 2; ++e, ++n)
            tracker.track(empty, n / fps, intrinsics, {});
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, HeadTrackerPresenceTest,
                         ::testing::Values(RateCase{"At30Fps", 30.0}, RateCase{"At60Fps", 60.0},
                                           RateCase{"At10Fps", 10.0}, RateCase{"At5Fps", 5.0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TurnCase
{
    const char* name;
    int turn_deg;   // clockwise, how the test turns the picture
    bool face;      // reported, with the upright roll plus the turn
};

class HeadTrackerTurnTest : public ::testing::TestWithParam<TurnCase>
{
};

// Stills of the clip that the network finds a face in when they are turned a quarter, a half and three quarters.
constexpr int TURN_STILLS[] = {42, 92, 212};
constexpr int STILL_FRAMES = 12;   // four searches of a still camera at 30 fps
constexpr int CHECK_PICTURES = 3;   // a new face's whole check is spread over this many pictures at the most

// The roll of every face `tracker` reports while it is shown `picture`, degrees.
std::vector<double> reported_rolls(HeadTracker& tracker, const cv::Mat& picture)
{
    std::vector<double> rolls;
    const PinholeIntrinsics intrinsics = nominal_intrinsics(picture.cols, picture.rows);
    for (int n = 0; n < STILL_FRAMES; ++n) {
        const HeadObservation seen = tracker.track(picture, n / 30.0, intrinsics, {});
        if (seen.face)
            rolls.push_back(euler_from_rotation(seen.head_to_camera.rotation).roll / DEG);
    }
    return rolls;
}

TEST_P(HeadTrackerTurnTest, AFaceIsReportedOnlyWithinAHeadsReachOfUprightAndWithItsRoll)
{
    // The network reads a face turned over as an upright one: a face turned a quarter or more is no face, and a
    // face tilted as far as a neck bends is found with the tilt in its roll.
    for (const int still : TURN_STILLS) {
        const cv::Mat upright = orvel_test::clip_picture(still);
        HeadTracker upright_tracker;
        ASSERT_TRUE(upright_tracker.ensure_loaded());
        const std::vector<double> want = reported_rolls(upright_tracker, upright);
        ASSERT_FALSE(want.empty()) << "frame " << still;

        const cv::Mat turned = orvel_test::turned_clockwise(upright, GetParam().turn_deg);
        HeadTracker tracker;
        const std::vector<double> got = reported_rolls(tracker, turned);
        HeadTracker finder;
        const auto people = finder.find_all(turned, nominal_intrinsics(turned.cols, turned.rows), 4, {});
        if (!GetParam().face) {
            EXPECT_TRUE(got.empty()) << "frame " << still << ": " << got.size() << " faces, the first with a roll of "
                                     << got.front();
            EXPECT_TRUE(people.empty()) << "frame " << still;
            continue;
        }
        EXPECT_FALSE(got.empty()) << "frame " << still;
        for (const double roll : got)
            EXPECT_NEAR(std::remainder(roll - (want.back() + GetParam().turn_deg), 360.0), 0.0, 15.0)
                << "frame " << still;
        ASSERT_EQ(people.size(), 1u) << "frame " << still;
        EXPECT_NEAR(std::remainder(euler_from_rotation(people[0].head_to_camera.rotation).roll / DEG
                                       - (want.back() + GetParam().turn_deg),
                                   360.0),
                    0.0, 15.0)
            << "frame " << still;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Turns, HeadTrackerTurnTest,
    ::testing::Values(TurnCase{"Upright", 0, true}, TurnCase{"TiltedAsFarAsANeckBends", 45, true},
                      TurnCase{"TiltedTheOtherWay", -45, true}, TurnCase{"Quarter", 90, false},
                      TurnCase{"Half", 180, false}, TurnCase{"ThreeQuarters", 270, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeadTrackerTurnedCameraTest, AfterAFaceRefusedAsTurnedANewFaceMustStandWellInsideTheReach)
{
    // Frame 62 turned a quarter: the face leans 19 degrees against the turn and stands about 71 degrees from
    // upright, inside the reach, so a new tracker reports it.
    const cv::Mat leaning = orvel_test::turned_clockwise(orvel_test::clip_picture(62), 90);
    HeadTracker fresh;
    ASSERT_TRUE(fresh.ensure_loaded());
    EXPECT_FALSE(reported_rolls(fresh, leaning).empty());
    // A tracker that has just refused a face on its side, as a camera mounted turned shows, takes it for the same
    // until a face stands well inside the reach again.
    HeadTracker tracker;
    ASSERT_TRUE(tracker.ensure_loaded());
    EXPECT_TRUE(reported_rolls(tracker, orvel_test::turned_clockwise(orvel_test::clip_picture(42), 90)).empty());
    EXPECT_TRUE(reported_rolls(tracker, leaning).empty());
    EXPECT_FALSE(reported_rolls(tracker, orvel_test::clip_picture(62)).empty());
    EXPECT_FALSE(reported_rolls(tracker, leaning).empty());
}

class HeadTrackerSmallFaceTurnTest : public ::testing::TestWithParam<TurnCase>
{
};

// Stills of the clip whose faces, made small and soft, the whole-picture search also finds turned by quarters; frame
// 23's turned over scores nearly as well as upright at a glance.
constexpr int SMALL_STILLS[] = {23, 36, 45, 90, 93, 219, 249, 252};
constexpr int SMALL_SIDE_PX = 25;

// Whether the tracker's whole-picture search, without any check of which way up the face stands, finds a face.
bool upright_search_finds(const cv::Mat& picture)
{
    FaceDetector detector;
    std::string error;
    EXPECT_TRUE(detector.load(default_face_model_path(), error)) << error;
    const auto side = static_cast<float>(std::max(picture.cols, picture.rows));
    const cv::Rect2f whole((picture.cols - side) / 2.0F, (picture.rows - side) / 2.0F, side, side);
    const auto faces = detector.detect(picture, whole);
    return std::any_of(faces.begin(), faces.end(), plausible_face_layout);
}

TEST_P(HeadTrackerSmallFaceTurnTest, ASmallSoftFaceIsReportedWhereverTheSearchFindsItUprightOrTilted)
{
    // A face far from a dim webcam: upright or tilted, every face the search finds is reported; turned a quarter or
    // more, none is, however the search reads it.
    int searched = 0;
    for (const int still : SMALL_STILLS) {
        const cv::Mat small = orvel_test::small_soft_face_picture(orvel_test::clip_picture(still), SMALL_SIDE_PX);
        ASSERT_FALSE(small.empty()) << "frame " << still;
        const cv::Mat picture = orvel_test::turned_clockwise(small, GetParam().turn_deg);
        HeadTracker tracker;
        ASSERT_TRUE(tracker.ensure_loaded());
        const std::vector<double> got = reported_rolls(tracker, picture);
        HeadTracker finder;
        const auto people = finder.find_all(picture, nominal_intrinsics(picture.cols, picture.rows), 4, {});
        const bool found = upright_search_finds(picture);
        searched += found ? 1 : 0;
        if (!GetParam().face) {
            EXPECT_TRUE(got.empty()) << "frame " << still << ": " << got.size() << " faces, the first with a roll of "
                                     << got.front();
            EXPECT_TRUE(people.empty()) << "frame " << still;
            continue;
        }
        EXPECT_EQ(!got.empty(), found) << "frame " << still;
        EXPECT_EQ(people.size(), found ? 1u : 0u) << "frame " << still;
    }
    // At every tilt and turn the search finds one of these faces at least, so that each row meets the check.
    EXPECT_GT(searched, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, HeadTrackerSmallFaceTurnTest,
    ::testing::Values(TurnCase{"Upright", 0, true}, TurnCase{"Tilted10", 10, true},
                      TurnCase{"Tilted10TheOtherWay", -10, true}, TurnCase{"Tilted30", 30, true},
                      TurnCase{"Tilted30TheOtherWay", -30, true}, TurnCase{"Tilted45", 45, true},
                      TurnCase{"Tilted45TheOtherWay", -45, true}, TurnCase{"Tilted60", 60, true},
                      TurnCase{"Tilted60TheOtherWay", -60, true}, TurnCase{"Quarter", 90, false},
                      TurnCase{"Half", 180, false}, TurnCase{"ThreeQuarters", 270, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The face of a still of the clip, its square twice its box, on a grey picture of the clip's size with its centre at
// `centre` (of the picture's width and height), turned clockwise by `degrees` about its own centre.
cv::Mat face_on_grey(const cv::Mat& still, cv::Point2f centre, int degrees)
{
    FaceDetector detector;
    std::string error;
    EXPECT_TRUE(detector.load(default_face_model_path(), error)) << error;
    const auto side = static_cast<float>(std::max(still.cols, still.rows));
    const auto faces =
        detector.detect(still, cv::Rect2f((still.cols - side) / 2.0F, (still.rows - side) / 2.0F, side, side));
    if (faces.empty())
        return {};
    const cv::Rect2f& box = faces.front().box;
    const int square = static_cast<int>(2.0F * std::max(box.width, box.height));
    cv::Mat padded;
    cv::copyMakeBorder(still, padded, square, square, square, square, cv::BORDER_REPLICATE);
    const cv::Mat face = orvel_test::turned_clockwise(
        padded(cv::Rect(static_cast<int>(box.x + box.width / 2.0F) + square / 2,
                        static_cast<int>(box.y + box.height / 2.0F) + square / 2, square, square)),
        degrees);
    cv::Mat picture(still.size(), still.type(), cv::Scalar(128, 128, 128));
    const cv::Point at(static_cast<int>(centre.x * still.cols) - square / 2,
                       static_cast<int>(centre.y * still.rows) - square / 2);
    face.copyTo(picture(cv::Rect(at, face.size()) & cv::Rect(0, 0, picture.cols, picture.rows)));
    return picture;
}

struct GlanceCase
{
    const char* name;
    UprightGlance glance;
    GlanceVerdict verdict;
};

class GlanceVerdictTest : public ::testing::TestWithParam<GlanceCase>
{
};

TEST_P(GlanceVerdictTest, KeepsOnlyAFaceWhoseUprightViewLeadsEveryTurnAndStandsNearUpright)
{
    EXPECT_EQ(glance_verdict(GetParam().glance), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlanceVerdictTest,
    ::testing::Values(GlanceCase{"Upright", {1, 0.9F, 1.5F, 0.8F, 0.1F}, GlanceVerdict::UPRIGHT},
                      GlanceCase{"QuarterTurnsClose", {1, 0.9F, 1.5F, 0.2F, 0.1F}, GlanceVerdict::LOOK_CLOSER},
                      GlanceCase{"QuarterTurnLeads", {1, 0.9F, 1.5F, -0.5F, 0.1F}, GlanceVerdict::LOOK_CLOSER},
                      GlanceCase{"HalfTurnClose", {1, 0.9F, 0.3F, 0.8F, 0.1F}, GlanceVerdict::DOUBT},
                      GlanceCase{"Leaning", {1, 0.9F, 1.5F, 0.8F, static_cast<float>(30.0 * DEG)},
                                 GlanceVerdict::DOUBT},
                      GlanceCase{"NoFaceScoresSurely", {1, 0.6F, 1.5F, 0.8F, 0.1F}, GlanceVerdict::DOUBT},
                      GlanceCase{"CloserUpright", {2, 0.9F, 1.5F, 0.6F, 0.1F}, GlanceVerdict::UPRIGHT},
                      GlanceCase{"CloserQuarterTurnsStillClose", {2, 0.9F, 1.5F, 0.4F, 0.1F}, GlanceVerdict::DOUBT},
                      GlanceCase{"CloserHalfTurnClose", {2, 0.9F, 0.8F, 0.6F, 0.1F}, GlanceVerdict::DOUBT},
                      GlanceCase{"NoSizeSeen", {0, 0.9F, 1.5F, 0.8F, 0.1F}, GlanceVerdict::DOUBT}),
    [](const auto& info) { return std::string(info.param.name); });

struct HalfTurnCase
{
    const char* name;
    float check_lead;                    // of the half turn over the picture as it is, at the check's two sizes
    std::optional<float> glance_lead;    // the same at the glance's first size, where one was taken
    bool upright;
};

class HalfTurnUprightTest : public ::testing::TestWithParam<HalfTurnCase>
{
};

TEST_P(HalfTurnUprightTest, TheHalfTurnWinsByItsLeadAtTheCheckOrByTheLeadsAddedWhereItLeadsTheGlanceToo)
{
    // Log-odds by quarter turn; the quarter turns trail far behind.
    const std::array<float, 4> check = {1.0F, -3.0F, 1.0F + GetParam().check_lead, -3.0F};
    std::optional<std::array<float, 4>> glance;
    if (GetParam().glance_lead)
        glance = std::array<float, 4>{0.5F, -3.0F, 0.5F + *GetParam().glance_lead, -3.0F};
    EXPECT_EQ(half_turn_upright(check, glance), GetParam().upright);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HalfTurnUprightTest,
    ::testing::Values(HalfTurnCase{"LeadsAtTheCheck", 0.5F, std::nullopt, true},
                      HalfTurnCase{"LeadsAtTheCheckWhateverTheGlance", 0.5F, -1.5F, true},
                      HalfTurnCase{"CloseWithoutAGlance", 0.37F, std::nullopt, false},
                      HalfTurnCase{"CloseAndLeadingTheGlanceToo", 0.37F, 0.58F, true},
                      HalfTurnCase{"CloseAndTrailingAtTheGlance", 0.37F, -0.6F, false},
                      HalfTurnCase{"CloseAndLeadingTheGlanceByLittle", 0.25F, 0.45F, false},
                      HalfTurnCase{"TrailingAtTheCheckWhateverTheGlance", -0.1F, 1.5F, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct FirstReportCase
{
    const char* name;
    int still;
    int turn_deg;         // clockwise, how the test turns the picture
    int first_reported;   // the picture a new tracker first reports the face on (-1: none)
};

class HeadTrackerFirstReportTest : public ::testing::TestWithParam<FirstReportCase>
{
};

TEST_P(HeadTrackerFirstReportTest, AFaceKeptAtAGlanceIsReportedWhereItIsFoundOneCheckedInFullOnceItsCheckEnds)
{
    // A face the search reads near upright and the glance keeps is reported on the picture it is found in; one the
    // search reads leaning far, or the glance leaves in doubt, is checked over that picture and the next few, so
    // that no picture pays the whole check, and reported from the last of them if kept.
    const cv::Mat picture =
        orvel_test::turned_clockwise(orvel_test::clip_picture(GetParam().still), GetParam().turn_deg);
    const PinholeIntrinsics intrinsics = nominal_intrinsics(picture.cols, picture.rows);
    HeadTracker tracker;
    ASSERT_TRUE(tracker.ensure_loaded());
    int first = -1;
    for (int n = 0; n < STILL_FRAMES && first < 0; ++n)
        if (tracker.track(picture, n / 30.0, intrinsics, {}).face)
            first = n;
    EXPECT_EQ(first, GetParam().first_reported);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadTrackerFirstReportTest,
                         ::testing::Values(FirstReportCase{"Upright", 42, 0, 0},
                                           FirstReportCase{"UprightLeaningOfItsOwn", 62, 0, 0},
                                           FirstReportCase{"UprightElsewhere", 212, 0, 0},
                                           FirstReportCase{"Tilted", 42, 45, 2},
                                           FirstReportCase{"TiltedFarther", 42, 60, 2},
                                           FirstReportCase{"TurnedOver", 92, 180, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase
{
    const char* name;
    int turn_deg;         // of the face shown after the one turned a quarter
    float at_x;           // where it is shown, of the picture's width (the one turned a quarter: 0.3)
    double after_s;       // from the check of the one turned a quarter
    bool new_stream;      // in a stream whose clock starts again
    bool reported;        // within 200 ms and the check's next pictures
};

class HeadTrackerRefusedFaceTest : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(HeadTrackerRefusedFaceTest, AFaceRefusedAsTurnedStaysRefusedOnlyWhileItStillReadsAsTurned)
{
    // A face turned a quarter, as a camera on its side shows one, is refused; then the face is shown again. Where the
    // refused face was, while it stays turned, the tracker reports nobody; turned back within the reach, elsewhere,
    // later, or in a new stream it checks the face again at the next search and reports it.
    const cv::Mat still = orvel_test::clip_picture(42);
    const cv::Mat turned = face_on_grey(still, {0.3F, 0.5F}, 90);
    const cv::Mat then = face_on_grey(still, {GetParam().at_x, 0.5F}, GetParam().turn_deg);
    ASSERT_FALSE(turned.empty());
    const PinholeIntrinsics intrinsics = nominal_intrinsics(still.cols, still.rows);
    HeadTracker fresh;
    ASSERT_TRUE(fresh.ensure_loaded());
    ASSERT_EQ(!reported_rolls(fresh, then).empty(), GetParam().reported) << "the face shown then, to a new tracker";

    HeadTracker tracker;
    ASSERT_TRUE(tracker.ensure_loaded());
    double t = 0.0;
    for (int n = 0; n < 15; ++n, t += 1.0 / 30.0)
        ASSERT_FALSE(tracker.track(turned, t, intrinsics, {}).face);
    // The turned face was checked at the first search, at the clock's start.
    t = GetParam().new_stream ? 0.0 : GetParam().after_s;
    const int allowed = static_cast<int>(0.2 * 30.0) + CHECK_PICTURES;
    std::optional<int> reported_after;
    for (int n = 0; n < 30 && !reported_after; ++n, t += 1.0 / 30.0)
        if (tracker.track(then, t, intrinsics, {}).face)
            reported_after = n;
    if (!GetParam().reported) {
        EXPECT_FALSE(reported_after) << "after " << *reported_after << " frames";
        return;
    }
    ASSERT_TRUE(reported_after);
    EXPECT_LE(*reported_after, allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadTrackerRefusedFaceTest,
    ::testing::Values(RefusedCase{"StaysTurned", 90, 0.3F, 1.0, false, false},
                      RefusedCase{"StaysTurnedAlmostAsLongAsItsVerdictHolds", 90, 0.3F,
                                  HeadTracker::REFUSED_FOR_S - 1.5, false, false},
                      RefusedCase{"TurnsBackWithinTheReachWhereItWas", 55, 0.3F, 1.0, false, true},
                      RefusedCase{"StandsUprightWhereItWas", 0, 0.3F, 1.0, false, true},
                      RefusedCase{"Moved", 55, 0.7F, 1.0, false, true},
                      RefusedCase{"StaysPutLongerThanItsVerdictHolds", 55, 0.3F, HeadTracker::REFUSED_FOR_S + 0.1,
                                  false, true},
                      RefusedCase{"InANewStream", 55, 0.3F, 0.0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct TiltCase
{
    const char* name;
    bool after_quarter;   // shown where a face turned a quarter was just refused
    int turn_deg;         // clockwise, of the face about its centre
    bool reported;        // within 200 ms and the check's next pictures, with the upright roll plus the turn
};

class HeadTrackerTiltTest : public ::testing::TestWithParam<TiltCase>
{
};

TEST_P(HeadTrackerTiltTest, AFaceIsFoundWithItsRollWithinTheReachAndRefusedBeyondItWhateverWasRefusedBefore)
{
    const cv::Mat still = orvel_test::clip_picture(42);
    const cv::Mat upright = face_on_grey(still, {0.5F, 0.5F}, 0);
    ASSERT_FALSE(upright.empty());
    const PinholeIntrinsics intrinsics = nominal_intrinsics(still.cols, still.rows);
    HeadTracker reference;
    ASSERT_TRUE(reference.ensure_loaded());
    const std::vector<double> upright_rolls = reported_rolls(reference, upright);
    ASSERT_FALSE(upright_rolls.empty());

    HeadTracker tracker;
    ASSERT_TRUE(tracker.ensure_loaded());
    double t = 0.0;
    if (GetParam().after_quarter) {
        const cv::Mat quarter = face_on_grey(still, {0.5F, 0.5F}, 90);
        for (int n = 0; n < 15; ++n, t += 1.0 / 30.0)
            ASSERT_FALSE(tracker.track(quarter, t, intrinsics, {}).face);
    }
    const cv::Mat shown = face_on_grey(still, {0.5F, 0.5F}, GetParam().turn_deg);
    const int allowed = static_cast<int>(0.2 * 30.0) + CHECK_PICTURES;
    std::optional<int> first;
    std::vector<double> rolls;
    for (int n = 0; n < allowed + STILL_FRAMES; ++n, t += 1.0 / 30.0) {
        const HeadObservation seen = tracker.track(shown, t, intrinsics, {});
        if (!seen.face)
            continue;
        first = first.value_or(n);
        rolls.push_back(euler_from_rotation(seen.head_to_camera.rotation).roll / DEG);
    }
    if (!GetParam().reported) {
        EXPECT_TRUE(rolls.empty()) << rolls.size() << " faces, the first with a roll of " << rolls.front();
        return;
    }
    ASSERT_TRUE(first);
    EXPECT_LE(*first, allowed);
    for (const double roll : rolls)
        EXPECT_NEAR(std::remainder(roll - (upright_rolls.back() + GetParam().turn_deg), 360.0), 0.0, 15.0);
}

INSTANTIATE_TEST_SUITE_P(
    Tilts, HeadTrackerTiltTest,
    ::testing::Values(TiltCase{"Upright", false, 0, true}, TiltCase{"Tilted30", false, 30, true},
                      TiltCase{"Tilted30TheOtherWay", false, -30, true}, TiltCase{"Tilted45", false, 45, true},
                      TiltCase{"Tilted60", false, 60, true}, TiltCase{"Quarter", false, 90, false},
                      TiltCase{"QuarterAgain", true, 90, false}, TiltCase{"BackTo60", true, 60, true},
                      TiltCase{"BackTo45", true, 45, true}, TiltCase{"BackTo45TheOtherWay", true, -45, true},
                      TiltCase{"Half", false, 180, false}, TiltCase{"HalfAfterAQuarter", true, 180, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct TiltedRollCase {
    const char* name;
    int still;
    int turn_deg;   // clockwise, of the face about its centre
};

class HeadTrackerTiltedRollTest : public ::testing::TestWithParam<TiltedRollCase>
{
};

TEST_P(HeadTrackerTiltedRollTest, AFollowedFaceTiltedAsFarAsANeckBendsIsReportedWithItsRoll)
{
    // The network reads a tilted face's points leaning toward the up of the square it is shown: followed for a
    // second, the face is reported with the upright face's roll plus the tilt, not short of it or past it.
    const cv::Mat still = orvel_test::clip_picture(GetParam().still);
    const cv::Mat upright = face_on_grey(still, { 0.5F, 0.5F }, 0);
    const cv::Mat tilted = face_on_grey(still, { 0.5F, 0.5F }, GetParam().turn_deg);
    ASSERT_FALSE(upright.empty());
    const PinholeIntrinsics intrinsics = nominal_intrinsics(still.cols, still.rows);
    HeadTracker reference;
    ASSERT_TRUE(reference.ensure_loaded());
    const std::vector<double> upright_rolls = reported_rolls(reference, upright);
    ASSERT_FALSE(upright_rolls.empty());
    HeadTracker tracker;
    ASSERT_TRUE(tracker.ensure_loaded());
    std::vector<double> rolls;
    for (int n = 0; n < 30; ++n) {
        const HeadObservation seen = tracker.track(tilted, n / 30.0, intrinsics, {});
        if (seen.face && n >= 15)
            rolls.push_back(euler_from_rotation(seen.head_to_camera.rotation).roll / DEG);
    }
    ASSERT_FALSE(rolls.empty());
    for (const double roll : rolls)
        EXPECT_NEAR(std::remainder(roll - (upright_rolls.back() + GetParam().turn_deg), 360.0), 0.0, 8.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadTrackerTiltedRollTest,
    ::testing::Values(TiltedRollCase { "Frame42Tilted45", 42, 45 },
        TiltedRollCase { "Frame42Tilted60TheOtherWay", 42, -60 }, TiltedRollCase { "Frame92Tilted30", 92, 30 },
        TiltedRollCase { "Frame92Tilted60", 92, 60 }, TiltedRollCase { "Frame150Tilted45TheOtherWay", 150, -45 },
        TiltedRollCase { "Frame111Tilted60", 111, 60 }, TiltedRollCase { "Frame111Tilted30TheOtherWay", 111, -30 }),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadNearUprightCase
{
    const char* name;
    int still;
    int turn_deg;   // of the face shown where the one turned a quarter was refused
};

class HeadTrackerRefusedReadNearUprightTest : public ::testing::TestWithParam<ReadNearUprightCase>
{
};

TEST_P(HeadTrackerRefusedReadNearUprightTest, AFaceTiltedWhereOneTurnedAQuarterWasRefusedIsReportedAtOnce)
{
    // The search reads these faces turned a quarter 11 to 21 degrees from upright and tilted 45 or 60 degrees farther
    // from it, so no nearness to upright tells that the face has turned since it was refused.
    const cv::Mat still = orvel_test::clip_picture(GetParam().still);
    const cv::Mat quarter = face_on_grey(still, {0.5F, 0.5F}, 90);
    const cv::Mat tilted = face_on_grey(still, {0.5F, 0.5F}, GetParam().turn_deg);
    ASSERT_FALSE(quarter.empty());
    const PinholeIntrinsics intrinsics = nominal_intrinsics(still.cols, still.rows);
    HeadTracker fresh;
    ASSERT_TRUE(fresh.ensure_loaded());
    ASSERT_FALSE(reported_rolls(fresh, tilted).empty()) << "the tilted face, to a new tracker";

    HeadTracker tracker;
    ASSERT_TRUE(tracker.ensure_loaded());
    double t = 0.0;
    for (int n = 0; n < 15; ++n, t += 1.0 / 30.0)
        ASSERT_FALSE(tracker.track(quarter, t, intrinsics, {}).face);
    const int allowed = static_cast<int>(0.2 * 30.0) + CHECK_PICTURES;
    std::optional<int> reported_after;
    for (int n = 0; n <= allowed && !reported_after; ++n, t += 1.0 / 30.0)
        if (tracker.track(tilted, t, intrinsics, {}).face)
            reported_after = n;
    EXPECT_TRUE(reported_after) << "not within " << allowed << " frames";
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadTrackerRefusedReadNearUprightTest,
                         ::testing::Values(ReadNearUprightCase{"Frame9Tilted45", 9, 45},
                                           ReadNearUprightCase{"Frame111Tilted45", 111, 45},
                                           ReadNearUprightCase{"Frame111Tilted60", 111, 60},
                                           ReadNearUprightCase{"Frame126Tilted45", 126, 45},
                                           ReadNearUprightCase{"Frame150Tilted45", 150, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TurnedBackCase {
    const char* name;
    int still;
    int from_deg;   // the camera's turn at first, a quarter either way
};

class HeadTrackerTurnedBackTest : public ::testing::TestWithParam<TurnedBackCase>
{
};

TEST_P(HeadTrackerTurnedBackTest, ACameraTurnedBackSlowlyFollowsTheFaceAgainNearWhereANewTrackerWould)
{
    // A camera on its side turned back in the hand, 3 degrees every third of a second: the face refused at first is
    // followed again within the margin a refused face leaves (10 degrees) and a step or two of the farthest turn a
    // new tracker reports it at, and it is reported at no turn a new tracker refuses.
    constexpr int STEP_DEG = 3;
    constexpr int STEP_FRAMES = 10;
    const cv::Mat still = orvel_test::clip_picture(GetParam().still);
    const int from = GetParam().from_deg;
    const int step = from > 0 ? -STEP_DEG : STEP_DEG;
    const PinholeIntrinsics intrinsics = nominal_intrinsics(still.cols, still.rows);
    std::vector<bool> fresh;
    for (int turn = from; turn != 0; turn += step) {
        HeadTracker tracker;
        ASSERT_TRUE(tracker.ensure_loaded());
        fresh.push_back(!reported_rolls(tracker, face_on_grey(still, { 0.5F, 0.5F }, turn)).empty());
    }
    const auto reach = std::find(fresh.begin(), fresh.end(), true);
    ASSERT_NE(reach, fresh.end());
    ASSERT_FALSE(fresh.front()) << "a quarter turn, to a new tracker";

    HeadTracker tracker;
    ASSERT_TRUE(tracker.ensure_loaded());
    std::optional<std::size_t> followed;
    double t = 0.0;
    for (std::size_t i = 0; i < fresh.size() && !followed; ++i) {
        const cv::Mat shown = face_on_grey(still, { 0.5F, 0.5F }, from + static_cast<int>(i) * step);
        for (int n = 0; n < STEP_FRAMES && !followed; ++n, t += 1.0 / 30.0)
            if (tracker.track(shown, t, intrinsics, {}).face)
                followed = i;
    }
    ASSERT_TRUE(followed) << "never followed again";
    const auto fresh_at = static_cast<std::size_t>(reach - fresh.begin());
    EXPECT_TRUE(fresh[*followed]) << "reported at " << from + static_cast<int>(*followed) * step << " degrees";
    EXPECT_LE(*followed, fresh_at + (10 + 2 * STEP_DEG) / STEP_DEG)
        << "followed again at " << from + static_cast<int>(*followed) * step << " degrees, a new tracker at "
        << from + static_cast<int>(fresh_at) * step;
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadTrackerTurnedBackTest,
    ::testing::Values(TurnedBackCase { "Frame42FromAQuarterClockwise", 42, 90 },
        TurnedBackCase { "Frame42FromAQuarterTheOtherWay", 42, -90 },
        TurnedBackCase { "Frame92FromAQuarterClockwise", 92, 90 },
        TurnedBackCase { "Frame150FromAQuarterTheOtherWay", 150, -90 }),
    [](const auto& info) { return std::string(info.param.name); });

// The turn, degrees, at which a tracker shown `still`'s face turned `from_deg` and then turned back toward upright 3
// degrees every third of a second reports it again; empty when it never does.
std::optional<int> followed_again_at(const cv::Mat& still, int from_deg)
{
    constexpr int STEP_DEG = 3;
    constexpr int STEP_FRAMES = 10;
    const PinholeIntrinsics intrinsics = nominal_intrinsics(still.cols, still.rows);
    HeadTracker tracker;
    EXPECT_TRUE(tracker.ensure_loaded());
    double t = 0.0;
    for (int turn = from_deg; turn != 0; turn += from_deg > 0 ? -STEP_DEG : STEP_DEG) {
        const cv::Mat shown = face_on_grey(still, { 0.5F, 0.5F }, turn);
        for (int n = 0; n < STEP_FRAMES; ++n, t += 1.0 / 30.0)
            if (tracker.track(shown, t, intrinsics, {}).face)
                return turn;
    }
    return std::nullopt;
}

struct TurnedBackEitherWayCase {
    const char* name;
    int still;
};

class HeadTrackerTurnedBackEitherWayTest : public ::testing::TestWithParam<TurnedBackEitherWayCase>
{
};

TEST_P(HeadTrackerTurnedBackEitherWayTest, ACameraTurnedBackFromAQuarterEitherWayFollowsTheFaceAgainAtTheSameTurn)
{
    // The refusal is held as long turning back from a quarter the other way as clockwise: neither a glance that reads
    // the face a little farther than the check nor the search's points, laid out as they were at the quarter turn,
    // keep it refused once the check would keep it.
    const cv::Mat still = orvel_test::clip_picture(GetParam().still);
    const std::optional<int> clockwise = followed_again_at(still, 90);
    const std::optional<int> other_way = followed_again_at(still, -90);
    ASSERT_TRUE(clockwise) << "never followed again, from a quarter clockwise";
    ASSERT_TRUE(other_way) << "never followed again, from a quarter the other way";
    EXPECT_EQ(-*other_way, *clockwise);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadTrackerTurnedBackEitherWayTest,
    ::testing::Values(TurnedBackEitherWayCase { "Frame6", 6 }, TurnedBackEitherWayCase { "Frame120", 120 },
        TurnedBackEitherWayCase { "Frame138", 138 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeadTrackerFindAllRefusedFaceTest, AFaceRefusedAsTurnedIsRefusedAgainWhereItWasOnlyWhileItStaysTurned)
{
    // The multi-person search, which has no clock, counts its pictures; a face elsewhere, or turned back within the
    // reach where it was, is checked at once.
    const cv::Mat still = orvel_test::clip_picture(42);
    const cv::Mat turned = face_on_grey(still, {0.3F, 0.5F}, 90);
    const cv::Mat tilted = face_on_grey(still, {0.3F, 0.5F}, 55);
    const cv::Mat moved = face_on_grey(still, {0.7F, 0.5F}, 55);
    ASSERT_FALSE(turned.empty());
    const PinholeIntrinsics intrinsics = nominal_intrinsics(still.cols, still.rows);
    HeadTracker finder;
    ASSERT_TRUE(finder.ensure_loaded());
    ASSERT_TRUE(finder.find_all(turned, intrinsics, 4, {}).empty());
    EXPECT_EQ(finder.find_all(moved, intrinsics, 4, {}).size(), 1u);

    for (int n = 0; n < HeadTracker::REFUSED_FOR_PICTURES + 2; ++n)
        ASSERT_TRUE(finder.find_all(turned, intrinsics, 4, {}).empty()) << "picture " << n;
    EXPECT_EQ(finder.find_all(tilted, intrinsics, 4, {}).size(), 1u);
}

TEST(HeadTrackerTurnLogTest, AFaceRefusedAsTurnedIsLoggedOnceWithItsAngle)
{
    std::vector<std::string> lines;
    HeadTracker tracker(default_face_model_path(), [&](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(tracker.ensure_loaded());
    for (const int still : TURN_STILLS) {
        const cv::Mat turned = orvel_test::turned_clockwise(orvel_test::clip_picture(still), 90);
        EXPECT_TRUE(reported_rolls(tracker, turned).empty()) << "frame " << still;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("the camera may be mounted turned"), std::string::npos) << lines[0];
    const std::size_t at = lines[0].find("a face turned ");
    ASSERT_NE(at, std::string::npos) << lines[0];
    EXPECT_NEAR(std::stod(lines[0].substr(at + 14)), 90.0, 25.0) << lines[0];
}

}   // namespace
