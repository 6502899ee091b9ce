#include <QApplication>
#include <QEnterEvent>
#include <QGraphicsDropShadowEffect>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "Common/GUI/BoxShadowPushButton.h"

namespace {

QGraphicsDropShadowEffect* shadowOf(QWidget& button)
{
    return qobject_cast<QGraphicsDropShadowEffect*>(button.graphicsEffect());
}

void expectDefaultShadow(QGraphicsDropShadowEffect* effect)
{
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->xOffset(), 0);
    EXPECT_EQ(effect->yOffset(), 2);
    EXPECT_EQ(effect->blurRadius(), 4);
    EXPECT_EQ(effect->color(), QColor(0, 0, 0, 128));
}

TEST(BoxShadowPushButtonTest, ABareButtonHasTheDefaultShadow)
{
    BoxShadowPushButton button;
    EXPECT_TRUE(button.text().isEmpty());
    EXPECT_EQ(button.parent(), nullptr);
    expectDefaultShadow(shadowOf(button));
    EXPECT_TRUE(shadowOf(button)->isEnabled());
}

TEST(BoxShadowPushButtonTest, DisablingKeepsTheParametersForTheNextEnable)
{
    BoxShadowPushButton button("Go");
    button.setShadowEnabled(false);
    EXPECT_FALSE(shadowOf(button)->isEnabled());
    expectDefaultShadow(shadowOf(button));
    button.setShadowEnabled();
    EXPECT_TRUE(shadowOf(button)->isEnabled());
    expectDefaultShadow(shadowOf(button));
}

TEST(BoxShadowPushButtonTest, ParametersSetWhileDisabledShowOnEnable)
{
    BoxShadowPushButton button("Go");
    button.setShadowEnabled(false);
    button.setShadowParams(3, -1, 9, QColor(10, 20, 30, 40));
    EXPECT_FALSE(shadowOf(button)->isEnabled());
    button.setShadowEnabled(true);
    auto* effect = shadowOf(button);
    EXPECT_EQ(effect->xOffset(), 3);
    EXPECT_EQ(effect->yOffset(), -1);
    EXPECT_EQ(effect->blurRadius(), 9);
    EXPECT_EQ(effect->color(), QColor(10, 20, 30, 40));
}

TEST(ToolTipCapableBoxShadowPushButtonTest, HasTheShadowAndReportsItsTextsOnHover)
{
    ToolTipCapableBoxShadowPushButton button("Calibrate", "Title", "Description");
    EXPECT_EQ(button.text(), "Calibrate");
    EXPECT_STREQ(button.metaObject()->className(), "ToolTipCapableBoxShadowPushButton");
    EXPECT_TRUE(button.inherits("BoxShadowPushButton"));
    expectDefaultShadow(shadowOf(button));
    QSignalSpy updates(&button, &ToolTipCapableBoxShadowPushButton::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&button, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    ASSERT_EQ(updates.count(), 2);
    EXPECT_EQ(updates.at(0), (QList<QVariant>{"Title", "Description"}));
    EXPECT_EQ(updates.at(1), (QList<QVariant>{QString(), QString()}));
}

TEST(PushButtonWithHyperlinkIconTest, HasALinkIconChildWithTheDefaultShadow)
{
    PushButtonWithHyperlinkIcon button("Open");
    expectDefaultShadow(shadowOf(button));
    auto* icon = button.findChild<QSvgWidget*>("LinkIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->parent(), &button);
    EXPECT_FALSE(icon->isHidden());
    EXPECT_EQ(button.text(), "Open");
}

struct IconPlacementCase { const char* name; int height; int y; };
class PushButtonWithHyperlinkIconPlacementTest : public ::testing::TestWithParam<IconPlacementCase> {};

TEST_P(PushButtonWithHyperlinkIconPlacementTest, TheSheetSizesTheIconAndResizePlacesIt)
{
    PushButtonWithHyperlinkIcon button("Open");
    button.setFixedSize(240, GetParam().height);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    auto* icon = button.findChild<QSvgWidget*>("LinkIcon");
    EXPECT_EQ(icon->geometry(), QRect(208, GetParam().y, 32, 24));
    EXPECT_EQ(button.iconWidth(), 32);
}

INSTANTIATE_TEST_SUITE_P(Heights, PushButtonWithHyperlinkIconPlacementTest, ::testing::Values(
    IconPlacementCase{"SettingsTabHeight", 28, 2},
    IconPlacementCase{"OddDifferenceRoundsUp", 29, 2},
    IconPlacementCase{"LowerThanTheIconTruncatesTowardZero", 21, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PushButtonWithHyperlinkIconTest, TheIconShowsTheSheetsPicture)
{
    PushButtonWithHyperlinkIcon button("Open");
    button.resize(240, 28);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    const QImage image = button.findChild<QSvgWidget*>("LinkIcon")->grab().toImage();
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            white += image.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(white, 10);
    for (int y = 0; y < image.height(); ++y)   // the 8 px right margin stays clear
        EXPECT_EQ(image.pixelColor(image.width() - 4, y).alpha(), 0);
}

TEST(PushButtonWithHyperlinkIconTest, TheIconFollowsLaterResizes)
{
    PushButtonWithHyperlinkIcon button("Open");
    button.resize(240, 28);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    button.resize(300, 40);
    auto* icon = button.findChild<QSvgWidget*>("LinkIcon");
    EXPECT_EQ(icon->pos(), QPoint(268, 8));
}

TEST(PushButtonWithHyperlinkIconTest, AClickOnTheIconClicksTheButton)
{
    PushButtonWithHyperlinkIcon button("Open");
    button.resize(240, 28);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    auto* icon = button.findChild<QSvgWidget*>("LinkIcon");
    QSignalSpy clicked(&button, &QPushButton::clicked);
    const QPoint inside_both = icon->mapFrom(&button, QPoint(button.width() - 12, button.height() / 2));
    ASSERT_TRUE(icon->rect().contains(inside_both));
    QTest::mouseClick(icon, Qt::LeftButton, {}, inside_both);
    EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
