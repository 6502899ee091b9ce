#include "Common/GUI/ShadowedInfoWindow.h"
#include "Common/GUI/TranslucentWindowShape.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

namespace {

QGraphicsDropShadowEffect* shadowOf(QWidget* w)
{
    return qobject_cast<QGraphicsDropShadowEffect*>(w->graphicsEffect());
}

TEST(ShadowedInfoWindowTest, IsAClickThroughStayOnTopWindowThatNeverActivates)
{
    ShadowedInfoWindow window(new QLabel("info"), nullptr);
    EXPECT_TRUE(window.isWindow());
    const Qt::WindowFlags flags = window.windowFlags();
    // The native window too: the widget attribute alone lets X11 deliver the click to the window.
    for (Qt::WindowType f : {Qt::WindowStaysOnTopHint, Qt::FramelessWindowHint, Qt::X11BypassWindowManagerHint,
                             Qt::WindowTransparentForInput})
        EXPECT_TRUE(flags.testFlag(f)) << f;
    for (Qt::WidgetAttribute a : {Qt::WA_TransparentForMouseEvents, Qt::WA_ShowWithoutActivating,
                                  Qt::WA_TranslucentBackground})
        EXPECT_TRUE(window.testAttribute(a));
    EXPECT_EQ(window.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(window.isHidden());
}

TEST(ShadowedInfoWindowTest, ShadowsTheCentralWidgetBelowIt)
{
    auto* central = new QLabel("info");
    ShadowedInfoWindow window(central, nullptr);
    auto* shadow = shadowOf(central);
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->isEnabled());
    EXPECT_EQ(shadow->offset(), QPointF(0, 2));
    EXPECT_EQ(shadow->blurRadius(), 4);
    EXPECT_EQ(shadow->color(), QColor(0, 0, 0, 128));
}

// Unblended, the shadow would be a dark band round the window: it is drawn only while a compositor blends it.
TEST(ShadowedInfoWindowTest, DropsItsShadowWhileNoCompositorBlendsItAndTakesItBackWithOne)
{
    TranslucentWindowShape::setDisplayForTesting(
        TranslucentWindowShape::DisplayForTesting{{true, true}, CompositorState::Absent});
    struct Restore {
        ~Restore() { TranslucentWindowShape::setDisplayForTesting(std::nullopt); }
    } restore;
    auto* central = new QLabel("info");
    ShadowedInfoWindow window(central, nullptr);
    auto* shape = window.findChild<TranslucentWindowShape*>();
    ASSERT_NE(shape, nullptr);
    EXPECT_FALSE(shadowOf(central)->isEnabled());
    EXPECT_TRUE(shape->shaped());
    shape->followCompositor(CompositorState::Present);
    EXPECT_TRUE(shadowOf(central)->isEnabled());
    shape->followCompositor(CompositorState::Absent);
    EXPECT_FALSE(shadowOf(central)->isEnabled());
}

TEST(ShadowedInfoWindowTest, SetShadowParamsOnAShownWindowChangesTheSameEffect)
{
    auto* central = new QLabel("info");
    ShadowedInfoWindow window(central, nullptr);
    window.show();
    auto* before = shadowOf(central);
    window.setShadowParams(3, 4, 10, QColor("#808080"));
    EXPECT_EQ(shadowOf(central), before);
    EXPECT_EQ(before->offset(), QPointF(3, 4));
    EXPECT_EQ(before->blurRadius(), 10);
    EXPECT_EQ(before->color(), QColor(128, 128, 128));
}

TEST(ShadowedInfoWindowTest, AdoptsTheCentralWidgetAndDiesWithItsParent)
{
    QWidget elsewhere;
    auto* central = new QLabel("info", &elsewhere);
    auto* owner = new QWidget();
    QPointer<ShadowedInfoWindow> window = new ShadowedInfoWindow(central, owner);
    QPointer<QLabel> guarded = central;
    EXPECT_EQ(central->parentWidget(), window.data());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->layout()->itemAt(0)->widget(), central);
    delete owner;
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(guarded.isNull());
}

}   // namespace
