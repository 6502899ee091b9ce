// The quit order, and the window's teardown.
#include <functional>

#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/os_show_messages_receiver.h"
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

// Runs `emit_it` from its own teardown: a part that still emits while the window is destroyed.
class EmitsWhenTornDown : public QObject
{
public:
    using QObject::QObject;
    ~EmitsWhenTornDown() override
    {
        if (emit_it)
            emit_it();
    }
    std::function<void()> emit_it;
};

struct TeardownCase {
    const char* name;
    // When the emission comes: with the window's first child, once its own destructor has run and only the base
    // classes' remain (every other part still whole), or with the tray menu, which the window's destructor deletes.
    enum class When { WithTheFirstChild, WithTheTrayMenu } when;
    // Reads the part while the window is whole; what it returns emits during the teardown.
    std::function<std::function<void()>(MainWindow&)> arm;
    const char* slot_line;   // what the slot logs if the emission reaches it; nullptr: it logs nothing
};

class MainWindowTeardownTest : public MainWindowTest, public ::testing::WithParamInterface<TeardownCase>
{
};

TEST_P(MainWindowTeardownTest, WhatAPartEmitsWhileTheWindowIsDestroyedReachesNoSlot)
{
    configure_camera_and_screen();
    window = std::make_unique<RecordingMainWindow>(ConfigIni {}, store());
    auto* first_child = new EmitsWhenTornDown(window.get());   // before every part the start builds
    window->initialize();
    ASSERT_TRUE(finish_configured_start());
    ASSERT_NE(window->_single_point_calibration_dialog, nullptr);
    ASSERT_NE(window->_trayMenu(), nullptr);
    EmitsWhenTornDown* emitter = GetParam().when == TeardownCase::When::WithTheFirstChild
        ? first_child
        : new EmitsWhenTornDown(window->_trayMenu());
    emitter->emit_it = GetParam().arm(*window);
    const int before = GetParam().slot_line != nullptr ? log.count(GetParam().slot_line) : 0;
    window.reset();
    if (GetParam().slot_line != nullptr) {
        EXPECT_EQ(log.count(GetParam().slot_line), before) << log.text();
    }
}

std::function<void()> _show_request(MainWindow& window)
{
    OsShowMessagesReceiver* receiver = window._os_show_messages_receiver;
    return [receiver] { emit receiver->showMessageReceived(); };
}

std::function<void()> _tray_icon_click(MainWindow& window)
{
    TrayIcon* tray_icon = window._tray_icon;
    return [tray_icon] { emit tray_icon->activated(QSystemTrayIcon::Trigger); };
}

std::function<void()> _tray_icon_quit(MainWindow& window)
{
    TrayIcon* tray_icon = window._tray_icon;
    return [tray_icon] { emit tray_icon->QuitActionCalled(); };
}

std::function<void()> _tray_icon_tracker_switch(MainWindow& window)
{
    TrayIcon* tray_icon = window._tray_icon;
    return [tray_icon] { emit tray_icon->ToggleTrackerRequested(); };
}

std::function<void()> _quick_setup_hidden(MainWindow& window)
{
    QuickSetupDialog* quick_setup = window._quickSetup();
    return [quick_setup] { emit quick_setup->afterHiding(); };
}

std::function<void()> _calibration_overlay_finished(MainWindow& window)
{
    SinglePointCalibrationDialog* overlay = window._single_point_calibration_dialog;
    return [overlay] { emit overlay->Finished(); };
}

using When = TeardownCase::When;

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowTeardownTest,
    ::testing::Values(TeardownCase { "ShowRequestOfASecondStart", When::WithTheFirstChild, _show_request,
                          "MainWindow._onTrayIconClicked" },
        TeardownCase { "TrayIconClick", When::WithTheFirstChild, _tray_icon_click, "MainWindow._onTrayIconClicked" },
        TeardownCase { "TrayIconQuit", When::WithTheFirstChild, _tray_icon_quit, "MainWindow._onQuit: start" },
        TeardownCase { "TrayIconTrackerSwitch", When::WithTheFirstChild, _tray_icon_tracker_switch, nullptr },
        TeardownCase { "QuickSetupHidden", When::WithTheFirstChild, _quick_setup_hidden, nullptr },
        TeardownCase { "CalibrationOverlayFinished", When::WithTheFirstChild, _calibration_overlay_finished,
            "_onSinglePointCalibrationDialogFinished" },
        TeardownCase {
            "ShowRequestWhileTheTrayMenuGoes", When::WithTheTrayMenu, _show_request, "MainWindow._onTrayIconClicked" },
        TeardownCase {
            "TrayIconQuitWhileTheTrayMenuGoes", When::WithTheTrayMenu, _tray_icon_quit, "MainWindow._onQuit: start" }),
    [](const auto& info) { return std::string(info.param.name); });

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
