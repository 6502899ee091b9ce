#include "Common/Backend/screen_of_attention_tracker.h"

#include <gtest/gtest.h>

#include "tests/Common/Backend/LogCapture.h"

namespace {

using corvane::oculith::ScreenGazeInfo;
using corvane::oculith::TrackedPerson;
using corvane::oculith::TrackingEvent;

const std::string MAP = "FRAMEDEBUG ScreenOfAttentionTracker._map_tracking_event_into_gaze_point_on_aois: ";

OculithScreenConfig _screen(int w, int h, double wm = 0.5, double hm = 0.3)
{
    corvane::oculith::ScreenConfig sc;
    sc.resolution = {w, h};
    sc.width_in_meters = wm;
    sc.height_in_meters = hm;
    return OculithScreenConfig(OculithScreenDescription("uid", "name"), sc);
}

ScreenGazeInfo _gaze(double x, double y, bool lost = false)
{
    ScreenGazeInfo g;
    g.x_unclipped = x;
    g.y_unclipped = y;
    g.is_lost = lost;
    return g;
}

TrackingEvent _event(std::vector<ScreenGazeInfo> gazes, int people = 1)
{
    TrackingEvent event;
    for (int i = 0; i < people; ++i) {
        TrackedPerson person;
        person.tracking_info.screen_gaze = i == 0 ? gazes : std::vector<ScreenGazeInfo>{};
        event.people.push_back(person);
    }
    return event;
}

// Reaches the mapping through a screen of attention's own frame.
class ScreenOfAttentionUnderTest : public ScreenOfAttentionTracker
{
public:
    using ScreenOfAttentionTracker::ScreenOfAttentionTracker;
    std::optional<std::vector<GazePoint2D>> map(const TrackingEvent& event)
    {
        std::lock_guard held(_lock);
        return _map_tracking_event_into_gaze_point_on_aois(event);
    }
};

class ScreenOfAttentionTrackerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GazeClock::set_for_testing([this] { return now; });
        Logger::ENABLE_DEBUG_FRAME_LOG = true;
        tracker.start();
    }
    void TearDown() override { GazeClock::set_for_testing({}); }

    std::vector<std::string> frameLines() const
    {
        std::vector<std::string> out;
        for (const std::string& line : log.lines())
            if (line.rfind("FRAMEDEBUG ScreenOfAttention", 0) == 0)
                out.push_back(line);
        return out;
    }

    double now = 10.0;
    LogCapture log;
    ScreenOfAttentionTracker tracker;   // dwell 0.1 s
};

TEST_F(ScreenOfAttentionTrackerFixture, WithoutScreensTheIndexIsZero)
{
    EXPECT_EQ(tracker.track(_event({_gaze(10, 10), _gaze(10, 10)})), 0);
    EXPECT_EQ(tracker.track(TrackingEvent{}), 0);
}

TEST_F(ScreenOfAttentionTrackerFixture, MovesToTheSecondScreenOnlyAfterTheDwellAndStays)
{
    tracker.reinitialize({_screen(1920, 1080), _screen(1920, 1080)});
    const TrackingEvent on_second = _event({_gaze(-3000, 500), _gaze(960, 540)});
    EXPECT_EQ(tracker.track(on_second), 0);
    now += 0.05;
    EXPECT_EQ(tracker.track(on_second), 0);
    now += 0.1;
    EXPECT_EQ(tracker.track(on_second), 1);
    now += 0.1;
    EXPECT_EQ(tracker.track(on_second), 1);
    EXPECT_EQ(tracker.track(_event({_gaze(0, 0, true), _gaze(0, 0, true)})), 1) << "all lost: kept";
    tracker.reinitialize({_screen(1920, 1080), _screen(1920, 1080)});
    EXPECT_EQ(tracker.track(on_second), 0) << "reinitialize resets to the first screen";
}

TEST_F(ScreenOfAttentionTrackerFixture, AGlanceBeforeAStallOfTheResultsIsNoDwell)
{
    tracker.reinitialize({_screen(1920, 1080), _screen(1920, 1080)});
    const TrackingEvent on_second = _event({_gaze(-3000, 500), _gaze(960, 540)});
    EXPECT_EQ(tracker.track(on_second), 0);
    now += 5.0;   // no results meanwhile
    EXPECT_EQ(tracker.track(on_second), 0);
    now += 0.06;
    EXPECT_EQ(tracker.track(on_second), 0);
    now += 0.06;
    EXPECT_EQ(tracker.track(on_second), 1);
}

TEST_F(ScreenOfAttentionTrackerFixture, AReinitializeWithFewerScreensNeverReturnsAStaleIndex)
{
    tracker.reinitialize({_screen(1920, 1080), _screen(1920, 1080), _screen(1920, 1080)});
    const TrackingEvent on_third = _event({_gaze(-9000, 500), _gaze(-5000, 500), _gaze(960, 540)});
    tracker.track(on_third);
    now += 0.2;
    ASSERT_EQ(tracker.track(on_third), 2);
    tracker.reinitialize({_screen(1920, 1080), _screen(1920, 1080)});
    EXPECT_EQ(tracker.track(on_third), 0);
}

TEST_F(ScreenOfAttentionTrackerFixture, WhileStoppedTheKeptIndexIsReturned)
{
    tracker.reinitialize({_screen(1920, 1080), _screen(1920, 1080)});
    const TrackingEvent on_second = _event({_gaze(-3000, 500), _gaze(960, 540)});
    tracker.track(on_second);
    now += 0.2;
    ASSERT_EQ(tracker.track(on_second), 1);
    tracker.stop();
    const TrackingEvent on_first = _event({_gaze(960, 540), _gaze(-3000, 540)});
    for (int i = 0; i < 3; ++i, now += 0.2)
        EXPECT_EQ(tracker.track(on_first), 1);
}

TEST_F(ScreenOfAttentionTrackerFixture, OnlyTheFirstPersonCounts)
{
    tracker.reinitialize({_screen(1920, 1080), _screen(1920, 1080)});
    const TrackingEvent two_people = _event({_gaze(-3000, 500), _gaze(960, 540)}, 2);
    tracker.track(two_people);
    now += 0.2;
    EXPECT_EQ(tracker.track(two_people), 1);
}

struct UnusableFrameCase
{
    const char* name;
    std::vector<OculithScreenConfig> screens;
    TrackingEvent event;
    const char* reason;
};

class ScreenOfAttentionTrackerUnusableFrameTest : public ScreenOfAttentionTrackerFixture,
                                                  public ::testing::WithParamInterface<UnusableFrameCase>
{
};

TEST_P(ScreenOfAttentionTrackerUnusableFrameTest, KeepsTheIndexAndNamesTheReasonOnce)
{
    tracker.reinitialize(GetParam().screens);
    log.clear();
    EXPECT_EQ(tracker.track(GetParam().event), 0);
    EXPECT_EQ(frameLines(), std::vector<std::string>{MAP + GetParam().reason});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenOfAttentionTrackerUnusableFrameTest,
    ::testing::Values(
        UnusableFrameCase{"NoPerson", {_screen(1920, 1080), _screen(1920, 1080)}, TrackingEvent{},
                          "invalid because of empty people list"},
        UnusableFrameCase{"OneTrackedScreen", {_screen(1920, 1080)}, _event({_gaze(1, 1)}),
                          "invalid because there is only one tracked screen"},
        UnusableFrameCase{"FewerGazesThanScreens",
                          {_screen(1920, 1080), _screen(1920, 1080), _screen(1920, 1080)},
                          _event({_gaze(1, 1), _gaze(1, 1)}),
                          "invalid because there are fewer screen gazes than screens"},
        UnusableFrameCase{"OnePixelWide", {_screen(1920, 1080), _screen(1, 1080)},
                          _event({_gaze(1, 1), _gaze(1, 1)}),
                          "invalid because a screen resolution is not above one pixel"},
        UnusableFrameCase{"OnePixelHigh", {_screen(1920, 1), _screen(1920, 1080)},
                          _event({_gaze(1, 1), _gaze(1, 1)}),
                          "invalid because a screen resolution is not above one pixel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenOfAttentionTrackerTest, TheLastPixelMapsOntoTheFullPhysicalSizeAndUnclippedGazeLeavesTheArea)
{
    ScreenOfAttentionUnderTest tracker;
    tracker.reinitialize({_screen(1920, 1080, 0.5, 0.3), _screen(1920, 1080, 0.5, 0.3)});
    const auto points = tracker.map(_event({_gaze(1919, 1079), _gaze(-10, 0, true)}));
    ASSERT_TRUE(points.has_value());
    ASSERT_EQ(points->size(), 2u);
    EXPECT_DOUBLE_EQ((*points)[0].x, 0.5);
    EXPECT_DOUBLE_EQ((*points)[0].y, 0.3);
    EXPECT_TRUE((*points)[0].valid);
    EXPECT_LT((*points)[1].x, 0.0);
    EXPECT_FALSE((*points)[1].valid);
}

}   // namespace
