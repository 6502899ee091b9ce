#include "Common/GUI/SpinnerWidget.h"

#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Pixels of the painted spinner whose alpha is above zero, as a bounding rectangle.
QRect _painted_area(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

QImage _paint(SpinnerWidget& spinner)
{
    QImage image(spinner.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    spinner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void _tick(SpinnerWidget& spinner, int times)
{
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(&spinner, "_advance", Qt::DirectConnection);
}

TEST(SpinnerWidgetTest, NewSpinnerIsStoppedAtZero)
{
    SpinnerWidget spinner;
    EXPECT_FALSE(spinner.timer().isActive());
    EXPECT_EQ(spinner.timer().interval(), 70);
    EXPECT_EQ(spinner.angle(), 0);
}

TEST(SpinnerWidgetTest, VisibilityStartsAndStopsAndTheAngleIsKept)
{
    SpinnerWidget spinner;
    spinner.resize(20, 20);
    spinner.show();
    EXPECT_TRUE(spinner.timer().isActive());
    _tick(spinner, 2);
    EXPECT_EQ(spinner.angle(), 60);
    spinner.hide();
    EXPECT_FALSE(spinner.timer().isActive());
    EXPECT_EQ(spinner.angle(), 60);
    spinner.show();
    EXPECT_TRUE(spinner.timer().isActive());
    _tick(spinner, 10);
    EXPECT_EQ(spinner.angle(), 0);   // twelve steps make a turn
}

TEST(SpinnerWidgetTest, SpinningAgainDoesNotRestartAndStoppingWhileVisibleKeepsTheAngle)
{
    SpinnerWidget spinner;
    spinner.show();
    const int timer_id = spinner.timer().timerId();
    spinner.setSpinning(true);
    EXPECT_EQ(spinner.timer().timerId(), timer_id);
    _tick(spinner, 1);
    spinner.setSpinning(false);
    EXPECT_FALSE(spinner.timer().isActive());
    EXPECT_TRUE(spinner.isVisible());
    EXPECT_EQ(spinner.angle(), 30);
}

struct SpinnerSizeCase {
    const char* name;
    int side;
};

class SpinnerWidgetPaintTest : public ::testing::TestWithParam<SpinnerSizeCase>
{
};

TEST_P(SpinnerWidgetPaintTest, DrawsInsideTheInsetSquareInTheTextColour)
{
    SpinnerWidget spinner;
    spinner.resize(GetParam().side, GetParam().side);
    QPalette palette = spinner.palette();
    palette.setColor(QPalette::WindowText, QColor(255, 255, 255, 128));   // alphas are set, not multiplied
    spinner.setPalette(palette);
    const QImage image = _paint(spinner);
    const QRect area = _painted_area(image);
    // Pen width 2 around the inset rectangle: strokes reach one pixel past the 2-pixel inset.
    EXPECT_GE(area.left(), 1);
    EXPECT_GE(area.top(), 1);
    EXPECT_LE(area.right(), GetParam().side - 2);
    EXPECT_LE(area.bottom(), GetParam().side - 2);
    int max_alpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            max_alpha = std::max(max_alpha, qAlpha(image.pixel(x, y)));
    EXPECT_GT(max_alpha, 200);   // the arc at 230, well above the palette colour's own 128
    EXPECT_LE(max_alpha, 235);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SpinnerWidgetPaintTest,
                         ::testing::Values(SpinnerSizeCase{"UpdateSection", 20}, SpinnerSizeCase{"StatusStack", 18}),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace
