#include "Hushlens/GUI/PresenseDetectionNotificationWidget.h"

#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

struct TimeLeftCase {
    const char* name;
    double time_left;
    const char* text;   // empty: the line keeps its earlier text
};

class PresenceCountdownTest : public ::testing::TestWithParam<TimeLeftCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_P(PresenceCountdownTest, ShowsTheSecondsRoundedHalfToEven)
{
    PresenseDetectionNotificationWidget toast("Are you there?");
    toast.setTimeLeft(9.0);
    EXPECT_EQ(toast.timeLeftText(), QString());
    toast.setTimeLeft(GetParam().time_left);
    EXPECT_EQ(toast.timeLeftText(), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, PresenceCountdownTest, ::testing::Values(
    TimeLeftCase{"Five", 5.2, "Session will lock in 5 seconds"},
    TimeLeftCase{"FourAndAHalfIsFour", 4.5, "Session will lock in 4 seconds"},
    TimeLeftCase{"ThreeAndAHalfIsFour", 3.5, "Session will lock in 4 seconds"},
    TimeLeftCase{"TwoAndAHalfIsTwo", 2.5, "Session will lock in 2 seconds"},
    TimeLeftCase{"OneAndAHalfIsTwo", 1.5, "Session will lock in 2 seconds"},
    TimeLeftCase{"One", 0.9, "Session will lock in 1 second"},
    TimeLeftCase{"HalfIsZero", 0.5, "Session will now lock..."},
    TimeLeftCase{"SlightlyNegativeIsZero", -0.4, "Session will now lock..."},
    TimeLeftCase{"SixKeepsTheLine", 5.5, ""},
    TimeLeftCase{"NegativeKeepsTheLine", -3.0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PresenseDetectionNotificationWidgetTest, ShowsItsTitleAtOnce)
{
    orvel_test::ensure_thin_windows_info();
    PresenseDetectionNotificationWidget toast("Are you there?");
    EXPECT_EQ(toast.titleText(), "Are you there?");
    EXPECT_TRUE(toast.isVisible());
}

}   // namespace
