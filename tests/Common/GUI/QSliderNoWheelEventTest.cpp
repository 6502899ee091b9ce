#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "Common/GUI/QSliderNoWheelEvent.h"

namespace {

class ClickSlider : public QSliderNoWheelEvent
{
public:
    using QSliderNoWheelEvent::QSliderNoWheelEvent;

    QRect handleRect() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    }
};

class QSliderNoWheelEventTest : public ::testing::Test
{
protected:
    QSliderNoWheelEventTest()
    {
        slider.setRange(0, 100);
        slider.resize(300, 40);
        slider.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&slider));
    }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(&slider, button, {}, at);
        QTest::mouseRelease(&slider, button, {}, at);
    }

    int middleY() const { return slider.height() / 2; }

    ClickSlider slider{Qt::Horizontal};
};

TEST_F(QSliderNoWheelEventTest, APressCentresTheHandleUnderThePointer)
{
    for (int v : {10, 37, 50, 83}) {
        slider.setValue(v);
        const QPoint centre = slider.handleRect().center();
        slider.setValue(v > 50 ? 0 : 100);
        press(centre);
        EXPECT_EQ(slider.value(), v) << "value " << v;
    }
}

TEST_F(QSliderNoWheelEventTest, ThePressOnTheHandleItselfCentresIt)
{
    slider.setValue(50);
    const QRect handle = slider.handleRect();
    press(QPoint(handle.right(), middleY()));
    EXPECT_GE(slider.value(), 50);
    EXPECT_EQ(slider.value(), slider.pixelPosToRangeValue(QPoint(handle.right(), middleY())));
}

TEST_F(QSliderNoWheelEventTest, TheGroovesEndsGiveTheRangesEnds)
{
    slider.setValue(50);
    press(QPoint(0, middleY()));
    EXPECT_EQ(slider.value(), 0);
    press(QPoint(slider.width() - 1, middleY()));
    EXPECT_EQ(slider.value(), 100);
}

TEST_F(QSliderNoWheelEventTest, InvertedAppearanceSwapsTheEnds)
{
    slider.setInvertedAppearance(true);
    slider.setValue(50);
    press(QPoint(0, middleY()));
    EXPECT_EQ(slider.value(), 100);
    slider.setLayoutDirection(Qt::RightToLeft);   // both together cancel out
    press(QPoint(0, middleY()));
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(QSliderNoWheelEventTest, OtherButtonsGetOnlyTheSlidersOwnHandling)
{
    QSlider twin(Qt::Horizontal);
    twin.setRange(0, 100);
    twin.resize(slider.size());
    twin.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&twin));
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        slider.setValue(50);
        twin.setValue(50);
        const QPoint at(slider.width() - 20, middleY());
        press(at, button);
        QTest::mousePress(&twin, button, {}, at);
        QTest::mouseRelease(&twin, button, {}, at);
        EXPECT_EQ(slider.value(), twin.value()) << "button " << button;
    }
}

TEST_F(QSliderNoWheelEventTest, APressOnTheCurrentValueEmitsNothing)
{
    slider.setValue(40);
    const QPoint centre = slider.handleRect().center();
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    press(centre);
    EXPECT_EQ(slider.value(), 40);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(QSliderNoWheelEventTest, AnEmptyRangeKeepsItsValue)
{
    slider.setRange(5, 5);
    press(QPoint(10, middleY()));
    EXPECT_EQ(slider.value(), 5);
    press(QPoint(slider.width() - 1, middleY()));
    EXPECT_EQ(slider.value(), 5);
}

TEST_F(QSliderNoWheelEventTest, AGrooveNoLongerThanTheHandleMapsToTheMinimum)
{
    slider.setFixedWidth(slider.handleRect().width());
    EXPECT_EQ(slider.pixelPosToRangeValue(QPoint(slider.width() - 1, middleY())), 0);
    slider.setInvertedAppearance(true);
    EXPECT_EQ(slider.pixelPosToRangeValue(QPoint(0, middleY())), 100);
}

}  // namespace
