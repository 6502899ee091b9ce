#include "Hushlens/GUI/AppInTrayPopupWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Hushlens/GUI/FeatureGuidanceDialog.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class AppInTrayPopupWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
    AppInTrayPopupWidget popup{nullptr};
};

struct CloseCase {
    const char* name;
    bool dont_show_again;
};

class AppInTrayPopupCloseTest : public AppInTrayPopupWidgetTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AppInTrayPopupCloseTest, CloseCarriesTheBoxAndLeavesThePopupUp)
{
    popup.show();
    QSignalSpy closed(&popup, &AppInTrayPopupWidget::closeClicked);
    popup._checkbox->setChecked(GetParam().dont_show_again);
    popup._close_button->click();
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toBool(), GetParam().dont_show_again);
    EXPECT_TRUE(popup.isVisible()) << "its owner closes it";
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInTrayPopupCloseTest, ::testing::Values(
    CloseCase{"ShowAgain", false},
    CloseCase{"DontShowAgain", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppInTrayPopupWidgetTest, BuildsTheCardWithItsTextsAndTheFrameAsOnlyChildWidget)
{
    EXPECT_EQ(popup.findChild<QLabel*>("TitleLabel")->text(), "Orvel Eye Zevarez");
    EXPECT_EQ(popup.findChild<QLabel*>("InfoLabel")->text(), "The Orvel Eye Zevarez is still running in your tray.");
    EXPECT_EQ(popup._checkbox->text(), "Don't show this again");
    EXPECT_FALSE(popup._checkbox->isChecked());
    EXPECT_EQ(popup._gif_player_label->objectName(), "UserTipImage");
    EXPECT_EQ(popup._close_button->objectName(), "CloseButton");
    EXPECT_TRUE(popup.testAttribute(Qt::WA_TranslucentBackground));
    const auto direct = popup.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(direct.size(), 1);
    EXPECT_NE(qobject_cast<QFrame*>(direct.front()), nullptr);
}

TEST_F(AppInTrayPopupWidgetTest, LosingFocusNeitherHidesItNorSignalsFocusOut)
{
    popup.show();
    QSignalSpy focus_out(&popup, &TrayWidget::FocusOut);
    QFocusEvent event(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&popup, &event);
    EXPECT_EQ(focus_out.count(), 0);
    EXPECT_TRUE(popup.isVisible());
}

TEST_F(AppInTrayPopupWidgetTest, ShowingMasksAndStartsTheClipAndHidingStopsIt)
{
    EXPECT_EQ(popup._gif_player_label->movie_for_testing()->state(), QMovie::NotRunning);
    for (int round = 0; round < 2; ++round) {
        popup.show();
        EXPECT_EQ(popup._gif_player_label->movie_for_testing()->state(), QMovie::Running) << round;
        EXPECT_FALSE(popup._gif_player_label->mask().isEmpty()) << round;
        popup.hide();
        EXPECT_EQ(popup._gif_player_label->movie_for_testing()->state(), QMovie::NotRunning) << round;
    }
}

TEST_F(AppInTrayPopupWidgetTest, AResizeWhileTheClipIsEmptyKeepsTheEarlierMask)
{
    popup.show();
    const QRegion mask = popup._gif_player_label->mask();
    ASSERT_FALSE(mask.isEmpty());
    popup._gif_player_label->resize(0, 0);
    popup.resize(popup.width() + 10, popup.height());
    QResizeEvent event(popup.size(), popup.size());
    QApplication::sendEvent(&popup, &event);
    EXPECT_EQ(popup._gif_player_label->mask(), mask);
}

}   // namespace
