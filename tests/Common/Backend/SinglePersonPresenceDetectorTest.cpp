#include "Common/Backend/single_person_presence_detector.h"

#include <ostream>
#include <string>
#include <utility>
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

// No result comes while the whole process is held (Ctrl+Z, SIGSTOP, the cgroup freezer) or while the camera or the
// engine stalls: that time saw nobody gone, and a person lost for a frame just before must not lock the screen or
// fail a calibration at the first frame after it.
struct GapCase
{
    const char* name;
    double duration;
    std::vector<std::pair<double, bool>> frames;   // (time, lost)
    std::vector<Status> statuses;                  // one per frame
};

void PrintTo(const GapCase& c, std::ostream* out)
{
    *out << c.name;
}

class PresenceDetectorGapTest : public PresenceDetectorTest, public ::testing::WithParamInterface<GapCase>
{
};

TEST_P(PresenceDetectorGapTest, CountsOnlyTheTimeItsFramesSaw)
{
    const GapCase& c = GetParam();
    SinglePersonPresenceDetector detector = make();
    detector.set_duration_lost_to_report_person_lost_in_sec(c.duration);
    detector.set_enabled_status(true);
    ASSERT_EQ(c.frames.size(), c.statuses.size());
    for (std::size_t i = 0; i < c.frames.size(); ++i)
        EXPECT_EQ(at(detector, c.frames[i].first, c.frames[i].second), c.statuses[i]) << "frame " << i;
}

constexpr Status U = Status::Unknown;
constexpr Status L = Status::LostForMoreThanDuration;
constexpr Status R = Status::Rediscovered;

INSTANTIATE_TEST_SUITE_P(Gaps, PresenceDetectorGapTest, ::testing::Values(
    // The screen lock's 10 s: lost for 33 ms, a 30 s hold, lost on the first frame after it, then back.
    GapCase{"HeldThirtySecondsAfterALostFrame", 10.0,
            {{0.0, false}, {1.0, true}, {1.033, true}, {31.0, true}, {31.033, false}}, {R, U, U, U, R}},
    // The calibration's 5 s: the same hold fails nothing.
    GapCase{"HeldDuringACalibration", 5.0, {{0.0, false}, {1.0, true}, {31.0, true}, {31.5, true}}, {R, U, U, U}},
    // A person who stays away is still reported once the frames have seen the whole duration.
    GapCase{"StillReportedAfterTheFramesSawTheDuration", 10.0,
            {{0.0, false}, {1.0, true}, {4.0, true}, {40.0, true}, {45.0, true}, {47.1, true}}, {R, U, U, U, U, L}},
    // A gap no longer than the duration still counts, as frames at any rate do.
    GapCase{"AGapWithinTheDurationCounts", 5.0, {{0.0, false}, {1.0, true}, {5.0, true}, {6.5, true}},
            {R, U, U, L}},
    // With no duration a second without results is still no evidence.
    GapCase{"ZeroDurationAfterASecondWithoutResults", 0.0, {{0.0, false}, {1.0, true}, {2.5, true}, {2.6, true}},
            {R, U, U, L}}),
    [](const auto& info) { return std::string(info.param.name); });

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
