#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "corvane/streaming/test_picture.h"

namespace {

using corvane::oculith::SyntheticTruth;
using corvane::oculith_utils::Image2d;
using corvane::oculith_utils::PixelFormat;

bool is_skin(const Image2d& image, int x, int y)
{
    const std::uint8_t* p = image.bytes.data() + (static_cast<std::size_t>(y) * image.width + x) * 3;
    return p[0] > 200 && p[1] > 160 && p[1] < 210 && p[2] > 130 && p[2] < 180;
}

// Mean column of the face's skin pixels; -1 when there are none.
double skin_centre_x(const Image2d& image)
{
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (is_skin(image, x, y)) {
                sum += x;
                ++count;
            }
        }
    }
    return count == 0 ? -1.0 : sum / count;
}

Image2d drawn(const SyntheticTruth& truth)
{
    Image2d image = Image2d::create(640, 480, PixelFormat::R8G8B8_UINT);
    corvane::streaming::draw_test_picture(truth, image);
    return image;
}

TEST(TestPictureTest, DrawsAFaceWhereTheHeadIs)
{
    SyntheticTruth centred;
    centred.z = 0.6;
    const Image2d middle = drawn(centred);
    EXPECT_NEAR(skin_centre_x(middle), 319.5, 3.0);
    EXPECT_TRUE(is_skin(middle, 320, 200));
    EXPECT_FALSE(is_skin(middle, 5, 5));   // background

    SyntheticTruth moved = centred;
    moved.x = 0.1;   // 0.9 * 640 * 0.1 / 0.6 = 96 pixels to the right
    EXPECT_NEAR(skin_centre_x(drawn(moved)), 319.5 + 96.0, 4.0);
}

TEST(TestPictureTest, FeaturesFollowTheTurnAndNoFaceLeavesTheBackground)
{
    SyntheticTruth ahead;
    ahead.z = 0.6;
    SyntheticTruth turned = ahead;
    turned.yaw = 0.5F;
    EXPECT_NE(drawn(ahead).bytes, drawn(turned).bytes);

    SyntheticTruth empty = ahead;
    empty.face = false;
    EXPECT_LT(skin_centre_x(drawn(empty)), 0.0);
}

TEST(TestPictureTest, LeavesImagesItCannotDrawOnAlone)
{
    Image2d depth = Image2d::create(4, 4, PixelFormat::R32_SFLOAT);
    const Image2d before = depth;
    corvane::streaming::draw_test_picture(SyntheticTruth{}, depth);
    EXPECT_EQ(depth, before);
    Image2d empty;
    corvane::streaming::draw_test_picture(SyntheticTruth{}, empty);
    EXPECT_TRUE(empty.bytes.empty());
}

}   // namespace
