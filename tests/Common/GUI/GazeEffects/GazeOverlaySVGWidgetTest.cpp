#include "Common/GUI/GazeEffects/GazeOverlaySVGWidget.h"

#include <QMetaObject>
#include <gtest/gtest.h>

namespace {

using corvane::oculith::Vector2D;

// A bubble on a 600 x 340 mm screen of 2560 x 1440 pixels, on a clock the test advances.
class GazeOverlaySVGWidgetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bubble.setClockForTesting([this] { return now; });
        bubble.updateScreenInfo(QRect(0, 0, 2560, 1440), QSizeF(600.0, 340.0), QSize(2560, 1440));
    }

    // The document a fresh model draws for (p1, p2) with the bubble's radius on that screen.
    static QByteArray expectedDocument(Vector2D p1, Vector2D p2, double radius_factor = 1.0)
    {
        GazeOverlaySVGModel model;
        model.update(p1, p2, radius_factor * 7.0 * 340.0 / 100.0, 600.0, 340.0);
        return model.get_xml_string();
    }

    double now = 0.0;
    GazeOverlaySVGWidget bubble;
};

TEST_F(GazeOverlaySVGWidgetFixture, TheFirstSampleIsItsOwnReferencePoint)
{
    bubble.setCenter(300.0, 170.0);
    EXPECT_EQ(bubble.svgModel().get_xml_string(), expectedDocument({300.0, 170.0}, {300.0, 170.0}));
    EXPECT_EQ(bubble.history().size(), 1u);
}

TEST_F(GazeOverlaySVGWidgetFixture, TheReferenceIsTheMeanOfTheSamplesYoungerThanATenthOfASecond)
{
    bubble.setCenter(100.0, 100.0);
    now += 0.05;
    bubble.setCenter(200.0, 100.0);
    EXPECT_EQ(bubble.svgModel().get_xml_string(), expectedDocument({200.0, 100.0}, {100.0, 100.0}));
    now += 0.02;
    bubble.setCenter(300.0, 130.0);
    EXPECT_EQ(bubble.svgModel().get_xml_string(), expectedDocument({300.0, 130.0}, {150.0, 100.0}));
    now = 0.1;   // the first sample is exactly 0.1 s old: dropped
    bubble.setCenter(400.0, 100.0);
    EXPECT_EQ(bubble.svgModel().get_xml_string(), expectedDocument({400.0, 100.0}, {250.0, 115.0}));
}

TEST_F(GazeOverlaySVGWidgetFixture, ShrinksAfterAPauseToAHundredthAndThenHides)
{
    bubble.show();
    bubble.setCenter(300.0, 170.0);
    EXPECT_TRUE(bubble.startHidingTimer().isActive());
    EXPECT_EQ(bubble.startHidingTimer().interval(), 150);
    EXPECT_TRUE(bubble.startHidingTimer().isSingleShot());
    ASSERT_TRUE(QMetaObject::invokeMethod(&bubble, "_startHidingBubbleAfterNotReceivingDataForAWhile"));
    QPropertyAnimation& animation = bubble.hideAnimation();
    EXPECT_EQ(animation.state(), QAbstractAnimation::Running);
    EXPECT_EQ(animation.duration(), 350);
    EXPECT_EQ(animation.easingCurve().type(), QEasingCurve::OutInCubic);
    EXPECT_EQ(animation.propertyName(), "RadiusFactor");
    animation.setCurrentTime(175);
    EXPECT_GT(bubble.radiusFactor(), 0.01);
    EXPECT_LT(bubble.radiusFactor(), 1.0);
    EXPECT_FALSE(bubble.isHidden());
    now += 0.5;
    animation.setCurrentTime(350);
    EXPECT_NEAR(bubble.radiusFactor(), 0.01, 1e-12);
    EXPECT_TRUE(bubble.isHidden());
    EXPECT_EQ(bubble.svgModel().get_xml_string(),
              expectedDocument({300.0, 170.0}, {300.0, 170.0}, bubble.radiusFactor()))
        << "the last sample as both points, at a hundredth of the radius";
}

TEST_F(GazeOverlaySVGWidgetFixture, ASampleDuringTheShrinkRestoresTheFullSize)
{
    bubble.show();
    bubble.setCenter(300.0, 170.0);
    QMetaObject::invokeMethod(&bubble, "_startHidingBubbleAfterNotReceivingDataForAWhile");
    bubble.hideAnimation().setCurrentTime(200);
    now += 0.3;
    bubble.setCenter(310.0, 170.0);
    EXPECT_EQ(bubble.hideAnimation().state(), QAbstractAnimation::Stopped);
    EXPECT_DOUBLE_EQ(bubble.radiusFactor(), 1.0);
    EXPECT_FALSE(bubble.isHidden());
    EXPECT_TRUE(bubble.startHidingTimer().isActive());
    EXPECT_EQ(bubble.svgModel().get_xml_string(), expectedDocument({310.0, 170.0}, {310.0, 170.0}));
}

TEST_F(GazeOverlaySVGWidgetFixture, WritingTheFactorBeforeAnySampleDrawsNothing)
{
    const QRect before = bubble.geometry();
    const QByteArray document = bubble.svgModel().get_xml_string();
    bubble.setProperty("RadiusFactor", 0.5);
    EXPECT_DOUBLE_EQ(bubble.radiusFactor(), 0.5);
    EXPECT_EQ(bubble.geometry(), before);
    EXPECT_EQ(bubble.svgModel().get_xml_string(), document);
}

TEST_F(GazeOverlaySVGWidgetFixture, TheColourIsLowerCaseHexAndTheOpacityAFractionOf255)
{
    bubble.updateAppearance(255, 0, 16, 255, 7.0);
    EXPECT_EQ(bubble.svgModel().get_xml_string().count("stop-color:#ff0010;stop-opacity:1.0;"), 2);
    bubble.updateAppearance(0, 0, 0, 0, 7.0);
    EXPECT_EQ(bubble.svgModel().get_xml_string().count("stop-color:#000000;stop-opacity:0.0;"), 2);
}

TEST_F(GazeOverlaySVGWidgetFixture, TheViewportIsRoundedHalfToEven)
{
    // One pixel per millimetre; radius 7 mm: the left edge lies at 2.5 px, the top edge at 3.5 px.
    bubble.updateScreenInfo(QRect(0, 0, 100, 100), QSizeF(100.0, 100.0), QSize(100, 100));
    bubble.setCenter(12.0, 13.0);
    EXPECT_EQ(bubble.geometry(), QRect(2, 4, 19, 19));
}

TEST_F(GazeOverlaySVGWidgetFixture, BeforeAnyScreenInfoOneMillimetreIsOnePixel)
{
    GazeOverlaySVGWidget fresh;
    fresh.setCenter(5.0, 5.0);   // radius 0.7 mm on the 10 mm placeholder screen
    EXPECT_EQ(fresh.geometry(), QRect(2, 2, 6, 6));
}

struct UndrawableCase
{
    const char* name;
    double radius_percentage;
    QSizeF physical_size;
};

class GazeOverlaySVGWidgetUndrawableTest : public GazeOverlaySVGWidgetFixture,
                                           public ::testing::WithParamInterface<UndrawableCase>
{
};

TEST_P(GazeOverlaySVGWidgetUndrawableTest, KeepsTheLastDocumentAndPlace)
{
    bubble.setCenter(300.0, 170.0);
    const QRect geometry = bubble.geometry();
    const QByteArray document = bubble.svgModel().get_xml_string();
    bubble.updateAppearance(10, 20, 30, 255, GetParam().radius_percentage);
    bubble.updateScreenInfo(QRect(0, 0, 2560, 1440), GetParam().physical_size, QSize(2560, 1440));
    now += 0.01;
    bubble.setCenter(100.0, 100.0);
    EXPECT_EQ(bubble.geometry(), geometry);
    EXPECT_EQ(bubble.svgModel().get_xml_string().count("<g "), 1);
    EXPECT_TRUE(bubble.svgModel().get_xml_string().contains("translate(300.0, 170.0)"));
    EXPECT_TRUE(document.contains("translate(300.0, 170.0)"));
}

INSTANTIATE_TEST_SUITE_P(Cases, GazeOverlaySVGWidgetUndrawableTest,
                         ::testing::Values(UndrawableCase{"ZeroRadius", 0.0, QSizeF(600.0, 340.0)},
                                           UndrawableCase{"ZeroPhysicalWidth", 7.0, QSizeF(0.0, 340.0)},
                                           UndrawableCase{"ZeroPhysicalHeight", 7.0, QSizeF(600.0, 0.0)}),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace
