#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/streaming/frame_decoding.h"

namespace {

using namespace corvane::streaming;

struct YuyvCase {
    const char* name;
    std::uint8_t y, u, v;
    std::uint8_t r, g, b;
};

class YuyvColourTest : public ::testing::TestWithParam<YuyvCase> {};

TEST_P(YuyvColourTest, StudioRangeBecomesFullRangeRgb)
{
    const auto& c = GetParam();
    const std::vector<std::uint8_t> pair{c.y, c.u, c.y, c.v};
    const auto image = decode_yuyv(pair.data(), pair.size(), 2, 1, 0, false);
    ASSERT_TRUE(image);
    for (int pixel = 0; pixel < 2; ++pixel) {
        EXPECT_NEAR(image->bytes[pixel * 3], c.r, 2);
        EXPECT_NEAR(image->bytes[pixel * 3 + 1], c.g, 2);
        EXPECT_NEAR(image->bytes[pixel * 3 + 2], c.b, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, YuyvColourTest, ::testing::Values(
    YuyvCase{"Black", 16, 128, 128, 0, 0, 0},
    YuyvCase{"White", 235, 128, 128, 255, 255, 255},
    YuyvCase{"Grey", 126, 128, 128, 128, 128, 128},
    YuyvCase{"Red", 81, 90, 240, 255, 0, 0},
    YuyvCase{"Blue", 41, 240, 110, 0, 0, 255},
    YuyvCase{"BeyondWhiteIsClamped", 255, 128, 128, 255, 255, 255}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameDecodingTest, YuyvSkipsRowPaddingAndRefusesShortBuffers)
{
    // Two rows of two pixels, each row padded to 8 bytes.
    const std::vector<std::uint8_t> padded{16, 128, 16, 128, 9, 9, 9, 9, 235, 128, 235, 128};
    const auto image = decode_yuyv(padded.data(), padded.size(), 2, 2, 8, false);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bytes[0], 0);
    EXPECT_EQ(image->bytes[6], 255);
    EXPECT_FALSE(decode_yuyv(padded.data(), padded.size() - 1, 2, 2, 8, false));
    EXPECT_FALSE(decode_yuyv(padded.data(), padded.size(), 3, 2, 0, false));   // odd width
    EXPECT_FALSE(decode_yuyv(nullptr, 0, 2, 2, 0, false));
}

TEST(FrameDecodingTest, MjpegThatDoesNotDecodeGivesNothing)
{
    const std::vector<std::uint8_t> junk(100, 0xAB);
    EXPECT_FALSE(decode_mjpeg(junk.data(), junk.size(), false));
    EXPECT_FALSE(decode_mjpeg(nullptr, 0, false));
}

TEST(FrameDecodingTest, BgrRowsBecomeRgbAndMirrorFlips)
{
    // One row: blue, green, red, with two bytes of padding.
    const std::vector<std::uint8_t> bgr{255, 0, 0, 0, 255, 0, 0, 0, 255, 7, 7};
    const auto plain = image_from_bgr(bgr.data(), 3, 1, bgr.size(), false);
    EXPECT_EQ(plain.bytes, (std::vector<std::uint8_t>{0, 0, 255, 0, 255, 0, 255, 0, 0}));
    const auto mirrored = image_from_bgr(bgr.data(), 3, 1, bgr.size(), true);
    EXPECT_EQ(mirrored.bytes, (std::vector<std::uint8_t>{255, 0, 0, 0, 255, 0, 0, 0, 255}));
}

}   // namespace
