#include <corvane/oculith_utils/engine_utils_types.h>

#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using corvane::oculith_utils::Image2d;
using corvane::oculith_utils::PixelFormat;

std::array<std::uint8_t, 3> rgb_at(const Image2d& image, int x, int y)
{
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
    return {image.bytes[at], image.bytes[at + 1], image.bytes[at + 2]};
}

// Left half red, right half blue.
Image2d two_halves(int width, int height)
{
    Image2d image = Image2d::create(width, height, PixelFormat::R8G8B8_UINT);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.bytes.data() + (static_cast<std::size_t>(y) * width + x) * 3;
            p[x < width / 2 ? 0 : 2] = 255;
        }
    return image;
}

TEST(Image2dResizeTest, ScalesColourDownAndUpKeepingWhereThingsAre)
{
    const Image2d source = two_halves(64, 32);
    Image2d smaller = Image2d::create(8, 4, PixelFormat::R8G8B8_UINT);
    ASSERT_TRUE(source.resize_into_lossy_if_this_is_yuy2_uyvy(smaller));
    EXPECT_EQ(rgb_at(smaller, 0, 0), (std::array<std::uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(rgb_at(smaller, 3, 3), (std::array<std::uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(rgb_at(smaller, 4, 0), (std::array<std::uint8_t, 3>{0, 0, 255}));
    EXPECT_EQ(rgb_at(smaller, 7, 3), (std::array<std::uint8_t, 3>{0, 0, 255}));

    Image2d larger = Image2d::create(130, 70, PixelFormat::R8G8B8_UINT);
    ASSERT_TRUE(source.resize_into_lossy_if_this_is_yuy2_uyvy(larger));
    EXPECT_EQ(rgb_at(larger, 64, 69), (std::array<std::uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(rgb_at(larger, 65, 0), (std::array<std::uint8_t, 3>{0, 0, 255}));
}

TEST(Image2dResizeTest, GreyAndDepthBecomeGreyRgb)
{
    Image2d grey = Image2d::create(2, 1, PixelFormat::R8_UINT);
    grey.bytes = {10, 200};
    Image2d out = Image2d::create(4, 2, PixelFormat::R8G8B8_UINT);
    ASSERT_TRUE(grey.resize_into_lossy_if_this_is_yuy2_uyvy(out));
    EXPECT_EQ(rgb_at(out, 0, 1), (std::array<std::uint8_t, 3>{10, 10, 10}));
    EXPECT_EQ(rgb_at(out, 3, 0), (std::array<std::uint8_t, 3>{200, 200, 200}));

    Image2d depth = Image2d::create(3, 1, PixelFormat::R32_SFLOAT);
    const float metres[3] = {0.0f, 2.0f, 9.0f};
    std::memcpy(depth.bytes.data(), metres, sizeof metres);
    Image2d depth_out = Image2d::create(3, 1, PixelFormat::R8G8B8_UINT);
    ASSERT_TRUE(depth.resize_into_lossy_if_this_is_yuy2_uyvy(depth_out));
    EXPECT_EQ(rgb_at(depth_out, 0, 0)[0], 0);
    EXPECT_EQ(rgb_at(depth_out, 1, 0)[0], 128);
    EXPECT_EQ(rgb_at(depth_out, 2, 0)[0], 255);
}

TEST(Image2dResizeTest, RefusesBuffersThatDoNotMatchTheirSizeAndNonRgbDestinations)
{
    Image2d broken = Image2d::create(4, 4, PixelFormat::R8G8B8_UINT);
    broken.bytes.resize(5);
    Image2d out = Image2d::create(2, 2, PixelFormat::R8G8B8_UINT);
    out.bytes.assign(out.bytes.size(), 7);
    const Image2d before = out;
    EXPECT_FALSE(broken.resize_into_lossy_if_this_is_yuy2_uyvy(out));
    EXPECT_EQ(out, before);

    Image2d grey_destination = Image2d::create(2, 2, PixelFormat::R8_UINT);
    EXPECT_FALSE(two_halves(4, 4).resize_into_lossy_if_this_is_yuy2_uyvy(grey_destination));
}

TEST(Image2dResizeTest, AnEmptySourceLeavesABlackDestination)
{
    const Image2d empty = Image2d::create(0, 0, PixelFormat::R8G8B8_UINT);
    Image2d out = Image2d::create(2, 2, PixelFormat::R8G8B8_UINT);
    out.bytes.assign(out.bytes.size(), 9);
    ASSERT_TRUE(empty.resize_into_lossy_if_this_is_yuy2_uyvy(out));
    EXPECT_EQ(out, Image2d::create(2, 2, PixelFormat::R8G8B8_UINT));
}

}   // namespace
