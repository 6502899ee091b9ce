#include "Hushlens/GUI/SettingsSaveBottomBar.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "Common/GUI/BoxShadowPushButton.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class SettingsSaveBottomBarTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
    SettingsSaveBottomBar bar;
};

TEST_F(SettingsSaveBottomBarTest, ANewBarRelaysBothClicks)
{
    QSignalSpy discards(&bar, &SettingsSaveBottomBar::discardChangesClicked);
    QSignalSpy saves(&bar, &SettingsSaveBottomBar::saveClicked);
    bar._discard_button->click();
    bar._save_button->click();
    EXPECT_EQ(discards.count(), 1);
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(bar._discard_button->text(), "Discard Changes");
    EXPECT_EQ(bar._save_button->objectName(), "SettingsSaveBottomBarRightMostButton");
}

TEST_F(SettingsSaveBottomBarTest, NothingPendingGreysBothButtonsWithoutHidingThem)
{
    QSignalSpy saves(&bar, &SettingsSaveBottomBar::saveClicked);
    bar.setModificationsState(false);
    bar._save_button->click();
    EXPECT_EQ(saves.count(), 0);
    EXPECT_FALSE(bar._discard_button->isEnabled());
    EXPECT_FALSE(bar._save_button->isHidden());
    bar.setModificationsState(true);
    bar._save_button->click();
    EXPECT_EQ(saves.count(), 1);
}

TEST_F(SettingsSaveBottomBarTest, DiscardThenSaveAtTheRightEndSevenPixelsApart)
{
    bar.resize(270, 48);
    bar.show();
    QCoreApplication::processEvents();
    const QRect discard = bar._discard_button->geometry();
    const QRect save = bar._save_button->geometry();
    EXPECT_EQ(discard.size(), QSize(136, 32));
    EXPECT_EQ(save.left(), discard.right() + 1);
    // The sheet's margins lie inside a button's geometry: the save button's 7 px left margin is the gap.
    EXPECT_EQ(save.width(), 136 + 7);
    EXPECT_EQ(save.right(), bar.rect().right());
}

// In a column narrower than both buttons side by side they stand one above the other at its right edge, and side by
// side again once it is wide enough.
TEST_F(SettingsSaveBottomBarTest, NarrowerThanBothButtonsTheBarStandsThemOneAboveTheOther)
{
    QWidget column;
    auto* narrow = new SettingsSaveBottomBar(&column);
    column.resize(320, 100);
    column.show();
    narrow->setGeometry(0, 0, 200, 88);
    QCoreApplication::processEvents();
    QRect discard = narrow->_discard_button->geometry();
    QRect save = narrow->_save_button->geometry();
    EXPECT_TRUE(narrow->rect().contains(discard));
    EXPECT_TRUE(narrow->rect().contains(save));
    EXPECT_LT(discard.bottom(), save.top());
    EXPECT_EQ(discard.right(), narrow->rect().right());
    EXPECT_EQ(save.right(), narrow->rect().right());
    EXPECT_EQ(narrow->minimumSizeHint().width(), 136 + 7);

    narrow->setGeometry(0, 0, 318, 48);
    QCoreApplication::processEvents();
    discard = narrow->_discard_button->geometry();
    save = narrow->_save_button->geometry();
    EXPECT_EQ(save.left(), discard.right() + 1);
    EXPECT_EQ(save.top(), discard.top());
    EXPECT_EQ(save.right(), narrow->rect().right());
}

}   // namespace
