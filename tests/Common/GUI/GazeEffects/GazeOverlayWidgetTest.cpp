#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

TEST(GazeOverlayWidgetTest, IsAClickThroughTopLevelWindowWithItsTitle)
{
    QWidget parent;
    auto* overlay = new GazeOverlayWidget("Orvel Eye Zevarez - Gaze Overlay", &parent);
    EXPECT_TRUE(overlay->isWindow());
    EXPECT_EQ(overlay->windowTitle(), "Orvel Eye Zevarez - Gaze Overlay");
    EXPECT_TRUE(overlay->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(overlay->isVisible());
}

TEST(GazeOverlayWidgetTest, PlacesTheBubbleOnlyOnAConfiguredScreenAndWhileTracked)
{
    GazeOverlayWidget overlay("overlay");
    overlay.setCenter(10, 20);
    EXPECT_FALSE(overlay.bubbleCenter().has_value());

    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    overlay.changeScreen(screen, true);
    EXPECT_EQ(overlay.overlayScreen(), screen);
    EXPECT_TRUE(overlay.isVisibleOnlyForStreaming());
    overlay.setCenter(10, 20);
    EXPECT_EQ(overlay.bubbleCenter(), QPointF(10, 20));
    overlay.setCenter(30, 40, true);
    EXPECT_EQ(overlay.bubbleCenter(), QPointF(10, 20));
    // Every call is kept for the routing's readers, a lost one too.
    EXPECT_EQ(overlay.lastCenterCall(), (GazeOverlayWidget::CenterCall{30, 40, true}));
    EXPECT_EQ(overlay.centerCallCount(), 3);
}

TEST(GazeOverlayWidgetTest, ClampsTheBubbleColour)
{
    GazeOverlayWidget overlay("overlay");
    overlay.setBubbleAppearance(-5, 300, 128, 999, 12.5);
    EXPECT_EQ(overlay.bubbleColor(), QColor(0, 255, 128, 255));
    EXPECT_DOUBLE_EQ(overlay.bubblePhysicalRadiusPercentage(), 12.5);
}

}   // namespace
