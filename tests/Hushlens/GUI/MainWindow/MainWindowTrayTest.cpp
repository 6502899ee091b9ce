// The tray icon, the tray menu's filling and wiring, and the tracker switch.
#include <QAction>
#include <QFocusEvent>
#include <QMenu>

#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

std::vector<std::string> _menu_texts(TrayIcon* tray_icon)
{
    std::vector<std::string> texts;
    for (const QAction* action : tray_icon->contextMenu()->actions())
        texts.push_back(action->isSeparator() ? "--" : action->text().toStdString());
    return texts;
}

const std::vector<std::string> APPLIERS = { "_updateGazeOverlay", "_updateExtensionsAPI", "_updateMouseJump",
    "_updateMouseWarping", "_updateCurrentGameConnectionStatusCard", "_updatePrivacyGuardEnabled",
    "_updatePresenceDetectionConfig", "_updateWindowSwitcherFromUserSettings" };

std::vector<std::string> _after(const std::vector<std::string>& calls, const std::string& first)
{
    const auto at = std::find(calls.begin(), calls.end(), first);
    return at == calls.end() ? std::vector<std::string> {} : std::vector<std::string>(at + 1, calls.end());
}

TEST_F(MainWindowTest, TheTrayIconOffersItsEntriesInOrder)
{
    make_window();
    EXPECT_EQ(_menu_texts(window->_tray_icon),
        (std::vector<std::string> {
            "Open Orvel Eye Zevarez", "Open Quick Access", "--", "Start Zevarez", "--", "Quit" }));
}

TEST_F(MainWindowTest, SwitchingOnWithAnAcceptingBackendStartsTracking)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    int reconfiguration_requests = 0;
    QObject::connect(window.get(), &MainWindow::_reconfigurationMenuRequired, window.get(),
        [&](const QString&) { ++reconfiguration_requests; });
    window->calls.clear();
    window->_tray_menu->setTrackerChecked(true);
    process_posted();
    EXPECT_TRUE(window->_backend_manager->is_tracker_active_for_features_usage());
    EXPECT_EQ(_menu_texts(window->_tray_icon)[3], "Stop Zevarez");
    std::vector<std::string> expected = APPLIERS;
    expected.insert(expected.begin(), "_onTrackerActivationStateChanged(true)");
    expected.push_back("_checkForDeregistrationOfFreetrackInSystemOnTrackingStart");
    EXPECT_EQ(window->calls, expected);
    EXPECT_EQ(reconfiguration_requests, 0);

    window->calls.clear();
    window->_tray_menu->setTrackerChecked(false);
    EXPECT_FALSE(window->_backend_manager->is_tracker_active_for_features_usage());
    EXPECT_EQ(_menu_texts(window->_tray_icon)[3], "Start Zevarez");
    expected = APPLIERS;
    expected.insert(expected.begin(), "_onTrackerActivationStateChanged(false)");
    EXPECT_EQ(window->calls, expected);
}

TEST_F(MainWindowTest, ARefusedStartAsksForTheReconfigurationPopupOnce)
{
    make_window();   // nothing configured: the backend cannot track
    process_posted();
    std::vector<QString> requests;
    QObject::connect(window.get(), &MainWindow::_reconfigurationMenuRequired, window.get(),
        [&](const QString& text) { requests.push_back(text); });
    window->calls.clear();
    window->_tray_menu->setTrackerChecked(true);
    EXPECT_EQ(_menu_texts(window->_tray_icon)[3], "Start Zevarez");
    EXPECT_EQ(requests,
        (std::vector<QString> { "Your system configuration has changed. Manage the tracker settings to reconfigure" }));
    EXPECT_EQ(window->count("_checkForDeregistrationOfFreetrackInSystemOnTrackingStart"), 0u);
    EXPECT_EQ(_after(window->calls, "_onTrackerActivationStateChanged(true)"), APPLIERS);
    // The popup's slot runs later, from the event loop, and switches the tracker off again.
    EXPECT_EQ(window->count("_disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu("
                            "Your system configuration has changed. Manage the tracker settings to reconfigure)"),
        0u);
    answer_popups([](QuestionPopupDialog* popup) { popup->_left_button->click(); });
    process_until([&] { return !popups_shown.empty() && !window->_reconfiguration_menu; });
    EXPECT_EQ(window->count("_disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu("
                            "Your system configuration has changed. Manage the tracker settings to reconfigure)"),
        1u);
    EXPECT_FALSE(window->_tray_menu->isTrackerChecked());
}

TEST_F(MainWindowTest, FillingTheTrayMenuRunsNoHandlerAndWarpingStaysUnconnected)
{
    store().setProperty(UserSettingsManager::PrivacyViewEnabled, orvel_json::Value(true));
    store().setProperty(UserSettingsManager::GazeOverlayEnabled, orvel_json::Value(true));
    store().setProperty(UserSettingsManager::MouseWarpingEnabled, orvel_json::Value(true));
    make_window();
    EXPECT_TRUE(window->_tray_menu->_toggle_privacy_view->isChecked());
    EXPECT_TRUE(window->_tray_menu->isGazeOverlayChecked());
    EXPECT_EQ(window->count("_onPrivacyGuardToggledOnTrayMenu"), 0u);
    EXPECT_EQ(window->count("_onGazeOverlayToggledOnTrayMenu"), 0u);
    window->_tray_menu->_toggle_privacy_view->setChecked(false);
    EXPECT_EQ(window->count("_onPrivacyGuardToggledOnTrayMenu"), 1u);
    window->_tray_menu->_toggle_mouse_warping->setChecked(false);
    EXPECT_EQ(window->count("_onMouseWarpingToggledOnTrayMenu"), 0u);
}

TEST_F(MainWindowTest, TheTrayIconsTrackerEntryFlipsTheSwitch)
{
    make_window();
    process_posted();
    window->calls.clear();
    emit window->_tray_icon->ToggleTrackerRequested();
    EXPECT_EQ(window->calls.front(), "_onTrackerActivationStateChanged(true)");
}

TEST_F(MainWindowTest, WithoutASystemTrayTheQuickAccessWindowStaysOpen)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());   // offscreen has no tray host
    configure_camera_and_screen();
    make_window();
    process_posted();
    EXPECT_EQ(log.count("TrayIcon: no system tray available; the quick-access window stays open instead"), 1);
    ASSERT_TRUE(window->_tray_menu->isVisible());
    QFocusEvent focus_out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(window->_tray_menu, &focus_out);
    EXPECT_TRUE(window->_tray_menu->isVisible());
}

}   // namespace
}   // namespace orvel_test
