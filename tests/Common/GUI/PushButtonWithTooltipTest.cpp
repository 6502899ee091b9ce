#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "Common/GUI/PushButtonWithTooltip.h"
#include "Common/GUI/RowBoxWidget.h"

namespace {

class PushButtonWithTooltipTest : public ::testing::Test
{
protected:
    PushButtonWithTooltipTest()
    {
        tooltip.setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        tooltip.setFixedSize(200, 100);
        window.setGeometry(500, 300, 300, 200);
        button = new PushButtonWithTooltip("", &window);
        button->setGeometry(0, 0, 24, 16);
        window.show();
    }

    void enter() { QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1)); QApplication::sendEvent(button, &event); }
    void leave() { QEvent event(QEvent::Leave); QApplication::sendEvent(button, &event); }

    QLabel tooltip{"tooltip"};
    QWidget window;
    PushButtonWithTooltip* button = nullptr;
};

TEST_F(PushButtonWithTooltipTest, EnterAndLeaveDoNothingBeforeAWidgetIsSet)
{
    tooltip.show();
    enter();
    leave();
    EXPECT_TRUE(tooltip.isVisible());
}

TEST_F(PushButtonWithTooltipTest, SettingAWidgetHidesItButLeavesAnEarlierOneAlone)
{
    QLabel earlier("earlier");
    button->setToolTipWidget(&earlier);
    earlier.show();
    tooltip.show();
    button->setToolTipWidget(&tooltip);
    EXPECT_FALSE(tooltip.isVisible());
    EXPECT_TRUE(earlier.isVisible());
}

TEST_F(PushButtonWithTooltipTest, EnterShowsTheWidgetAboveAndLeftOfTheButtonCorner)
{
    button->setToolTipWidget(&tooltip);
    ASSERT_EQ(button->mapToGlobal(QPoint(0, 0)), QPoint(500, 300));
    enter();
    EXPECT_TRUE(tooltip.isVisible());
    EXPECT_EQ(tooltip.pos(), QPoint(304, 208));
}

// A tooltip is read while the pointer stays on the button: a part off the screen is never seen.
TEST_F(PushButtonWithTooltipTest, NearTheScreensCornerTheWidgetGoesBelowAndRightOfTheButton)
{
    window.move(10, 20);
    button->setToolTipWidget(&tooltip);
    enter();
    const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_EQ(tooltip.pos(), QPoint(at.right() + 1 - 4, at.bottom() + 1 - 8));
    EXPECT_TRUE(button->screen()->availableGeometry().contains(tooltip.geometry()));
}

struct TooltipPlaceCase {
    const char* name;
    QRect button;
    QSize tooltip;
    QRect available;
    QPoint place;
};

class PushButtonTooltipPlaceTest : public ::testing::TestWithParam<TooltipPlaceCase> {};

TEST_P(PushButtonTooltipPlaceTest, KeepsTheTooltipWholeOnTheScreen)
{
    const TooltipPlaceCase& c = GetParam();
    const QPoint place = PushButtonWithTooltip::tooltipPosition(c.button, c.tooltip, c.available);
    EXPECT_EQ(place, c.place);
    const QRect shown(place, c.tooltip);
    if (c.available.isEmpty())
        return;
    if (c.tooltip.width() <= c.available.width() && c.tooltip.height() <= c.available.height())
        EXPECT_TRUE(c.available.contains(shown));
    else
        EXPECT_TRUE(c.available.contains(place)) << "its top-left corner, where reading starts";
}

// A 1920 x 1080 screen with a 40 px panel at its foot; buttons of 24 x 16 px.
const QRect DESK(0, 0, 1920, 1040);
INSTANTIATE_TEST_SUITE_P(Cases, PushButtonTooltipPlaceTest, ::testing::Values(
    TooltipPlaceCase{"RoomAboveAndLeft", QRect(500, 300, 24, 16), QSize(200, 100), DESK, QPoint(304, 208)},
    TooltipPlaceCase{"AtTheTopEdge", QRect(500, 10, 24, 16), QSize(200, 100), DESK, QPoint(304, 18)},
    TooltipPlaceCase{"AtTheLeftEdge", QRect(10, 300, 24, 16), QSize(200, 100), DESK, QPoint(30, 208)},
    TooltipPlaceCase{"InTheTopLeftCorner", QRect(10, 10, 24, 16), QSize(200, 100), DESK, QPoint(30, 18)},
    TooltipPlaceCase{"AboveThePanelAtTheRight", QRect(1890, 1020, 24, 16), QSize(200, 100), DESK, QPoint(1694, 928)},
    TooltipPlaceCase{"TallerThanTheRoomAboveAndBelow", QRect(500, 300, 24, 16), QSize(200, 1200), DESK,
                     QPoint(304, 0)},
    TooltipPlaceCase{"BelowAndPushedUpOffThePanel", QRect(500, 60, 24, 16), QSize(200, 1000), DESK, QPoint(304, 40)},
    TooltipPlaceCase{"WiderThanTheScreen", QRect(500, 300, 24, 16), QSize(2000, 100), DESK, QPoint(0, 208)},
    TooltipPlaceCase{"OnASecondScreenAtItsCorner", QRect(1930, 5, 24, 16), QSize(200, 100),
                     QRect(1920, 0, 2560, 1400), QPoint(1950, 13)},
    TooltipPlaceCase{"NoScreenKnown", QRect(10, 10, 24, 16), QSize(200, 100), QRect(), QPoint(-186, -82)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PushButtonWithTooltipTest, ReEntryPlacesAgainAndLeaveHides)
{
    button->setToolTipWidget(&tooltip);
    enter();
    window.move(600, 350);
    enter();
    EXPECT_TRUE(tooltip.isVisible());
    EXPECT_EQ(tooltip.pos(), button->mapToGlobal(QPoint(0, 0)) - QPoint(196, 92));
    leave();
    EXPECT_FALSE(tooltip.isVisible());
}

TEST_F(PushButtonWithTooltipTest, AButtonWithoutParentPlacesByItsOwnCorner)
{
    PushButtonWithTooltip lone("");
    lone.setGeometry(400, 400, 24, 16);
    lone.show();
    lone.setToolTipWidget(&tooltip);
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&lone, &event);
    EXPECT_EQ(tooltip.pos(), lone.mapToGlobal(QPoint(0, 0)) - QPoint(196, 92));
}

TEST_F(PushButtonWithTooltipTest, ANullWidgetClearsTheTooltip)
{
    button->setToolTipWidget(&tooltip);
    button->setToolTipWidget(nullptr);
    enter();
    EXPECT_FALSE(tooltip.isVisible());
}

TEST_F(PushButtonWithTooltipTest, ADeletedTooltipWidgetIsForgotten)
{
    auto* doomed = new QLabel("doomed");
    button->setToolTipWidget(doomed);
    delete doomed;
    // Usually takes the freed address: a button that kept the bare pointer would show this one.
    QLabel successor("successor");
    successor.setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    enter();

    QWidgetList shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            shown.append(top);
    }
    EXPECT_EQ(shown, QWidgetList{&window});
    EXPECT_FALSE(successor.isVisible());
    EXPECT_TRUE(button->toolTip().isEmpty());
    EXPECT_TRUE(button->findChildren<QWidget*>().isEmpty());
    leave();
    EXPECT_FALSE(successor.isVisible());
}

TEST_F(PushButtonWithTooltipTest, NeverTakesFocus)
{
    auto* other = new QPushButton("other", &window);
    other->setGeometry(0, 50, 50, 20);
    other->show();
    window.activateWindow();
    other->setFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_FALSE(button->hasFocus());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->hasFocus());
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(button->hasMouseTracking());
}

// The application sheet's base push-button rule gives colour and corners only: a button is as large as its own
// rules make it, with no padding added.
TEST(PushButtonSheetSizeTest, RowInfoIconIsTwentyFourBySixteenWithFourPixelsBesideIt)
{
    auto* content = new QLabel("content");
    RowBoxWidget row("Title", content, std::nullopt, [] {});
    row.resize(400, 40);
    row.show();
    QPushButton* icon = row.iconWithTooltip();
    ASSERT_NE(icon, nullptr);
    // The sheet's margin lies inside the widget's geometry: 24 x 16 of button, then 4 px of margin.
    EXPECT_EQ(icon->size(), QSize(24 + 4, 16));
    EXPECT_EQ(icon->sizeHint(), QSize(24 + 4, 16));
    EXPECT_EQ(content->geometry().left(), icon->geometry().left() + 24 + 4);
}

TEST(PushButtonSheetSizeTest, TextButtonIsAsLargeAsItsText)
{
    QWidget window;
    auto* button = new QPushButton("Continue", &window);
    window.show();
    const QFontMetrics metrics(button->font());
    const QSize hint = button->sizeHint();
    EXPECT_LE(hint.width(), metrics.horizontalAdvance("Continue") + 4) << hint.width();
    EXPECT_LE(hint.height(), metrics.height() + 4) << hint.height();
}

}  // namespace
