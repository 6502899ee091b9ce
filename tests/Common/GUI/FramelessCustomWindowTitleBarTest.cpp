#include "Common/GUI/FramelessCustomWindowTitleBar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Common/GUI/FramelessCustomWindow.h"
#include "tests/Common/GUI/RealMouse.h"
#include "tests/Common/GUI/WidgetEvents.h"
#include "tests/support/QtPrinters.h"

namespace {

using TitleBar = FramelessCustomWindowTitleBar;

struct AnchorCase {
    const char* name;
    bool picked_icon;
    QPoint press;
    QRect spacer_at_press;
    QRect spacer_at_move;
    QPoint expected;
};

class TitleBarAnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(TitleBarAnchorTest, KeepsTheHeldPlaceAcrossASpacerChange)
{
    const AnchorCase& c = GetParam();
    const QPointF anchor = TitleBar::pressAnchor(c.picked_icon, c.press, c.spacer_at_press);
    EXPECT_EQ(TitleBar::anchorInBar(c.picked_icon, anchor, c.spacer_at_move), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleBarAnchorTest, ::testing::Values(
    AnchorCase{"IconPixel", true, {10, 20}, {120, 0, 1000, 48}, {120, 0, 400, 48}, {10, 20}},
    AnchorCase{"QuarterOfSpacerAfterRestore", false, {370, 24}, {120, 0, 1000, 48}, {120, 0, 400, 48}, {220, 24}},
    AnchorCase{"UnchangedSpacer", false, {370, 24}, {120, 0, 1000, 48}, {120, 0, 1000, 48}, {370, 24}},
    AnchorCase{"HalfRoundsDownToEven", false, {60, 0}, {50, 0, 20, 48}, {50, 0, 25, 48}, {62, 0}},
    AnchorCase{"HalfRoundsUpToEven", false, {60, 0}, {50, 0, 20, 48}, {50, 0, 27, 48}, {64, 0}},
    AnchorCase{"LabelLeftOfSpacerShrinksWithIt", false, {20, 24}, {120, 0, 1000, 48}, {120, 0, 400, 48}, {80, 24}},
    AnchorCase{"ZeroWidthSpacerHoldsItsCorner", false, {300, 10}, {500, 0, 0, 48}, {500, 0, 0, 48}, {500, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A frameless window at (100, 100), 640x400, shown; the bar is reached as the window's child.
class TitleBarDragTest : public ::testing::Test
{
protected:
    TitleBarDragTest()
    {
        _window.setCentralWidget(new QWidget());
        _window.setGeometry(100, 100, 640, 400);
        _window.show();
        QCoreApplication::processEvents();
        _bar = _window.findChild<TitleBar*>();
    }

    void TearDown() override { releaseSystemMouseButtons(&_window); }

    QToolButton* button(const char* name) { return _bar->findChild<QToolButton*>(name); }

    FramelessCustomWindow _window;
    TitleBar* _bar = nullptr;
};

TEST_F(TitleBarDragTest, IconPressDragsByExactlyThatPixel)
{
    const QPoint local(10, 10);
    ASSERT_LT(local.x(), _bar->findChild<QLabel*>()->x());
    const QPoint global = _bar->mapToGlobal(local);
    widget_events::press(_bar, local);
    widget_events::moveGlobal(_bar, global + QPoint(50, 30));
    EXPECT_EQ(_window.pos(), QPoint(150, 130));
    EXPECT_EQ(_bar->mapToGlobal(local), global + QPoint(50, 30));
    widget_events::moveGlobal(_bar, global + QPoint(-7, 3));
    EXPECT_EQ(_window.pos(), QPoint(93, 103));
}

TEST_F(TitleBarDragTest, OtherButtonsMoveNothing)
{
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        const QPoint global = _bar->mapToGlobal(QPoint(300, 10));
        widget_events::press(_bar, QPoint(300, 10), b);
        widget_events::moveGlobal(_bar, global + QPoint(40, 40), b);
    }
    EXPECT_EQ(_window.pos(), QPoint(100, 100));
}

TEST_F(TitleBarDragTest, ReleaseEndsTheDrag)
{
    const QPoint global = _bar->mapToGlobal(QPoint(300, 10));
    widget_events::press(_bar, QPoint(300, 10));
    widget_events::release(_bar, QPoint(300, 10));
    widget_events::moveGlobal(_bar, global + QPoint(40, 40), Qt::NoButton);
    EXPECT_EQ(_window.pos(), QPoint(100, 100));
}

// The window system swallowed the left release of a drag; a drag with another button follows.
class TitleBarLostReleaseTest : public TitleBarDragTest, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(TitleBarLostReleaseTest, OnlyTheLeftButtonHeldMovesTheWindow)
{
    const QPoint at(300, 10);
    systemMouse(_bar, at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    systemMouse(_bar, at + QPoint(5, 0), QEvent::MouseMove, Qt::LeftButton);
    ASSERT_EQ(_window.pos(), QPoint(105, 100));

    systemMouse(_bar, at, QEvent::MouseButtonPress, GetParam(), GetParam());
    systemMouse(_bar, at + QPoint(40, 40), QEvent::MouseMove, GetParam());
    EXPECT_EQ(_window.pos(), QPoint(105, 100));
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleBarLostReleaseTest, ::testing::Values(Qt::RightButton, Qt::MiddleButton),
                         [](const auto& info) { return info.param == Qt::RightButton ? "Right" : "Middle"; });

TEST_F(TitleBarDragTest, DoubleClickWithAnyButtonTogglesMaximizeBothWays)
{
    QSignalSpy toggled(_bar, &TitleBar::maximizeToggled);
    widget_events::doubleClick(_bar, QPoint(300, 10), Qt::RightButton);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_TRUE(toggled.at(0).at(0).toBool());
    EXPECT_TRUE(_window.isMaximized());
    widget_events::doubleClick(_bar, QPoint(300, 10), Qt::LeftButton);
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_FALSE(toggled.at(1).at(0).toBool());
    EXPECT_FALSE(_window.isMaximized());
}

TEST_F(TitleBarDragTest, DragOfAMaximizedWindowRestoresItThenKeepsTheSpacerFraction)
{
    button("MaximizeButton")->click();
    ASSERT_TRUE(_window.isMaximized());
    QCoreApplication::processEvents();

    QSpacerItem* spacer = nullptr;
    for (int i = 0; i < _bar->layout()->count(); ++i)
        if (_bar->layout()->itemAt(i)->spacerItem() != nullptr)
            spacer = _bar->layout()->itemAt(i)->spacerItem();
    ASSERT_NE(spacer, nullptr);
    const QRect maximized_spacer = spacer->geometry();
    const QPoint local(maximized_spacer.x() + maximized_spacer.width() / 4, 10);
    const QPoint global = _bar->mapToGlobal(local);

    QSignalSpy toggled(_bar, &TitleBar::maximizeToggled);
    widget_events::press(_bar, local);
    const QPoint window_pos = _window.pos();
    widget_events::moveGlobal(_bar, global + QPoint(5, 5));
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_FALSE(_window.isMaximized());
    EXPECT_EQ(_window.pos(), window_pos);   // the restoring move does not move

    _window.layout()->activate();
    const QPoint cursor = global + QPoint(20, 5);
    widget_events::moveGlobal(_bar, cursor);
    const QRect restored_spacer = spacer->geometry();
    ASSERT_LT(restored_spacer.width(), maximized_spacer.width());
    const QPoint held = _bar->mapFromGlobal(cursor);
    EXPECT_NEAR(held.x() - restored_spacer.x(), restored_spacer.width() / 4.0, 1.0);
}

TEST(TitleBarWithoutWindowStateTest, RepeatedMovesWhileStillMaximizedOnlyUncheck)
{
    // A top-level that reports itself maximized by property and never restores.
    QWidget top;
    top.setProperty("customIsMaximized", true);
    auto* layout = new QVBoxLayout(&top);
    auto* bar = new TitleBar(&top);
    layout->addWidget(bar);
    top.setGeometry(50, 50, 500, 100);
    top.show();
    bar->findChild<QToolButton*>("MaximizeButton")->setChecked(true);

    QSignalSpy toggled(bar, &TitleBar::maximizeToggled);
    const QPoint global = bar->mapToGlobal(QPoint(300, 10));
    widget_events::press(bar, QPoint(300, 10));
    for (int i = 1; i <= 3; ++i)
        widget_events::moveGlobal(bar, global + QPoint(10 * i, 0));
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_EQ(top.geometry().topLeft(), QPoint(50, 50));
}

TEST(TitleBarTest, SetWindowTitleFillsOnlyTheLabel)
{
    TitleBar bar;
    bar.setWindowTitle("Settings");
    EXPECT_EQ(bar.findChild<QLabel*>()->text(), "Settings");
    EXPECT_TRUE(bar.windowTitle().isEmpty());
}

TEST(TitleBarTest, ButtonsBecomeSignals)
{
    TitleBar bar;
    QSignalSpy minimized(&bar, &TitleBar::minimizeClicked);
    QSignalSpy closed(&bar, &TitleBar::closeClicked);
    bar.findChild<QToolButton*>("MinimizeButton")->click();
    bar.findChild<QToolButton*>("CloseButton")->click();
    EXPECT_EQ(minimized.count(), 1);
    EXPECT_EQ(closed.count(), 1);
}

}   // namespace
