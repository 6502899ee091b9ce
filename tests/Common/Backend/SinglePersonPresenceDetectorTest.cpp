#include "Common/Backend/single_person_presence_detector.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using Status = PersonPresenceStatus;

struct Call
{
    double remaining;
    Status status;

    bool operator==(const Call&) const = default;
};

// A clock the test advances, and a recorder of the callback's calls.
class PresenceDetectorTest : public ::testing::Test
{
protected:
    SinglePersonPresenceDetector make(bool with_callback = true)
    {
        return SinglePersonPresenceDetector(
            with_callback ? SinglePersonPresenceDetector::RemainingTimeCallback(
                                [this](double remaining, Status status) { _calls.push_back({remaining, status}); })
                          : nullptr,
            [this] { return _now; });
    }

    Status at(SinglePersonPresenceDetector& detector, double t, bool lost)
    {
        _now = 1000.0 + t;
        _calls.clear();
        return detector.update_and_get_person_presence_status(lost);
    }

    void expect_calls(const std::vector<Call>& expected)
    {
        ASSERT_EQ(_calls.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(_calls[i].remaining, expected[i].remaining, 1e-9);
            EXPECT_EQ(_calls[i].status, expected[i].status);
        }
    }

    double _now = 1000.0;
    std::vector<Call> _calls;
};

TEST_F(PresenceDetectorTest, DisabledDetectorIsInert)
{
    SinglePersonPresenceDetector detector = make();
    EXPECT_FALSE(detector.is_enabled());
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(at(detector, i * 1.0, i % 3 != 0), Status::Unknown);
        EXPECT_TRUE(_calls.empty());
    }
    detector.set_duration_lost_to_report_person_lost_in_sec(5.0);
    detector.set_enabled_status(true);
    EXPECT_EQ(at(detector, 30.0, false), Status::Rediscovered);
}

TEST_F(PresenceDetectorTest, TimelineWithFiveSeconds)
{
    SinglePersonPresenceDetector detector = make();
    detector.set_duration_lost_to_report_person_lost_in_sec(5.0);
    detector.set_enabled_status(true);

    EXPECT_EQ(at(detector, -1.0, false), Status::Rediscovered);
    expect_calls({{5.0, Status::Rediscovered}});
    EXPECT_EQ(at(detector, -0.5, false), Status::Unknown);
    expect_calls({});

    EXPECT_EQ(at(detector, 0.0, true), Status::Unknown);
    expect_calls({{5.0, Status::Unknown}});
    EXPECT_EQ(at(detector, 1.0, true), Status::Unknown);
    expect_calls({{4.0, Status::Unknown}});
    EXPECT_EQ(at(detector, 5.0, true), Status::Unknown);
    expect_calls({{0.0, Status::Unknown}});
    EXPECT_EQ(at(detector, 5.2, true), Status::LostForMoreThanDuration);
    expect_calls({{-0.2, Status::LostForMoreThanDuration}});
    EXPECT_EQ(at(detector, 5.3, true), Status::Unknown);
    expect_calls({});
    EXPECT_EQ(at(detector, 8.0, true), Status::Unknown);
    expect_calls({{5.0 - 2.7, Status::Unknown}});
    EXPECT_EQ(at(detector, 10.4, true), Status::LostForMoreThanDuration);
}

TEST_F(PresenceDetectorTest, ComingBackReportsRediscoveredOnce)
{
    SinglePersonPresenceDetector detector = make();
    detector.set_duration_lost_to_report_person_lost_in_sec(5.0);
    detector.set_enabled_status(true);
    at(detector, -1.0, false);
    at(detector, 0.0, true);
    at(detector, 1.0, true);
    at(detector, 5.0, true);
    at(detector, 5.2, true);
    at(detector, 5.3, true);
    EXPECT_EQ(at(detector, 6.0, false), Status::Rediscovered);
    expect_calls({{5.0, Status::Rediscovered}});
    EXPECT_EQ(at(detector, 6.1, false), Status::Unknown);
    expect_calls({});
}

struct RestartCase
{
    const char* name;
    void (*restart)(SinglePersonPresenceDetector&);
};

class PresenceDetectorRestartTest : public PresenceDetectorTest, public ::testing::WithParamInterface<RestartCase>
{
};

TEST_P(PresenceDetectorRestartTest, RestartsTheTimingSilently)
{
    SinglePersonPresenceDetector detector = make();
    detector.set_duration_lost_to_report_person_lost_in_sec(5.0);
    detector.set_enabled_status(true);
    at(detector, 0.0, false);
    at(detector, 1.0, true);
    at(detector, 4.0, true);
    GetParam().restart(detector);

    // Lost again: the timing starts without a callback; the countdown begins with the next update.
    EXPECT_EQ(at(detector, 5.0, true), Status::Unknown);
    expect_calls({});
    EXPECT_EQ(at(detector, 7.0, true), Status::Unknown);
    ASSERT_EQ(_calls.size(), 1U);
    EXPECT_EQ(at(detector, 10.5, true), Status::LostForMoreThanDuration);

    GetParam().restart(detector);
    EXPECT_EQ(at(detector, 11.0, false), Status::Rediscovered);
}

INSTANTIATE_TEST_SUITE_P(Restarts, PresenceDetectorRestartTest, ::testing::Values(
    RestartCase{"Reset", [](SinglePersonPresenceDetector& d) { d.reset(); }},
    RestartCase{"ReEnable", [](SinglePersonPresenceDetector& d) { d.set_enabled_status(true); }},
    RestartCase{"DurationChange", [](SinglePersonPresenceDetector& d) { d.set_duration_lost_to_report_person_lost_in_sec(5.0); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresenceDetectorTest, WithoutCallbackTheStatusesAreTheSame)
{
    SinglePersonPresenceDetector with = make(true);
    SinglePersonPresenceDetector without = make(false);
    for (SinglePersonPresenceDetector* d : {&with, &without}) {
        d->set_duration_lost_to_report_person_lost_in_sec(5.0);
        d->set_enabled_status(true);
    }
    const std::vector<std::pair<double, bool>> frames{{-1, false}, {0, true}, {1, true}, {5.2, true}, {5.3, true},
                                                      {6, false},  {7, false}, {8, true}, {14, true}};
    for (const auto& [t, lost] : frames)
        EXPECT_EQ(at(with, t, lost), at(without, t, lost)) << t;
}

TEST_F(PresenceDetectorTest, ZeroDurationIsKept)
{
    SinglePersonPresenceDetector detector = make();
    detector.set_duration_lost_to_report_person_lost_in_sec(0.0);
    detector.set_enabled_status(true);
    at(detector, 0.0, false);
    at(detector, 1.0, true);
    EXPECT_EQ(at(detector, 1.5, true), Status::LostForMoreThanDuration);
}

}   // namespace
