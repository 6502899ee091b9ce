#include <string>

#include <gtest/gtest.h>

#include "corvane/oculith/frame_orientation.h"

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

}   // namespace
