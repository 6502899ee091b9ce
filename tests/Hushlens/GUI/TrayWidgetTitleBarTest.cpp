#include "Hushlens/GUI/TrayWidgetTitleBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Common/GUI/StyledSvgWidget.h"

namespace {

struct TitleBarCase {
    const char* name;
    bool interactive;
    bool minimise_shown;
};

class TrayWidgetTitleBarTest : public ::testing::TestWithParam<TitleBarCase> {};

TEST_P(TrayWidgetTitleBarTest, ShowsTheMinimiseButtonOnlyWhenInteractive)
{
    QWidget window;
    auto* bar = new TrayWidgetTitleBar("Title", GetParam().interactive, &window);
    window.show();
    EXPECT_EQ(bar->_title_label->objectName(), "TrayWidgetTitleText");
    EXPECT_EQ(bar->_title_label->text(), "Title");
    EXPECT_EQ(bar->_minimize_button->objectName(), "MinimizeToolButton");
    EXPECT_EQ(bar->_minimize_button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(bar->_minimize_button->isVisible(), GetParam().minimise_shown);
    EXPECT_EQ(bar->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(bar->layout()->spacing(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayWidgetTitleBarTest, ::testing::Values(
    TitleBarCase{"Interactive", true, true},
    TitleBarCase{"NotInteractive", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrayWidgetTitleBarLayoutTest, LogoTitleStretchAndMinimiseInThatOrder)
{
    TrayWidgetTitleBar bar("Title");
    QLayout* layout = bar.layout();
    ASSERT_EQ(layout->count(), 4);
    EXPECT_EQ(layout->itemAt(0)->widget(), bar._logo_icon);
    EXPECT_EQ(layout->itemAt(1)->widget(), bar._title_label);
    EXPECT_NE(layout->itemAt(2)->spacerItem(), nullptr);
    EXPECT_EQ(layout->itemAt(3)->widget(), bar._minimize_button);
    EXPECT_NE(qobject_cast<StyledSvgWidget*>(bar._logo_icon), nullptr);
}

TEST(TrayWidgetTitleBarLayoutTest, TheMinimiseClickIsReportedOnceAndLeavesTheFocus)
{
    QWidget window;
    auto* focus_holder = new QLabel("x", &window);
    focus_holder->setFocusPolicy(Qt::StrongFocus);
    auto* bar = new TrayWidgetTitleBar("Title", true, &window);
    window.show();
    focus_holder->setFocus();
    QSignalSpy minimise(bar, &TrayWidgetTitleBar::MinimizeButtonClicked);
    bar->_minimize_button->click();
    EXPECT_EQ(minimise.count(), 1);
    EXPECT_FALSE(bar->_minimize_button->hasFocus());
}

TEST(TrayWidgetTitleBarLayoutTest, AnEmptyTitleKeepsTheOtherPlaces)
{
    TrayWidgetTitleBar bar("Title");
    bar.setTitleText("");
    EXPECT_TRUE(bar._title_label->text().isEmpty());
    EXPECT_EQ(bar.layout()->itemAt(0)->widget(), bar._logo_icon);
    EXPECT_EQ(bar.layout()->itemAt(3)->widget(), bar._minimize_button);
}

TEST(TrayWidgetTitleBarLayoutTest, AppendedWidgetsFollowTheMinimiseButtonInOrder)
{
    TrayWidgetTitleBar bar("Title");
    auto* share = new QToolButton();
    auto* menu = new QToolButton();
    auto* layout = qobject_cast<QBoxLayout*>(bar.layout());
    ASSERT_NE(layout, nullptr);
    layout->insertWidget(-1, share);
    layout->insertWidget(-1, menu);
    ASSERT_EQ(layout->count(), 6);
    EXPECT_EQ(layout->itemAt(3)->widget(), bar._minimize_button);
    EXPECT_EQ(layout->itemAt(4)->widget(), share);
    EXPECT_EQ(layout->itemAt(5)->widget(), menu);
    EXPECT_EQ(share->parent(), &bar);
}

}   // namespace
