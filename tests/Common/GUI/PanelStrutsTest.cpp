#include "Common/GUI/PanelStruts.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/QtPrinters.h"

namespace {

using panel_struts::Strut;

struct FreeAreaCase {
    const char* name;
    QRect screen;
    QSize root;
    std::vector<Strut> struts;
    QRect expected;
};

class PanelStrutsFreeAreaTest : public ::testing::TestWithParam<FreeAreaCase>
{
};

TEST_P(PanelStrutsFreeAreaTest, LeavesTheScreenLessThePanelsThatReachIt)
{
    const FreeAreaCase& row = GetParam();
    EXPECT_EQ(panel_struts::free_area(row.screen, row.root, row.struts), row.expected);
}

// Two screens side by side in a 3840 x 1080 root: a strut's span says which one its panel stands on.
INSTANTIATE_TEST_SUITE_P(Cases, PanelStrutsFreeAreaTest,
    ::testing::Values(FreeAreaCase { "NoPanel", { 0, 0, 1920, 1080 }, { 1920, 1080 }, {}, { 0, 0, 1920, 1080 } },
        FreeAreaCase { "BarAlongTheBottom", { 0, 0, 1920, 1080 }, { 1920, 1080 },
            { Strut { .bottom = 20, .bottom_start_x = 0, .bottom_end_x = 1919 } }, { 0, 0, 1920, 1060 } },
        FreeAreaCase { "BarAlongTheTopAndDockOnTheLeft", { 0, 0, 1920, 1080 }, { 1920, 1080 },
            { Strut { .top = 30, .top_start_x = 0, .top_end_x = 1919 },
                Strut { .left = 48, .left_start_y = 30, .left_end_y = 1079 } },
            { 48, 30, 1872, 1050 } },
        FreeAreaCase { "PanelOnTheRightEdge", { 0, 0, 1920, 1080 }, { 1920, 1080 },
            { Strut { .right = 40, .right_start_y = 0, .right_end_y = 1079 } }, { 0, 0, 1880, 1080 } },
        FreeAreaCase { "TwoBarsTheThickerWins", { 0, 0, 1920, 1080 }, { 1920, 1080 },
            { Strut { .bottom = 20, .bottom_start_x = 0, .bottom_end_x = 1919 },
                Strut { .bottom = 32, .bottom_start_x = 0, .bottom_end_x = 800 } },
            { 0, 0, 1920, 1048 } },
        FreeAreaCase { "BarOnTheOtherScreenTakesNothing", { 0, 0, 1920, 1080 }, { 3840, 1080 },
            { Strut { .bottom = 20, .bottom_start_x = 1920, .bottom_end_x = 3839 } }, { 0, 0, 1920, 1080 } },
        FreeAreaCase { "BarOnTheSecondScreen", { 1920, 0, 1920, 1080 }, { 3840, 1080 },
            { Strut { .bottom = 20, .bottom_start_x = 1920, .bottom_end_x = 3839 } }, { 1920, 0, 1920, 1060 } },
        FreeAreaCase { "RightPanelOfTheSecondScreenMissesTheFirst", { 0, 0, 1920, 1080 }, { 3840, 1080 },
            { Strut { .right = 40, .right_start_y = 0, .right_end_y = 1079 } }, { 0, 0, 1920, 1080 } },
        FreeAreaCase { "AlreadyOutsideTheWorkAreaTakesNoMore", { 0, 0, 1920, 1054 }, { 1920, 1080 },
            { Strut { .bottom = 26, .bottom_start_x = 0, .bottom_end_x = 1919 } }, { 0, 0, 1920, 1054 } },
        FreeAreaCase { "PanelClaimingTheWholeScreenIsIgnored", { 0, 0, 1920, 1080 }, { 1920, 1080 },
            { Strut { .bottom = 20, .bottom_start_x = 0, .bottom_end_x = 1919 },
                Strut { .top = 1080, .top_start_x = 0, .top_end_x = 1919 } },
            { 0, 0, 1920, 1060 } }),
    [](const auto& info) { return std::string(info.param.name); });

struct ScaledCase {
    const char* name;
    QRect screen;   // in Qt's coordinates
    double ratio;
    QSize root;   // in the root's pixels, as the struts are
    std::vector<Strut> struts;
    QRect expected;
};

class PanelStrutsScaledTest : public ::testing::TestWithParam<ScaledCase>
{
};

TEST_P(PanelStrutsScaledTest, TakesTheStrutsInTheRootsPixelsIntoQtsCoordinates)
{
    const ScaledCase& row = GetParam();
    EXPECT_EQ(panel_struts::free_area_scaled(row.screen, row.ratio, row.root, row.struts), row.expected);
}

// i3bar, 19 pixels high, along the bottom or the top of a 1920 x 1080 root.
INSTANTIATE_TEST_SUITE_P(Cases, PanelStrutsScaledTest,
    ::testing::Values(ScaledCase { "UnscaledAsTheRootsPixels", { 0, 0, 1920, 1080 }, 1.0, { 1920, 1080 },
                          { Strut { .bottom = 19, .bottom_start_x = 0, .bottom_end_x = 1919 } }, { 0, 0, 1920, 1061 } },
        // Half a pixel of Qt's is the panel's: the room stops before it.
        ScaledCase { "TwiceAlongTheBottom", { 0, 0, 960, 540 }, 2.0, { 1920, 1080 },
            { Strut { .bottom = 19, .bottom_start_x = 0, .bottom_end_x = 1919 } }, { 0, 0, 960, 530 } },
        ScaledCase { "TwiceAlongTheTop", { 0, 0, 960, 540 }, 2.0, { 1920, 1080 },
            { Strut { .top = 19, .top_start_x = 0, .top_end_x = 1919 } }, { 0, 10, 960, 530 } },
        ScaledCase { "OneAndAHalf", { 0, 0, 1280, 720 }, 1.5, { 1920, 1080 },
            { Strut { .bottom = 30, .bottom_start_x = 0, .bottom_end_x = 1919 } }, { 0, 0, 1280, 700 } },
        // Qt keeps the second screen's corner where the root has it and scales from there.
        ScaledCase { "TwiceOnTheSecondScreen", { 1920, 0, 960, 540 }, 2.0, { 3840, 1080 },
            { Strut { .bottom = 20, .bottom_start_x = 1920, .bottom_end_x = 3839 } }, { 1920, 0, 960, 530 } },
        ScaledCase { "NoRatioCountsAsUnscaled", { 0, 0, 1920, 1080 }, 0.0, { 1920, 1080 },
            { Strut { .bottom = 20, .bottom_start_x = 0, .bottom_end_x = 1919 } }, { 0, 0, 1920, 1060 } }),
    [](const auto& info) { return std::string(info.param.name); });

struct DockCase {
    const char* name;
    QRect dock;
    std::optional<Strut> expected;
    QSize root { 1920, 1080 };
    QRect screen { 0, 0, 1920, 1080 };   // the screen that holds the dock, in the root's pixels
};

class PanelStrutsDockTest : public ::testing::TestWithParam<DockCase>
{
};

// A panel that sets no strut keeps the band from the edge it lies along; the free area then leaves it out.
TEST_P(PanelStrutsDockTest, KeepsTheBandFromTheEdgeItLiesAlong)
{
    const DockCase& row = GetParam();
    const std::optional<Strut> strut = panel_struts::strut_of_dock(row.dock, row.root, { { row.screen, 1.0 } });
    ASSERT_EQ(strut.has_value(), row.expected.has_value());
    if (!strut)
        return;
    const auto fields = [](const Strut& s) {
        return std::vector<int> { s.left, s.right, s.top, s.bottom, s.left_start_y, s.left_end_y, s.right_start_y,
            s.right_end_y, s.top_start_x, s.top_end_x, s.bottom_start_x, s.bottom_end_x };
    };
    EXPECT_EQ(fields(*strut), fields(*row.expected));
    const QRect free = panel_struts::free_area(row.screen, row.root, { *strut });
    EXPECT_FALSE(free.intersects(row.dock)) << "the free area still reaches the panel";
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelStrutsDockTest,
    ::testing::Values(DockCase { "BarAlongTheBottom", { 0, 1058, 1920, 22 },
                          Strut { .bottom = 22, .bottom_start_x = 0, .bottom_end_x = 1919 } },
        DockCase { "ShortBarAtTheTopRight", { 1500, 0, 420, 30 },
            Strut { .top = 30, .top_start_x = 1500, .top_end_x = 1919 } },
        DockCase { "DockOnTheLeft", { 0, 100, 48, 800 }, Strut { .left = 48, .left_start_y = 100, .left_end_y = 899 } },
        DockCase { "DockOnTheRight", { 1880, 0, 40, 1080 },
            Strut { .right = 40, .right_start_y = 0, .right_end_y = 1079 } },
        DockCase { "PartlyOffTheRootCountsWhatIsOnIt", { -10, 1050, 1940, 40 },
            Strut { .bottom = 30, .bottom_start_x = 0, .bottom_end_x = 1919 } },
        DockCase { "FloatingInTheMiddleKeepsNothing", { 600, 500, 700, 40 }, std::nullopt },
        DockCase { "WideButAwayFromTheEdgesKeepsNothing", { 0, 500, 1920, 40 }, std::nullopt },
        DockCase { "TallAgainstTheBottomIsNoBottomBar", { 900, 700, 40, 380 }, std::nullopt },
        DockCase { "OffTheRootKeepsNothing", { 2000, 1100, 100, 20 }, std::nullopt },
        DockCase { "EmptyKeepsNothing", { 0, 1080, 0, 0 }, std::nullopt },
        // A 1920 x 1080 screen beside a 1080 x 1920 one, in a 3000 x 1920 root: the shorter one's edges lie inside it.
        DockCase { "BarAlongTheBottomOfTheShorterScreen", { 0, 1050, 1920, 30 },
            Strut { .bottom = 870, .bottom_start_x = 0, .bottom_end_x = 1919 }, { 3000, 1920 }, { 0, 0, 1920, 1080 } },
        DockCase { "BarAlongTheTopOfALowerScreen", { 0, 840, 1920, 30 },
            Strut { .top = 870, .top_start_x = 0, .top_end_x = 1919 }, { 3000, 1920 }, { 0, 840, 1920, 1080 } },
        DockCase { "InTheMiddleOfTheShorterScreenKeepsNothing", { 0, 500, 1920, 40 }, std::nullopt, { 3000, 1920 },
            { 0, 0, 1920, 1080 } }),
    [](const auto& info) { return std::string(info.param.name); });

struct PointCase {
    const char* name;
    QPoint point;
    bool on_a_panel;
};

class PanelStrutsPointTest : public ::testing::TestWithParam<PointCase>
{
};

// A 1920 x 1080 screen with a 30-pixel panel along the top and a 40-pixel one along the right edge.
TEST_P(PanelStrutsPointTest, APointOnTheScreenOutsideTheRoomIsOnAPanel)
{
    const QRect screen(0, 0, 1920, 1080);
    const QRect room(0, 30, 1880, 1050);
    EXPECT_EQ(panel_struts::on_a_panel(GetParam().point, screen, room), GetParam().on_a_panel);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelStrutsPointTest,
    ::testing::Values(PointCase { "OnTheTopPanel", { 12, 14 }, true }, PointCase { "OnTheRightPanel", { 1900, 500 }, true },
        PointCase { "LastRowOfTheTopPanel", { 960, 29 }, true }, PointCase { "FirstRowOfTheRoom", { 960, 30 }, false },
        PointCase { "InTheRoom", { 960, 540 }, false }, PointCase { "OffTheScreen", { 2000, 10 }, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelStrutsTest, ReadsNothingOffX11)
{
    // The tests run offscreen: no X server, so no panel and no root.
    EXPECT_TRUE(panel_struts::read_x11().empty());
    EXPECT_TRUE(panel_struts::x11_root_size().isEmpty());
}

struct RootPixelsCase {
    const char* name;
    std::vector<panel_struts::ScreenScale> screens;
    QRect native;
    QRect expected;
};

class PanelStrutsRootPixelsTest : public ::testing::TestWithParam<RootPixelsCase>
{
};

// A window's place as the X server gives it (the embedded tray icon's) in Qt's coordinates.
TEST_P(PanelStrutsRootPixelsTest, ScalesAboutTheTopLeftOfTheScreenThatHoldsIt)
{
    const RootPixelsCase& row = GetParam();
    EXPECT_EQ(panel_struts::from_root_pixels(row.native, row.screens), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelStrutsRootPixelsTest,
    ::testing::Values(
        RootPixelsCase { "Unscaled", { { { 0, 0, 1920, 1080 }, 1.0 } }, { 1896, 0, 24, 24 }, { 1896, 0, 24, 24 } },
        RootPixelsCase { "TwiceOnOneScreen", { { { 0, 0, 960, 540 }, 2.0 } }, { 1872, 0, 48, 48 }, { 936, 0, 24, 24 } },
        RootPixelsCase {
            "OneAndAHalf", { { { 0, 0, 1280, 720 }, 1.5 } }, { 1890, 1050, 30, 30 }, { 1260, 700, 20, 20 } },
        // The second screen starts where the first ends in the root's pixels, and Qt keeps that corner.
        RootPixelsCase { "TwiceOnTheSecondScreen", { { { 0, 0, 1920, 1080 }, 1.0 }, { { 1920, 0, 1280, 720 }, 2.0 } },
            { 4400, 0, 48, 48 }, { 3160, 0, 24, 24 } },
        RootPixelsCase {
            "OnNoScreen", { { { 0, 0, 960, 540 }, 2.0 } }, { 9000, 9000, 24, 24 }, { 9000, 9000, 24, 24 } }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
