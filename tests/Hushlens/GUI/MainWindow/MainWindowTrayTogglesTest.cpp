// The tray menu's feature switches: store first, then apply, with their log lines; the feature toasts.
#include <QElapsedTimer>
#include <QLabel>

#include "Hushlens/GUI/FeatureEnabledNotificationWidget.h"
#include "Hushlens/GUI/PresenseDetectionNotificationWidget.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

struct ToggleCase {
    const char* name;
    std::function<void(MainWindow&)> toggle;
    const char* property;
    orvel_json::Value stored;
    const char* applier;
    const char* start_line;
    const char* end_line;
};

class MainWindowTrayToggleTest : public MainWindowTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(MainWindowTrayToggleTest, StoresThenApplies)
{
    const ToggleCase& c = GetParam();
    make_window();
    process_posted();
    std::optional<orvel_json::Value> stored_at_applier;
    window->on_call = [&](const std::string& name) {
        if (name == c.applier && !stored_at_applier)
            stored_at_applier = main_window_store::stored(store(), c.property);
    };
    window->calls.clear();
    c.toggle(*window);
    window->on_call = nullptr;
    EXPECT_EQ(stored_at_applier, c.stored) << "the applier reads the value already stored";
    EXPECT_EQ(main_window_store::stored(store(), c.property), c.stored);
    EXPECT_NE(std::find(window->calls.begin(), window->calls.end(), c.applier), window->calls.end());
    EXPECT_EQ(log.count(c.start_line), 1);
    EXPECT_EQ(log.count(c.end_line), 1);
}

INSTANTIATE_TEST_SUITE_P(Slots, MainWindowTrayToggleTest, ::testing::Values(
    ToggleCase{"PrivacyView", [](MainWindow& w) { w._onPrivacyGuardToggledOnTrayMenu(true); },
        UserSettingsManager::PrivacyViewEnabled, orvel_json::Value(true), "_updatePrivacyGuardEnabled",
        "MainWindow._onPrivacyGuardToggledOnTrayMenu: start", "MainWindow._onPrivacyGuardToggledOnTrayMenu: handled"},
    ToggleCase{"PrivacyMode", [](MainWindow& w) { w._onPrivacyModeToggledOnTrayMenu(PrivacyMode::Dim); },
        UserSettingsManager::EffectMode, orvel_json::Value("Dim"), "_updatePrivacyGuardModeAndParameters",
        "MainWindow._onPrivacyModeToggledOnTrayMenu: start", "MainWindow._onPrivacyModeToggledOnTrayMenu: handled"},
    ToggleCase{"VisibleArea", [](MainWindow& w) { w._onVisibleAreaModeToggledOnTrayMenu(VisibleAreaMode::Window); },
        UserSettingsManager::EffectShape, orvel_json::Value("Window"), "_updatePrivacyGuardGeometry",
        "MainWindow._onVisibleAreaModeToggledOnTrayMenu: start",
        "MainWindow._onVisibleAreaModeToggledOnTrayMenu: handled"},
    ToggleCase{"PresenceDetection", [](MainWindow& w) { w._onPresenceDetectionToggledOnTrayMenu(true); },
        UserSettingsManager::PresenceDetectionEnabled, orvel_json::Value(true), "_updatePresenceDetectionConfig",
        "MainWindow._onPresenceDetectionToggledOnTrayMenu: start",
        "MainWindow._onPresenceDetectionToggledOnTrayMenu: handled"},
    ToggleCase{"WindowSwitching", [](MainWindow& w) { w._onWindowSwitchingToggledOnTrayMenu(true); },
        UserSettingsManager::WindowSwitchingEnabled, orvel_json::Value(true), "_updateWindowSwitcherFromUserSettings",
        "MainWindow._onWindowSwitchingToggledOnTrayMenu: start",
        "MainWindow._onWindowSwitchingToggledOnTrayMenu: handled"},
    ToggleCase{"GazeOverlay", [](MainWindow& w) { (void)w._onGazeOverlayToggledOnTrayMenu(true); },
        UserSettingsManager::GazeOverlayEnabled, orvel_json::Value(true), "_updateGazeOverlay",
        "MainWindow._onGazeOverlayToggledOnTrayMenu: start", "MainWindow._onGazeOverlayToggledOnTrayMenu: handled"},
    ToggleCase{"MouseJump", [](MainWindow& w) { w._onMouseJumpToggledOnTrayMenu(true); },
        UserSettingsManager::MouseJumpEnabled, orvel_json::Value(true), "_updateMouseJump",
        "MainWindow._onMouseJumpToggledOnTrayMenu: start with True", "MainWindow._onMouseJumpToggledOnTrayMenu: handled"},
    ToggleCase{"MouseWarping", [](MainWindow& w) { w._onMouseWarpingToggledOnTrayMenu(true); },
        UserSettingsManager::MouseWarpingEnabled, orvel_json::Value(true), "_updateMouseWarping",
        "MainWindow._onMouseWarpingToggledOnTrayMenu: start with True",
        "MainWindow._onMouseWarpingToggledOnTrayMenu: handled"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TheStoredModesReadBackAsTheSameMembers)
{
    make_window();
    window->_onPrivacyModeToggledOnTrayMenu(PrivacyMode::Dim);
    window->_onVisibleAreaModeToggledOnTrayMenu(VisibleAreaMode::Rectangular);
    const TraySettingsConfig tray = window->_getTraySettingsConfig();
    EXPECT_EQ(tray.privacy_mode(), PrivacyMode::Dim);
    EXPECT_EQ(tray.visible_area_mode(), VisibleAreaMode::Rectangular);
}

TEST_F(MainWindowTest, ThePrivacyToastFollowsOnAndOff)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    window->_onPrivacyGuardToggledOnTrayMenu(true);
    ASSERT_TRUE(window->_privacy_view_enabled_notification);
    FeatureEnabledNotificationWidget* first = window->_privacy_view_enabled_notification;
    EXPECT_TRUE(first->isFeatureEnabled());
    EXPECT_EQ(first->featureName(), "Privacy Filter");   // the variant's name of the feature
    window->_onPrivacyGuardToggledOnTrayMenu(false);
    ASSERT_TRUE(window->_privacy_view_enabled_notification);
    EXPECT_NE(window->_privacy_view_enabled_notification.data(), first) << "the second replaces the first";
    EXPECT_FALSE(window->_privacy_view_enabled_notification->isFeatureEnabled());
    EXPECT_EQ(window->count("_toastNotifyPrivacyViewEnabled"), 2u);
}

TEST_F(MainWindowTest, ASecondPrivacyToastRemovesTheFirstAtOnceAndOnlyTheSecondRunsItsTime)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    window->_onPrivacyGuardToggledOnTrayMenu(true);
    QPointer<FeatureEnabledNotificationWidget> first = window->_privacy_view_enabled_notification;
    ASSERT_TRUE(first);
    window->_onPrivacyGuardToggledOnTrayMenu(false);
    QPointer<FeatureEnabledNotificationWidget> second = window->_privacy_view_enabled_notification;
    ASSERT_TRUE(second);
    QElapsedTimer since_second;
    since_second.start();
    EXPECT_FALSE(first->isVisible()) << "removed at once, without waiting for its timer";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "gone before its own timer could reach the window";

    // The removal disconnects every receiver of the toast's timeout, so the field is what shows it ran.
    ASSERT_TRUE(process_until([&] { return !window->_privacy_view_enabled_notification; }));
    // A coarse timer may run out up to 5 % early.
    EXPECT_GE(since_second.elapsed(), 1900 * 95 / 100) << "the second runs its full time";
    EXPECT_TRUE(!second || !second->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(second);
}

TEST_F(MainWindowTest, WithoutAValidMainScreenThePrivacyToastGoesToTheScreenAtTheOrigin)
{
    make_window();   // nothing stored: no valid main tracking screen
    process_posted();
    window->_toastNotifyPrivacyViewEnabled();
    FeatureEnabledNotificationWidget* toast = window->_privacy_view_enabled_notification;
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_FALSE(toast->isFeatureEnabled()) << "the stored state";
    EXPECT_EQ(toast->findChild<QLabel*>("ShortcutLabel"), nullptr);
    const QRect area = QGuiApplication::screenAt(QPoint(0, 0))->availableGeometry();
    EXPECT_EQ(toast->pos(), QPoint(area.right() - toast->width() - 12, area.top() + 111));
    EXPECT_EQ(log.count("get_current_screens_configuration: 6"), 1);
    window->_closeAndDeletePrivacyViewEnabledNotificationWidget();
    EXPECT_FALSE(window->_privacy_view_enabled_notification);
    window->_closeAndDeletePrivacyViewEnabledNotificationWidget();   // nothing left: nothing happens
}

TEST_F(MainWindowTest, PresenceOffClosesAnOpenCountdownToastOnLeavesIt)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    window->_trayMenu()->setTrackerChecked(true);   // detection runs, so switching it on keeps the toast
    window->calls.clear();
    auto* toast = new PresenseDetectionNotificationWidget("Locking soon");
    window->_presence_detection_notification = toast;
    window->_onPresenceDetectionToggledOnTrayMenu(true);
    EXPECT_TRUE(window->_presence_detection_notification);
    window->_onPresenceDetectionToggledOnTrayMenu(false);
    EXPECT_FALSE(window->_presence_detection_notification);
    const auto handled = std::find(window->calls.begin(), window->calls.end(), "_updatePresenceDetectionConfig");
    const auto closed
        = std::find(window->calls.begin(), window->calls.end(), "_closeAndDeletePresenceDetectionNotificationWidget");
    EXPECT_LT(handled, closed);
}

TEST_F(MainWindowTest, TheGazeSlotReturnsTheAppliersAnswer)
{
    make_window();   // the tracker is off: the overlay stays hidden
    process_posted();
    EXPECT_FALSE(window->_onGazeOverlayToggledOnTrayMenu(true));
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::GazeOverlayEnabled));
    window->_show_gaze_overlay_activated_by_quick_setup = true;
    EXPECT_TRUE(window->_onGazeOverlayToggledOnTrayMenu(false));
}

TEST_F(MainWindowTest, TheStoreMessagesBecomeErrorAndWarningLines)
{
    make_window();
    const int errors = log.count("(ERROR ");
    const int warnings = log.count("(WARNING ");
    window->_onExceptionOccurredInUserSettingsManager("cannot write Effect Mode");
    window->_onWarningOccurredInUserSettingsManager("cannot read settings.bin");
    EXPECT_EQ(log.count("(ERROR "), errors + 1);
    EXPECT_EQ(log.count("(WARNING "), warnings + 1);
    EXPECT_EQ(log.count("cannot write Effect Mode"), 1);
    EXPECT_EQ(log.count("cannot read settings.bin"), 1);
}

}   // namespace
}   // namespace orvel_test
