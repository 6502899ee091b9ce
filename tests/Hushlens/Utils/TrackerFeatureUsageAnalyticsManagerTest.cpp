#include <mutex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Hushlens/Utils/TrackerFeatureUsageAnalyticsManager.h"

namespace {

using Json = nlohmann::ordered_json;

const FeaturesEnabledConfig NONE{false, false, false, false, false, false};
const FeaturesEnabledConfig PRIVACY_AND_WARP{true, false, false, false, false, true};
const FeaturesEnabledConfig ALL{true, true, true, true, true, true};

OculithScreenConfig _screen(const std::string& uid, int width_px, int height_px, double width_m, double height_m)
{
    corvane::oculith::ScreenConfig config;
    config.resolution = {width_px, height_px};
    config.width_in_meters = width_m;
    config.height_in_meters = height_m;
    return OculithScreenConfig(OculithScreenDescription(uid, uid), config);
}

// Three tracking screens (main 2560x1440, 0.5 m x 0.3 m) and `qt_screens` system screens.
ScreenInfos _screens(std::optional<int> main_index, std::vector<int> secondary, int qt_screens = 3)
{
    std::vector<OculithScreenConfig> tracking = {_screen("a", 2560, 1440, 0.5, 0.3), _screen("b", 1920, 1080, 0.4, 0.2),
                                                 _screen("c", 1920, 1080, 0.4, 0.2)};
    return ScreenInfos(tracking, {}, QList<QPointer<QScreen>>(qt_screens), std::string("a"), main_index, std::nullopt,
                       main_index, std::nullopt, std::move(secondary), {}, {}, {}, std::nullopt, ScreenLayoutsMm{}, {},
                       {});
}

const ScreenInfos THREE_SCREENS = _screens(0, {1, 2});

struct Recorded {
    std::mutex lock;
    std::vector<Json> events;
};

class TrackerFeatureUsageAnalyticsManagerTest : public ::testing::Test
{
protected:
    // Events as they left the analytics client, with the client's own four properties taken off.
    std::vector<Json> sent()
    {
        _client.shutdown(5.0);
        std::lock_guard held(_recorded->lock);
        std::vector<Json> events;
        for (Json event : _recorded->events) {
            for (const char* own : {"token", "distinct_id", "time", "$insert_id"})
                event["properties"].erase(own);
            events.push_back(event);
        }
        return events;
    }

    void report(bool active, const FeaturesEnabledConfig& features, double wall, double steady, bool on_quit = false,
                const ScreenInfos& screens = THREE_SCREENS)
    {
        _steady = steady;
        _manager.on_tracker_and_features_state_changed(active, features, screens, 7, "Game", wall, on_quit);
    }

    std::shared_ptr<Recorded> _recorded = std::make_shared<Recorded>();
    ThreadedMixpanel _client{"tok", "id", "host", 50, 10, 60.0, [recorded = _recorded](const HttpClient::Request& r) {
                                 std::lock_guard held(recorded->lock);
                                 for (const auto& event : Json::parse(r.body))
                                     recorded->events.push_back(event);
                                 HttpClient::Response response;
                                 response.status = 200;
                                 response.body = "1";
                                 return response;
                             }};
    double _steady = 0.0;
    TrackerFeatureUsageAnalyticsManager _manager{_client, [this] { return _steady; }};
};

std::vector<std::string> _keys(const Json& properties)
{
    std::vector<std::string> keys;
    for (const auto& item : properties.items())
        keys.push_back(item.key());
    return keys;
}

const std::vector<std::string> SCREEN_KEYS = {"Main Screen Width (px)", "Main Screen Height (px)",
                                              "Main Screen Diagonal (in)", "Multiscreen",
                                              "Number of Tracking screens", "Number of Screens"};
const std::vector<std::string> FLAG_KEYS = {"Privacy View Enabled", "Presence Detection Enabled",
                                            "Gaze Highlighter Enabled", "Window Switching Enabled",
                                            "MultiScreen Pointer Enabled", "Mouse Warping Enabled"};
const std::vector<std::string> DURATION_KEYS = {"Privacy View Duration", "Presence Detection Duration",
                                                "Gaze Highlighter Duration", "Window Switching Duration",
                                                "MultiScreen Pointer Duration", "Mouse Warping Duration"};

std::vector<std::string> _concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(TrackerFeatureUsageAnalyticsManagerTest, InactiveOrQuitWithoutSessionSendsNothing)
{
    report(false, ALL, 100.0, 10.0);
    report(true, ALL, 101.0, 11.0, true);
    report(false, NONE, 102.0, 12.0, true);
    EXPECT_TRUE(sent().empty());
}

TEST_F(TrackerFeatureUsageAnalyticsManagerTest, BothEventsCarryKeysInOrderWithTheirKinds)
{
    report(true, PRIVACY_AND_WARP, 1700000000.25, 10.0);
    report(false, ALL, 1700000060.5, 70.0);
    const auto events = sent();
    ASSERT_EQ(events.size(), 2u);

    EXPECT_EQ(events[0]["event"], "Zevarez Start");
    const Json& start = events[0]["properties"];
    EXPECT_EQ(_keys(start), _concat({{"Timestamp", "FreetrackGameID", "FreetrackGameName"}, SCREEN_KEYS, FLAG_KEYS}));
    EXPECT_EQ(start.size(), 15u);
    EXPECT_TRUE(start["Timestamp"].is_number_float());
    EXPECT_EQ(start["Timestamp"], 1700000000.25);
    EXPECT_TRUE(start["FreetrackGameID"].is_number_integer());
    EXPECT_EQ(start["FreetrackGameID"], 7);
    EXPECT_EQ(start["FreetrackGameName"], "Game");
    EXPECT_TRUE(start["Main Screen Width (px)"].is_number_integer());
    EXPECT_EQ(start["Main Screen Width (px)"], 2560);
    EXPECT_EQ(start["Main Screen Height (px)"], 1440);
    EXPECT_TRUE(start["Main Screen Diagonal (in)"].is_number_float());
    EXPECT_EQ(start["Main Screen Diagonal (in)"].get<double>(), 22.956515919524893);
    EXPECT_EQ(start["Multiscreen"], true);
    EXPECT_TRUE(start["Number of Tracking screens"].is_number_integer());
    EXPECT_EQ(start["Number of Tracking screens"], 3);
    EXPECT_EQ(start["Number of Screens"], 3);
    EXPECT_EQ(start["Privacy View Enabled"], true);
    EXPECT_EQ(start["Presence Detection Enabled"], false);
    EXPECT_EQ(start["Mouse Warping Enabled"], true);

    EXPECT_EQ(events[1]["event"], "Zevarez End");
    const Json& end = events[1]["properties"];
    EXPECT_EQ(_keys(end), _concat({{"Timestamp", "Duration", "On Quit", "FreetrackGameID", "FreetrackGameName"},
                                   SCREEN_KEYS, FLAG_KEYS, DURATION_KEYS, {"Mouse Warps Count", "Mouse Jumps Count"}}));
    EXPECT_EQ(end.size(), 25u);
    EXPECT_EQ(end["Timestamp"], 1700000060.5);
    EXPECT_TRUE(end["Duration"].is_number_float());
    EXPECT_EQ(end["Duration"], 60.0);
    EXPECT_EQ(end["On Quit"], false);
    EXPECT_EQ(end["Presence Detection Enabled"], true);   // the closing report's flags
    EXPECT_EQ(end["Privacy View Duration"], 60.0);
    EXPECT_TRUE(end["Presence Detection Duration"].is_number_float());
    EXPECT_EQ(end["Presence Detection Duration"], 0.0);
    EXPECT_EQ(end["Mouse Warping Duration"], 60.0);
    EXPECT_TRUE(end["Mouse Warps Count"].is_number_integer());
    EXPECT_EQ(end["Mouse Warps Count"], 0);
}

TEST_F(TrackerFeatureUsageAnalyticsManagerTest, UnchangedReportsSendNothingAndKeepIntervalStarts)
{
    report(true, PRIVACY_AND_WARP, 100.0, 10.0);
    report(true, PRIVACY_AND_WARP, 105.0, 15.0);
    report(true, PRIVACY_AND_WARP, 110.0, 20.0);
    report(false, PRIVACY_AND_WARP, 130.0, 40.0);
    const auto events = sent();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["properties"]["Privacy View Duration"], 30.0);
}

TEST_F(TrackerFeatureUsageAnalyticsManagerTest, GapOfSwitchedOffFeatureIsNotCounted)
{
    report(true, ALL, 100.0, 0.0);
    report(true, NONE, 110.0, 10.0);
    report(true, ALL, 125.0, 25.0);
    report(false, ALL, 130.0, 30.0);
    const auto end = sent().at(1)["properties"];
    EXPECT_EQ(end["Gaze Highlighter Duration"], 15.0);
    EXPECT_EQ(end["Duration"], 30.0);
}

TEST_F(TrackerFeatureUsageAnalyticsManagerTest, FeatureSwitchedOnMidSessionCountsFromThatReport)
{
    report(true, NONE, 100.0, 0.0);
    report(true, PRIVACY_AND_WARP, 104.0, 4.0);
    report(false, NONE, 110.0, 10.0);
    EXPECT_EQ(sent().at(1)["properties"]["Privacy View Duration"], 6.0);
}

TEST_F(TrackerFeatureUsageAnalyticsManagerTest, NextSessionStartsFromZero)
{
    report(true, ALL, 100.0, 0.0);
    _manager.on_mouse_warped();
    report(false, ALL, 110.0, 10.0);
    _manager.on_mouse_warped();   // between sessions: dropped at the next start
    _manager.on_multi_screen_mouse_jumped();
    report(true, ALL, 120.0, 20.0);
    _manager.on_mouse_warped();
    _manager.on_mouse_warped();
    _manager.on_multi_screen_mouse_jumped();
    report(false, ALL, 120.0, 20.0);
    const auto events = sent();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1]["properties"]["Mouse Warps Count"], 1);
    const Json& second = events[3]["properties"];
    EXPECT_EQ(second["Duration"], 0.0);
    EXPECT_EQ(second["Privacy View Duration"], 0.0);
    EXPECT_EQ(second["Mouse Warps Count"], 2);
    EXPECT_EQ(second["Mouse Jumps Count"], 1);
}

TEST_F(TrackerFeatureUsageAnalyticsManagerTest, QuitWhileTrackingEndsSessionForGood)
{
    report(true, ALL, 100.0, 0.0);
    report(true, ALL, 150.0, 50.0, true);
    report(true, ALL, 151.0, 51.0, true);
    const auto events = sent();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["event"], "Zevarez End");
    EXPECT_EQ(events[1]["properties"]["On Quit"], true);
}

// The wall clock steps back an hour while five seconds pass: durations follow the steady clock.
TEST_F(TrackerFeatureUsageAnalyticsManagerTest, WallClockStepBackDoesNotBendDurations)
{
    report(true, ALL, 1700003600.0, 500.0);
    report(false, ALL, 1700000005.0, 505.0);
    const auto events = sent();
    const Json& end = events.at(1)["properties"];
    EXPECT_EQ(events[0]["properties"]["Timestamp"], 1700003600.0);
    EXPECT_EQ(end["Timestamp"], 1700000005.0);
    EXPECT_EQ(end["Duration"], 5.0);
    EXPECT_EQ(end["Window Switching Duration"], 5.0);
}

TEST_F(TrackerFeatureUsageAnalyticsManagerTest, NoMainScreenGivesDefaults)
{
    const ScreenInfos no_main = _screens(std::nullopt, {1, 2}, 4);
    report(true, NONE, 100.0, 0.0, false, no_main);
    const Json start = sent().at(0)["properties"];
    EXPECT_EQ(start["Main Screen Width (px)"], 0);
    EXPECT_EQ(start["Main Screen Height (px)"], 0);
    EXPECT_TRUE(start["Main Screen Diagonal (in)"].is_number_integer());
    EXPECT_EQ(start["Main Screen Diagonal (in)"], 15);
    EXPECT_EQ(start["Multiscreen"], false);
    EXPECT_EQ(start["Number of Tracking screens"], 0);
    EXPECT_EQ(start["Number of Screens"], 4);
}

TEST_F(TrackerFeatureUsageAnalyticsManagerTest, BrokenScreenListDropsOnlyScreenKeys)
{
    const ScreenInfos broken = _screens(0, {1, 9});
    report(true, ALL, 100.0, 0.0, false, broken);
    report(false, ALL, 110.0, 10.0, false, broken);
    const auto events = sent();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(_keys(events[0]["properties"]), _concat({{"Timestamp", "FreetrackGameID", "FreetrackGameName"}, FLAG_KEYS}));
    EXPECT_EQ(events[1]["properties"].size(), 19u);
    EXPECT_FALSE(events[1]["properties"].contains("Number of Screens"));
    EXPECT_EQ(events[1]["properties"]["Duration"], 10.0);
}

struct DurationCase {
    const char* name;
    std::vector<std::pair<bool, double>> steps;   // (enabled, time)
    double at;
    double total;
};

class FeatureUsageDurationTrackerTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(FeatureUsageDurationTrackerTest, AccumulatesSwitchedOnTime)
{
    FeatureUsageDurationTracker tracker;
    for (const auto& [enabled, time] : GetParam().steps) {
        if (enabled)
            tracker.on_enabled(time);
        else
            tracker.on_disabled(time);
    }
    EXPECT_EQ(tracker.total_sec(GetParam().at), GetParam().total);
    tracker.reset();
    EXPECT_EQ(tracker.total_sec(GetParam().at), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeatureUsageDurationTrackerTest, ::testing::Values(
    DurationCase{"NeverEnabled", {{false, 1.0}}, 9.0, 0.0},
    DurationCase{"RunningIntervalCounts", {{true, 2.0}}, 9.5, 7.5},
    DurationCase{"RepeatedEnableKeepsStart", {{true, 2.0}, {true, 5.0}, {false, 6.0}}, 9.0, 4.0},
    DurationCase{"ClosedIntervalsAdd", {{true, 0.0}, {false, 1.0}, {true, 3.0}, {false, 5.0}}, 9.0, 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
