#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/oculith/frame_orientation.h"
#include "corvane/oculith/picture_turn.h"

namespace {

using namespace corvane::oculith;
using corvane::oculith_utils::Image2d;
using corvane::oculith_utils::PixelFormat;

struct OrientationCase
{
    const char* name;
    DataOrientation orientation;
};

class FrameOrientationTest : public ::testing::TestWithParam<OrientationCase>
{
};

// A 7 x 4 picture with one marked pixel where the principal point and a one-pixel search rectangle lie: once upright,
// all three must still be on the same pixel.
TEST_P(FrameOrientationTest, PictureCentreAndSearchTurnTogether)
{
    constexpr int W = 7, H = 4, MX = 5, MY = 1;
    Image2d picture = Image2d::create(W, H, PixelFormat::R8G8B8_UINT);
    picture.bytes[(MY * W + MX) * 3] = 255;
    const PinholeIntrinsics intrinsics{500.0, 400.0, MX, MY};
    const UprightFrame upright = upright_frame(picture, GetParam().orientation, intrinsics, {MX, MY, 1, 1});

    const bool quarter = GetParam().orientation == DataOrientation::ROTATED_90
                         || GetParam().orientation == DataOrientation::ROTATED_270;
    ASSERT_EQ(upright.picture.width, quarter ? H : W);
    ASSERT_EQ(upright.picture.height, quarter ? W : H);
    ASSERT_TRUE(upright.picture.has_consistent_size());
    const int x = static_cast<int>(upright.intrinsics.cx);
    const int y = static_cast<int>(upright.intrinsics.cy);
    EXPECT_EQ(upright.picture.bytes[(y * upright.picture.width + x) * 3], 255);
    EXPECT_EQ(upright.search, (DetectionRectangle{x, y, 1, 1}));
    EXPECT_EQ(upright.intrinsics.fx, quarter ? 400.0 : 500.0);
    EXPECT_EQ(upright.intrinsics.fy, quarter ? 500.0 : 400.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameOrientationTest,
                         ::testing::Values(OrientationCase{"Normal", DataOrientation::NORMAL},
                                           OrientationCase{"Rotated90", DataOrientation::ROTATED_90},
                                           OrientationCase{"Rotated180", DataOrientation::ROTATED_180},
                                           OrientationCase{"Rotated270", DataOrientation::ROTATED_270}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameOrientationSearchTest, AnEmptySearchStaysEmpty)
{
    const Image2d picture = Image2d::create(8, 6, PixelFormat::R8G8B8_UINT);
    EXPECT_EQ(upright_frame(picture, DataOrientation::ROTATED_90, {1.0, 1.0, 3.5, 2.5}, {}).search,
              DetectionRectangle{});
}

struct TurnCase
{
    const char* name;
    int quarter_turns;
    int width;
    int height;
    std::vector<int> labels;   // the input pixel each output pixel shows, rows top to bottom
};

class TurnedPictureTest : public ::testing::TestWithParam<TurnCase>
{
};

// A 3 x 2 picture whose pixels are 1 2 3 / 4 5 6, each with three different bytes: every byte must land where the
// turn puts its pixel.
TEST_P(TurnedPictureTest, EveryPixelLandsWhereTheTurnPutsIt)
{
    Image2d picture = Image2d::create(3, 2, PixelFormat::R8G8B8_UINT);
    for (int pixel = 0; pixel < 6; ++pixel) {
        for (int channel = 0; channel < 3; ++channel)
            picture.bytes[pixel * 3 + channel] = static_cast<std::uint8_t>(pixel + 1 + 100 * channel);
    }
    const Image2d turned = turned_picture_clockwise(picture, GetParam().quarter_turns);

    ASSERT_EQ(turned.width, GetParam().width);
    ASSERT_EQ(turned.height, GetParam().height);
    ASSERT_TRUE(turned.has_consistent_size());
    std::vector<std::uint8_t> expected;
    for (const int label : GetParam().labels) {
        for (int channel = 0; channel < 3; ++channel)
            expected.push_back(static_cast<std::uint8_t>(label + 100 * channel));
    }
    EXPECT_EQ(turned.bytes, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnedPictureTest,
                         ::testing::Values(TurnCase{"None", 0, 3, 2, {1, 2, 3, 4, 5, 6}},
                                           TurnCase{"Quarter", 1, 2, 3, {4, 1, 5, 2, 6, 3}},
                                           TurnCase{"Half", 2, 3, 2, {6, 5, 4, 3, 2, 1}},
                                           TurnCase{"ThreeQuarters", 3, 2, 3, {3, 6, 2, 5, 1, 4}},
                                           TurnCase{"FullTurnIsNone", 4, 3, 2, {1, 2, 3, 4, 5, 6}},
                                           TurnCase{"BackwardsQuarter", -1, 2, 3, {3, 6, 2, 5, 1, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace
