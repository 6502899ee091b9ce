#include "Hushlens/GUI/TrayMenu.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Common/GUI/animated_toggle.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

TraySettingsConfig tray_settings(bool privacy, bool presence, bool gaze, bool switching, bool jump, bool warping,
                                 PrivacyMode mode = PrivacyMode::Blur,
                                 VisibleAreaMode area = VisibleAreaMode::Circular)
{
    return TraySettingsConfig(FeaturesEnabledConfig(privacy, presence, gaze, switching, jump, warping), mode, area);
}

class TrayMenuTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    TrayMenu menu{nullptr};
};

struct TrackerCase {
    const char* name;
    std::vector<bool> calls;
    std::vector<bool> emitted;
    bool checked;
};

class TrayMenuTrackerTest : public TrayMenuTest, public ::testing::WithParamInterface<TrackerCase> {};

TEST_P(TrayMenuTrackerTest, AnnouncesOnlyChangesOfTheTrackerSwitch)
{
    QSignalSpy changes(&menu, &TrayMenu::TrackerActivationStateChanged);
    for (bool value : GetParam().calls)
        menu.setTrackerChecked(value);
    std::vector<bool> emitted;
    for (const QList<QVariant>& change : changes)
        emitted.push_back(change.at(0).toBool());
    EXPECT_EQ(emitted, GetParam().emitted);
    EXPECT_EQ(menu.isTrackerChecked(), GetParam().checked);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayMenuTrackerTest, ::testing::Values(
    TrackerCase{"StartsOff", {}, {}, false},
    TrackerCase{"OffAgainIsNoChange", {false}, {}, false},
    TrackerCase{"On", {true}, {true}, true},
    TrackerCase{"OnTwice", {true, true}, {true}, true},
    TrackerCase{"OnOffOn", {true, false, true}, {true, false, true}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrayMenuTest, ToggleTrackerFlipsAndAnnounces)
{
    QSignalSpy changes(&menu, &TrayMenu::TrackerActivationStateChanged);
    menu.toggleTracker();
    menu.toggleTracker();
    ASSERT_EQ(changes.count(), 2);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_FALSE(changes.at(1).at(0).toBool());
}

TEST_F(TrayMenuTest, FillingFromSettingsEmitsForEverySwitchThatChangesButNotTheTracker)
{
    QSignalSpy privacy(&menu, &TrayMenu::PrivacyViewToggled);
    QSignalSpy presence(&menu, &TrayMenu::PresenceDetectionToggled);
    QSignalSpy gaze(&menu, &TrayMenu::GazeOverlayToggled);
    QSignalSpy switching(&menu, &TrayMenu::WindowSwitchingToggled);
    QSignalSpy jump(&menu, &TrayMenu::MouseJumpToggled);
    QSignalSpy warping(&menu, &TrayMenu::MouseWarpingToggled);
    QSignalSpy mode(&menu, &TrayMenu::ModeToggled);
    QSignalSpy area(&menu, &TrayMenu::VisibleAreaToggled);
    QSignalSpy tracker(&menu, &TrayMenu::TrackerActivationStateChanged);

    menu.updateWithUserSettings(tray_settings(true, false, true, false, false, true, PrivacyMode::Dim));
    EXPECT_EQ(privacy.count(), 1);
    EXPECT_EQ(presence.count(), 0);
    EXPECT_EQ(gaze.count(), 1);
    EXPECT_EQ(switching.count(), 0);
    EXPECT_EQ(jump.count(), 0);
    EXPECT_EQ(warping.count(), 1);
    ASSERT_EQ(mode.count(), 1);
    EXPECT_EQ(mode.at(0).at(0).value<PrivacyMode>(), PrivacyMode::Dim);
    EXPECT_EQ(area.count(), 0);
    EXPECT_EQ(tracker.count(), 0);
    EXPECT_TRUE(menu.isGazeOverlayChecked());
    EXPECT_EQ(menu.privacyMode(), PrivacyMode::Dim);

    // The same settings again change nothing and announce nothing.
    menu.updateWithUserSettings(tray_settings(true, false, true, false, false, true, PrivacyMode::Dim));
    EXPECT_EQ(privacy.count(), 1);
    EXPECT_EQ(mode.count(), 1);
    menu.updateWithUserSettings(
        tray_settings(true, false, true, false, false, true, PrivacyMode::Dim, VisibleAreaMode::Window));
    ASSERT_EQ(area.count(), 1);
    EXPECT_EQ(area.at(0).at(0).value<VisibleAreaMode>(), VisibleAreaMode::Window);
}

TEST_F(TrayMenuTest, ThePrivacySwitchAnnouncesThroughTheWindow)
{
    QSignalSpy privacy(&menu, &TrayMenu::PrivacyViewToggled);
    menu._toggle_privacy_view->setChecked(true);
    ASSERT_EQ(privacy.count(), 1);
    EXPECT_TRUE(privacy.at(0).at(0).toBool());
}

TEST_F(TrayMenuTest, SettingsButtonAndObjectNames)
{
    QSignalSpy settings(&menu, &TrayMenu::SettingsDialogCalled);
    EXPECT_EQ(menu._settings_button->objectName(), "TrayMenuSettingsButton");
    EXPECT_EQ(menu._settings_button->focusPolicy(), Qt::NoFocus);
    menu._settings_button->click();
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(menu._main_frame->objectName(), "TrayMenuMainFrame");
    EXPECT_EQ(menu._powered_by_and_logo_widget->objectName(), "TrayPoweredByCorvaneWidget");
    EXPECT_EQ(menu._tray_menu_title_bar->_title_label->text(), "Orvel Eye Zevarez");
}

TEST_F(TrayMenuTest, MinimiseHidesTheWindowWithoutDestroyingIt)
{
    menu.show();
    menu.setTrackerChecked(true);
    menu._tray_menu_title_bar->_minimize_button->click();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(menu.isTrackerChecked());
}

TEST_F(TrayMenuTest, FocusOutHidesOnlyWhileSignallingIsOn)
{
    QSignalSpy focus_out(&menu, &TrayWidget::FocusOut);
    menu.show();
    menu.setSignalFocusOut(false);
    QFocusEvent lost(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&menu, &lost);
    EXPECT_EQ(focus_out.count(), 0);
    EXPECT_TRUE(menu.isVisible());
    menu.setSignalFocusOut(true);
    QFocusEvent lost_again(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&menu, &lost_again);
    EXPECT_EQ(focus_out.count(), 1);
    EXPECT_FALSE(menu.isVisible());
}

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
    QSignalSpy minimise(bar, &TrayWidgetTitleBar::MinimizeButtonClicked);
    bar->_minimize_button->click();
    EXPECT_EQ(minimise.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayWidgetTitleBarTest, ::testing::Values(
    TitleBarCase{"Interactive", true, true},
    TitleBarCase{"NotInteractive", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace

namespace {

TEST_F(TrayMenuTest, TheTrackerRowSwitchAndTheWindowFollowEachOther)
{
    QSignalSpy changes(&menu, &TrayMenu::TrackerActivationStateChanged);
    menu._tracker_activation_toggle->setChecked(true);
    EXPECT_TRUE(menu.isTrackerChecked());
    menu.setTrackerChecked(false);
    EXPECT_FALSE(menu._tracker_activation_toggle->isChecked());
    ASSERT_EQ(changes.count(), 2);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_FALSE(changes.at(1).at(0).toBool());
}

}   // namespace

namespace {

TEST_F(TrayMenuTest, KeepsTheLastHeadPoseForItsIndicator)
{
    EXPECT_FALSE(menu.lastHeadPose().has_value());
    corvane::oculith::HeadPose pose;
    pose.is_lost = false;
    menu.updateTracking(pose, corvane::oculith::PersonModel{});
    menu.updateTracking(pose, corvane::oculith::PersonModel{});
    EXPECT_EQ(menu.trackingUpdateCount(), 2);
    EXPECT_EQ(menu.lastHeadPose(), pose);
}

}   // namespace
