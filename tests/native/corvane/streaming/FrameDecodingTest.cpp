#include <cstdint>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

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

// A 32 x 16 JPEG, left half red and right half blue (or dark and light grey); `bare` leaves out the Huffman tables,
// as many webcams' Motion-JPEG frames do.
std::vector<std::uint8_t> _jpeg(bool grey, bool bare)
{
    cv::Mat picture(16, 32, grey ? CV_8UC1 : CV_8UC3);
    picture.colRange(0, 16).setTo(grey ? cv::Scalar(40) : cv::Scalar(0, 0, 255));
    picture.colRange(16, 32).setTo(grey ? cv::Scalar(200) : cv::Scalar(255, 0, 0));
    std::vector<std::uint8_t> jpeg;
    EXPECT_TRUE(cv::imencode(".jpg", picture, jpeg, {cv::IMWRITE_JPEG_QUALITY, 95}));
    if (!bare)
        return jpeg;
    std::vector<std::uint8_t> stripped(jpeg.begin(), jpeg.begin() + 2);
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xDA) {
        const std::size_t length = 2 + (jpeg[at + 2] << 8 | jpeg[at + 3]);
        if (jpeg[at + 1] != 0xC4)
            stripped.insert(stripped.end(), jpeg.begin() + at, jpeg.begin() + at + length);
        at += length;
    }
    stripped.insert(stripped.end(), jpeg.begin() + at, jpeg.end());
    EXPECT_LT(stripped.size(), jpeg.size());
    return stripped;
}

struct MjpegCase {
    const char* name;
    bool grey;
    bool bare;
    bool mirror;
    std::uint8_t left[3];   // RGB near the left edge
    std::uint8_t right[3];
};

class MjpegDecodingTest : public ::testing::TestWithParam<MjpegCase> {};

TEST_P(MjpegDecodingTest, DecodesToRgbOfThePicturesSize)
{
    const auto& c = GetParam();
    const auto jpeg = _jpeg(c.grey, c.bare);
    const auto image = decode_mjpeg(jpeg.data(), jpeg.size(), c.mirror);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 32);
    ASSERT_EQ(image->height, 16);
    ASSERT_TRUE(image->has_consistent_size());
    const std::size_t row = 8 * 32 * 3;
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(image->bytes[row + 2 * 3 + channel], c.left[channel], 12) << "channel " << channel;
        EXPECT_NEAR(image->bytes[row + 29 * 3 + channel], c.right[channel], 12) << "channel " << channel;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MjpegDecodingTest, ::testing::Values(
    MjpegCase{"Colour", false, false, false, {255, 0, 0}, {0, 0, 255}},
    MjpegCase{"Mirrored", false, false, true, {0, 0, 255}, {255, 0, 0}},
    MjpegCase{"WithoutHuffmanTables", false, true, false, {255, 0, 0}, {0, 0, 255}},
    MjpegCase{"Grey", true, false, false, {40, 40, 40}, {200, 200, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameDecodingTest, MjpegThatDoesNotDecodeGivesNothing)
{
    const std::vector<std::uint8_t> junk(100, 0xAB);
    EXPECT_FALSE(decode_mjpeg(junk.data(), junk.size(), false));
    EXPECT_FALSE(decode_mjpeg(nullptr, 0, false));
    const auto jpeg = _jpeg(false, false);
    EXPECT_FALSE(decode_mjpeg(jpeg.data(), 200, false));   // cut off inside the headers
    cv::Mat picture(720, 1280, CV_8UC3);
    cv::randu(picture, cv::Scalar::all(0), cv::Scalar::all(255));
    std::vector<std::uint8_t> large;
    ASSERT_TRUE(cv::imencode(".jpg", picture, large));
    ASSERT_TRUE(decode_mjpeg(large.data(), large.size(), false));
    EXPECT_FALSE(decode_mjpeg(large.data(), large.size() / 2, false));   // a transfer that ended early
    // Bytes before a marker are a flaw libjpeg steps over: the picture stands.
    std::vector<std::uint8_t> padded(jpeg.begin(), jpeg.begin() + 2);
    padded.insert(padded.end(), {0x00, 0x00, 0x00});
    padded.insert(padded.end(), jpeg.begin() + 2, jpeg.end());
    EXPECT_TRUE(decode_mjpeg(padded.data(), padded.size(), false));
}

// A damaged or hostile frame's header may claim a picture of billions of pixels in a few hundred bytes; libjpeg
// would set aside the whole of a progressive one before the first row (10 GB for 60000 by 60000). It is refused on
// its header alone, in a child process so that the memory it takes shows on its own.
TEST(FrameDecodingTest, MjpegClaimingAHugePictureIsRefusedBeforeItTakesMemory)
{
    struct Case {
        const char* name;
        bool progressive;
        int width, height;
    };
    const Case cases[] = {
        {"baseline", false, 16000, 16000},
        {"progressive", true, 16000, 16000},
        {"progressive, one long row", true, 65000, 1100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cv::Mat picture(64, 64, CV_8UC3);
        cv::randu(picture, cv::Scalar::all(0), cv::Scalar::all(255));
        std::vector<std::uint8_t> jpeg;
        ASSERT_TRUE(cv::imencode(".jpg", picture, jpeg, {cv::IMWRITE_JPEG_PROGRESSIVE, c.progressive ? 1 : 0}));
        ASSERT_TRUE(decode_mjpeg(jpeg.data(), jpeg.size(), false));
        bool patched = false;
        for (std::size_t at = 2; at + 9 < jpeg.size() && !patched; ++at) {
            if (jpeg[at] == 0xFF && (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC2)) {
                jpeg[at + 5] = static_cast<std::uint8_t>(c.height >> 8);
                jpeg[at + 6] = static_cast<std::uint8_t>(c.height & 0xFF);
                jpeg[at + 7] = static_cast<std::uint8_t>(c.width >> 8);
                jpeg[at + 8] = static_cast<std::uint8_t>(c.width & 0xFF);
                patched = true;
            }
        }
        ASSERT_TRUE(patched);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rusage before{};
            ::getrusage(RUSAGE_SELF, &before);
            const bool decoded = decode_mjpeg(jpeg.data(), jpeg.size(), false).has_value();
            rusage after{};
            ::getrusage(RUSAGE_SELF, &after);
            const long grown_mb = (after.ru_maxrss - before.ru_maxrss) / 1024;
            ::_exit(decoded ? 1 : grown_mb > 200 ? 2 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: it decoded; 2: it took more than 200 MB";
    }
}

// A camera's thread decodes into one kept buffer: a picture of the same size or smaller lands in it, a larger one
// grows it, and each comes out as a fresh decode would.
TEST(FrameDecodingTest, DecodingIntoAKeptBufferGivesWhatAFreshDecodeGives)
{
    const auto jpeg = _jpeg(false, false);
    const std::vector<std::uint8_t> yuyv_small{16, 128, 235, 128};                       // 2 x 1
    const std::vector<std::uint8_t> yuyv_large(64 * 16 * 2, 128);                         // 64 x 16
    corvane::oculith_utils::Image2d kept;
    ASSERT_TRUE(decode_mjpeg_into(jpeg.data(), jpeg.size(), true, kept));
    EXPECT_EQ(kept, *decode_mjpeg(jpeg.data(), jpeg.size(), true));
    const std::uint8_t* const buffer = kept.bytes.data();

    ASSERT_TRUE(decode_yuyv_into(yuyv_small.data(), yuyv_small.size(), 2, 1, 0, false, kept));
    EXPECT_EQ(kept, *decode_yuyv(yuyv_small.data(), yuyv_small.size(), 2, 1, 0, false));
    EXPECT_EQ(kept.bytes.data(), buffer);
    ASSERT_TRUE(decode_mjpeg_into(jpeg.data(), jpeg.size(), false, kept));
    EXPECT_EQ(kept, *decode_mjpeg(jpeg.data(), jpeg.size(), false));
    EXPECT_EQ(kept.bytes.data(), buffer);

    ASSERT_TRUE(decode_yuyv_into(yuyv_large.data(), yuyv_large.size(), 64, 16, 0, true, kept));
    EXPECT_EQ(kept, *decode_yuyv(yuyv_large.data(), yuyv_large.size(), 64, 16, 0, true));
    EXPECT_TRUE(kept.has_consistent_size());
    EXPECT_FALSE(decode_mjpeg_into(jpeg.data(), 200, false, kept));   // cut off: no picture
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
