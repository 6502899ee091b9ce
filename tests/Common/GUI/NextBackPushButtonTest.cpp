#include <QSvgWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "Common/GUI/NextBackPushButton.h"
#include "tests/Common/GUI/PolishRecorder.h"

namespace {

// The arrows carry no object name; they are told apart by their place.
QSvgWidget* leftOf(NextBackPushButton& button) { return button.findChildren<QSvgWidget*>().at(0); }
QSvgWidget* rightOf(NextBackPushButton& button) { return button.findChildren<QSvgWidget*>().at(1); }

class NextBackPushButtonTest : public ::testing::Test
{
protected:
    void showSized(NextBackPushButton& button, QSize size)
    {
        button.setFixedSize(size);
        button.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&button));
    }
};

TEST_F(NextBackPushButtonTest, ADefaultButtonIsNextWithTheRightArrow8PxFromTheEdge)
{
    NextBackPushButton button("Next");
    showSized(button, QSize(160, 40));
    EXPECT_TRUE(button.configuredAsANextButton());
    EXPECT_TRUE(button.property("configuredAsANextButton").toBool());
    EXPECT_FALSE(leftOf(button)->isVisible());
    EXPECT_TRUE(rightOf(button)->isVisible());
    EXPECT_EQ(rightOf(button)->geometry(), QRect(128, 8, 24, 24));
    EXPECT_EQ(leftOf(button)->geometry(), QRect(8, 8, 24, 24));
    const QImage image = button.grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 4), QColor("#7B61FF"));
}

TEST_F(NextBackPushButtonTest, ABackButtonIsOutlinedWithTheLeftArrow)
{
    NextBackPushButton button("Back", false);
    showSized(button, QSize(160, 40));
    EXPECT_FALSE(button.configuredAsANextButton());
    EXPECT_TRUE(leftOf(button)->isVisible());
    EXPECT_FALSE(rightOf(button)->isVisible());
    EXPECT_EQ(leftOf(button)->pos(), QPoint(8, 8));
    const QImage image = button.grab().toImage();
    EXPECT_EQ(image.pixelColor(80, 0), QColor("#7B61FF")) << "the frame of a button that works";
    EXPECT_EQ(image.pixelColor(80, 1), QColor("#7B61FF"));
    EXPECT_EQ(image.pixelColor(120, 4).alpha(), 0);
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor("#FFFFFF"));
    button.setEnabled(false);
    const QImage disabled = button.grab().toImage();
    EXPECT_EQ(disabled.pixelColor(80, 0), QColor("#404040")) << "grey only while disabled";
    EXPECT_EQ(disabled.pixelColor(80, 1), QColor("#404040"));
}

TEST_F(NextBackPushButtonTest, EveryWriteRepolishesAlsoAnUnchangedOne)
{
    NextBackPushButton button("Next");
    button.setObjectName("Button");
    PolishRecorder recorder;
    recorder.watch(&button);
    button.ensurePolished();   // a button not polished yet is left to its first polish
    recorder.log.clear();
    const QStringList once{"unpolish Button", "polish Button"};
    button.setConfiguredAsANextButton(true);
    EXPECT_EQ(recorder.log, once);
    recorder.log.clear();
    button.setProperty("configuredAsANextButton", false);
    EXPECT_EQ(recorder.log, once);
    EXPECT_FALSE(button.configuredAsANextButton());
    recorder.log.clear();
    button.setArrowVisible(false);
    EXPECT_EQ(recorder.log, once);
    button.setStyle(nullptr);
}

TEST_F(NextBackPushButtonTest, HidingTheArrowIsForgottenByTheNextWrite)
{
    NextBackPushButton button("Back", false);
    showSized(button, QSize(160, 40));
    button.setArrowVisible(false);
    EXPECT_FALSE(leftOf(button)->isVisible());
    EXPECT_FALSE(rightOf(button)->isVisible());
    EXPECT_FALSE(button.configuredAsANextButton());
    button.setArrowVisible(true);
    EXPECT_TRUE(leftOf(button)->isVisible());
    EXPECT_FALSE(rightOf(button)->isVisible());
    button.setArrowVisible(false);
    button.setConfiguredAsANextButton(true);
    EXPECT_FALSE(leftOf(button)->isVisible());
    EXPECT_TRUE(rightOf(button)->isVisible());
}

TEST_F(NextBackPushButtonTest, ALowButtonPlacesTheArrowsAboveItsTop)
{
    NextBackPushButton button("Next");
    showSized(button, QSize(100, 20));
    EXPECT_EQ(rightOf(button)->pos(), QPoint(68, -2));
    EXPECT_EQ(leftOf(button)->pos(), QPoint(8, -2));
}

}  // namespace
