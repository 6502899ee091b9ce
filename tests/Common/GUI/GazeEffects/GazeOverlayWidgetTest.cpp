#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"

#include <functional>
#include <optional>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/GUI/GazeEffects/GazeEffects.h"
#include "Common/GUI/GazeEffects/GazeOverlaySVGWidget.h"
#include "tests/Common/GUI/AddedTestScreen.h"
#include "tests/support/LoadScaledWait.h"

namespace {

using corvane::oculith::Vector2D;

// A 600 x 340 mm screen of 2560 x 1440 pixels right of the primary one.
class GazeOverlayWidgetFixture : public ::testing::Test
{
protected:
    GazeOverlayWidgetFixture() : added(QRect(1920, 0, 2560, 1440), QSizeF(600.0, 340.0)) {}

    // The document a fresh bubble draws for a first sample at (x, y) mm on that screen.
    static QByteArray firstSampleDocument(double x_mm, double y_mm)
    {
        GazeOverlaySVGModel model;
        model.update(Vector2D{x_mm, y_mm}, Vector2D{x_mm, y_mm}, 1.0 * 7.0 * 340.0 / 100.0, 600.0, 340.0);
        return model.get_xml_string();
    }

    AddedTestScreen added;
    GazeOverlayWidget overlay{"Orvel Eye Zevarez - Gaze Overlay"};
};

TEST_F(GazeOverlayWidgetFixture, IsAHiddenClickThroughOverlayWindowWithItsTitle)
{
    QWidget parent;
    auto* child = new GazeOverlayWidget("Orvel Eye Zevarez - Gaze Overlay", &parent);
    EXPECT_TRUE(child->isWindow());
    EXPECT_EQ(child->windowTitle(), "Orvel Eye Zevarez - Gaze Overlay");
    EXPECT_TRUE(child->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(child->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(child->isVisible());
    EXPECT_EQ(child->contentsMargins(), QMargins(0, 0, 0, 0));
    ASSERT_NE(child->bubble(), nullptr);
    EXPECT_EQ(child->bubble()->parentWidget(), child);
}

TEST_F(GazeOverlayWidgetFixture, SamplesBeforeAnyScreenAndLostSamplesNeverReachTheBubble)
{
    const QByteArray skeleton = overlay.bubble()->svgModel().get_xml_string();
    overlay.setCenter(1280, 720, false);
    EXPECT_EQ(overlay.bubble()->svgModel().get_xml_string(), skeleton);
    overlay.changeScreen(added.screen());
    overlay.setCenter(1280, 720, true);
    overlay.setCenter(0, 0, true);
    EXPECT_EQ(overlay.bubble()->svgModel().get_xml_string(), skeleton);
    EXPECT_FALSE(overlay.bubbleCenter().has_value());
    EXPECT_EQ(overlay.lastCenterCall(), (GazeOverlayWidget::CenterCall{0, 0, true}));
    EXPECT_EQ(overlay.centerCallCount(), 3);
}

struct ConversionCase
{
    const char* name;
    double x;
    double y;
    double x_mm;
    double y_mm;
};

class GazeOverlayWidgetConversionTest : public GazeOverlayWidgetFixture,
                                        public ::testing::WithParamInterface<ConversionCase>
{
};

TEST_P(GazeOverlayWidgetConversionTest, ConvertsDevicePixelsToMillimetresUnclipped)
{
    overlay.changeScreen(added.screen());
    overlay.setCenter(GetParam().x, GetParam().y, false);
    EXPECT_EQ(overlay.bubble()->svgModel().get_xml_string(), firstSampleDocument(GetParam().x_mm, GetParam().y_mm));
    EXPECT_EQ(overlay.bubbleCenter(), QPointF(GetParam().x, GetParam().y));
}

INSTANTIATE_TEST_SUITE_P(Cases, GazeOverlayWidgetConversionTest,
                         ::testing::Values(ConversionCase{"Centre", 1280, 720, 300.0, 170.0},
                                           ConversionCase{"LeftOfTheScreen", -100, 1440, -23.4375, 340.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GazeOverlayWidgetFixture, ClampsTheChannelsAndPassesTheRadiusOn)
{
    overlay.setBubbleAppearance(300, -5, 128, 255, 150);
    EXPECT_EQ(overlay.bubbleColor(), QColor(255, 0, 128, 255));
    EXPECT_DOUBLE_EQ(overlay.bubblePhysicalRadiusPercentage(), 150);
    EXPECT_EQ(overlay.bubble()->svgModel().get_xml_string().count("stop-color:#ff0080;stop-opacity:1.0;"), 2);
}

TEST_F(GazeOverlayWidgetFixture, StreamingPlacesTheWindowOffEveryScreenWhileTheBubbleKeepsTheScreen)
{
    overlay.changeScreen(added.screen());   // a screen change between unrelated screens recreates the window
    overlay.show();
    overlay.changeScreen(added.screen(), true);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.geometry(), QRect(25600, 14400, 2560, 1440));
    EXPECT_TRUE(overlay.isVisibleOnlyForStreaming());
    ASSERT_TRUE(overlay.configuredScreenInfo().has_value());
    EXPECT_EQ(overlay.configuredScreenInfo()->screen_geometry, QRect(1920, 0, 2560, 1440));
    EXPECT_EQ(overlay.configuredScreenInfo()->screen_physical_size_in_mm, QSizeF(600.0, 340.0));
    EXPECT_EQ(overlay.configuredScreenInfo()->screen_resolution_in_device_pixels, QSize(2560, 1440));
    overlay.changeScreen(added.screen());
    EXPECT_EQ(overlay.geometry(), QRect(1920, 0, 2560, 1440));
    EXPECT_FALSE(overlay.isVisibleOnlyForStreaming());
    EXPECT_TRUE(overlay.isVisible()) << "moved back without hiding";
}

// Runs `on_event` whenever the watched object gets an event of `type`.
class EventProbe : public QObject
{
public:
    EventProbe(QEvent::Type type, std::function<void()> on_event) : _type(type), _on_event(std::move(on_event)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == _type)
            _on_event();
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type _type;
    std::function<void()> _on_event;
};

TEST_F(GazeOverlayWidgetFixture, ItsOwnEventsDuringAScreenChangeReadItsState)
{
    // Moved off every screen for streaming, the window gets its move inside the change; whatever answers it reads
    // the new mode, and no lock of the overlay's is held across it (a second take would hang).
    overlay.changeScreen(added.screen());
    overlay.setBubbleAppearance(10, 20, 30, 200, 7.0);
    overlay.show();
    std::optional<bool> streaming_on_move;
    std::optional<QColor> colour_on_move;
    EventProbe probe(QEvent::Move, [&] {
        streaming_on_move = overlay.isVisibleOnlyForStreaming();
        colour_on_move = overlay.bubbleColor();
    });
    overlay.installEventFilter(&probe);
    overlay.changeScreen(added.screen(), true);
    overlay.removeEventFilter(&probe);
    ASSERT_TRUE(streaming_on_move.has_value()) << "the change moved the window";
    EXPECT_TRUE(*streaming_on_move);
    EXPECT_EQ(colour_on_move, QColor(10, 20, 30, 200));
}

TEST_F(GazeOverlayWidgetFixture, ACloseRequestOfTheSystemIsIgnored)
{
    overlay.changeScreen(added.screen());
    overlay.show();
    ASSERT_NE(overlay.windowHandle(), nullptr);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(overlay.windowHandle());
    EXPECT_TRUE(overlay.isVisible());
}

TEST_F(GazeOverlayWidgetFixture, TheApplicationsOwnQuitIsNotBlocked)
{
    // QApplication::quit() first closes every window; a refusal there would cancel the quit.
    overlay.show();
    QApplication::closeAllWindows();
    EXPECT_FALSE(overlay.isVisible());
}

TEST_F(GazeOverlayWidgetFixture, ShowShowsTheBubbleAndASampleShowsItAgainAfterItHid)
{
    overlay.changeScreen(added.screen());
    overlay.show();
    EXPECT_TRUE(overlay.bubble()->isVisible());
    overlay.bubble()->hide();   // as after a pause in the samples
    overlay.setCenter(1280, 720, false);
    EXPECT_TRUE(overlay.bubble()->isVisible());
    overlay.hide();
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_TRUE(overlay.bubble()->isHidden());
}

// As on an X server that shapes windows and runs no compositing manager, on the screen of the fixture above.
class ShapedGazeOverlayTest : public ::testing::Test
{
protected:
    struct ShapedDisplay
    {
        ShapedDisplay()
        {
            OverlayWidget::setDisplayForTesting(OverlayWidget::DisplayForTesting{{true, true}, CompositorState::Absent});
        }
        ~ShapedDisplay() { OverlayWidget::setDisplayForTesting(std::nullopt); }
    };

    ShapedGazeOverlayTest() : added(QRect(1920, 0, 2560, 1440), QSizeF(600.0, 340.0))
    {
        overlay.changeScreen(added.screen());
        overlay.setBubbleAppearance(0, 0, 255, 200, 5.0);
        overlay.show();
    }

    static bool waitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, orvel_test::load_scaled_ms(5000));
    }

    ShapedDisplay shaped;   // before the overlay, which reads it when it is made
    AddedTestScreen added;
    GazeOverlayWidget overlay{"Orvel Eye Zevarez - Gaze Overlay"};
};

// Unblended, a part of the window shaped in before its paint shows what the window held there before: black, or an
// earlier bubble.
TEST_F(ShapedGazeOverlayTest, TheShapeFollowsTheBubblesPaintNeverAheadOfIt)
{
    ASSERT_EQ(overlay.presentation(), OverlayPresentation::Shaped);
    overlay.setCenter(400, 300);
    ASSERT_TRUE(waitFor([&] { return !overlay.shapedRegion().isEmpty(); }));
    const QRegion first = overlay.shapedRegion();
    EXPECT_TRUE(overlay.bubble()->geometry().contains(first.boundingRect()));

    // Sees the shape the window's paint begins with.
    struct ShapeAtPaint : QObject
    {
        const GazeOverlayWidget* overlay = nullptr;
        std::optional<QRegion> shape;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !shape)
                shape = overlay->shapedRegion();
            return false;
        }
    } at_paint;
    at_paint.overlay = &overlay;
    overlay.installEventFilter(&at_paint);
    overlay.setCenter(2000, 1100);
    EXPECT_EQ(overlay.shapedRegion(), first) << "cut to the new place at the move";

    ASSERT_TRUE(waitFor([&] { return overlay.shapedRegion() != first; }));
    ASSERT_TRUE(at_paint.shape.has_value());
    EXPECT_EQ(*at_paint.shape, first) << "cut to the new place before its paint";
    const QRegion second = overlay.shapedRegion();
    EXPECT_TRUE(overlay.bubble()->geometry().contains(second.boundingRect()));
    EXPECT_FALSE(second.intersects(first));
}

// Off the screen the bubble keeps no size and gets no paint of its own; the window's paint still cuts away the place
// it left.
TEST_F(ShapedGazeOverlayTest, ABubbleThatLeavesTheScreenLeavesNothingShown)
{
    overlay.setCenter(2550, 700);   // at the right edge
    ASSERT_TRUE(waitFor([&] { return !overlay.shapedRegion().isEmpty(); }));
    EXPECT_TRUE(overlay.rect().contains(overlay.shapedRegion().boundingRect()));
    overlay.setCenter(4000, 700);
    EXPECT_TRUE(waitFor([&] { return overlay.shapedRegion().isEmpty(); }));
}

TEST_F(ShapedGazeOverlayTest, AHiddenBubbleIsCutAwayAtOnce)
{
    overlay.setCenter(400, 300);
    ASSERT_TRUE(waitFor([&] { return !overlay.shapedRegion().isEmpty(); }));
    overlay.bubble()->hide();   // as when the samples stop
    EXPECT_TRUE(overlay.shapedRegion().isEmpty()) << "a hidden bubble paints nothing to keep";
    overlay.setCenter(500, 300);
    ASSERT_TRUE(waitFor([&] { return !overlay.shapedRegion().isEmpty(); }));
    EXPECT_TRUE(overlay.bubble()->geometry().contains(overlay.shapedRegion().boundingRect()));
}

}   // namespace
