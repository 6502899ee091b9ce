#include "Common/Backend/gaze_activated_aois.h"

#include <gtest/gtest.h>

#include "tests/Common/Backend/LogCapture.h"

namespace {

const std::string ACC = "FRAMEDEBUG GazeActivatedAOIs._accumulate_new_tracking_info_and_evaluate_if_it_should_activate_another_aoi: ";
const std::string VALID = "FRAMEDEBUG GazeActivatedAOIs._are_state_and_input_valid: ";

// Opens the protected operations the derived classes use.
class AoisUnderTest : public GazeActivatedAOIs
{
public:
    using GazeActivatedAOIs::GazeActivatedAOIs;
    using GazeActivatedAOIs::_determine_which_aois_are_being_looked_at;
    using GazeActivatedAOIs::_distance_to_aoi;
    using GazeActivatedAOIs::_get_closest_aoi_index_to_currently_activated_aoi_index;
    using GazeActivatedAOIs::_start;
    using GazeActivatedAOIs::_stop;

    void set_areas(std::vector<AreaOfInterest> areas)
    {
        std::lock_guard held(_lock);
        _reinitialize_nolock(std::move(areas));
    }
    AOIGazeActivationResult compute(int active, std::optional<std::vector<GazePoint2D>> gaze)
    {
        std::lock_guard held(_lock);
        return _compute_aoi_that_should_become_active_nolock(active, gaze);
    }
    void suppress(int active)
    {
        std::lock_guard held(_lock);
        _suppress_gaze_aoi_activation_nolock(AOIGazeActivationResult(), active);
    }
};

// Three screens side by side in one frame, 0.5 m x 0.3 m each.
std::vector<AreaOfInterest> _threeAreas()
{
    return {{0.0, 0.0, 0.5, 0.3}, {0.5, 0.0, 0.5, 0.3}, {1.0, 0.0, 0.5, 0.3}};
}

// Gaze at the centre of area `looked` (shared frame: every point is the same).
std::vector<GazePoint2D> _gazeAt(double x, double y, std::size_t count = 3)
{
    return std::vector<GazePoint2D>(count, GazePoint2D{x, y, true});
}

class GazeActivatedAOIsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GazeClock::set_for_testing([this] { return now; });
        Logger::ENABLE_DEBUG_FRAME_LOG = true;
    }
    void TearDown() override { GazeClock::set_for_testing({}); }

    std::vector<std::string> frameLines() const
    {
        std::vector<std::string> out;
        for (const std::string& line : log.lines())
            if (line.rfind("FRAMEDEBUG", 0) == 0)
                out.push_back(line);
        return out;
    }

    double now = 1000.0;
    LogCapture log;   // resets the logger, so the flag is set after it
};

TEST_F(GazeActivatedAOIsFixture, GivesNothingAndLogsNothingUntilStartedAndAfterStop)
{
    Logger::ENABLE_DEBUG_FRAME_LOG = true;
    AoisUnderTest aois;
    aois.set_areas(_threeAreas());
    EXPECT_EQ(aois.compute(0, _gazeAt(0.75, 0.15)), AOIGazeActivationResult());
    aois._start();
    aois._stop();
    EXPECT_EQ(aois.compute(0, _gazeAt(0.75, 0.15)), AOIGazeActivationResult());
    EXPECT_TRUE(frameLines().empty());
}

struct ValidityCase
{
    const char* name;
    std::size_t areas;
    std::optional<std::vector<GazePoint2D>> gaze;
    const char* text;
};

class GazeActivatedAOIsValidityTest : public GazeActivatedAOIsFixture,
                                      public ::testing::WithParamInterface<ValidityCase>
{
};

TEST_P(GazeActivatedAOIsValidityTest, RejectsTheSampleWithItsText)
{
    Logger::ENABLE_DEBUG_FRAME_LOG = true;
    AoisUnderTest aois;
    std::vector<AreaOfInterest> areas = _threeAreas();
    areas.resize(GetParam().areas);
    aois.set_areas(areas);
    aois._start();
    EXPECT_EQ(aois.compute(0, GetParam().gaze), AOIGazeActivationResult());
    EXPECT_EQ(frameLines(), std::vector<std::string>{VALID + GetParam().text});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GazeActivatedAOIsValidityTest,
    ::testing::Values(
        ValidityCase{"GazeAbsent", 2, std::nullopt, "invalid because of unavailable gaze on aois"},
        ValidityCase{"OneArea", 1, _gazeAt(0.2, 0.1, 1), "invalid because of insufficient number of AOIs"},
        ValidityCase{"NoArea", 0, _gazeAt(0.2, 0.1, 0), "invalid because of insufficient number of AOIs"},
        ValidityCase{"ThreePointsForTwoAreas", 2, _gazeAt(0.2, 0.1, 3),
                     "invalid because the gaze input does not match the AOIs"},
        ValidityCase{"NoValidPoint", 2, std::vector<GazePoint2D>{{0.2, 0.1, false}, {0.7, 0.1, false}},
                     "invalid because neither of the gaze points is valid"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DistanceCase
{
    const char* name;
    AreaOfInterest area;
    GazePoint2D gaze;
    double distance;
};

class GazeActivatedAOIsDistanceTest : public ::testing::TestWithParam<DistanceCase>
{
};

TEST_P(GazeActivatedAOIsDistanceTest, MeasuresToTheNearestEdge)
{
    EXPECT_NEAR(AoisUnderTest::_distance_to_aoi(GetParam().gaze, GetParam().area), GetParam().distance, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GazeActivatedAOIsDistanceTest,
    ::testing::Values(DistanceCase{"Inside", {0, 0, 0.5, 0.3}, {0.2, 0.1, true}, 0.0},
                      DistanceCase{"OnTheRightEdge", {0, 0, 0.5, 0.3}, {0.5, 0.1, true}, 0.0},
                      DistanceCase{"OnTheBottomLeftCorner", {0, 0, 0.5, 0.3}, {0.0, 0.3, true}, 0.0},
                      DistanceCase{"RightOfTheArea", {0, 0, 0.5, 0.3}, {0.52, 0.1, true}, 0.02},
                      DistanceCase{"DiagonalFromTheCorner", {0, 0, 0.5, 0.3}, {0.53, -0.04, true}, 0.05},
                      DistanceCase{"DegenerateAreaIsItsCorner", {0.1, 0.1, 0.0, 0.0}, {0.13, 0.14, true}, 0.05}),
    [](const auto& info) { return std::string(info.param.name); });

struct LookedAtCase
{
    const char* name;
    std::vector<GazePoint2D> gaze;   // each in its own area's frame
    bool any;
    std::vector<bool> flags;
};

class GazeActivatedAOIsLookedAtTest : public ::testing::TestWithParam<LookedAtCase>
{
};

TEST_P(GazeActivatedAOIsLookedAtTest, UsesTheMarginThenTheNearestWithinTheMaximum)
{
    AoisUnderTest aois;   // margin 0.03, maximum 0.1
    aois.set_areas({{0, 0, 0.5, 0.3}, {0, 0, 0.5, 0.3}});
    const auto [any, flags] = aois._determine_which_aois_are_being_looked_at(GetParam().gaze);
    EXPECT_EQ(any, GetParam().any);
    EXPECT_EQ(flags, GetParam().flags);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GazeActivatedAOIsLookedAtTest,
    ::testing::Values(
        LookedAtCase{"WithinTheMargin", {{-0.4, 0.1, true}, {0.52, 0.1, true}}, true, {false, true}},
        LookedAtCase{"NearestWithinTheMaximum", {{-0.4, 0.1, true}, {0.55, 0.1, true}}, true, {false, true}},
        LookedAtCase{"NothingNearEnough", {{-0.2, 0.1, true}, {0.7, 0.1, true}}, false, {false, false}},
        LookedAtCase{"BothInsideTheMargin", {{0.49, 0.1, true}, {0.51, 0.1, true}}, true, {true, true}},
        LookedAtCase{"TieKeepsTheLowerIndex", {{-0.05, 0.1, true}, {0.55, 0.1, true}}, true, {true, false}},
        LookedAtCase{"InvalidPointIsNeverTaken", {{0.2, 0.1, false}, {0.56, 0.1, true}}, true, {false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GazeActivatedAOIsTest, ManhattanChoiceKeepsTheFirstOfEqualCandidates)
{
    AoisUnderTest aois;
    aois.set_areas(_threeAreas());
    EXPECT_EQ(aois._get_closest_aoi_index_to_currently_activated_aoi_index({2, 1}, 0), 1);
    EXPECT_EQ(aois._get_closest_aoi_index_to_currently_activated_aoi_index({2, 0}, 1), 2);
    EXPECT_EQ(aois._get_closest_aoi_index_to_currently_activated_aoi_index({}, 1), -1);
}

TEST_F(GazeActivatedAOIsFixture, TwoLookedAtAreasAccumulateTheOneNearestToTheActive)
{
    AoisUnderTest aois;
    aois.set_areas(_threeAreas());
    aois._start();
    Logger::ENABLE_DEBUG_FRAME_LOG = true;
    EXPECT_EQ(aois.compute(0, _gazeAt(1.0, 0.15)), (AOIGazeActivationResult{1, -1}));
}

TEST_F(GazeActivatedAOIsFixture, ActiveIndexNoneNeverActivates)
{
    AoisUnderTest aois;
    aois.set_areas(_threeAreas());
    aois._start();
    Logger::ENABLE_DEBUG_FRAME_LOG = true;
    EXPECT_EQ(aois.compute(-1, _gazeAt(0.75, 0.15)), AOIGazeActivationResult());
    EXPECT_EQ(frameLines(), std::vector<std::string>{ACC + "neither of the AOIs of interest is activated"});
}

TEST_F(GazeActivatedAOIsFixture, NoDwellActivatesOnTheFirstSample)
{
    AoisUnderTest aois;
    aois.set_areas(_threeAreas());
    aois._start();
    Logger::ENABLE_DEBUG_FRAME_LOG = true;
    EXPECT_EQ(aois.compute(0, _gazeAt(0.75, 0.15)), (AOIGazeActivationResult{1, -1}));
    EXPECT_EQ(frameLines(), (std::vector<std::string>{ACC + "starting to accumulate now",
                                                      ACC + "done accumulating. Current elapsed is 0.0 - threshold 0.0"}));
}

TEST_F(GazeActivatedAOIsFixture, DwellCompletesAtTheThresholdAndRestartsAfterAMidwayChange)
{
    AoisUnderTest aois(0.1);
    aois.set_areas(_threeAreas());
    aois._start();
    Logger::ENABLE_DEBUG_FRAME_LOG = true;
    EXPECT_EQ(aois.compute(0, _gazeAt(0.75, 0.15)), AOIGazeActivationResult());
    EXPECT_EQ(frameLines(), (std::vector<std::string>{ACC + "starting to accumulate now",
                                                      ACC + "still accumulating - current elapsed is 0.0 - threshold 0.1"}));
    now += 0.05;
    EXPECT_EQ(aois.compute(0, _gazeAt(0.75, 0.15)), AOIGazeActivationResult());
    now += 0.0625;   // past 0.1 s on area 2 instead
    log.clear();
    EXPECT_EQ(aois.compute(0, _gazeAt(1.25, 0.15)), AOIGazeActivationResult());
    EXPECT_EQ(frameLines(), std::vector<std::string>{ACC + "interrupt accumulation - gaze changed midway"});
    log.clear();
    EXPECT_EQ(aois.compute(0, _gazeAt(1.25, 0.15)), AOIGazeActivationResult());
    EXPECT_EQ(frameLines().front(), ACC + "starting to accumulate now");
    now += 0.1;
    EXPECT_EQ(aois.compute(0, _gazeAt(1.25, 0.15)), (AOIGazeActivationResult{2, -1}));
}

TEST_F(GazeActivatedAOIsFixture, AnInvalidSampleDiscardsTheAccumulation)
{
    AoisUnderTest aois(0.1);
    aois.set_areas(_threeAreas());
    aois._start();
    aois.compute(0, _gazeAt(0.75, 0.15));
    now += 0.2;
    aois.compute(0, std::vector<GazePoint2D>(3, GazePoint2D{0.75, 0.15, false}));
    EXPECT_EQ(aois.compute(0, _gazeAt(0.75, 0.15)), AOIGazeActivationResult()) << "a new dwell starts";
}

TEST_F(GazeActivatedAOIsFixture, UserOverrideIsReportedOnEverySampleUntilTheActiveAreaIsLookedAt)
{
    AoisUnderTest aois;
    aois.set_areas(_threeAreas());
    aois._start();
    ASSERT_EQ(aois.compute(0, _gazeAt(1.25, 0.15)), (AOIGazeActivationResult{2, -1}));
    Logger::ENABLE_DEBUG_FRAME_LOG = true;
    log.clear();
    for (int sample = 0; sample < 3; ++sample)
        EXPECT_EQ(aois.compute(0, _gazeAt(1.25, 0.15)), (AOIGazeActivationResult{-1, 2}));
    EXPECT_EQ(frameLines(), std::vector<std::string>(3, ACC + "mouse was moved by the user"));
    EXPECT_EQ(aois.compute(0, _gazeAt(0.25, 0.15)), AOIGazeActivationResult());
    EXPECT_EQ(aois.compute(0, _gazeAt(1.25, 0.15)), (AOIGazeActivationResult{2, -1})) << "override over";
}

TEST_F(GazeActivatedAOIsFixture, SuppressMakesTheActiveAreaTheLastDestination)
{
    AoisUnderTest aois(0.1);
    aois.set_areas(_threeAreas());
    aois._start();
    aois.compute(0, _gazeAt(1.25, 0.15));
    now += 0.1;
    ASSERT_EQ(aois.compute(0, _gazeAt(1.25, 0.15)), (AOIGazeActivationResult{2, -1}));
    aois.suppress(0);
    Logger::ENABLE_DEBUG_FRAME_LOG = true;
    log.clear();
    EXPECT_EQ(aois.compute(0, _gazeAt(1.25, 0.15)), AOIGazeActivationResult()) << "no override: starts afresh";
    EXPECT_EQ(frameLines().front(), ACC + "starting to accumulate now");
}

TEST_F(GazeActivatedAOIsFixture, ReinitializeKeepsTheLastDestination)
{
    AoisUnderTest aois;
    aois.set_areas(_threeAreas());
    aois._start();
    ASSERT_EQ(aois.compute(0, _gazeAt(1.25, 0.15)), (AOIGazeActivationResult{2, -1}));
    aois.set_areas(_threeAreas());
    EXPECT_EQ(aois.compute(0, _gazeAt(1.25, 0.15)), (AOIGazeActivationResult{-1, 2}));
    aois._start();
    EXPECT_EQ(aois.compute(0, _gazeAt(1.25, 0.15)), (AOIGazeActivationResult{2, -1})) << "start clears it";
}


// A dwell of 0.1 s begun on one frame, then a pause before the next frame on the same area.
struct DwellPause
{
    const char* name;
    double pause_sec;
    bool activates_at_once;   // the frame after the pause completes the dwell
};

class GazeActivatedAOIsDwellPauseTest : public GazeActivatedAOIsFixture,
                                        public ::testing::WithParamInterface<DwellPause>
{
};

TEST_P(GazeActivatedAOIsDwellPauseTest, OnlyTheTimeTheFramesSawCounts)
{
    AoisUnderTest aois(0.1);
    aois.set_areas(_threeAreas());
    aois._start();
    ASSERT_EQ(aois.compute(0, _gazeAt(0.75, 0.15)), AOIGazeActivationResult());
    now += GetParam().pause_sec;
    const AOIGazeActivationResult after_pause = aois.compute(0, _gazeAt(0.75, 0.15));
    if (GetParam().activates_at_once) {
        EXPECT_EQ(after_pause, (AOIGazeActivationResult{1, -1}));
        return;
    }
    EXPECT_EQ(after_pause, AOIGazeActivationResult()) << "one frame is no dwell, however long the pause after it";
    now += 0.06;
    EXPECT_EQ(aois.compute(0, _gazeAt(0.75, 0.15)), AOIGazeActivationResult());
    now += 0.06;
    EXPECT_EQ(aois.compute(0, _gazeAt(0.75, 0.15)), (AOIGazeActivationResult{1, -1}))
        << "the frames after the pause see the whole dwell";
}

INSTANTIATE_TEST_SUITE_P(Pauses, GazeActivatedAOIsDwellPauseTest,
                         ::testing::Values(DwellPause{"SlowFrames", 0.2, true},
                                           DwellPause{"AlmostASecond", 0.9, true},
                                           DwellPause{"HeldProcess", 1.5, false},
                                           DwellPause{"StalledCamera", 30.0, false}),
                         [](const ::testing::TestParamInfo<DwellPause>& info) { return std::string(info.param.name); });

}   // namespace
