#include "Hushlens/GUI/TrayHeaderInfoBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TrayHeaderInfoBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar.resize(275, 19);
        bar.show();
    }

    QLabel* info_label() const { return qobject_cast<QLabel*>(bar.layout()->itemAt(1)->widget()); }

    TrayHeaderInfoBar bar{"Support & Community", "Visit"};
    QSignalSpy clicked{&bar, &TrayHeaderInfoBar::clicked};
};

TEST_F(TrayHeaderInfoBarTest, IconTextStretchAndButtonFromLeftToRight)
{
    QLayout* layout = bar.layout();
    ASSERT_EQ(layout->count(), 4);
    EXPECT_NE(qobject_cast<QSvgWidget*>(layout->itemAt(0)->widget()), nullptr);
    ASSERT_NE(info_label(), nullptr);
    EXPECT_EQ(info_label()->text(), "Support & Community");
    EXPECT_NE(layout->itemAt(2)->spacerItem(), nullptr);
    EXPECT_EQ(layout->itemAt(3)->widget(), bar._cta_button);
    EXPECT_EQ(bar._cta_button->text(), "Visit");
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(layout->spacing(), 0);
    EXPECT_TRUE(bar.objectName().isEmpty());
}

TEST_F(TrayHeaderInfoBarTest, OnlyTheButtonReportsAClick)
{
    QTest::mouseClick(info_label(), Qt::LeftButton);
    QTest::mouseClick(bar.layout()->itemAt(0)->widget(), Qt::LeftButton);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.layout()->itemAt(2)->geometry().center());
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(bar._cta_button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(TrayHeaderInfoBarTest, TheButtonNeverTakesKeyboardFocus)
{
    EXPECT_EQ(bar._cta_button->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(bar._cta_button, Qt::LeftButton);
    EXPECT_FALSE(bar._cta_button->hasFocus());
}

TEST_F(TrayHeaderInfoBarTest, NewButtonTextKeepsTheInfoText)
{
    bar.setCTAButtonText("Join");
    EXPECT_EQ(bar._cta_button->text(), "Join");
    EXPECT_EQ(info_label()->text(), "Support & Community");
    EXPECT_EQ(clicked.count(), 0);
}

TEST(TrayHeaderInfoBarEmptyTest, AnEmptyTextKeepsIconStretchAndButton)
{
    TrayHeaderInfoBar bar("", "Visit");
    ASSERT_EQ(bar.layout()->count(), 4);
    EXPECT_NE(qobject_cast<QSvgWidget*>(bar.layout()->itemAt(0)->widget()), nullptr);
    EXPECT_EQ(bar.layout()->itemAt(3)->widget(), bar._cta_button);
}

TEST(TrayHeaderInfoBarStyleTest, OutsideTheVariantWindowTheSheetGivesNoFixedHeight)
{
    QWidget host;
    auto* bar = new TrayHeaderInfoBar("Support & Community", "Visit", &host);
    bar->setObjectName("DiscordBar");
    host.show();
    EXPECT_NE(bar->minimumHeight(), 19);
    EXPECT_NE(bar->maximumHeight(), 19);
}

}   // namespace
