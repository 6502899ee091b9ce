#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "corvane/oculith/engine.h"
#include "corvane/oculith/head_pose.h"
#include "corvane/oculith/head_tracker.h"
#include "corvane/oculith/logs.h"
#include "corvane/streaming/camera.h"
#include "tests/support/GeometryExpect.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace corvane::oculith;
using corvane::oculith_utils::Image2d;
using corvane::oculith_utils::PixelFormat;

constexpr double DEG = 180.0 / std::numbers::pi;
constexpr const char* CLIP = ORVEL_TEST_MEGAMIND_CLIP;   // 720 x 528, 270 frames, three scene cuts

struct RecordingListener : TrackerListener
{
    void on_track_ready(const TrackingEvent& event) override
    {
        std::lock_guard held(lock);
        events.push_back(event);
    }
    std::vector<TrackingEvent> taken()
    {
        std::vector<TrackingEvent> out;
        std::lock_guard held(lock);
        out.swap(events);
        return out;
    }
    std::mutex lock;
    std::vector<TrackingEvent> events;
};

Image2d to_image(const cv::Mat& bgr, bool mirror)
{
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    if (mirror)
        cv::flip(rgb, rgb, 1);
    Image2d image = Image2d::create(rgb.cols, rgb.rows, PixelFormat::R8G8B8_UINT);
    for (int row = 0; row < rgb.rows; ++row)
        std::memcpy(image.bytes.data() + static_cast<std::size_t>(row) * rgb.cols * 3, rgb.ptr(row),
                    static_cast<std::size_t>(rgb.cols) * 3);
    return image;
}

// A 0.6 m x 0.34 m screen hanging 1 cm below the camera, which is the world's origin.
ScreenConfig screen_below_camera()
{
    ScreenConfig screen;
    screen.resolution = {1920, 1080};
    screen.width_in_meters = 0.6;
    screen.height_in_meters = 0.34;
    screen.transform_scs_to_wcs = AffineTransform3D(orvel_test::diagonal_matrix(-1.0, 1.0, -1.0), {0.3, 0.01, 0.0});
    return screen;
}

corvane::streaming::KzCamera camera_without_model(int width, int height)
{
    corvane::streaming::KzCamera camera;
    camera.resolution = {width, height};
    return camera;
}

std::shared_ptr<SinglePersonTracker> single_tracker(int width, int height)
{
    return OculithContext().create_single_person_tracker(camera_without_model(width, height), nullptr,
                                                         TrackingProfile::DESKTOP, {screen_below_camera()}, false,
                                                         std::nullopt);
}

std::optional<EulerAngles> angles_of(const TrackingEvent& event)
{
    if (event.people.empty() || event.people.front().tracking_info.head_pose.is_lost)
        return std::nullopt;
    return euler_from_rotation(event.people.front().tracking_info.head_pose.transform.rotation);
}

// The clip through a single-person tracker, one entry per frame.
std::vector<std::optional<EulerAngles>> run_clip(bool mirror)
{
    cv::VideoCapture video(CLIP);
    EXPECT_TRUE(video.isOpened()) << CLIP;
    const double fps = video.get(cv::CAP_PROP_FPS) > 0.0 ? video.get(cv::CAP_PROP_FPS) : 24.0;
    std::shared_ptr<SinglePersonTracker> tracker;
    RecordingListener listener;
    cv::Mat frame;
    for (int n = 0; video.read(frame); ++n) {
        if (!tracker) {
            tracker = single_tracker(frame.cols, frame.rows);
            tracker->register_tracker_listener(&listener);
        }
        tracker->process_frame(to_image(frame, mirror), n / fps, DataOrientation::NORMAL, {});
    }
    std::vector<std::optional<EulerAngles>> angles;
    if (!tracker)
        return angles;
    tracker->wait_idle();
    tracker->unregister_tracker_listener();
    for (const auto& event : listener.taken())
        angles.push_back(angles_of(event));
    return angles;
}

Image2d clip_frame(int index)
{
    cv::VideoCapture video(CLIP);
    cv::Mat frame;
    for (int n = 0; n <= index; ++n)
        EXPECT_TRUE(video.read(frame)) << CLIP;
    return to_image(frame, false);
}

// A frame early in the clip whose face looks toward the camera.
Image2d facing_frame()
{
    return clip_frame(12);
}

// The facing frame shown `count` times to a new single-person tracker.
std::vector<TrackingEvent> still_frame_events(int count)
{
    auto tracker = single_tracker(720, 528);
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    const Image2d frame = facing_frame();
    for (int n = 0; n < count; ++n)
        tracker->process_frame(frame, n / 24.0, DataOrientation::NORMAL, {});
    tracker->wait_idle();
    tracker->unregister_tracker_listener();
    return listener.taken();
}

class EngineRealFramesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        corvane::oculith::testing::EngineProbe::reset();
        corvane::oculith::testing::reset_core_log_lines();
    }

    // Each clip runs once per process, when a case first asks for it.
    static const std::vector<std::optional<EulerAngles>>& clip()
    {
        static const auto angles = run_clip(false);
        return angles;
    }
    static const std::vector<std::optional<EulerAngles>>& mirrored_clip()
    {
        static const auto angles = run_clip(true);
        return angles;
    }
};

TEST_F(EngineRealFramesTest, FindsTheFaceInNineOfTenFramesOfTheClip)
{
    const auto& angles = clip();
    ASSERT_EQ(angles.size(), 270u);
    const auto found = std::count_if(angles.begin(), angles.end(), [](const auto& a) { return a.has_value(); });
    EXPECT_GE(found, 243) << found << " of 270";
}

TEST_F(EngineRealFramesTest, ThePoseJumpsOnlyAtTheClipsCuts)
{
    // The clip cuts three times, where the picture changes at once; everywhere else the pose must hold together.
    const auto& angles = clip();
    int jumps = 0;
    for (std::size_t i = 1; i < angles.size(); ++i) {
        const auto& a = angles[i - 1];
        const auto& b = angles[i];
        if (!a || !b)
            continue;
        for (const double change : {b->yaw - a->yaw, b->pitch - a->pitch, b->roll - a->roll})
            if (std::abs(change) * DEG > 15.0)
                ++jumps;
    }
    EXPECT_LE(jumps, 5);
}

double correlation(const std::vector<double>& x, const std::vector<double>& y)
{
    const double n = static_cast<double>(x.size());
    double mx = 0.0, my = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        mx += x[i] / n;
        my += y[i] / n;
    }
    double sxy = 0.0, sxx = 0.0, syy = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxy / std::sqrt(sxx * syy);
}

TEST_F(EngineRealFramesTest, AMirroredClipTurnsYawAndRollTheOtherWay)
{
    const auto& straight = clip();
    const auto& mirrored = mirrored_clip();
    ASSERT_EQ(mirrored.size(), straight.size());
    std::vector<double> yaw, mirrored_yaw, roll, mirrored_roll, pitch, mirrored_pitch;
    for (std::size_t i = 0; i < straight.size(); ++i) {
        if (!straight[i] || !mirrored[i])
            continue;
        yaw.push_back(straight[i]->yaw);
        mirrored_yaw.push_back(mirrored[i]->yaw);
        roll.push_back(straight[i]->roll);
        mirrored_roll.push_back(mirrored[i]->roll);
        pitch.push_back(straight[i]->pitch);
        mirrored_pitch.push_back(mirrored[i]->pitch);
    }
    ASSERT_GE(yaw.size(), 200u);
    EXPECT_LT(correlation(yaw, mirrored_yaw), -0.9);
    EXPECT_LT(correlation(roll, mirrored_roll), -0.8);
    EXPECT_GT(correlation(pitch, mirrored_pitch), 0.5);
}

TEST_F(EngineRealFramesTest, ABlankFrameHasNoFaceAndNoPresence)
{
    for (const bool multi : {false, true}) {
        RecordingListener listener;
        std::shared_ptr<PersonTracker> tracker;
        if (multi)
            tracker = OculithContext().create_multi_person_tracker(camera_without_model(640, 480), nullptr, 3,
                                                                   TrackingProfile::DESKTOP, {screen_below_camera()},
                                                                   false, std::nullopt);
        else
            tracker = single_tracker(640, 480);
        tracker->register_tracker_listener(&listener);
        tracker->process_frame(Image2d::create(640, 480, PixelFormat::R8G8B8_UINT), 0.0, DataOrientation::NORMAL, {});
        tracker->wait_idle();
        const auto events = listener.taken();
        ASSERT_EQ(events.size(), 1u);
        if (multi) {
            EXPECT_TRUE(events[0].people.empty());
            continue;
        }
        ASSERT_EQ(events[0].people.size(), 1u);
        const auto& info = events[0].people[0].tracking_info;
        EXPECT_TRUE(info.head_pose.is_lost);
        EXPECT_TRUE(info.screen_gaze.at(0).is_lost);
        EXPECT_TRUE(info.unified_screen_gaze.is_lost);
    }
    EXPECT_TRUE(corvane::oculith::testing::core_log_lines().empty());
}

TEST_F(EngineRealFramesTest, AFoundFaceLooksAtTheScreenAndCarriesTheFaceModel)
{
    const auto events = still_frame_events(3);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].frame_index, 2);
    const auto& person = events[2].people.at(0);
    ASSERT_FALSE(person.tracking_info.head_pose.is_lost);
    EXPECT_GT(person.tracking_info.head_pose.transform.translation.z, 0.2);
    EXPECT_GT(person.model.rigid_left_eye_center_in_hcs.x, 0.0);
    EXPECT_LT(person.model.rigid_right_eye_center_in_hcs.x, 0.0);
    // Wherever the head points, the unified point and the screen's point agree.
    const auto& unified = person.tracking_info.unified_screen_gaze;
    if (!unified.is_lost) {
        const auto& on_screen = person.tracking_info.screen_gaze.at(0);
        EXPECT_FALSE(on_screen.is_lost);
        EXPECT_DOUBLE_EQ(on_screen.x_unclipped, unified.x_unclipped);
        EXPECT_DOUBLE_EQ(on_screen.y_unclipped, unified.y_unclipped);
    }
}

TEST_F(EngineRealFramesTest, TheFirstFaceOfATrackerIsLoggedOnce)
{
    ASSERT_EQ(still_frame_events(4).size(), 4u);
    const auto lines = corvane::oculith::testing::core_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("first face found in a 720x528 picture"), std::string::npos) << lines[0];
}

TEST_F(EngineRealFramesTest, TheHeadPoseIsReportedInTheCamerasFrameAndTheGazeUsesItsPlacement)
{
    // As the truth-block path does: the pose as the camera sees it; the camera's placement only moves the gaze.
    const Image2d frame = facing_frame();
    std::vector<TrackingEvent> events;
    for (const bool placed : {false, true}) {
        auto camera = camera_without_model(frame.width, frame.height);
        if (placed) {
            camera.extrinsics = AffineTransform3D(orvel_test::diagonal_matrix(1.0, 1.0, 1.0), {0.0, -0.05, 0.0});
            camera.valid_extrinsics = true;
        }
        auto tracker = OculithContext().create_single_person_tracker(camera, nullptr, TrackingProfile::DESKTOP,
                                                                     {screen_below_camera()}, false, std::nullopt);
        RecordingListener listener;
        tracker->register_tracker_listener(&listener);
        tracker->process_frame(frame, 0.0, DataOrientation::NORMAL, {});
        tracker->wait_idle();
        tracker->unregister_tracker_listener();
        auto taken = listener.taken();
        ASSERT_EQ(taken.size(), 1u);
        events.push_back(taken[0]);
    }
    const auto& a = events[0].people.at(0).tracking_info;
    const auto& b = events[1].people.at(0).tracking_info;
    ASSERT_FALSE(a.head_pose.is_lost || b.head_pose.is_lost);
    EXPECT_DOUBLE_EQ(b.head_pose.transform.translation.y, a.head_pose.transform.translation.y);
    EXPECT_DOUBLE_EQ(b.head_pose.transform.translation.z, a.head_pose.transform.translation.z);
    ASSERT_FALSE(a.unified_screen_gaze.is_lost || b.unified_screen_gaze.is_lost);
    EXPECT_GT(std::abs(b.unified_screen_gaze.y_unclipped - a.unified_screen_gaze.y_unclipped), 10.0);
}

TEST_F(EngineRealFramesTest, MultiPersonTrackerGivesOnePersonForTheOneFace)
{
    auto tracker = OculithContext().create_multi_person_tracker(camera_without_model(720, 528), nullptr, 3,
                                                                TrackingProfile::DESKTOP, {screen_below_camera()}, false,
                                                                std::nullopt);
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    tracker->process_frame(facing_frame(), 0.0, DataOrientation::NORMAL, {});
    tracker->wait_idle();
    const auto events = listener.taken();
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].people.size(), 1u);
    EXPECT_FALSE(events[0].people[0].tracking_info.head_pose.is_lost);
}

ScreenGazeInfo gaze_of(const TrackingEvent& event)
{
    return event.people.at(0).tracking_info.screen_gaze.at(0);
}

constexpr int SETTLING_FRAMES = 48;   // two seconds of one still picture: the smoothing has settled on it

// Shows the tracker `frame` until its smoothed pose holds still; answers the time of the last frame.
double settle(PersonTracker& tracker, const Image2d& frame)
{
    for (int n = 0; n < SETTLING_FRAMES; ++n)
        tracker.process_frame(frame, n / 24.0, DataOrientation::NORMAL, {});
    return (SETTLING_FRAMES - 1) / 24.0;
}

TEST_F(EngineRealFramesTest, CalibrationMovesHeadGazeOntoTheClickedPointAndItsFileKeepsThat)
{
    auto tracker = single_tracker(720, 528);
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    const Image2d frame = facing_frame();
    const double settled = settle(*tracker, frame);
    tracker->wait_idle();
    const ScreenGazeInfo raw = gaze_of(listener.taken().back());
    ASSERT_FALSE(raw.is_lost) << "the facing frame's head must point at the screen";

    const double clicked_x = raw.x_unclipped + 120.0;
    const double clicked_y = raw.y_unclipped - 80.0;
    for (int n = 1; n <= 3; ++n)
        tracker->process_frame_with_calibration(frame, settled + n / 24.0,
                                                CalibrationPoint{0, clicked_x, clicked_y, n == 3},
                                                DataOrientation::NORMAL, {});
    tracker->wait_idle();
    EXPECT_EQ(tracker->get_calibration_state(), CalibrationState::COMPLETE);
    EXPECT_EQ(tracker->get_last_calibration_result(), CalibrationResult::SUCCEEDED);
    EXPECT_EQ(tracker->get_calibration_sample_count(), 3);
    const ScreenGazeInfo calibrated = gaze_of(listener.taken().back());
    EXPECT_NEAR(calibrated.x_unclipped, clicked_x, 1.0);
    EXPECT_NEAR(calibrated.y_unclipped, clicked_y, 1.0);

    orvel_test::ScratchFolder scratch;
    const std::string file = scratch.write_file("calibration.bin", "").string();
    tracker->save_calibration(file);
    tracker->reset_calibration();
    tracker->process_frame(frame, settled + 0.2, DataOrientation::NORMAL, {});
    tracker->load_calibration(file);
    tracker->process_frame(frame, settled + 0.25, DataOrientation::NORMAL, {});
    tracker->wait_idle();
    const auto events = listener.taken();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(gaze_of(events[0]).x_unclipped, raw.x_unclipped, 1.0);
    EXPECT_NEAR(gaze_of(events[1]).x_unclipped, clicked_x, 1.0);
    EXPECT_NEAR(gaze_of(events[1]).y_unclipped, clicked_y, 1.0);
}

TEST_F(EngineRealFramesTest, AnAffineCalibrationFileIsReadAndApplied)
{
    orvel_test::ScratchFolder scratch;
    const std::string file =
        scratch
            .write_file("calibration.bin",
                        R"({"format":"synthetic-calibration","version":1,"state":"COMPLETE","correction":[10.0,-5.0],)"
                        R"("affine":[0.5,0.0,0.0,0.5],"samples":9,"timestamp":1.0})")
            .string();
    auto tracker = single_tracker(720, 528);
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    const Image2d frame = facing_frame();
    const double settled = settle(*tracker, frame);
    tracker->load_calibration(file);
    tracker->process_frame(frame, settled + 0.04, DataOrientation::NORMAL, {});
    tracker->wait_idle();
    const auto events = listener.taken();
    ASSERT_EQ(events.size(), SETTLING_FRAMES + 1u);
    const ScreenGazeInfo raw = gaze_of(events[SETTLING_FRAMES - 1]);
    ASSERT_FALSE(raw.is_lost);
    EXPECT_NEAR(gaze_of(events[SETTLING_FRAMES]).x_unclipped, 0.5 * raw.x_unclipped + 10.0, 1.0);
    EXPECT_NEAR(gaze_of(events[SETTLING_FRAMES]).y_unclipped, 0.5 * raw.y_unclipped - 5.0, 1.0);
    EXPECT_EQ(tracker->get_calibration_sample_count(), 9);

    const std::string broken = scratch
                                   .write_file("broken.bin", R"({"format":"synthetic-calibration","version":1,)"
                                                             R"("correction":[1.0,2.0],"affine":[1.0,"x"]})")
                                   .string();
    EXPECT_THROW(tracker->load_calibration(broken), std::runtime_error);
}

// How much the gaze point jitters, in pixels per frame, while the picture shakes by a few pixels from frame to frame,
// with the head's own smoothing off so that only the gaze smoothing calms it.
double gaze_jitter(double gaze_amount)
{
    const Image2d still = facing_frame();
    const cv::Mat from(still.height, still.width, CV_8UC3, const_cast<std::uint8_t*>(still.bytes.data()));
    cv::Mat moved;
    cv::warpAffine(from, moved, cv::Matx23d(1.0, 0.0, 3.0, 0.0, 1.0, 0.0), from.size(), cv::INTER_LINEAR,
                   cv::BORDER_REPLICATE);
    Image2d shaken = Image2d::create(moved.cols, moved.rows, PixelFormat::R8G8B8_UINT);
    std::memcpy(shaken.bytes.data(), moved.data, shaken.bytes.size());

    auto tracker = single_tracker(still.width, still.height);
    Filtering filtering;
    filtering.head_tracking = 0.0;
    filtering.gaze_tracking = gaze_amount;
    tracker->set_filtering(filtering);
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    for (int n = 0; n < 2 * SETTLING_FRAMES; ++n)
        tracker->process_frame(n % 2 == 0 ? still : shaken, n / 24.0, DataOrientation::NORMAL, {});
    tracker->wait_idle();
    tracker->unregister_tracker_listener();
    const auto events = listener.taken();
    double sum = 0.0;
    int steps = 0;
    for (std::size_t i = SETTLING_FRAMES; i < events.size(); ++i) {
        const ScreenGazeInfo a = gaze_of(events[i - 1]);
        const ScreenGazeInfo b = gaze_of(events[i]);
        if (a.is_lost || b.is_lost)
            continue;
        sum += std::abs(b.x_unclipped - a.x_unclipped);
        ++steps;
    }
    EXPECT_GE(steps, SETTLING_FRAMES - 2);
    return steps > 0 ? sum / steps : 0.0;
}

TEST_F(EngineRealFramesTest, TheGazeFilteringAmountCalmsAShakingGazePoint)
{
    const double off = gaze_jitter(0.0);
    const double standard = gaze_jitter(0.5);
    const double most = gaze_jitter(1.0);
    EXPECT_GT(off, 2.0) << "the shaking picture must shake the unsmoothed gaze point";
    EXPECT_LT(standard, 0.6 * off);
    EXPECT_LT(most, 0.8 * standard);
}

struct UnboundedFilterCase
{
    const char* name;
    double rotation_beta;
    double translation_beta;
};

Image2d shifted_frame(const Image2d& still, double dx)
{
    const cv::Mat from(still.height, still.width, CV_8UC3, const_cast<std::uint8_t*>(still.bytes.data()));
    cv::Mat moved;
    cv::warpAffine(from, moved, cv::Matx23d(1.0, 0.0, dx, 0.0, 1.0, 0.0), from.size(), cv::INTER_LINEAR,
                   cv::BORDER_REPLICATE);
    Image2d image = Image2d::create(moved.cols, moved.rows, PixelFormat::R8G8B8_UINT);
    std::memcpy(image.bytes.data(), moved.data, image.bytes.size());
    return image;
}

constexpr int MOVING_FRAMES = 24;

// The settings hand the engine whatever number the user typed, "inf" included. A head held still has no speed, and
// an unbounded beta times no speed must not become a pose that never comes back.
TEST_F(EngineRealFramesTest, AnUnboundedSmoothingBetaKeepsAStillHeadsPoseAndGaze)
{
    constexpr double INF = std::numeric_limits<double>::infinity();
    const UnboundedFilterCase cases[] = {
        {"rotation beta inf", INF, -1.0},
        {"translation beta inf", -1.0, INF},
        {"both inf", INF, INF},
    };
    const Image2d frame = facing_frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tracker = single_tracker(frame.width, frame.height);
        Filtering filtering;
        filtering.head_tracking = 0.5;
        filtering.head_tracking_rotation_beta = c.rotation_beta;
        filtering.head_tracking_translation_beta = c.translation_beta;
        tracker->set_filtering(filtering);
        RecordingListener listener;
        tracker->register_tracker_listener(&listener);
        const double still_until = settle(*tracker, frame);
        // Then the head moves: a pose lost to the filter would stay lost while the face is followed.
        const Image2d moved = shifted_frame(frame, 3.0);
        for (int n = 1; n <= MOVING_FRAMES; ++n)
            tracker->process_frame(n % 2 == 0 ? frame : moved, still_until + n / 24.0, DataOrientation::NORMAL, {});
        tracker->wait_idle();
        tracker->unregister_tracker_listener();
        const auto events = listener.taken();
        ASSERT_EQ(events.size(), static_cast<std::size_t>(SETTLING_FRAMES + MOVING_FRAMES));
        const TrackingEvent& last = events.back();
        ASSERT_FALSE(last.people.empty());
        const HeadPose& head = last.people.front().tracking_info.head_pose;
        ASSERT_FALSE(head.is_lost);
        for (const auto& row : head.transform.rotation.rows)
            for (double value : row)
                EXPECT_TRUE(std::isfinite(value));
        EXPECT_TRUE(std::isfinite(head.transform.translation.x));
        EXPECT_TRUE(std::isfinite(head.transform.translation.z));
        EXPECT_FALSE(gaze_of(last).is_lost) << "the still head looks at the screen throughout";
    }
}

struct TurnCase
{
    const char* name;
    DataOrientation orientation;
    int turn;   // the cv::rotate code that turns an upright picture as this camera delivers it
};

class EngineTurnedCameraTest : public ::testing::TestWithParam<TurnCase>
{
protected:
    void SetUp() override { corvane::oculith::testing::EngineProbe::reset(); }
};

// A camera with a model, so the upright and the turned camera describe the same lens.
corvane::streaming::KzCamera camera_with_model(int width, int height)
{
    corvane::streaming::KzCamera camera;
    camera.resolution = {width, height};
    camera.intrinsics.fx = camera.intrinsics.fy = 650.0;
    camera.intrinsics.cx = (width - 1) / 2.0;
    camera.intrinsics.cy = (height - 1) / 2.0;
    return camera;
}

// The settled pose of a tracker shown `frame` again and again.
std::optional<TrackingEvent> settled_event(const Image2d& frame, DataOrientation orientation)
{
    auto tracker = OculithContext().create_single_person_tracker(camera_with_model(frame.width, frame.height), nullptr,
                                                                 TrackingProfile::DESKTOP, {screen_below_camera()},
                                                                 false, std::nullopt);
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    for (int n = 0; n < SETTLING_FRAMES; ++n)
        tracker->process_frame(frame, n / 24.0, orientation, {});
    tracker->wait_idle();
    tracker->unregister_tracker_listener();
    auto events = listener.taken();
    if (events.empty())
        return std::nullopt;
    return events.back();
}

Image2d turned_frame(const Image2d& upright, int turn)
{
    const cv::Mat from(upright.height, upright.width, CV_8UC3, const_cast<std::uint8_t*>(upright.bytes.data()));
    cv::Mat to;
    cv::rotate(from, to, turn);
    Image2d turned = Image2d::create(to.cols, to.rows, PixelFormat::R8G8B8_UINT);
    std::memcpy(turned.bytes.data(), to.data, turned.bytes.size());
    return turned;
}

TEST_P(EngineTurnedCameraTest, ATurnedPictureGivesThePoseOfTheUprightOne)
{
    const Image2d upright = facing_frame();
    const Image2d turned = turned_frame(upright, GetParam().turn);
    const auto expected = settled_event(upright, DataOrientation::NORMAL);
    const auto seen = settled_event(turned, GetParam().orientation);
    ASSERT_TRUE(expected && seen);
    const auto& want = expected->people.at(0).tracking_info.head_pose;
    const auto& got = seen->people.at(0).tracking_info.head_pose;
    ASSERT_FALSE(want.is_lost);
    ASSERT_FALSE(got.is_lost);
    const EulerAngles a = euler_from_rotation(want.transform.rotation);
    const EulerAngles b = euler_from_rotation(got.transform.rotation);
    EXPECT_NEAR(b.yaw * DEG, a.yaw * DEG, 1.0);
    EXPECT_NEAR(b.pitch * DEG, a.pitch * DEG, 1.0);
    EXPECT_NEAR(b.roll * DEG, a.roll * DEG, 1.0);
    EXPECT_NEAR(got.transform.translation.x, want.transform.translation.x, 0.005);
    EXPECT_NEAR(got.transform.translation.y, want.transform.translation.y, 0.005);
    EXPECT_NEAR(got.transform.translation.z, want.transform.translation.z, 0.005);
}

TEST_P(EngineTurnedCameraTest, APictureTurnedWithoutSayingSoHasNoFace)
{
    // The camera says its picture is upright, and the face in it is turned over: no seated user's head takes that
    // pose, so no frame has a face (a frame whose face the network reads as upright when it is turned).
    const Image2d upright = clip_frame(42);
    const Image2d turned = turned_frame(upright, GetParam().turn);
    const auto upright_event = settled_event(upright, DataOrientation::NORMAL);
    ASSERT_TRUE(upright_event && angles_of(*upright_event)) << "the upright frame has a face";
    auto tracker = OculithContext().create_single_person_tracker(camera_with_model(turned.width, turned.height),
                                                                 nullptr, TrackingProfile::DESKTOP,
                                                                 {screen_below_camera()}, false, std::nullopt);
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    for (int n = 0; n < SETTLING_FRAMES; ++n)
        tracker->process_frame(turned, n / 24.0, DataOrientation::NORMAL, {});
    tracker->wait_idle();
    tracker->unregister_tracker_listener();
    const auto events = listener.taken();
    ASSERT_EQ(events.size(), static_cast<std::size_t>(SETTLING_FRAMES));
    int faces = 0;
    for (const auto& event : events)
        faces += angles_of(event) ? 1 : 0;
    EXPECT_EQ(faces, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineTurnedCameraTest,
    ::testing::Values(TurnCase{"Rotated90", DataOrientation::ROTATED_90, cv::ROTATE_90_CLOCKWISE},
                      TurnCase{"Rotated180", DataOrientation::ROTATED_180, cv::ROTATE_180},
                      TurnCase{"Rotated270", DataOrientation::ROTATED_270, cv::ROTATE_90_COUNTERCLOCKWISE}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModelCase
{
    const char* name;
    bool damaged;   // a cut copy of the real model; otherwise no file at all
};

class EngineWithoutAModelTest : public ::testing::TestWithParam<ModelCase>
{
protected:
    void SetUp() override
    {
        corvane::oculith::testing::EngineProbe::reset();
        corvane::oculith::testing::reset_core_log_lines();
    }
};

TEST_P(EngineWithoutAModelTest, ReportsNoFaceWithOneLogLine)
{
    const std::string installed = default_face_model_path();
    orvel_test::ScratchFolder scratch;
    if (GetParam().damaged) {
        std::ifstream in(installed, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 1000u) << installed;
        scratch.write_file(std::string("models/") + FACE_MODEL_FILE_NAME, bytes.substr(0, bytes.size() / 3));
    }
    orvel_test::ScopedEnv root("OCULITH_SDK_ROOT", scratch.path().string());
    const auto events = still_frame_events(3);
    ASSERT_EQ(events.size(), 3u);
    for (const auto& event : events)
        EXPECT_TRUE(event.people.at(0).tracking_info.head_pose.is_lost);
    const auto lines = corvane::oculith::testing::core_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(scratch.path().string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("no face"), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineWithoutAModelTest,
                         ::testing::Values(ModelCase{"Missing", false}, ModelCase{"Damaged", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace

namespace {

struct DesktopGazeCase
{
    const char* name;
    double shift_m;   // the screen moved sideways; unmoved, the facing head looks past its edge
    int left;         // the screen's corner on the desktop
    int top;
    bool past_the_edge;
};

class EngineDesktopGazeTest : public EngineRealFramesTest, public ::testing::WithParamInterface<DesktopGazeCase>
{
};

// The bounded desktop point stays on the screen looked at, also when the head points past its edge.
TEST_P(EngineDesktopGazeTest, IsTheScreensPointPlacedOnTheDesktop)
{
    const auto& row = GetParam();
    ScreenConfig screen = screen_below_camera();
    screen.transform_scs_to_wcs.translation.x += row.shift_m;
    screen.top_left_on_unified_screen_x = row.left;
    screen.top_left_on_unified_screen_y = row.top;
    auto tracker = OculithContext().create_single_person_tracker(camera_without_model(720, 528), nullptr,
                                                                 TrackingProfile::DESKTOP, {screen}, false,
                                                                 std::nullopt);
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    tracker->process_frame(facing_frame(), 0.0, DataOrientation::NORMAL, {});
    tracker->wait_idle();
    tracker->unregister_tracker_listener();
    const auto events = listener.taken();
    ASSERT_EQ(events.size(), 1u);
    const auto& info = events[0].people.at(0).tracking_info;
    ASSERT_FALSE(info.unified_screen_gaze.is_lost);
    const auto& on_screen = info.screen_gaze.at(0);
    ASSERT_FALSE(on_screen.is_lost);
    ASSERT_EQ(on_screen.x_unclipped < 0.0 || on_screen.x_unclipped > 1919.0, row.past_the_edge)
        << on_screen.x_unclipped;
    const auto& unified = info.unified_screen_gaze;
    EXPECT_DOUBLE_EQ(unified.x_unclipped, on_screen.x_unclipped + row.left);
    EXPECT_DOUBLE_EQ(unified.y_unclipped, on_screen.y_unclipped + row.top);
    EXPECT_DOUBLE_EQ(unified.x, on_screen.x + row.left);
    EXPECT_DOUBLE_EQ(unified.y, on_screen.y + row.top);
    EXPECT_GE(unified.x, row.left);
    EXPECT_LE(unified.x, row.left + 1919.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineDesktopGazeTest, ::testing::Values(
    DesktopGazeCase{"OnTheScreenAtTheDesktopsCorner", 0.45, 0, 0, false},
    DesktopGazeCase{"OnTheScreenRightOfTheMainOne", 0.45, 1920, -200, false},
    DesktopGazeCase{"PastTheScreensLeftEdge", 0.0, 1920, 0, true},
    DesktopGazeCase{"PastTheScreensRightEdge", 0.9, -1920, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
