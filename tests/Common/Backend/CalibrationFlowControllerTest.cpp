#include "Common/Backend/calibration_flow_controller.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "LogCapture.h"

using corvane::oculith::CalibrationResult;
using corvane::oculith::CalibrationState;

struct CalibrationFlowControllerTestPeer
{
    static std::optional<CalibrationData> active(CalibrationFlowController& c)
    {
        std::unique_lock held(c._lock);
        const CalibrationData* point = c._get_active_calibration_data_point_nolock(held);
        return point ? std::optional<CalibrationData>(*point) : std::nullopt;
    }
    static std::optional<CalibrationData> advance(CalibrationFlowController& c)
    {
        std::unique_lock held(c._lock);
        const CalibrationData* point = c._advance_active_calibration_data_point_nolock(held);
        return point ? std::optional<CalibrationData>(*point) : std::nullopt;
    }
    static CalibrationFlowController::CalibrationProgress progress(CalibrationFlowController& c)
    {
        std::unique_lock held(c._lock);
        return c._calibration_progress;
    }
};

namespace {

using Peer = CalibrationFlowControllerTestPeer;
using Progress = CalibrationFlowController::CalibrationProgress;

ScreenInfos screens_with_main(std::optional<int> main_tracking_idx, int width = 1920, int height = 1080)
{
    corvane::oculith::ScreenConfig config;
    config.resolution = {width, height};
    return ScreenInfos({OculithScreenConfig(OculithScreenDescription("M", "M"), config)}, {}, {}, std::string("M"),
                       main_tracking_idx, main_tracking_idx, 0, 0, {}, {}, {}, {}, AffineTransform3D(), {}, {}, {});
}

PersonCalibrationInfo engine(int count, double timestamp = 1.0, CalibrationState state = CalibrationState::COMMON_BASIC,
                             CalibrationResult result = CalibrationResult::NONE)
{
    return PersonCalibrationInfo(count, state, result, timestamp);
}

PersonCalibrationInfo engine_done(int count, double timestamp, CalibrationResult result = CalibrationResult::SUCCEEDED)
{
    return PersonCalibrationInfo(count, CalibrationState::COMPLETE, result, timestamp);
}

// ---- Targets --------------------------------------------------------------------------------------------------

struct LayoutCase
{
    const char* name;
    int width;
    int height;
    std::vector<std::pair<int, int>> targets;   // the nine, in order
};

class CalibrationTargetLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(CalibrationTargetLayoutTest, SpreadsTheTargetsOverAtMostSixteenToNine)
{
    LogCapture log;
    const auto points = CalibrationFlowController::_generate_all_calibration_data_points(
        CalibrationNPointMode::NinePoint, GetParam().width, GetParam().height, 2, 5);
    ASSERT_EQ(points.size(), 9U);
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].index(), static_cast<int>(i));
        EXPECT_EQ(points[i].screen_calibration_input(),
                  ScreenCalibrationInput(0, 2, GetParam().targets[i].first, GetParam().targets[i].second));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CalibrationTargetLayoutTest, ::testing::Values(
    LayoutCase{"FullHd", 1920, 1080,
               {{960, 540}, {54, 54}, {1866, 54}, {1866, 1026}, {54, 1026}, {960, 54}, {1866, 540}, {960, 1026},
                {54, 540}}},
    LayoutCase{"SixteenTen", 1920, 1200,
               {{960, 600}, {60, 60}, {1860, 60}, {1860, 1140}, {60, 1140}, {960, 60}, {1860, 600}, {960, 1140},
                {60, 600}}},
    LayoutCase{"UltraWide", 3440, 1440,
               {{1720, 720}, {568, 72}, {2872, 72}, {2872, 1368}, {568, 1368}, {1720, 72}, {2872, 720}, {1720, 1368},
                {568, 720}}},
    LayoutCase{"JustWiderTruncates", 1366, 768,
               {{683, 384}, {68, 38}, {1297, 38}, {1297, 729}, {68, 729}, {683, 38}, {1297, 384}, {683, 729},
                {68, 384}}},
    LayoutCase{"PortraitNineSixteen", 1080, 1920,
               {{540, 960}, {54, 54}, {1026, 54}, {1026, 1866}, {54, 1866}, {540, 54}, {1026, 960}, {540, 1866},
                {54, 960}}},
    LayoutCase{"TallPortrait", 800, 1920,
               {{400, 960}, {40, 320}, {760, 320}, {760, 1600}, {40, 1600}, {400, 320}, {760, 960}, {400, 1600},
                {40, 960}}},
    LayoutCase{"OddSize", 1367, 769,
               {{683, 384}, {38, 38}, {1328, 38}, {1328, 730}, {38, 730}, {683, 38}, {1328, 384}, {683, 730},
                {38, 384}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModeCase
{
    const char* name;
    CalibrationNPointMode mode;
    std::size_t count;
    bool resets_first;
};

class CalibrationTargetFlagsTest : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(CalibrationTargetFlagsTest, OnlyTheFinalTargetIsLastAndOnlyTheFirstResets)
{
    const auto points =
        CalibrationFlowController::_generate_all_calibration_data_points(GetParam().mode, 1920, 1080, 1, 3);
    ASSERT_EQ(points.size(), GetParam().count);
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].last_point(), i + 1 == points.size());
        EXPECT_EQ(points[i].reset_calibration_to_default_on_first_sample(), i == 0 && GetParam().resets_first);
        EXPECT_EQ(points[i].calibration_point_state(), CalibrationPointState::Unused);
        EXPECT_EQ(points[i].number_of_samples_used_for_this_point(), 0);
        EXPECT_EQ(points[i].number_of_samples_to_be_used_for_this_point(), 3);
        EXPECT_EQ(points[i].screen_calibration_input().person_uid(), 0);
        EXPECT_EQ(points[i].screen_calibration_input().screen_id(), 1);
    }
    EXPECT_EQ(points[0].screen_calibration_input(), ScreenCalibrationInput(0, 1, 960, 540));
}

INSTANTIATE_TEST_SUITE_P(Modes, CalibrationTargetFlagsTest, ::testing::Values(
    ModeCase{"OnePoint", CalibrationNPointMode::OnePoint, 1, false},
    ModeCase{"FivePoint", CalibrationNPointMode::FivePoint, 5, true},
    ModeCase{"NinePoint", CalibrationNPointMode::NinePoint, 9, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalibrationTargetsTest, ReadingAndAdvancingTheActiveTarget)
{
    LogCapture log;
    CalibrationFlowController controller([](const CalibrationInfo&) {});
    EXPECT_FALSE(Peer::active(controller).has_value());
    EXPECT_FALSE(Peer::advance(controller).has_value());
    ASSERT_TRUE(controller.start_or_reset(CalibrationNPointMode::FivePoint, screens_with_main(0), 5));
    EXPECT_FALSE(Peer::active(controller).has_value());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Peer::advance(controller)->index(), i);
    EXPECT_FALSE(Peer::advance(controller).has_value());
    EXPECT_EQ(Peer::active(controller)->index(), 4);
}

TEST(CalibrationTargetsTest, DebugBlockOfATarget)
{
    LogCapture log;
    CalibrationData point(0, ScreenCalibrationInput(0, 0, 960, 540), true, CalibrationPointState::Shown, false, 4, 5);
    CalibrationFlowController::_log_calibration_point(point);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "DEBUG ",
                               "DEBUG --- Calibration data point ---",
                               "DEBUG   Coords: x: 960, y: 540",
                               "DEBUG   Last Point: True",
                               "DEBUG   Last Sample: True",
                               "DEBUG   Reset calibration to default on first sample: False",
                               "DEBUG   Sample Count: 4",
                               "DEBUG   Sample Total: 5",
                               "DEBUG   State: CalibrationPointState.Shown",
                               "DEBUG ------------------------------",
                               "DEBUG ",
                           }));
}

// ---- Flow -----------------------------------------------------------------------------------------------------

class CalibrationFlowTest : public ::testing::Test
{
protected:
    CalibrationFlowController::CalibrationStateChangeCallback recorder()
    {
        return [this](const CalibrationInfo& info) { _reports.push_back(info); };
    }

    // Shows (when needed) and confirms the active target, then feeds `samples` accepted samples.
    void sample_target(CalibrationFlowController& c, int samples, int& engine_count)
    {
        c.attempt_advance();
        for (int s = 0; s < samples; ++s) {
            const auto popped = c.pop_calibration_data_if_calibration_valid();
            ASSERT_TRUE(popped.has_value());
            c.update_from_person_calibration_info(engine(++engine_count));
        }
    }

    // Runs targets 0..k-1 to completion and confirms target k; the next pop takes its first sample.
    void confirm_target(CalibrationFlowController& c, int k, int n, int& engine_count)
    {
        ASSERT_TRUE(c.attempt_advance());
        for (int t = 0; t < k; ++t)
            sample_target(c, n, engine_count);
        c.attempt_advance();
    }

    LogCapture _log;
    std::vector<CalibrationInfo> _reports;
};

TEST_F(CalibrationFlowTest, NewControllerDoesNothing)
{
    CalibrationFlowController c(recorder());
    EXPECT_FALSE(c.attempt_advance());
    EXPECT_FALSE(c.pop_calibration_data_if_calibration_valid().has_value());
    EXPECT_FALSE(c.update_from_person_calibration_info(engine(1)));
    c.invalidate(CalibrationFailureReason::PersonLost);
    EXPECT_TRUE(_reports.empty());
}

TEST_F(CalibrationFlowTest, FivePointRunWithFiveSamplesEach)
{
    CalibrationFlowController c(recorder());
    ASSERT_TRUE(c.start_or_reset(CalibrationNPointMode::FivePoint, screens_with_main(0), 5));
    EXPECT_TRUE(_reports.empty());
    c.set_initial_calibration_timestamp(10.0);

    ASSERT_TRUE(c.attempt_advance());
    ASSERT_EQ(_reports.size(), 1U);
    EXPECT_EQ(_reports[0].status(), CalibrationStatus::ShowPoint);
    EXPECT_EQ(_reports[0].calibration_data().calibration_point_state(), CalibrationPointState::Shown);
    EXPECT_FALSE(c.attempt_advance());   // confirms
    EXPECT_FALSE(c.attempt_advance());   // still being confirmed: refused
    EXPECT_EQ(_log.count_containing("Calibration failed to advance!"), 1U);

    bool succeeded = false;
    for (int count = 1; count <= 25; ++count) {
        SCOPED_TRACE(count);
        const auto popped = c.pop_calibration_data_if_calibration_valid();
        ASSERT_TRUE(popped.has_value());
        EXPECT_EQ(popped->calibration_point_state(), CalibrationPointState::AttemptedToUseInCalibration);
        EXPECT_EQ(popped->index(), (count - 1) / 5);
        const bool result = c.update_from_person_calibration_info(
            count == 25 ? engine_done(count, 11.0) : engine(count));
        if (count % 5 == 0 && count < 25) {
            // The next target is shown by the same update; the user confirms it.
            EXPECT_EQ(_reports.back().status(), CalibrationStatus::ShowPoint);
            EXPECT_EQ(_reports.back().calibration_data().index(), count / 5);
            EXPECT_FALSE(c.pop_calibration_data_if_calibration_valid().has_value());
            c.attempt_advance();
        }
        succeeded = result;
    }
    EXPECT_TRUE(succeeded);
    int shows = 0;
    for (const CalibrationInfo& info : _reports)
        shows += info.status() == CalibrationStatus::ShowPoint ? 1 : 0;
    EXPECT_EQ(shows, 5);
    const CalibrationInfo& last = _reports.back();
    EXPECT_EQ(last.status(), CalibrationStatus::CalibrationSucceeded);
    EXPECT_FALSE(last.failure_reason().has_value());
    EXPECT_EQ(last.calibration_data().calibration_point_state(), CalibrationPointState::UsedInCalibration);
    EXPECT_EQ(last.calibration_data().number_of_samples_used_for_this_point(), 5);
    EXPECT_EQ(Peer::progress(c), Progress::Finished);
    EXPECT_FALSE(c.attempt_advance());
    EXPECT_EQ(_log.count_containing("Initial calibration timestamp: 10.0"), 1U);
    EXPECT_EQ(_log.count_containing("Calibration timestamp: 11.0"), 1U);
}

struct CountCase
{
    const char* name;
    int engine_count;
    int used_after;
    CalibrationPointState state_after;
    bool add_failed_report;
};

class CalibrationSampleCountTest : public CalibrationFlowTest, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(CalibrationSampleCountTest, TargetTwoWithThreeUsed)
{
    CalibrationFlowController c(recorder());
    ASSERT_TRUE(c.start_or_reset(CalibrationNPointMode::FivePoint, screens_with_main(0), 5));
    int engine_count = 0;
    confirm_target(c, 2, 5, engine_count);
    for (int s = 0; s < 3; ++s) {
        ASSERT_TRUE(c.pop_calibration_data_if_calibration_valid().has_value());
        c.update_from_person_calibration_info(engine(++engine_count));
    }
    ASSERT_EQ(engine_count, 13);
    ASSERT_EQ(c.pop_calibration_data_if_calibration_valid()->number_of_samples_used_for_this_point(), 3);
    _reports.clear();

    EXPECT_FALSE(c.update_from_person_calibration_info(engine(GetParam().engine_count)));
    const auto active = Peer::active(c);
    EXPECT_EQ(active->number_of_samples_used_for_this_point(), GetParam().used_after);
    EXPECT_EQ(active->calibration_point_state(), GetParam().state_after);
    if (GetParam().add_failed_report) {
        ASSERT_EQ(_reports.size(), 1U);
        EXPECT_EQ(_reports[0].status(), CalibrationStatus::CalibrationPointAddFailed);
        EXPECT_EQ(_reports[0].failure_reason(), CalibrationFailureReason::Unknown);
        EXPECT_EQ(_reports[0].calibration_data().calibration_point_state(), CalibrationPointState::Shown);
        // Not handed out again until the user confirms; then sampling resumes at the count reached.
        EXPECT_FALSE(c.pop_calibration_data_if_calibration_valid().has_value());
        c.attempt_advance();
        EXPECT_EQ(c.pop_calibration_data_if_calibration_valid()->number_of_samples_used_for_this_point(), 3);
    } else {
        EXPECT_TRUE(_reports.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, CalibrationSampleCountTest, ::testing::Values(
    CountCase{"Added", 14, 4, CalibrationPointState::AttemptedToUseInCalibration, false},
    CountCase{"NotAdded", 13, 3, CalibrationPointState::Shown, true},
    CountCase{"AboveExpected", 15, 3, CalibrationPointState::AttemptedToUseInCalibration, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct FinalCase
{
    const char* name;
    PersonCalibrationInfo info;
    CalibrationFailureReason reason;
};

class CalibrationFinalSampleTest : public CalibrationFlowTest, public ::testing::WithParamInterface<FinalCase>
{
};

TEST_P(CalibrationFinalSampleTest, FailsTheCalibration)
{
    CalibrationFlowController c(recorder());
    ASSERT_TRUE(c.start_or_reset(CalibrationNPointMode::FivePoint, screens_with_main(0), 5));
    c.set_initial_calibration_timestamp(7.5);
    int engine_count = 0;
    confirm_target(c, 4, 5, engine_count);
    for (int s = 0; s < 4; ++s) {
        ASSERT_TRUE(c.pop_calibration_data_if_calibration_valid().has_value());
        c.update_from_person_calibration_info(engine(++engine_count));
    }
    ASSERT_TRUE(c.pop_calibration_data_if_calibration_valid()->is_current_sample_final());
    _reports.clear();

    EXPECT_FALSE(c.update_from_person_calibration_info(GetParam().info));
    ASSERT_EQ(_reports.size(), 1U);
    EXPECT_EQ(_reports[0].status(), CalibrationStatus::CalibrationFailed);
    EXPECT_EQ(_reports[0].failure_reason(), GetParam().reason);
    EXPECT_EQ(Peer::progress(c), Progress::Failed);
    EXPECT_FALSE(c.pop_calibration_data_if_calibration_valid().has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, CalibrationFinalSampleTest, ::testing::Values(
    FinalCase{"TimestampNotNewer", engine_done(25, 7.5), CalibrationFailureReason::Unknown},
    FinalCase{"TimestampOlder", engine_done(25, 7.0), CalibrationFailureReason::Unknown},
    FinalCase{"MirroredWebcam", engine_done(25, 8.0, CalibrationResult::FAILED_DUE_TO_MIRRORED_WEBCAM),
              CalibrationFailureReason::MirroredWebcam},
    FinalCase{"NotComplete", engine(25, 8.0, CalibrationState::COMMON_BASIC, CalibrationResult::SUCCEEDED),
              CalibrationFailureReason::Unknown},
    FinalCase{"NotCompleteMirrored",
              engine(25, 8.0, CalibrationState::COMMON_BASIC, CalibrationResult::FAILED_DUE_TO_MIRRORED_WEBCAM),
              CalibrationFailureReason::MirroredWebcam},
    FinalCase{"FinalSampleNotAdded", engine(24, 8.0), CalibrationFailureReason::Unknown}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalibrationFlowTest, FinalSampleNotAddedSendsTheTargetBackAndFails)
{
    CalibrationFlowController c(recorder());
    ASSERT_TRUE(c.start_or_reset(CalibrationNPointMode::OnePoint, screens_with_main(0), 1));
    c.attempt_advance();
    c.attempt_advance();
    ASSERT_TRUE(c.pop_calibration_data_if_calibration_valid().has_value());
    _reports.clear();
    EXPECT_FALSE(c.update_from_person_calibration_info(engine(0, 5.0)));
    ASSERT_EQ(_reports.size(), 1U);
    EXPECT_EQ(_reports[0].status(), CalibrationStatus::CalibrationFailed);
    EXPECT_EQ(_reports[0].calibration_data().calibration_point_state(), CalibrationPointState::Shown);
}

struct OnePointCase
{
    const char* name;
    int samples;
};

class OnePointCalibrationTest : public CalibrationFlowTest, public ::testing::WithParamInterface<OnePointCase>
{
};

TEST_P(OnePointCalibrationTest, SingleTargetDecidesOnItsLastSample)
{
    const int n = GetParam().samples;
    CalibrationFlowController c(recorder());
    ASSERT_TRUE(c.start_or_reset(CalibrationNPointMode::OnePoint, screens_with_main(0, 2560, 1440), n));
    ASSERT_TRUE(c.attempt_advance());
    EXPECT_EQ(_reports[0].calibration_data().screen_calibration_input(), ScreenCalibrationInput(0, 0, 1280, 720));
    c.attempt_advance();
    for (int count = 1; count <= n; ++count) {
        const auto popped = c.pop_calibration_data_if_calibration_valid();
        ASSERT_TRUE(popped.has_value());
        EXPECT_FALSE(popped->current_sample_resets_calibration_to_default());
        EXPECT_EQ(popped->is_first_sample_of_first_point(), count == 1);
        EXPECT_EQ(popped->is_current_sample_final(), count == n);
        const bool done = c.update_from_person_calibration_info(count == n ? engine_done(count, 3.0) : engine(count));
        EXPECT_EQ(done, count == n);
    }
    EXPECT_EQ(_reports.size(), 2U);
    EXPECT_EQ(_reports.back().status(), CalibrationStatus::CalibrationSucceeded);
}

INSTANTIATE_TEST_SUITE_P(Samples, OnePointCalibrationTest,
                         ::testing::Values(OnePointCase{"FiveSamples", 5}, OnePointCase{"OneSample", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalibrationFlowTest, StartWithoutMainScreenLeavesARunningCalibrationAlone)
{
    CalibrationFlowController c(recorder());
    ASSERT_TRUE(c.start_or_reset(CalibrationNPointMode::FivePoint, screens_with_main(0), 5));
    c.attempt_advance();
    EXPECT_FALSE(c.start_or_reset(CalibrationNPointMode::OnePoint, screens_with_main(-1), 5));
    EXPECT_FALSE(c.start_or_reset(CalibrationNPointMode::OnePoint, screens_with_main(1), 5));
    EXPECT_EQ(_log.count_containing("CalibrationFlowController: start_or_reset returning False"), 2U);
    EXPECT_EQ(Peer::progress(c), Progress::Ongoing);
    EXPECT_EQ(Peer::active(c)->calibration_point_state(), CalibrationPointState::Shown);
    EXPECT_FALSE(c.attempt_advance());
    EXPECT_TRUE(c.pop_calibration_data_if_calibration_valid().has_value());
}

TEST_F(CalibrationFlowTest, InvalidateWithAShownTargetReportsOnce)
{
    CalibrationFlowController c(recorder());
    ASSERT_TRUE(c.start_or_reset(CalibrationNPointMode::FivePoint, screens_with_main(0), 5));
    int engine_count = 0;
    confirm_target(c, 2, 5, engine_count);
    _reports.clear();
    c.invalidate(CalibrationFailureReason::PersonLost);
    ASSERT_EQ(_reports.size(), 1U);
    EXPECT_EQ(_reports[0].status(), CalibrationStatus::CalibrationFailed);
    EXPECT_EQ(_reports[0].failure_reason(), CalibrationFailureReason::PersonLost);
    EXPECT_EQ(_reports[0].calibration_data().index(), 2);
    c.invalidate(CalibrationFailureReason::CameraDisconnected);
    EXPECT_EQ(_reports.size(), 1U);
    EXPECT_EQ(Peer::progress(c), Progress::Failed);
}

TEST_F(CalibrationFlowTest, InvalidateBeforeTheFirstTargetFailsSilently)
{
    CalibrationFlowController c(recorder());
    ASSERT_TRUE(c.start_or_reset(CalibrationNPointMode::FivePoint, screens_with_main(0), 5));
    c.invalidate(CalibrationFailureReason::MainScreenChanged);
    EXPECT_TRUE(_reports.empty());
    EXPECT_EQ(Peer::progress(c), Progress::Failed);
    EXPECT_FALSE(c.attempt_advance());
}

TEST_F(CalibrationFlowTest, StopThenRestartBeginsAtTargetZero)
{
    CalibrationFlowController c(recorder());
    ASSERT_TRUE(c.start_or_reset(CalibrationNPointMode::FivePoint, screens_with_main(0), 5));
    int engine_count = 0;
    confirm_target(c, 1, 5, engine_count);
    c.set_initial_calibration_timestamp(42.0);
    _reports.clear();
    c.stop();
    EXPECT_FALSE(c.attempt_advance());
    EXPECT_FALSE(c.pop_calibration_data_if_calibration_valid().has_value());
    EXPECT_FALSE(c.update_from_person_calibration_info(engine(6)));
    c.invalidate(CalibrationFailureReason::PersonLost);
    EXPECT_TRUE(_reports.empty());
    EXPECT_EQ(Peer::progress(c), Progress::Stopped);

    ASSERT_TRUE(c.start_or_reset(CalibrationNPointMode::OnePoint, screens_with_main(0), 1));
    ASSERT_TRUE(c.attempt_advance());
    EXPECT_EQ(_reports.back().calibration_data().index(), 0);
    c.attempt_advance();
    ASSERT_TRUE(c.pop_calibration_data_if_calibration_valid().has_value());
    // The recorded timestamp is back at 0.0: any newer engine timestamp succeeds.
    EXPECT_TRUE(c.update_from_person_calibration_info(engine_done(1, 0.5)));
}

TEST_F(CalibrationFlowTest, ThrowingCallbackLeavesTheTargetShownAndTheControllerUsable)
{
    bool fail = true;
    CalibrationFlowController c([&](const CalibrationInfo& info) {
        _reports.push_back(info);
        if (fail)
            throw std::runtime_error("receiver broke");
    });
    ASSERT_TRUE(c.start_or_reset(CalibrationNPointMode::FivePoint, screens_with_main(0), 5));
    EXPECT_THROW(c.attempt_advance(), std::runtime_error);
    EXPECT_EQ(Peer::active(c)->calibration_point_state(), CalibrationPointState::Shown);
    fail = false;
    EXPECT_FALSE(c.attempt_advance());
    EXPECT_EQ(Peer::active(c)->calibration_point_state(), CalibrationPointState::UserConfirmed);
    EXPECT_TRUE(c.pop_calibration_data_if_calibration_valid().has_value());
}

// One thread clicks without pause as an impatient user would, another feeds samples as the frame path does. A click that lands after a target's last sample may only confirm the next target, which the frame
// path has already shown; it must never be the one that shows it, leaving the frame path to confirm it.
TEST(CalibrationFlowRaceTest, NoTargetIsConfirmedWithoutAConfirmation)
{
    constexpr int CALIBRATIONS = 1000;
    std::mutex lock;
    int succeeded = 0;
    std::vector<bool> shown_by_gui(10, false);   // per target index of the running calibration
    std::atomic<int> shown_by_gui_later_targets{0};
    std::atomic<int> confirmed_by_frame_path{0};
    std::atomic<bool> done{false};
    const std::thread::id gui = std::this_thread::get_id();

    CalibrationFlowController c([&](const CalibrationInfo& info) {
        std::lock_guard held(lock);
        if (info.status() == CalibrationStatus::ShowPoint) {
            const int index = info.calibration_data().index();
            shown_by_gui[static_cast<std::size_t>(index)] = std::this_thread::get_id() == gui;
            if (index > 0 && std::this_thread::get_id() == gui)
                ++shown_by_gui_later_targets;
        } else if (info.status() == CalibrationStatus::CalibrationSucceeded) {
            ++succeeded;
        }
    });
    const ScreenInfos screens = screens_with_main(0);

    std::thread frames([&] {
        double timestamp = 1.0;
        while (!done) {
            const auto popped = c.pop_calibration_data_if_calibration_valid();
            if (!popped.has_value()) {
                std::this_thread::yield();
                continue;
            }
            {
                std::lock_guard held(lock);
                if (popped->index() > 0 && shown_by_gui[static_cast<std::size_t>(popped->index())])
                    ++confirmed_by_frame_path;
            }
            const int count = popped->index() + popped->number_of_samples_used_for_this_point() + 1;
            c.update_from_person_calibration_info(popped->is_current_sample_final() ? engine_done(count, timestamp += 1)
                                                                                    : engine(count));
        }
    });

    for (int run = 0; run < CALIBRATIONS; ++run) {
        EXPECT_TRUE(c.start_or_reset(CalibrationNPointMode::NinePoint, screens, 1));
        {
            std::lock_guard held(lock);
            std::fill(shown_by_gui.begin(), shown_by_gui.end(), false);
        }
        // Clicking all the time, so clicks also land just after a target's last sample.
        while (true) {
            c.attempt_advance();
            std::lock_guard held(lock);
            if (succeeded == run + 1)
                break;
        }
    }
    done = true;
    frames.join();
    EXPECT_EQ(shown_by_gui_later_targets.load(), 0);
    EXPECT_EQ(confirmed_by_frame_path.load(), 0);
}

}   // namespace
