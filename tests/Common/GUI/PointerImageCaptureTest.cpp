#include "Common/GUI/PointerImageCapture.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

struct CursorImageCase {
    const char* name;
    std::uint32_t serial;
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    bool copied;
};

void PrintTo(const CursorImageCase& row, std::ostream* out)
{
    *out << row.name;
}

class XFixesCursorImageTest : public ::testing::TestWithParam<CursorImageCase> {};

TEST_P(XFixesCursorImageTest, CopiesOnlyAVisiblePointer)
{
    const CursorImageCase& row = GetParam();
    const std::optional<PointerImage> image = XFixesPointerImageCapture::fromCursorImage(
        row.serial, row.width, row.height, 1, 0, row.pixels.empty() ? nullptr : row.pixels.data());
    EXPECT_EQ(image.has_value(), row.copied);
    if (image) {
        EXPECT_EQ(image->image.size(), QSize(row.width, row.height));
        EXPECT_EQ(image->hotspot, QPoint(1, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, XFixesCursorImageTest, ::testing::Values(
    CursorImageCase{"Visible", 7, 2, 1, {0xFF000000u, 0x00000000u}, true},
    CursorImageCase{"SerialZero", 0, 2, 1, {0xFF000000u, 0xFF000000u}, false},
    CursorImageCase{"AllTransparent", 7, 2, 1, {0x00FFFFFFu, 0x00000000u}, false},
    CursorImageCase{"Empty", 7, 0, 0, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XFixesCursorImageTest, KeepsThePremultipliedPixelsRowByRow)
{
    const std::vector<std::uint32_t> pixels = {0xFFFF0000u, 0x80008000u, 0x00000000u, 0xFF0000FFu};
    const std::optional<PointerImage> image = XFixesPointerImageCapture::fromCursorImage(3, 2, 2, 0, 1, pixels.data());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image->image.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image->image.pixelColor(1, 0), QColor(0, 255, 0, 128));
    EXPECT_EQ(image->image.pixel(0, 1), 0x00000000u);
    EXPECT_EQ(image->image.pixel(1, 1), 0xFF0000FFu);
}

TEST(PointerImageCaptureTest, OffscreenCopiesNothingAndAFakeTakesItsPlaceUntilReset)
{
    EXPECT_FALSE(PointerImageCapture::current().capture().has_value());
    class AlwaysCapture : public PointerImageCapture
    {
    public:
        std::optional<PointerImage> capture() override { return PointerImage{QImage(1, 1, QImage::Format_ARGB32), {}}; }
    };
    PointerImageCapture::setCurrentForTesting(std::make_shared<AlwaysCapture>());
    EXPECT_TRUE(PointerImageCapture::current().capture().has_value());
    PointerImageCapture::setCurrentForTesting(nullptr);
    EXPECT_FALSE(PointerImageCapture::current().capture().has_value());
}

}   // namespace
