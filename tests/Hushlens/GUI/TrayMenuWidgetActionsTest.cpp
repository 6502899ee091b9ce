#include "Hushlens/GUI/TrayMenuWidgetActions.h"

#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

QFrame* built_box(QMenu& menu, QWidgetAction& action)
{
    return qobject_cast<QFrame*>(action.requestWidget(&menu));
}

TEST(VersionAndAccountInfoBoxMenuActionTest, AVersionSetBeforeTheBuildIsShownThenNoLongerPending)
{
    QMenu menu;
    VersionAndAccountInfoBoxMenuAction action(false, &menu);
    action.setAppVersion("Current Version 2.6.2");
    action.setAppVersion("Current Version 2.6.3");
    EXPECT_EQ(action.pendingAppVersion(), QString("Current Version 2.6.3"));
    QFrame* box = built_box(menu, action);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), "InfoBoxMenuActionFrame");
    ASSERT_NE(action.appVersionLabel(), nullptr);
    EXPECT_EQ(action.appVersionLabel()->text(), "Current Version 2.6.3");
    EXPECT_EQ(action.pendingAppVersion(), std::nullopt);
    EXPECT_TRUE(action.text().isEmpty());
}

TEST(VersionAndAccountInfoBoxMenuActionTest, AVersionSetAfterTheBuildReplacesTheLineAtOnce)
{
    QMenu menu;
    VersionAndAccountInfoBoxMenuAction action(false, &menu);
    built_box(menu, action);
    action.setAppVersion("Current Version 3.0");
    EXPECT_EQ(action.appVersionLabel()->text(), "Current Version 3.0");
    EXPECT_EQ(action.pendingAppVersion(), std::nullopt);
}

TEST(VersionAndAccountInfoBoxMenuActionTest, WithAccountManagementTheAccountLineIsAboveTheVersion)
{
    QMenu menu;
    VersionAndAccountInfoBoxMenuAction action(true, &menu);
    action.setAppVersion("Current Version 2.6.3");
    QFrame* box = built_box(menu, action);
    ASSERT_NE(box, nullptr);
    QLayout* layout = box->layout();
    ASSERT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->itemAt(0)->widget(), action.userAccountLabel());
    EXPECT_EQ(layout->itemAt(1)->widget(), action.appVersionLabel());
    EXPECT_EQ(action.userAccountLabel()->objectName(), "AccountNameLabel");
    EXPECT_EQ(action.appVersionLabel()->objectName(), "AppVersionLabel");
    EXPECT_TRUE(action.userAccountLabel()->text().isEmpty());
    EXPECT_TRUE(action.userAccountLabel()->isHidden()) << "nobody signed in: no empty line above the version";
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(layout->spacing(), 0);
    EXPECT_EQ(box->parent(), &menu);
}

TEST(VersionAndAccountInfoBoxMenuActionTest, AnEmptyAccountTextEmptiesAndHidesTheLineWhichStaysInItsPlace)
{
    QMenu menu;
    VersionAndAccountInfoBoxMenuAction action(true, &menu);
    action.setUserAccount("user@example.invalid");
    QFrame* box = built_box(menu, action);
    EXPECT_EQ(action.userAccountLabel()->text(), "user@example.invalid");
    EXPECT_FALSE(action.userAccountLabel()->isHidden());
    action.setUserAccount("");
    EXPECT_TRUE(action.userAccountLabel()->text().isEmpty());
    EXPECT_TRUE(action.userAccountLabel()->isHidden());
    EXPECT_EQ(box->layout()->count(), 2);
    action.setUserAccount("next@example.invalid");
    EXPECT_FALSE(action.userAccountLabel()->isHidden());
    EXPECT_EQ(box->layout()->itemAt(0)->widget(), action.userAccountLabel());
}

TEST(VersionAndAccountInfoBoxMenuActionTest, WithoutAccountManagementAccountTextsStayPendingAndUnseen)
{
    QMenu menu;
    VersionAndAccountInfoBoxMenuAction action(false, &menu);
    action.setUserAccount("before@example.invalid");
    QFrame* box = built_box(menu, action);
    ASSERT_EQ(box->layout()->count(), 1);
    EXPECT_EQ(action.userAccountLabel(), nullptr);
    EXPECT_EQ(action.pendingUserAccount(), std::nullopt);
    action.setUserAccount("after@example.invalid");
    EXPECT_EQ(action.pendingUserAccount(), QString("after@example.invalid"));
    EXPECT_EQ(box->findChildren<QLabel*>().size(), 1);
}

TEST(VersionAndAccountInfoBoxMenuActionTest, AGoneBoxReadsAsAbsentAndTextsWaitAgain)
{
    QMenu menu;
    VersionAndAccountInfoBoxMenuAction action(true, &menu);
    delete built_box(menu, action);
    EXPECT_EQ(action.appVersionLabel(), nullptr);
    action.setAppVersion("Current Version 2.6.3");
    EXPECT_EQ(action.pendingAppVersion(), QString("Current Version 2.6.3"));
}

TEST(MenuTitleActionTest, ShowsItsTextInTheGreyBoxWithTheAccountLook)
{
    QMenu menu;
    MenuTitleAction action("Share with Friends", &menu);
    QFrame* box = built_box(menu, action);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), "InfoBoxMenuActionFrame");
    ASSERT_EQ(box->layout()->count(), 1);
    auto* label = qobject_cast<QLabel*>(box->layout()->itemAt(0)->widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName(), "AccountNameLabel");
    EXPECT_EQ(label->text(), "Share with Friends");
    EXPECT_TRUE(action.text().isEmpty());
    EXPECT_EQ(action.titleText(), "Share with Friends");
}

}   // namespace
