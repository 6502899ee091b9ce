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

}   // namespace
