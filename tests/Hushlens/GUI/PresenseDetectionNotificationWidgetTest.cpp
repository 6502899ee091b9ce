#include "Hushlens/GUI/PresenseDetectionNotificationWidget.h"

#include <limits>

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <gtest/gtest.h>

#include "tests/Common/GUI/AddedTestScreen.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/Hushlens/GUI/ToastLook.h"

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
    TimeLeftCase{"Three", 3.0, "Session will lock in 3 seconds"},
    TimeLeftCase{"TwoAndAHalfIsTwo", 2.5, "Session will lock in 2 seconds"},
    TimeLeftCase{"OneAndAHalfIsTwo", 1.5, "Session will lock in 2 seconds"},
    TimeLeftCase{"One", 0.9, "Session will lock in 1 second"},
    TimeLeftCase{"HalfIsZero", 0.5, "Session will now lock..."},
    TimeLeftCase{"SlightlyNegativeIsZero", -0.4, "Session will now lock..."},
    TimeLeftCase{"SevenKeepsTheLine", 7.0, ""},
    TimeLeftCase{"SixKeepsTheLine", 5.5, ""},
    TimeLeftCase{"NegativeKeepsTheLine", -3.0, ""},
    TimeLeftCase{"NotANumberKeepsTheLine", std::numeric_limits<double>::quiet_NaN(), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PresenseDetectionNotificationWidgetTest, ACountOutsideTheTableKeepsTheEarlierLine)
{
    orvel_test::ensure_thin_windows_info();
    PresenseDetectionNotificationWidget toast("Are you there?");
    toast.setTimeLeft(3.2);
    toast.setTimeLeft(7.0);
    EXPECT_EQ(toast.timeLeftText(), "Session will lock in 3 seconds");
}

TEST(PresenseDetectionNotificationWidgetTest, ShowsItsTitleAtOnceAndFadesIn)
{
    orvel_test::ensure_thin_windows_info();
    PresenseDetectionNotificationWidget toast("Are you there?");
    EXPECT_EQ(toast.titleText(), "Are you there?");
    EXPECT_TRUE(toast.isVisible());
    EXPECT_EQ(toast.timeLeftText(), QString());
    auto* central = toast.findChild<QFrame*>("CentralWidget", Qt::FindDirectChildrenOnly);
    ASSERT_NE(central, nullptr);
    EXPECT_NE(central->findChild<QFrame*>("LogoIconFrame"), nullptr);
    EXPECT_NE(central->findChild<QLabel*>("ShortcutLabel"), nullptr);
    EXPECT_EQ(central->size(), QSize(310, 56));
    const auto animations = toast.findChildren<QPropertyAnimation*>();
    ASSERT_EQ(animations.size(), 1);
    EXPECT_EQ(animations[0]->propertyName(), "windowOpacity");
    EXPECT_EQ(animations[0]->duration(), 300);
    EXPECT_EQ(animations[0]->state(), QAbstractAnimation::Running);
}

TEST(PresenseDetectionNotificationWidgetTest, TakesTheTopRightOfTheGivenOrTheOriginScreen)
{
    orvel_test::ensure_thin_windows_info();
    AddedTestScreen screen(QRect(0, 25, 1440, 900));
    PresenseDetectionNotificationWidget on_given("Are you there?", screen.screen());
    EXPECT_EQ(on_given.pos(), QPoint(1427 - on_given.width(), 136));
    PresenseDetectionNotificationWidget on_origin("Are you there?");
    const QRect area = QGuiApplication::screenAt(QPoint(0, 0))->availableGeometry();
    EXPECT_EQ(on_origin.pos(), QPoint(area.right() - on_origin.width() - 12, area.top() + 111));
}


// As the user sees it with the style sheet: the white logo stands on a coloured tile, and the title is not cut
// with the platform's fonts, the toast widening instead.
TEST(PresenseDetectionNotificationWidgetTest, ShowsTheWhiteLogoOnItsTileAndTheWholeTitle)
{
    orvel_test::ensure_thin_windows_info();
    PresenseDetectionNotificationWidget toast("Your Presence Is Not Detected");
    toast.setTimeLeft(3.0);
    const orvel_test::LogoTileLook tile = orvel_test::logoTileLook(&toast);
    EXPECT_FALSE(orvel_test::isNearWhite(tile.ground)) << std::hex << tile.ground;
    EXPECT_GT(tile.white_pixels, 40) << "the logo's strokes";
    const auto [room, need] = orvel_test::titleRoomAndNeed(&toast);
    EXPECT_GE(room, need);
}

}   // namespace
