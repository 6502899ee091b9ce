// The quit order.
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/ui_watchdog.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {
namespace {

const std::vector<std::string> QUIT_LINES
    = { "MainWindow._onQuit: start", "MainWindow._onQuit: terminating BackendManager", "BackendManager: terminating",
          "MainWindow._onQuit: quit instance", "MainWindow._onQuit: done",
          "App session duration: ", "--------------------------------------------------------" };

TEST_F(MainWindowTest, QuitStopsConsumersThenTheBackendThenTheLoop)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    window->_showQuickSetupDialog();
    window->_settingsDialog()->show();
    ASSERT_NE(window->_ui_watchdog, nullptr);
    window->calls.clear();
    window->_onQuit();
    EXPECT_TRUE(window->_is_quitting);
    EXPECT_TRUE(in_order(log.text(), QUIT_LINES)) << log.text();
    EXPECT_TRUE(window->_ui_watchdog->wait_for_monitor_end_for_testing(std::chrono::seconds(10)));
    EXPECT_FALSE(window->_tray_icon->isVisible());
    EXPECT_TRUE(window->_hotkeys_manager->is_stopped());
    EXPECT_TRUE(window->_game_install_scope_manager->is_stopped());
    EXPECT_FALSE(window->_settingsDialog()->isVisible());
    EXPECT_FALSE(quick_setup_shown());
    EXPECT_FALSE(window->_trayMenu()->isVisible());
    EXPECT_EQ(window->count("_onQuickSetupClosed"), 0u);   // its closing reactions were disconnected first
    EXPECT_EQ(window->_backend_manager->tracking_result_server(), nullptr);
    EXPECT_FALSE(window->_backend_manager->drivers_initialized());
    // The application's own about-to-quit that follows adds nothing.
    window->_onApplicationAboutToQuit();
    EXPECT_EQ(log.count("MainWindow._onQuit: start"), 1);
}

TEST_F(MainWindowTest, ASecondQuitOnlySaysSo)
{
    make_window();
    window->_onQuit();
    const int done = log.count("MainWindow._onQuit: done");
    window->_onQuit();
    EXPECT_EQ(log.count("MainWindow._onQuit: start"), 2);
    EXPECT_EQ(log.count("MainWindow._onQuit: already quitting"), 1);
    EXPECT_EQ(log.count("MainWindow._onQuit: done"), done);
}

TEST_F(MainWindowTest, APendingInstallScopeChangeIsAppliedBeforeTheManagerStops)
{
    make_window();
    window->_onGameInstallScopeModeChanged("scope-1", NPClientInterfaceMode::COMPATIBILITY);
    EXPECT_TRUE(window->_game_install_scope_mode_change_debounce_timer->isActive());
    window->_onQuit();
    const std::vector<QString> operations = window->_game_install_scope_manager->requested_operations();
    const auto configure = std::find_if(operations.begin(), operations.end(), [](const QString& operation) {
        return operation.startsWith("configure_install_scope_npclient_mode_async(scope-1");
    });
    const auto stop = std::find(operations.begin(), operations.end(), QString("stop()"));
    ASSERT_NE(configure, operations.end());
    ASSERT_NE(stop, operations.end());
    EXPECT_LT(configure, stop);
    EXPECT_TRUE(window->_pending_game_install_scope_mode_changes.empty());
}

struct DurationCase {
    const char* name;
    int seconds;
    const char* line;
};

class SessionDurationTest : public MainWindowTest, public ::testing::WithParamInterface<DurationCase>
{
};

TEST_P(SessionDurationTest, LogsWholeHoursMinutesAndSeconds)
{
    make_window();
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    window->_app_start_time = now - GetParam().seconds - 0.2;
    window->_onQuit();
    EXPECT_EQ(log.count(GetParam().line), 1) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionDurationTest,
    ::testing::Values(DurationCase { "UnderAMinute", 59, "App session duration:  0 h  0 m  59 s\n" },
        DurationCase { "ExactlyAnHour", 3600, "App session duration:  1 h  0 m  0 s\n" },
        DurationCase { "HourMinutesSeconds", 3725, "App session duration:  1 h  2 m  5 s\n" }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
}   // namespace orvel_test
