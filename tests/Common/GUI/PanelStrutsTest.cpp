#include "Common/GUI/PanelStruts.h"

#include <gtest/gtest.h>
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

TEST(PanelStrutsTest, ReadsNothingOffX11)
{
    // The tests run offscreen: no X server, so no panel and no root.
    EXPECT_TRUE(panel_struts::read_x11().empty());
    EXPECT_TRUE(panel_struts::x11_root_size().isEmpty());
}

}   // namespace
