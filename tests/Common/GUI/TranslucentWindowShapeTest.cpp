#include "Common/GUI/TranslucentWindowShape.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

namespace {

// A translucent window that paints one opaque square inside a clear margin.
class SquareWindow : public QWidget
{
public:
    SquareWindow()
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        resize(40, 30);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(5, 5, 20, 10), Qt::red); }
};

// What the X server would report, for the windows made while it lives.
class Display
{
public:
    Display(bool x11, bool shape_extension, CompositorState compositor)
    {
        TranslucentWindowShape::setDisplayForTesting(
            TranslucentWindowShape::DisplayForTesting{{x11, shape_extension}, compositor});
    }
    ~Display() { TranslucentWindowShape::setDisplayForTesting(std::nullopt); }
};

struct DisplayCase {
    const char* name;
    bool x11;
    bool shape_extension;
    CompositorState compositor;
    bool shaped;
};

class TranslucentWindowShapeDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(TranslucentWindowShapeDisplayTest, AShownWindowIsCutToItsPaintedPixelsOnlyWhereNothingBlendsIt)
{
    const DisplayCase row = GetParam();
    Display display(row.x11, row.shape_extension, row.compositor);
    SquareWindow window;
    auto* shape = new TranslucentWindowShape(&window);
    window.show();
    EXPECT_EQ(shape->shaped(), row.shaped);
    EXPECT_EQ(shape->shapedRegion(), row.shaped ? QRegion(5, 5, 20, 10) : QRegion());
}

INSTANTIATE_TEST_SUITE_P(Displays, TranslucentWindowShapeDisplayTest, ::testing::Values(
    DisplayCase{"X11WithoutACompositor", true, true, CompositorState::Absent, true},
    DisplayCase{"X11WithACompositor", true, true, CompositorState::Present, false},
    // Without the shape extension the window is left as it was, not hidden.
    DisplayCase{"X11WithoutTheShapeExtension", true, false, CompositorState::Absent, false},
    DisplayCase{"X11CompositorUnknown", true, true, CompositorState::Unknown, false},
    DisplayCase{"NotX11", false, false, CompositorState::Unknown, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranslucentWindowShapeTest, FollowsTheCompositorStartingAndStopping)
{
    Display display(true, true, CompositorState::Absent);
    SquareWindow window;
    auto* shape = new TranslucentWindowShape(&window);
    QSignalSpy changed(shape, &TranslucentWindowShape::presentationChanged);
    window.show();
    ASSERT_TRUE(shape->shaped());

    shape->followCompositor(CompositorState::Present);
    EXPECT_FALSE(shape->shaped());
    EXPECT_TRUE(shape->shapedRegion().isEmpty());
    shape->followCompositor(CompositorState::Present);
    shape->followCompositor(CompositorState::Absent);
    EXPECT_EQ(shape->shapedRegion(), QRegion(5, 5, 20, 10));
    ASSERT_EQ(changed.size(), 2) << "told only of changes";
    EXPECT_EQ(changed[0][0].value<OverlayPresentation>(), OverlayPresentation::Translucent);
    EXPECT_EQ(changed[1][0].value<OverlayPresentation>(), OverlayPresentation::Shaped);
}

TEST(TranslucentWindowShapeTest, AHiddenWindowIsCutAgainWhenShown)
{
    Display display(true, true, CompositorState::Absent);
    SquareWindow window;
    auto* shape = new TranslucentWindowShape(&window);
    shape->reshape();
    EXPECT_TRUE(shape->shapedRegion().isEmpty()) << "nothing is grabbed for a window not shown";
    window.show();
    EXPECT_EQ(shape->shapedRegion(), QRegion(5, 5, 20, 10));
}

TEST(TranslucentWindowShapeTest, ThePaintedRegionLeavesOutTheFaintlyPainted)
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixelColor(0, 0, QColor(0, 0, 0, TranslucentWindowShape::FAINT_ALPHA));
    image.setPixelColor(1, 0, QColor(0, 0, 0, TranslucentWindowShape::FAINT_ALPHA + 1));
    image.setPixelColor(2, 0, QColor(0, 0, 0, 255));
    image.setPixelColor(3, 1, QColor(255, 255, 255, 255));
    EXPECT_EQ(TranslucentWindowShape::paintedRegionOf(image), QRegion(1, 0, 2, 1) + QRegion(3, 1, 1, 1));
    EXPECT_EQ(TranslucentWindowShape::paintedRegionOf(image, 0), QRegion(0, 0, 3, 1) + QRegion(3, 1, 1, 1));
}

// Windows as they paint themselves: a region built a pixel at a time is what the cut must equal.
struct PaintedImageCase {
    const char* name;
    QImage (*paint)();
    int max_rects;   // 0: any number
};

QImage _canvas(int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(width, height, format);
    image.fill(Qt::transparent);
    return image;
}

QImage _roundedWindow()
{
    QImage image = _canvas(120, 80);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(30, 30, 30, 40));   // a shadow, partly faint
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 4, 116, 74), 14, 14);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(6, 6, 108, 66), 10, 10);
    return image;
}

QImage _holesAndIslands()
{
    QImage image = _canvas(64, 48);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 64, 48), Qt::blue);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(QRect(10, 10, 20, 8), Qt::transparent);
    painter.drawEllipse(QRect(36, 20, 18, 18));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(QRect(15, 12, 3, 3), Qt::green);   // an island in the hole
    return image;
}

QImage _sameRunsApart()
{
    // Two bands with the same columns and a clear band between them stay apart.
    QImage image = _canvas(30, 12, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(QRect(2, 0, 5, 3), Qt::red);
    painter.fillRect(QRect(20, 0, 5, 3), Qt::red);
    painter.fillRect(QRect(2, 6, 5, 6), Qt::red);
    painter.fillRect(QRect(20, 6, 5, 6), Qt::red);
    return image;
}

QImage _noisePainted()
{
    QImage image = _canvas(37, 29);
    unsigned seed = 7;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            const int alpha = static_cast<int>((seed >> 16) % 3 == 0 ? 0 : (seed >> 8) % 256);
            image.setPixelColor(x, y, QColor(alpha, 0, 0, alpha));
        }
    return image;
}

QImage _wholeOpaque()
{
    QImage image(50, 20, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

QImage _nothingPainted()
{
    return _canvas(40, 30);
}

QImage _empty()
{
    return QImage();
}

class TranslucentWindowShapePaintedImageTest : public ::testing::TestWithParam<PaintedImageCase> {};

TEST_P(TranslucentWindowShapePaintedImageTest, TheCutHoldsEveryPaintedPixelAndNoOther)
{
    const QImage image = GetParam().paint();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRegion expected;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > TranslucentWindowShape::FAINT_ALPHA)
                expected += QRect(x, y, 1, 1);

    const QRegion cut = TranslucentWindowShape::paintedRegionOf(image);
    EXPECT_TRUE((cut ^ expected).isEmpty()) << "painted but left out: " << (expected - cut).rectCount()
                                            << " rectangles; cut but not painted: " << (cut - expected).rectCount();
    EXPECT_EQ(cut.boundingRect(), expected.boundingRect());
    if (GetParam().max_rects > 0)
        EXPECT_LE(cut.rectCount(), GetParam().max_rects) << "lines alike share their rectangles";
}

INSTANTIATE_TEST_SUITE_P(Images, TranslucentWindowShapePaintedImageTest, ::testing::Values(
    PaintedImageCase{"RoundedWindowWithShadow", _roundedWindow, 60},
    PaintedImageCase{"HolesAndIslands", _holesAndIslands, 0},
    PaintedImageCase{"SameRunsApart", _sameRunsApart, 4},
    PaintedImageCase{"Noise", _noisePainted, 0},
    PaintedImageCase{"WholeOpaque", _wholeOpaque, 1},
    PaintedImageCase{"NothingPainted", _nothingPainted, 0},
    PaintedImageCase{"Empty", _empty, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
