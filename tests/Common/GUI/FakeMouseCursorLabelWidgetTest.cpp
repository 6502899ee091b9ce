#include "Common/GUI/FakeMouseCursorLabelWidget.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "tests/Common/GUI/FakePointerImageCapture.h"

namespace {

class FakeMouseCursorLabelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        capture->size = QSize(8, 6);
        capture->colour = QColor(255, 0, 0);
    }

    // The label painted alone on a transparent picture of 12 x 10.
    static QImage painted(FakeMouseCursorLabelWidget& label)
    {
        label.resize(12, 10);
        QImage picture(12, 10, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        label.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        return picture;
    }

    orvel_test::FakePointerImageCaptureInstalled installed;
    const std::shared_ptr<orvel_test::FakePointerImageCapture> capture = installed.capture;
};

TEST_F(FakeMouseCursorLabelFixture, ANewLabelPaintsNothingAtAnyOpacity)
{
    FakeMouseCursorLabelWidget label;
    EXPECT_EQ(label.getHotspot(), QPoint(0, 0));
    EXPECT_DOUBLE_EQ(label.opacity(), 1.0);
    for (double opacity : {1.0, 0.3}) {
        label.setOpacity(opacity);
        const QImage picture = painted(label);
        EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(picture.pixelColor(6, 5).alpha(), 0);
    }
}

TEST_F(FakeMouseCursorLabelFixture, ACaptureTakesTheImageAndHotSpot)
{
    FakeMouseCursorLabelWidget label;
    EXPECT_TRUE(label.acquire_current_cursor_appearance());
    EXPECT_EQ(label.getHotspot(), QPoint(5, 3));
    EXPECT_EQ(label.pixmap().size(), QSize(8, 6));
    EXPECT_EQ(label.sizeHint(), QSize(8, 6));
}

TEST_F(FakeMouseCursorLabelFixture, AFailedCaptureReportsFalseAndKeepsTheEarlierImage)
{
    FakeMouseCursorLabelWidget label;
    label.acquire_current_cursor_appearance();
    capture->hidden = true;
    EXPECT_FALSE(label.acquire_current_cursor_appearance());
    EXPECT_EQ(label.getHotspot(), QPoint(5, 3));
    EXPECT_FALSE(label.pixmap().isNull());
}

TEST_F(FakeMouseCursorLabelFixture, OnMacOsNothingIsCapturedOrChanged)
{
    FakeMouseCursorLabelWidget::setSystemNameForTesting("Darwin");
    FakeMouseCursorLabelWidget label;
    label.setOpacity(0.4);
    EXPECT_FALSE(label.acquire_current_cursor_appearance());
    EXPECT_EQ(capture->calls, 0);
    EXPECT_TRUE(label.pixmap().isNull());
    EXPECT_EQ(label.getHotspot(), QPoint(0, 0));
    EXPECT_DOUBLE_EQ(label.opacity(), 0.4);
}

struct LabelOpacityCase {
    const char* name;
    double opacity;
    int alpha;
};

class FakeMouseCursorLabelOpacityTest : public FakeMouseCursorLabelFixture,
                                        public ::testing::WithParamInterface<LabelOpacityCase> {};

TEST_P(FakeMouseCursorLabelOpacityTest, PaintsTheImageAtTheStoredOpacityFromTheTopLeftCorner)
{
    FakeMouseCursorLabelWidget label;
    label.setAlignment(Qt::AlignCenter);
    label.setMargin(3);
    label.setIndent(4);
    label.acquire_current_cursor_appearance();
    label.setOpacity(GetParam().opacity);
    EXPECT_DOUBLE_EQ(label.opacity(), GetParam().opacity);
    const QImage picture = painted(label);
    EXPECT_NEAR(picture.pixelColor(0, 0).alpha(), GetParam().alpha, 3);
    EXPECT_NEAR(picture.pixelColor(7, 5).alpha(), GetParam().alpha, 3);
    EXPECT_EQ(picture.pixelColor(8, 6).alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FakeMouseCursorLabelOpacityTest, ::testing::Values(
    LabelOpacityCase{"Opaque", 1.0, 255},
    LabelOpacityCase{"SemiTransparent", 0.3, 77},
    LabelOpacityCase{"AboveOneAsOpaque", 1.7, 255},
    LabelOpacityCase{"BelowZeroAsInvisible", -0.5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FakeMouseCursorLabelWidgetTest, TheOffscreenPlatformCopiesNoPointer)
{
    FakeMouseCursorLabelWidget::setSystemNameForTesting("Linux");
    FakeMouseCursorLabelWidget label;
    EXPECT_FALSE(label.acquire_current_cursor_appearance());
    FakeMouseCursorLabelWidget::setSystemNameForTesting("");
}

}   // namespace
