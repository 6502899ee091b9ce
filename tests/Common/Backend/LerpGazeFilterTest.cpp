#include "Common/Backend/lerp_gaze_filter.h"

#include <gtest/gtest.h>

namespace {

// A 1920 x 1080 filter (threshold 216 px) whose last output is (x, y).
struct FilterAt
{
    FilterAt(int x, int y) { filter.filterGazeCoords(x, y); }
    LerpGazeFilter filter{1920, 1080};
};

TEST(LerpGazeFilterTest, FirstPointPassesAndThresholdIsAShareOfTheHeight)
{
    LerpGazeFilter filter(1920, 1080);
    EXPECT_EQ(filter.maxInterpolationDistanceInPx(), 216.0);
    EXPECT_EQ(filter.filterGazeCoords(700, 400), std::make_pair(700, 400));
    EXPECT_EQ(filter.lastGazeCoords(), (LerpGazeFilter::GazeCoords{700, 400}));
}

struct MoveCase
{
    const char* name;
    int x;
    int y;
    std::pair<int, int> expected;
};

class LerpGazeFilterMoveTest : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(LerpGazeFilterMoveTest, DampsBelowTheThresholdAndPassesAtIt)
{
    FilterAt at(500, 500);
    LerpGazeFilter& filter = at.filter;
    EXPECT_EQ(filter.filterGazeCoords(GetParam().x, GetParam().y), GetParam().expected);
    EXPECT_EQ(filter.lastGazeCoords(), (LerpGazeFilter::GazeCoords{GetParam().expected.first,
                                                                   GetParam().expected.second}));
}

INSTANTIATE_TEST_SUITE_P(FromFiveHundred, LerpGazeFilterMoveTest, ::testing::Values(
    MoveCase{"TenRightIsLost", 510, 500, {500, 500}},
    MoveCase{"TenLeftIsOnePixel", 490, 500, {499, 500}},
    MoveCase{"HundredRight", 600, 500, {546, 500}},
    MoveCase{"HundredLeft", 400, 500, {453, 500}},
    MoveCase{"BeyondThreshold", 800, 500, {800, 500}},
    MoveCase{"AtThreshold", 716, 500, {716, 500}},
    MoveCase{"NoMove", 500, 500, {500, 500}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LerpGazeFilterTest, OriginCountsAsNoPreviousPoint)
{
    FilterAt filter_at(0, 0);
    LerpGazeFilter& filter = filter_at.filter;
    EXPECT_EQ(filter.filterGazeCoords(3, 2), std::make_pair(3, 2));
}

TEST(LerpGazeFilterTest, ZeroThresholdPassesEverything)
{
    LerpGazeFilter no_percent(1920, 1080, 0);
    no_percent.filterGazeCoords(500, 500);
    EXPECT_EQ(no_percent.filterGazeCoords(501, 500), std::make_pair(501, 500));
    LerpGazeFilter no_height(1920, 0);
    no_height.filterGazeCoords(500, 500);
    EXPECT_EQ(no_height.filterGazeCoords(499, 499), std::make_pair(499, 499));
}

TEST(LerpGazeFilterTest, NegativeCoordinatesTruncateTowardZero)
{
    FilterAt filter_at(-500, 100);
    LerpGazeFilter& filter = filter_at.filter;
    // 100 px at threshold 216: factor 100/216, x = -500 - 46.296... -> -546.
    EXPECT_EQ(filter.filterGazeCoords(-600, 100), std::make_pair(-546, 100));
    FilterAt near_zero_at(-10, 10);
    LerpGazeFilter& near_zero = near_zero_at.filter;
    // -10 + (10 / 216) * -10 = -10.46, truncated toward zero.
    EXPECT_EQ(near_zero.filterGazeCoords(-20, 10), std::make_pair(-10, 10));
}

TEST(LerpGazeFilterTest, NewResolutionKeepsTheLastPoint)
{
    FilterAt at(500, 500);
    LerpGazeFilter& filter = at.filter;
    filter.setScreenResolution(2560, 1440);
    EXPECT_EQ(filter.maxInterpolationDistanceInPx(), 288.0);
    EXPECT_EQ(filter.lastGazeCoords(), (LerpGazeFilter::GazeCoords{500, 500}));
}

}   // namespace
