#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "corvane/oculith/engine.h"
#include "corvane/oculith/synthetic_truth.h"
#include "corvane/streaming/camera.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace corvane::oculith;
using corvane::oculith_utils::Image2d;
using corvane::oculith_utils::PixelFormat;

struct RecordingListener : TrackerListener
{
    void on_track_ready(const TrackingEvent& event) override
    {
        std::lock_guard held(lock);
        events.push_back(event);
        threads.push_back(std::this_thread::get_id());
    }
    std::mutex lock;
    std::vector<TrackingEvent> events;
    std::vector<std::thread::id> threads;
};

Image2d frame_with(SyntheticTruth truth)
{
    Image2d image = Image2d::create(64, 48, PixelFormat::R8G8B8_UINT);
    encode_synthetic_truth(truth, image.bytes);
    return image;
}

ScreenConfig screen()
{
    return ScreenConfig{Resolution{1920, 1080}, 0.53, 0.30, AffineTransform3D()};
}

class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override { corvane::oculith::testing::EngineProbe::reset(); }
    void TearDown() override { corvane::oculith::testing::EngineProbe::reset(); }

    std::shared_ptr<SinglePersonTracker> single()
    {
        return OculithContext().create_single_person_tracker(corvane::streaming::make_synthetic_kz_camera(64, 48),
                                                             nullptr, TrackingProfile::DESKTOP, {screen()}, true,
                                                             std::nullopt);
    }
};

TEST_F(EngineTest, OneEventPerFrameInOrderOnTheReportingThread)
{
    auto tracker = single();
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    for (std::uint32_t i = 0; i < 5; ++i) {
        SyntheticTruth truth;
        truth.frame_index = i;
        tracker->process_frame(frame_with(truth), i / 30.0, DataOrientation::NORMAL, {});
    }
    tracker->wait_idle();
    std::lock_guard held(listener.lock);
    ASSERT_EQ(listener.events.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(listener.events[i].frame_index, i);
        EXPECT_NE(listener.threads[i], std::this_thread::get_id());
    }
}

TEST_F(EngineTest, GazeIsTruthPlusBiasAndCalibrationRemovesItExactly)
{
    auto tracker = single();
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    SyntheticTruth truth;
    truth.u = 700.0F;
    truth.v = 400.0F;
    tracker->process_frame(frame_with(truth), 0.0, DataOrientation::NORMAL, {});
    CalibrationPoint point{0, 700.0, 400.0, true};
    tracker->process_frame_with_calibration(frame_with(truth), 0.1, point, DataOrientation::NORMAL, {});
    tracker->wait_idle();
    std::lock_guard held(listener.lock);
    const auto& before = listener.events[0].people.at(0).tracking_info.screen_gaze.at(0);
    EXPECT_EQ(before.x, 740.0);
    EXPECT_EQ(before.y, 375.0);
    EXPECT_EQ(before.confidence, TrackingConfidence::MEDIUM);
    const auto& after = listener.events[1].people.at(0).tracking_info.screen_gaze.at(0);
    EXPECT_EQ(after.x, 700.0);
    EXPECT_EQ(after.y, 400.0);
    EXPECT_EQ(tracker->get_calibration_state(), CalibrationState::COMPLETE);
    EXPECT_EQ(tracker->get_last_calibration_result(), CalibrationResult::SUCCEEDED);
}

TEST_F(EngineTest, ClipsToTheScreenKeepingUnclippedValues)
{
    auto tracker = single();
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    SyntheticTruth truth;
    truth.u = 1910.0F;
    truth.v = 10.0F;
    tracker->process_frame(frame_with(truth), 0.0, DataOrientation::NORMAL, {});
    SyntheticTruth no_face;
    no_face.face = false;
    tracker->process_frame(frame_with(no_face), 0.1, DataOrientation::NORMAL, {});
    tracker->wait_idle();
    std::lock_guard held(listener.lock);
    const auto& gaze = listener.events[0].people[0].tracking_info.screen_gaze[0];
    EXPECT_EQ(gaze.x, 1919.0);
    EXPECT_EQ(gaze.x_unclipped, 1950.0);
    EXPECT_EQ(gaze.y, 0.0);
    EXPECT_EQ(gaze.y_unclipped, -15.0);
    const auto& lost = listener.events[1].people.at(0).tracking_info;
    EXPECT_TRUE(lost.head_pose.is_lost);
    EXPECT_TRUE(lost.screen_gaze[0].is_lost);
    EXPECT_EQ(lost.screen_gaze[0].confidence, TrackingConfidence::UNRELIABLE);
}

TEST_F(EngineTest, BadFramesThrow)
{
    auto tracker = single();
    Image2d wrong = Image2d::create(64, 48, PixelFormat::R8G8B8_UINT);
    wrong.bytes.pop_back();
    EXPECT_THROW(tracker->process_frame(wrong, 0.0, DataOrientation::NORMAL, {}), std::invalid_argument);
    SyntheticTruth failing;
    failing.engine_error = true;
    EXPECT_THROW(tracker->process_frame(frame_with(failing), 0.0, DataOrientation::NORMAL, {}), std::runtime_error);
    corvane::oculith::testing::EngineProbe::fail_frames(true);
    EXPECT_THROW(tracker->process_frame(frame_with({}), 0.0, DataOrientation::NORMAL, {}), std::runtime_error);
}

TEST_F(EngineTest, MultiPersonGivesOnePersonPerFace)
{
    auto tracker = OculithContext().create_multi_person_tracker(corvane::streaming::make_synthetic_kz_camera(64, 48),
                                                                 nullptr, 3, TrackingProfile::DESKTOP, {screen()}, false,
                                                                 std::nullopt);
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    SyntheticTruth no_face;
    no_face.face = false;
    tracker->process_frame(frame_with({}), 0.0, DataOrientation::NORMAL, {});
    tracker->process_frame(frame_with(no_face), 0.1, DataOrientation::NORMAL, {});
    tracker->wait_idle();
    std::lock_guard held(listener.lock);
    EXPECT_EQ(listener.events[0].people.size(), 1u);
    EXPECT_TRUE(listener.events[1].people.empty());
}

// The flow judges a calibration done by its timestamp rising past the one held before, while frame times count from
// boot or follow a clock that can be set back, and the timestamp is stored across runs.
// The shipped program runs every camera frame through the engine: its records must not grow for hours.
TEST_F(EngineTest, RecordsKeepOnlyTheNewestOldestFirst)
{
    using corvane::oculith::testing::EngineProbe;
    auto tracker = single();
    constexpr std::size_t EXTRA = 5;
    for (std::size_t i = 0; i < EngineProbe::RECORDS_KEPT + EXTRA; ++i) {
        tracker->process_frame(frame_with(SyntheticTruth{}), static_cast<double>(i), DataOrientation::NORMAL, {});
        tracker->set_power_mode(PowerMode::BALANCED);
    }
    tracker->set_filtering(Filtering{});
    tracker->wait_idle();
    const auto frames = EngineProbe::frame_calls();
    ASSERT_EQ(frames.size(), EngineProbe::RECORDS_KEPT);
    EXPECT_EQ(frames.front().timestamp, static_cast<double>(EXTRA));
    EXPECT_EQ(frames.back().timestamp, static_cast<double>(EngineProbe::RECORDS_KEPT + EXTRA - 1));
    const auto calls = EngineProbe::calls();
    ASSERT_EQ(calls.size(), EngineProbe::RECORDS_KEPT);
    EXPECT_EQ(calls.front(), "set_power_mode");
    EXPECT_EQ(calls.back(), "set_filtering");
}

struct CalibrationTimestampCase
{
    const char* name;
    std::optional<double> stored;               // loaded from a file first
    std::optional<double> earlier_frame_time;   // a calibration before, in this run
    bool reset;                                 // between what is held and the new calibration
    double frame_time;
};

class EngineCalibrationTimestampTest : public EngineTest, public ::testing::WithParamInterface<CalibrationTimestampCase>
{
};

TEST_P(EngineCalibrationTimestampTest, RisesPastTheOneHeldBeforeAndIsStoredAsANumber)
{
    const auto& row = GetParam();
    orvel_test::ScratchFolder scratch;
    auto tracker = single();
    const CalibrationPoint point{0, 700.0, 400.0, true};
    double held = 0.0;
    if (row.stored) {
        const auto file = scratch.write_file(
            "stored.json", R"({"format":"synthetic-calibration","version":1,"state":"COMPLETE","correction":[0,0],)"
                           R"("samples":3,"timestamp":)" + std::to_string(*row.stored) + "}");
        tracker->load_calibration(file.string());
        held = tracker->get_calibration_timestamp();
        ASSERT_EQ(held, *row.stored);
    }
    if (row.earlier_frame_time) {
        tracker->process_frame_with_calibration(frame_with({}), *row.earlier_frame_time, point,
                                                DataOrientation::NORMAL, {});
        held = tracker->get_calibration_timestamp();
    }
    if (row.reset)
        tracker->reset_calibration();
    tracker->process_frame_with_calibration(frame_with({}), row.frame_time, point, DataOrientation::NORMAL, {});
    EXPECT_EQ(tracker->get_calibration_state(), CalibrationState::COMPLETE);
    EXPECT_EQ(tracker->get_last_calibration_result(), CalibrationResult::SUCCEEDED);
    const double timestamp = tracker->get_calibration_timestamp();
    EXPECT_GT(timestamp, held);
    if (row.frame_time > held) {
        EXPECT_EQ(timestamp, row.frame_time);
    }

    const auto file = scratch.write_file("calibration.json", "");
    tracker->save_calibration(file.string());
    const auto saved = nlohmann::json::parse(orvel_test::ScratchFolder::read_file(file));
    ASSERT_TRUE(saved["timestamp"].is_number());
    auto next_run = single();
    next_run->load_calibration(file.string());
    EXPECT_EQ(next_run->get_calibration_timestamp(), timestamp);
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineCalibrationTimestampTest, ::testing::Values(
    CalibrationTimestampCase{"FrameTimeAboveTheStoredOne", 100.0, std::nullopt, false, 101.0},
    CalibrationTimestampCase{"StoredOnALongerEarlierBoot", 18000.0, std::nullopt, false, 600.0},
    CalibrationTimestampCase{"StoredOnALongerEarlierBootThenReset", 18000.0, std::nullopt, true, 600.0},
    CalibrationTimestampCase{"ClockSetBackWithinTheRun", std::nullopt, 500.0, false, 200.0},
    CalibrationTimestampCase{"SameFrameTimeAsTheEarlierResult", std::nullopt, 500.0, false, 500.0}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace

namespace {

TEST_F(EngineTest, TrackedFaceCarriesTheNoseTipOfItsPersonModel)
{
    auto tracker = single();
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    tracker->process_frame(frame_with(SyntheticTruth{}), 0.0, DataOrientation::NORMAL, {});
    tracker->wait_idle();
    std::lock_guard held(listener.lock);
    const PersonModelInfo& model = listener.events.at(0).people.at(0).model;
    EXPECT_EQ(model.rigid_nose_tip_point_in_hcs, (Vector3D{0.0, 0.0, 0.03}));
    const HeadPoseInfo& pose = listener.events.at(0).people.at(0).tracking_info.head_pose;
    EXPECT_FALSE(pose.is_lost);
}

}   // namespace

namespace {

struct UnifiedGazeCase
{
    const char* name;
    int gaze_screen;
    float u;
    float v;
};

class EngineUnifiedGazeTest : public EngineTest, public ::testing::WithParamInterface<UnifiedGazeCase>
{
};

// The desktop point is the screen's point moved by that screen's corner on the desktop, and its bounded form stays
// on that screen, as clients and the viewport states read it in desktop pixels.
TEST_P(EngineUnifiedGazeTest, IsTheScreensPointPlacedOnTheDesktop)
{
    const auto& row = GetParam();
    ScreenConfig left = screen();
    ScreenConfig right{Resolution{2560, 1440}, 0.60, 0.34, AffineTransform3D()};
    right.top_left_on_unified_screen_x = 1920;
    right.top_left_on_unified_screen_y = -200;
    auto tracker = OculithContext().create_single_person_tracker(
        corvane::streaming::make_synthetic_kz_camera(64, 48), nullptr, TrackingProfile::DESKTOP, {left, right}, true,
        std::nullopt);
    RecordingListener listener;
    tracker->register_tracker_listener(&listener);
    SyntheticTruth truth;
    truth.gaze_screen = row.gaze_screen;
    truth.u = row.u;
    truth.v = row.v;
    tracker->process_frame(frame_with(truth), 0.0, DataOrientation::NORMAL, {});
    tracker->wait_idle();
    std::lock_guard held(listener.lock);
    const auto& info = listener.events.at(0).people.at(0).tracking_info;
    const ScreenConfig& on = row.gaze_screen == 0 ? left : right;
    const auto& gaze = info.screen_gaze.at(static_cast<std::size_t>(row.gaze_screen));
    const auto& unified = info.unified_screen_gaze;
    ASSERT_FALSE(gaze.is_lost);
    ASSERT_FALSE(unified.is_lost);
    EXPECT_DOUBLE_EQ(unified.x_unclipped, gaze.x_unclipped + on.top_left_on_unified_screen_x);
    EXPECT_DOUBLE_EQ(unified.y_unclipped, gaze.y_unclipped + on.top_left_on_unified_screen_y);
    EXPECT_DOUBLE_EQ(unified.x, gaze.x + on.top_left_on_unified_screen_x);
    EXPECT_DOUBLE_EQ(unified.y, gaze.y + on.top_left_on_unified_screen_y);
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineUnifiedGazeTest, ::testing::Values(
    UnifiedGazeCase{"InsideTheScreenAtTheOrigin", 0, 700.0F, 400.0F},
    UnifiedGazeCase{"PastTheRightEdgeOfTheScreenAtTheOrigin", 0, 1950.0F, 400.0F},
    UnifiedGazeCase{"InsideTheScreenRightOfIt", 1, 100.0F, 200.0F},
    UnifiedGazeCase{"AboveTheScreenRightOfIt", 1, 1000.0F, -300.0F},
    UnifiedGazeCase{"PastTheFarCornerOfTheScreenRightOfIt", 1, 2600.0F, 1500.0F}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
