#include "Hushlens/GUI/TrayModeWidget.h"

#include <QAbstractButton>
#include <QLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "Common/GUI/ConnectedSwitch.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class TrayModeWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    QPushButton* button(const char* object_name) const
    {
        return row._blur_dim_switch->findChild<QPushButton*>(object_name);
    }

    TrayModeWidget row;
    QSignalSpy toggled{&row, &TrayModeWidget::ModeToggled};
};

TEST_F(TrayModeWidgetTest, ANewRowShowsBlurAndEmittedNothing)
{
    ASSERT_NE(button("ConnectedButtonLeft"), nullptr);
    ASSERT_NE(button("ConnectedButtonRight"), nullptr);
    EXPECT_EQ(button("ConnectedButtonLeft")->text(), "Blur");
    EXPECT_EQ(button("ConnectedButtonRight")->text(), "Dim");
    EXPECT_TRUE(button("ConnectedButtonLeft")->isChecked());
    EXPECT_FALSE(button("ConnectedButtonRight")->isChecked());
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_EQ(row._blur_dim_switch->parent(), &row);
    EXPECT_TRUE(row.objectName().isEmpty());
}

TEST_F(TrayModeWidgetTest, TheTitleIsMode)
{
    auto* title = qobject_cast<QLabel*>(row.layout()->itemAt(0)->widget());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->toolTip(), "Mode");
}

TEST_F(TrayModeWidgetTest, SetModeReportsOnlyAChangeBeforeReturning)
{
    row.setMode(PrivacyMode::Blur);
    EXPECT_EQ(toggled.count(), 0);
    row.setMode(PrivacyMode::Dim);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled.at(0).at(0).value<PrivacyMode>(), PrivacyMode::Dim);
    EXPECT_TRUE(button("ConnectedButtonRight")->isChecked());
    EXPECT_FALSE(button("ConnectedButtonLeft")->isChecked());
    row.setMode(PrivacyMode::Dim);
    EXPECT_EQ(toggled.count(), 1);
}

TEST_F(TrayModeWidgetTest, AClickOnTheCheckedButtonEmitsNothingAndOnTheOtherOne)
{
    button("ConnectedButtonLeft")->click();
    EXPECT_EQ(toggled.count(), 0);
    button("ConnectedButtonRight")->click();
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled.at(0).at(0).value<PrivacyMode>(), PrivacyMode::Dim);
    button("ConnectedButtonLeft")->click();
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_EQ(toggled.at(1).at(0).value<PrivacyMode>(), PrivacyMode::Blur);
}

struct ModeTableCase {
    const char* name;
    int index;
    PrivacyMode mode;
};

class TrayModeWidgetTableTest : public ::testing::TestWithParam<ModeTableCase> {};

TEST_P(TrayModeWidgetTableTest, TableGivesBothDirections)
{
    orvel_test::ensure_thin_windows_info();
    TrayModeWidget row;
    EXPECT_EQ(row.modeForIndex(GetParam().index), GetParam().mode);
    EXPECT_EQ(row.indexForMode(GetParam().mode), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayModeWidgetTableTest, ::testing::Values(
    ModeTableCase{"Blur", 0, PrivacyMode::Blur},
    ModeTableCase{"Dim", 1, PrivacyMode::Dim}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrayModeWidgetTest, AnIndexOutsideTheTableIsNoMode)
{
    EXPECT_EQ(row.modeForIndex(2), std::nullopt);
    EXPECT_EQ(row.modeForIndex(-1), std::nullopt);
}

}   // namespace
