// The main window when the camera drivers cannot be activated: the construction stops early and the quit order
// runs on the partly built window.
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

TEST_F(MainWindowTest, DriverFailureStopsTheConstructionAfterTheTimers)
{
    make_window();
    EXPECT_EQ(window->get_critical_initialization_error_preventing_app_startup(), QString("Unable to enable drivers."));
    EXPECT_NE(window->_backend_manager, nullptr);
    EXPECT_EQ(window->count("_updateGraphicsDevice"), 0u);
    EXPECT_EQ(window->count("_updatePowerMode"), 0u);
    EXPECT_EQ(window->count("_updateSelectedCameraAndScreenInBackendManager"), 0u);
    EXPECT_EQ(window->_settings_dialog, nullptr);
    EXPECT_EQ(window->_hotkeys_manager, nullptr);
    EXPECT_NE(window->_in_game_camera_profile_settings_debounce_timer, nullptr);
    EXPECT_NE(window->_game_install_scope_mode_change_debounce_timer, nullptr);
    process_posted();
    EXPECT_EQ(window->count("_init_app_as_access_has_been_granted_and_show"), 0u);
    EXPECT_EQ(window->_ui_watchdog, nullptr);
}

TEST_F(MainWindowTest, TheQuitOrderSkipsWhatThePartialWindowLacks)
{
    make_window();
    ASSERT_TRUE(window->get_critical_initialization_error_preventing_app_startup().has_value());
    window->_onQuit();
    EXPECT_TRUE(window->_is_quitting);
    const std::string text = log.text();
    EXPECT_EQ(log.count("MainWindow._onQuit: start"), 1);
    EXPECT_LT(text.find("MainWindow._onQuit: terminating BackendManager"), text.find("BackendManager: terminating"));
    EXPECT_LT(text.find("BackendManager: terminating"), text.find("MainWindow._onQuit: quit instance"));
    EXPECT_LT(text.find("MainWindow._onQuit: quit instance"), text.find("MainWindow._onQuit: done"));
    EXPECT_NE(text.find("App session duration: "), std::string::npos);
    EXPECT_FALSE(window->_tray_icon->isVisible());
    // A first start: the quick setup would have come first, so the tray menu was never built, nor is it now.
    EXPECT_EQ(window->_tray_menu, nullptr);
    EXPECT_EQ(window->_trayMenu(), nullptr);
}

}   // namespace
}   // namespace orvel_test
