// The declaration, the construction steps and the deferred start of the main window.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "Common/Utils/JsonFileUtils.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"

#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/GUI/MultiScreenPointerWidget.h"
#include "Common/GUI/PushButtonWithTooltip.h"
#include "Common/GUI/Repolish.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/os_show_messages_receiver.h"
#include "Common/Utils/OS/ui_watchdog.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {
namespace {

// ---- declaration ----

TEST_F(MainWindowTest, MembersStartWithTheirDeclaredValues)
{
    RecordingMainWindow fresh(ConfigIni {}, store());
    EXPECT_FALSE(fresh._start_minimized);
    EXPECT_FALSE(fresh._privacy_view_toggling_in_progress.load());
    EXPECT_FALSE(fresh._latest_tracking_info.has_value());
    EXPECT_FALSE(fresh._latest_camera_preview_request_device.has_value());
    EXPECT_FALSE(fresh._latest_camera_preview_request_valid);
    EXPECT_EQ(fresh._latest_preview_device_frame_image, nullptr);
    EXPECT_FALSE(fresh._wait_for_user_to_release_single_calibration_key);
    EXPECT_EQ(fresh._privacy_guard, nullptr);
    EXPECT_FALSE(fresh._show_gaze_overlay_activated_by_quick_setup);
    EXPECT_EQ(fresh._settings_dialog, nullptr);
    EXPECT_TRUE(fresh._multiple_point_calibration_dialog.isNull());
    EXPECT_TRUE(fresh._multiple_point_calibration_dialog_calling_widget.isNull());
    EXPECT_EQ(fresh._hotkeys_manager, nullptr);
    EXPECT_EQ(fresh._touchpad_manager, nullptr);
    EXPECT_EQ(fresh._os_show_messages_filter, nullptr);
    EXPECT_EQ(fresh._windows_os_notifications_manager_filter, nullptr);
    EXPECT_TRUE(fresh._reconfiguration_menu.isNull());
    EXPECT_TRUE(fresh._privacy_view_enabled_notification.isNull());
    EXPECT_TRUE(fresh._presence_detection_notification.isNull());
    EXPECT_TRUE(fresh._app_in_tray_popup.isNull());
    EXPECT_FALSE(fresh._app_in_tray_popup_showed_once_this_session);
    EXPECT_TRUE(fresh._devices_closed);
    EXPECT_TRUE(fresh._stashed_tracker_active_state.empty());
    EXPECT_EQ(fresh._freetrack_game_data_provider, nullptr);
    EXPECT_EQ(fresh._game_install_scope_manager, nullptr);
    EXPECT_EQ(fresh._game_connection_presence_process_manager, nullptr);
    EXPECT_FALSE(fresh._game_install_scopes_refresh_in_progress);
    EXPECT_TRUE(fresh._game_install_scope_configs_by_id.empty());
    EXPECT_TRUE(fresh._pending_game_install_scope_mode_changes.empty());
    EXPECT_TRUE(fresh._custom_opentrack_deregistered_window.isNull());
    EXPECT_FALSE(fresh._in_game_camera_profile_id_with_modified_settings.has_value());
    EXPECT_FALSE(fresh._critical_initialization_error.has_value());
    EXPECT_TRUE(fresh._single_point_calibration_dialog.isNull());
    EXPECT_EQ(fresh._ui_watchdog, nullptr);
    EXPECT_FALSE(fresh._is_quitting);
    EXPECT_EQ(fresh._backend_manager, nullptr);
    EXPECT_EQ(&fresh._graphics_devices_monitor(), &MainWindow::_graphics_devices_monitor());
    EXPECT_EQ(MainWindow::PRIVACY_GUARD_EXCLUDED_WINDOWS,
        (QStringList { "Shell_TrayWnd", "Shell_SecondaryTrayWnd", "NotifyIconOverflowWindow", "TaskManagerWindow" }));
    EXPECT_EQ(TRAY_ICON_TRIGGER_DEBOUNCE_MS, 250);
    EXPECT_EQ(GAME_INSTALL_SCOPE_MODE_CHANGE_DEBOUNCE_MS, 400);
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(fresh._app_start_time, now, 5.0);
}

TEST_F(MainWindowTest, TheNoOpHooksDoNothing)
{
    RecordingMainWindow fresh(ConfigIni {}, store());
    EXPECT_FALSE(fresh.MainWindow::_updateExtensionsAPI());
    fresh.MainWindow::_updateRunAtStartup();
    fresh.MainWindow::_onMouseWarpingJumped();
    EXPECT_TRUE(fresh.calls.empty());
}

struct EffectsCase {
    const char* name;
    const char* proton_variable;   // present (empty) at the decision, or nullptr
    bool module_installed;
    bool module_with_screen;
    bool available;
};

class GraphicsEffectsDecisionTest : public MainWindowTest, public ::testing::WithParamInterface<EffectsCase>
{
};

TEST_P(GraphicsEffectsDecisionTest, AvailableOnlyWithTheWholeModuleOutsideProton)
{
    const EffectsCase& c = GetParam();
    corvane::graphics_effects::RecordingGraphicsEffects effects;
    if (c.module_installed)
        corvane::graphics_effects::install_graphics_effects_module_for_testing(effects.module(c.module_with_screen));
    std::optional<ScopedEnv> proton;
    if (c.proton_variable != nullptr)
        proton.emplace(c.proton_variable, std::string());
    _reset_graphics_effects_decision_for_testing();
    EXPECT_EQ(GRAPHICS_EFFECTS_AVAILABLE(), c.available);
    EXPECT_EQ(corvane::graphics_effects::graphics_effects_load_count(), c.proton_variable != nullptr ? 0 : 1);
    (void)GRAPHICS_EFFECTS_AVAILABLE();   // decided once
    EXPECT_EQ(corvane::graphics_effects::graphics_effects_load_count(), c.proton_variable != nullptr ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphicsEffectsDecisionTest,
    ::testing::Values(EffectsCase { "ModuleAbsent", nullptr, false, true, false },
        EffectsCase { "FullModule", nullptr, true, true, true },
        EffectsCase { "ModuleWithoutScreen", nullptr, true, false, false },
        EffectsCase { "SteamCompatDataPath", "STEAM_COMPAT_DATA_PATH", true, true, false },
        EffectsCase { "SteamCompatClientInstallPath", "STEAM_COMPAT_CLIENT_INSTALL_PATH", true, true, false },
        EffectsCase { "ProtonVersion", "PROTON_VERSION", true, true, false },
        EffectsCase { "ProtonLog", "PROTON_LOG", true, true, false },
        EffectsCase { "WinePrefix", "WINEPREFIX", true, true, false }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- construction ----

TEST_F(MainWindowTest, ConstructionRunsTheStepsInOrderAndTheOverridesAtTheirPlace)
{
    std::vector<int> steps;
    std::vector<std::string>* calls = nullptr;
    std::vector<std::pair<int, std::string>> overrides_at_step;
    MainWindow::set_construction_step_hook_for_testing([&](int step) { steps.push_back(step); });
    window = std::make_unique<RecordingMainWindow>(ConfigIni {}, store(), false);
    calls = &window->calls;
    MainWindow::set_construction_step_hook_for_testing([&](int step) {
        steps.push_back(step);
        for (const std::string& call : *calls)
            overrides_at_step.emplace_back(step, call);
        calls->clear();
    });
    window->initialize();
    std::vector<int> expected;
    for (int step = 1; step <= 36; ++step)
        expected.push_back(step);
    EXPECT_EQ(steps, expected);
    // A call made during step N shows up at the hook of step N + 1.
    const auto step_of = [&](const std::string& name) {
        for (const auto& [step, call] : overrides_at_step) {
            if (call == name)
                return step - 1;
        }
        return -1;
    };
    EXPECT_EQ(step_of("_createBackendManager"), 12);
    // A first start: the tray menu waits for the quick setup (see the deferred windows below).
    EXPECT_EQ(step_of("_initTrayMenu"), -1);
    EXPECT_EQ(step_of("_initOpentrackAndGameInstallScopeManagers"), 20);
    EXPECT_EQ(step_of("_updateHotkeys"), 21);
    // The settings dialog waits for the first window (see the deferred windows below).
    EXPECT_EQ(step_of("_systemSettingsWidgetType"), -1);
    EXPECT_EQ(step_of("_initSettingsDialog"), -1);
    std::vector<std::string> appliers;
    for (const auto& [step, call] : overrides_at_step) {
        if (step - 1 == 35)
            appliers.push_back(call);
    }
    EXPECT_EQ(appliers,
        (std::vector<std::string> { "_disableAllShadowEffects", "_updateToCurrentScreenConfiguration",
            "_updateGazeOverlay", "_updateExtensionsAPI", "_updateFiltering", "_updateEyesSelection",
            "_updateRunAtStartup" }));
    EXPECT_FALSE(window->_critical_initialization_error.has_value());
    EXPECT_EQ(window->_settings_dialog, nullptr);
    EXPECT_NE(window->_hotkeys_manager, nullptr);
    EXPECT_FALSE(window->isVisible());
    // The screen reads come first and fourth in the log.
    const std::string text = log.text();
    EXPECT_LT(text.find("get_current_screens_configuration: 3"), text.find("get_current_screens_configuration: 4"));
}

struct PrivacyInfoCase {
    const char* name;
    bool dont_show_again;
    bool show_once;
};

class PrivacyInfoFlagTest : public MainWindowTest, public ::testing::WithParamInterface<PrivacyInfoCase>
{
};

TEST_P(PrivacyInfoFlagTest, BothDialogsShowThePrivacyInfoOnlyWhileAllowed)
{
    store().setProperty(UserSettingsManager::DontShowAgainPrivacyInfo, orvel_json::Value(GetParam().dont_show_again));
    make_window();
    EXPECT_EQ(window->_settingsDialog()->showsPrivacyInfoOnce(), GetParam().show_once);
    EXPECT_EQ(window->_quickSetup()->showsPrivacyInfoOnce(), GetParam().show_once);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrivacyInfoFlagTest,
    ::testing::Values(
        PrivacyInfoCase { "DontShowAgain", true, false }, PrivacyInfoCase { "NotYetDismissed", false, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, WithoutAMainScreenTheCalibrationOverlayHasNoScreen)
{
    make_window();
    ASSERT_NE(window->_singlePointCalibrationDialog(), nullptr);
    EXPECT_EQ(window->_singlePointCalibrationDialog()->calibrationScreen(), nullptr);
}

TEST_F(MainWindowTest, WithoutTheEffectsModuleTheSwitcherIsAbsentAndOneWarningSaysSo)
{
    make_window();
    EXPECT_EQ(window->_window_switcher, nullptr);
    EXPECT_EQ(
        log.count("Graphics effects disabled (Proton or import failure). Privacy guard and window switcher are NOOP."),
        1);
}

TEST_F(MainWindowTest, WithTheEffectsModuleTheSwitcherIsBuiltAndNothingIsWarned)
{
    corvane::graphics_effects::RecordingGraphicsEffects effects;
    corvane::graphics_effects::install_graphics_effects_module_for_testing(effects.module());
    _reset_graphics_effects_decision_for_testing();
    make_window();
    EXPECT_NE(window->_window_switcher, nullptr);
    EXPECT_EQ(log.count("Graphics effects disabled"), 0);
}

TEST_F(MainWindowTest, TheNativeFiltersAreInstalledAndConsumeNothing)
{
    make_window();
    ASSERT_NE(window->_os_show_messages_filter, nullptr);
    ASSERT_NE(window->_windows_os_notifications_manager_filter, nullptr);
    EXPECT_EQ(window->_event_dispatcher, QAbstractEventDispatcher::instance());
    qintptr result = 7;
    EXPECT_FALSE(window->_os_show_messages_filter->nativeEventFilter("xcb_generic_event_t", nullptr, &result));
    EXPECT_EQ(result, 0);
    result = 7;
    EXPECT_FALSE(
        window->_windows_os_notifications_manager_filter->nativeEventFilter("xcb_generic_event_t", nullptr, &result));
    EXPECT_EQ(result, 0);
    bool called = false;
    WinEventFilter consuming([&called](const QByteArray&, void*) { return called = true; });
    EXPECT_TRUE(consuming.nativeEventFilter("any", nullptr, &result));
    EXPECT_TRUE(called);
}

// ---- deferred start ----

struct DisplayCase {
    const char* name;
    bool camera;
    bool screen;
    bool start_minimized;
    bool start_tracker;
    bool quick_setup_shown;
    bool tray_menu_shown;
    bool minimized_after;
    bool done_logged;
};

class DisplayDecisionTest : public MainWindowTest, public ::testing::WithParamInterface<DisplayCase>
{
};

TEST_P(DisplayDecisionTest, ShowsWhatTheConfigurationCallsFor)
{
    const DisplayCase& c = GetParam();
    // Without a stored camera the first device list would store one before the decision: no camera is plugged in.
    const std::filesystem::path no_cameras = std::filesystem::path(std::getenv("HOME")) / "no_cameras.json";
    std::ofstream(no_cameras) << R"({"listing": "never", "devices": []})";
    const ScopedEnv scenario("CORVANE_STREAMING_SCENARIO",
        c.camera ? std::optional<std::string>() : std::optional<std::string>(no_cameras.string()));
    if (c.camera)
        store().setProperty(UserSettingsManager::CameraUid, orvel_json::Value(SYNTHETIC_WEBCAM_GUID));
    if (c.screen)
        store().setProperty(UserSettingsManager::MainScreenUid, orvel_json::Value(primary_screen_uid()));
    store().setProperty(UserSettingsManager::StartTrackerAtAppLaunch, orvel_json::Value(c.start_tracker));
    make_window(c.start_minimized);
    // A minimised start without a tray (offscreen has none) waits for one first; not here.
    window->_tray_host_wait = std::chrono::milliseconds(0);
    EXPECT_EQ(window->count("_init_app_as_access_has_been_granted_and_show"), 0u);   // not before the loop runs
    // Built now, so its build does not hold up the popup's answer past the wizard's close-to-settings delay.
    ASSERT_NE(window->_settingsDialog(), nullptr);
    // A tracker that cannot start raises the reconfiguration popup; it is dismissed once seen.
    bool quick_setup_visible_at_popup = false;
    answer_popups([&](QuestionPopupDialog* popup) {
        quick_setup_visible_at_popup = quick_setup_shown();
        popup->_left_button->click();
    });
    process_posted();
    EXPECT_EQ(window->count("_showQuickSetupDialog"), c.quick_setup_shown ? 1u : 0u);
    const bool popup_raised = c.start_tracker && !c.camera && c.done_logged;
    process_until([&] { return popups_shown.size() == (popup_raised ? 1u : 0u) && !window->_reconfiguration_menu; });
    EXPECT_EQ(popups_shown.size(), popup_raised ? 1u : 0u);
    // The popup hides the other windows, the wizard included, which comes back after the answer.
    EXPECT_EQ(quick_setup_shown(), c.quick_setup_shown);
    EXPECT_FALSE(quick_setup_visible_at_popup);
    // Without a system tray (offscreen) a minimised start still shows the quick-access window.
    // "Ignore" on the popup is a tray click: the quick-access window comes up, unless the wizard is back.
    const bool tray_expected = c.tray_menu_shown || (popup_raised && !c.quick_setup_shown)
        || (c.start_minimized && !c.quick_setup_shown && !QSystemTrayIcon::isSystemTrayAvailable());
    EXPECT_EQ(window->_trayMenu()->isVisible(), tray_expected);
    EXPECT_EQ(window->_start_minimized, c.minimized_after);
    EXPECT_EQ(log.count("MainWindow._init_app_as_access_has_been_granted_and_show: done"), c.done_logged ? 1 : 0);
    // The tracker switch follows the setting except on a minimised, configured start.
    const bool tracker_applied = c.done_logged;
    EXPECT_EQ(window->count("_onTrackerActivationStateChanged(true)"), tracker_applied && c.start_tracker ? 1u : 0u);
    ASSERT_NE(window->_ui_watchdog, nullptr);
    const std::string text = log.text();
    EXPECT_LT(
        text.find("MainWindow._init_app_as_access_has_been_granted_and_show: start"), text.find("UI watchdog started"));
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayDecisionTest,
    ::testing::Values(DisplayCase { "NothingConfigured", false, false, false, false, true, false, false, true },
        DisplayCase { "CameraOnly", true, false, false, false, true, false, false, true },
        DisplayCase { "ConfiguredNormalStart", true, true, false, false, false, true, false, true },
        DisplayCase { "ConfiguredMinimisedStart", true, true, true, true, false, false, false, false },
        DisplayCase { "MinimisedStartWithoutCamera", false, true, true, false, true, false, true, true },
        DisplayCase { "QuickSetupAppliesStartTracker", false, false, false, true, true, false, false, true }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- windows built once the first window is on screen ----

struct DeferredCase {
    const char* name;
    bool configured;
    bool start_minimized;
};

class DeferredWindowsTest : public MainWindowTest, public ::testing::WithParamInterface<DeferredCase>
{
};

TEST_P(DeferredWindowsTest, TheSettingsDialogIsBuiltAfterTheFirstWindowIsOnScreenInConstructionOrder)
{
    if (GetParam().configured)
        configure_camera_and_screen();
    make_window(GetParam().start_minimized);
    EXPECT_EQ(window->_settings_dialog, nullptr);
    // The window the user meets first, if any, is on screen when the build begins.
    std::optional<bool> first_window_exposed_at_build;
    window->on_call = [&](const std::string& name) {
        if (name != "_systemSettingsWidgetType" || first_window_exposed_at_build.has_value())
            return;
        QWidget* first = quick_setup_shown()   ? static_cast<QWidget*>(window->_quick_setup)
            : window->_trayMenu()->isVisible() ? static_cast<QWidget*>(window->_trayMenu())
                                               : nullptr;
        first_window_exposed_at_build = first == nullptr || first->windowHandle()->isExposed();
    };
    ASSERT_TRUE(process_until([&] { return window->_settings_dialog != nullptr; }));
    window->on_call = nullptr;
    EXPECT_EQ(first_window_exposed_at_build, std::optional<bool>(true));
    // After the deferred start, the dialog's steps in their construction order.
    const std::vector<std::string> order { "_systemSettingsWidgetType", "_updateUIWithCurrentInGameCameraProfilesList",
        "_updateUIInGameCameraToCurrentProfileSettings", "_initSettingsDialog" };
    const auto start
        = std::find(window->calls.begin(), window->calls.end(), "_init_app_as_access_has_been_granted_and_show");
    ASSERT_NE(start, window->calls.end());
    std::vector<std::string> seen;
    for (auto call = start; call != window->calls.end(); ++call)
        if (std::find(order.begin(), order.end(), *call) != order.end())
            seen.push_back(*call);
    EXPECT_EQ(seen, order);
    EXPECT_EQ(std::find(window->calls.begin(), start, "_systemSettingsWidgetType"), start);
    // The screen lines keep their place before the deferred start.
    EXPECT_TRUE(in_order(log.text(), { "get_current_screens_configuration: 3", "get_current_screens_configuration: 4",
        "MainWindow._init_app_as_access_has_been_granted_and_show: start" }))
        << log.text();
    // Built once; later needs find it.
    SettingsDialog* built = window->_settings_dialog.get();
    EXPECT_EQ(window->_settingsDialog(), built);
    EXPECT_EQ(window->count("_initSettingsDialog"), 1u);
}

TEST_P(DeferredWindowsTest, WidgetsTheFirstWindowDoesNotShowArePolishedOnceItIsOnScreen)
{
    if (GetParam().configured)
        configure_camera_and_screen();
    make_window(GetParam().start_minimized);
    // The main window is never shown: only a polish request of its own polishes it.
    std::optional<bool> main_window_polished_at_deferred_start;
    std::optional<bool> first_window_polished_at_build;
    window->on_call = [&](const std::string& name) {
        if (name == "_init_app_as_access_has_been_granted_and_show" && !main_window_polished_at_deferred_start)
            main_window_polished_at_deferred_start = window->testAttribute(Qt::WA_WState_Polished);
        if (name == "_systemSettingsWidgetType" && !first_window_polished_at_build) {
            QWidget* first = quick_setup_shown()   ? static_cast<QWidget*>(window->_quick_setup)
                : window->_trayMenu()->isVisible() ? static_cast<QWidget*>(window->_trayMenu())
                                                   : nullptr;
            first_window_polished_at_build = first == nullptr || first->testAttribute(Qt::WA_WState_Polished);
        }
    };
    ASSERT_TRUE(process_until([&] { return window->_settings_dialog != nullptr; }));
    window->on_call = nullptr;
    EXPECT_EQ(main_window_polished_at_deferred_start, std::optional<bool>(false));
    EXPECT_EQ(first_window_polished_at_build, std::optional<bool>(true));
    process_posted();
    EXPECT_TRUE(window->testAttribute(Qt::WA_WState_Polished));
    // A keymap retry still pending from construction may rebuild an unassigned hotkey's text in that last turn; its
    // new label is polished by the request it posted, as at the next turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    // Every widget is polished by now, except the branches a window leaves to their first show.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!polish_left_to_first_show(widget)) {
            std::string path;   // the widget, then each parent
            for (const QWidget* at = widget; at != nullptr; at = at->parentWidget())
                path += std::string(" < ") + at->metaObject()->className() + " " + at->objectName().toStdString();
            EXPECT_TRUE(widget->testAttribute(Qt::WA_WState_Polished)) << path;
        }
    }
}

// The watchdog's thread loads the debug-information library as it starts: after the first window, never before.
TEST_P(DeferredWindowsTest, TheUiWatchdogStartsOnceTheFirstWindowIsOnScreen)
{
    if (GetParam().configured)
        configure_camera_and_screen();
    make_window(GetParam().start_minimized);
    EXPECT_EQ(window->_ui_watchdog, nullptr);
    std::optional<bool> watchdog_before_the_first_window;
    std::optional<bool> first_window_exposed;
    window->on_call = [&](const std::string& name) {
        if (name != "_startOnceFirstWindowIsOnScreen" || watchdog_before_the_first_window.has_value())
            return;
        watchdog_before_the_first_window = window->_ui_watchdog != nullptr;
        QWidget* first = quick_setup_shown()   ? static_cast<QWidget*>(window->_quick_setup)
            : window->_trayMenu()->isVisible() ? static_cast<QWidget*>(window->_trayMenu())
                                               : nullptr;
        first_window_exposed = first == nullptr || first->windowHandle()->isExposed();
    };
    ASSERT_TRUE(process_until([&] { return window->_ui_watchdog != nullptr; }));
    window->on_call = nullptr;
    EXPECT_EQ(watchdog_before_the_first_window, std::optional<bool>(false));
    EXPECT_EQ(first_window_exposed, std::optional<bool>(true));
    EXPECT_EQ(log.count("UI watchdog started"), 1) << log.text();
    // Started once: a later turn does not make a second one.
    UIWatchdog* started = window->_ui_watchdog.get();
    process_posted();
    EXPECT_EQ(window->_ui_watchdog.get(), started);
    EXPECT_EQ(log.count("UI watchdog started"), 1) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, DeferredWindowsTest,
    ::testing::Values(DeferredCase { "FirstStartQuickSetup", false, false },
        DeferredCase { "SecondStartQuickAccess", true, false }, DeferredCase { "MinimisedStart", true, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DeferredWindowsTest, TheOverlayAndTheQuickSetupAreBuiltAroundTheSettingsDialogUnlessTheQuickSetupIsTheFirstWindow)
{
    if (GetParam().configured)
        configure_camera_and_screen();
    make_window(GetParam().start_minimized);
    EXPECT_EQ(window->_quick_setup != nullptr, !GetParam().configured);
    // The pointer clones, the gaze overlay and the calibration overlay come first, in that order, after the first
    // window; the quick setup, unless it is that window, last.
    EXPECT_EQ(window->_multiscreen_pointer_widget, nullptr);
    EXPECT_EQ(window->_gaze_overlay, nullptr);
    EXPECT_EQ(window->_single_point_calibration_dialog, nullptr);
    std::optional<bool> quick_setup_built_before_settings_dialog;
    std::optional<bool> overlay_built_before_settings_dialog;
    std::optional<bool> gaze_overlay_and_clones_built_before_settings_dialog;
    window->on_call = [&](const std::string& name) {
        if (name != "_initSettingsDialog")
            return;
        quick_setup_built_before_settings_dialog = window->_quick_setup != nullptr;
        overlay_built_before_settings_dialog = window->_single_point_calibration_dialog != nullptr;
        gaze_overlay_and_clones_built_before_settings_dialog
            = window->_gaze_overlay != nullptr && window->_multiscreen_pointer_widget != nullptr;
    };
    ASSERT_TRUE(process_until([&] { return window->_quick_setup != nullptr; }));
    ASSERT_TRUE(process_until([&] { return window->_settings_dialog != nullptr; }));
    window->on_call = nullptr;
    EXPECT_EQ(quick_setup_built_before_settings_dialog, std::optional<bool>(!GetParam().configured));
    EXPECT_EQ(overlay_built_before_settings_dialog, std::optional<bool>(true));
    EXPECT_EQ(gaze_overlay_and_clones_built_before_settings_dialog, std::optional<bool>(true));
    SinglePointCalibrationDialog* overlay = window->_single_point_calibration_dialog.data();
    EXPECT_EQ(window->_singlePointCalibrationDialog(), overlay);
    EXPECT_EQ(window->findChildren<SinglePointCalibrationDialog*>().size(), 1);
    // The main window's children are in their creation order.
    const QObjectList children = window->children();
    const qsizetype clones_at = children.indexOf(window->_multiscreen_pointer_widget);
    const qsizetype gaze_overlay_at = children.indexOf(window->_gaze_overlay);
    EXPECT_GE(clones_at, 0);
    EXPECT_LT(clones_at, gaze_overlay_at);
    EXPECT_LT(gaze_overlay_at, children.indexOf(overlay));
    EXPECT_EQ(window->findChildren<GazeOverlayWidget*>().size(), 1);
    EXPECT_EQ(window->findChildren<MultiScreenPointerWidget*>().size(), 1);
    EXPECT_EQ(window->_gazeOverlay(), window->_gaze_overlay);
    EXPECT_EQ(window->_multiScreenPointerWidget(), window->_multiscreen_pointer_widget);
    // Built once; later needs find it, and a configured start leaves it hidden.
    QuickSetupDialog* built = window->_quick_setup.data();
    process_posted();
    EXPECT_EQ(window->_quickSetup(), built);
    EXPECT_EQ(window->findChildren<QuickSetupDialog*>().size(), 1);
    EXPECT_EQ(built->isVisible(), !GetParam().configured);
}

TEST_P(DeferredWindowsTest, WithoutASystemTrayTheTrayIconShowsABlankUntilTheDeferredBuildSetsItsPicture)
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "this platform has a system tray";
    if (GetParam().configured)
        configure_camera_and_screen();
    const QList<QSize> picture_sizes = QIcon(":/Icons/icon_tray.ico").availableSizes();
    ASSERT_GT(picture_sizes.size(), 1);
    make_window(GetParam().start_minimized);
    // Built, wired, warning and shown in construction, with a blank for a picture before the loop runs.
    ASSERT_NE(window->_tray_icon, nullptr);
    EXPECT_TRUE(window->_tray_icon->isVisible());
    EXPECT_EQ(window->_tray_icon->icon().availableSizes(), QList<QSize>({ QSize(16, 16) }));
    EXPECT_EQ(log.count("TrayIcon: no system tray available; the quick-access window stays open instead"), 1);
    // A tracker state that reaches it before is kept.
    window->_tray_icon->setTrackerActive(true);
    std::map<std::string, bool> picture_set_at_first;
    window->on_call = [&](const std::string& name) {
        if (name == "_initTrayMenu" || name == "_initSettingsDialog")
            picture_set_at_first.try_emplace(name, window->_tray_icon->icon().availableSizes() == picture_sizes);
    };
    ASSERT_TRUE(process_until([&] { return window->_settings_dialog != nullptr; }));
    window->on_call = nullptr;
    // Ahead of the tray menu (when that waits too) and of the settings dialog.
    std::map<std::string, bool> expected { { "_initSettingsDialog", true } };
    if (!GetParam().configured)
        expected.emplace("_initTrayMenu", true);
    EXPECT_EQ(picture_set_at_first, expected);
    EXPECT_TRUE(window->_tray_icon->isVisible());
    EXPECT_EQ(window->_tray_icon->icon().availableSizes(), picture_sizes);
    EXPECT_EQ(window->_tray_icon->contextMenu()->actions().at(3)->text(), "Stop Zevarez");
    EXPECT_EQ(log.count("TrayIcon: no system tray available; the quick-access window stays open instead"), 1);
}

TEST_P(DeferredWindowsTest, TheTrayMenuIsBuiltInConstructionUnlessTheQuickSetupComesFirstThenFirstAfterIt)
{
    if (GetParam().configured)
        configure_camera_and_screen();
    std::optional<bool> built_at_its_step;
    std::vector<std::size_t> wired_by_steps_13_and_14;
    MainWindow::set_construction_step_hook_for_testing([&](int step) {
        if (step == 6)
            built_at_its_step = window->_tray_menu != nullptr;
        if (step == 13 || step == 14)
            wired_by_steps_13_and_14.push_back(window->count("_initTrayMenu"));
    });
    make_window(GetParam().start_minimized);
    MainWindow::set_construction_step_hook_for_testing({});
    // Nothing of it before the loop runs when the quick setup is the first window.
    EXPECT_EQ(built_at_its_step, std::optional<bool>(GetParam().configured));
    EXPECT_EQ(wired_by_steps_13_and_14,
        (std::vector<std::size_t> { 0u, GetParam().configured ? std::size_t { 1 } : std::size_t { 0 } }));
    EXPECT_EQ(window->_tray_menu != nullptr, GetParam().configured);
    EXPECT_EQ(window->count("_initTrayMenu"), GetParam().configured ? 1u : 0u);
    std::optional<bool> quick_setup_exposed_at_build;
    std::optional<bool> before_the_other_deferred_windows;
    window->on_call = [&](const std::string& name) {
        if (name != "_initTrayMenu")
            return;
        quick_setup_exposed_at_build = quick_setup_shown() && window->_quick_setup->windowHandle()->isExposed();
        before_the_other_deferred_windows = window->_multiscreen_pointer_widget == nullptr
            && window->_gaze_overlay == nullptr && window->_settings_dialog == nullptr;
    };
    ASSERT_TRUE(process_until([&] { return window->_settings_dialog != nullptr; }));
    window->on_call = nullptr;
    if (!GetParam().configured) {
        EXPECT_EQ(quick_setup_exposed_at_build, std::optional<bool>(true));
        EXPECT_EQ(before_the_other_deferred_windows, std::optional<bool>(true));
        const auto start
            = std::find(window->calls.begin(), window->calls.end(), "_init_app_as_access_has_been_granted_and_show");
        EXPECT_NE(std::find(start, window->calls.end(), "_initTrayMenu"), window->calls.end());
    }
    // Built once; later needs find it, and behind the quick setup it stays hidden.
    TrayMenu* built = window->_tray_menu;
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(window->_trayMenu(), built);
    EXPECT_EQ(window->count("_initTrayMenu"), 1u);
    if (!GetParam().configured) {
        EXPECT_FALSE(built->isVisible());
    }
}

// What reaches the tray menu before a first start builds it: `before` runs once the quick setup is shown.
struct HeldTrayStateCase {
    const char* name;
    std::function<void(RecordingMainWindow&, UserSettingsManager&)> before;
    bool built_at_once;   // the change needs the tray menu's switch now
    std::function<void(RecordingMainWindow&, TrayMenu&, UserSettingsManager&)> shows;
};

class HeldTrayStateTest : public MainWindowTest, public ::testing::WithParamInterface<HeldTrayStateCase>
{
};

TEST_P(HeldTrayStateTest, StateSetBeforeTheTrayMenuExistsShowsOnceItIsBuilt)
{
    const HeldTrayStateCase& c = GetParam();
    // A main screen but no camera, and none plugged in: still a first start, with a screen for the overlay.
    const std::filesystem::path no_cameras = std::filesystem::path(std::getenv("HOME")) / "no_cameras.json";
    std::ofstream(no_cameras) << R"({"listing": "never", "devices": []})";
    const ScopedEnv scenario("CORVANE_STREAMING_SCENARIO", no_cameras.string());
    store().setProperty(UserSettingsManager::MainScreenUid, orvel_json::Value(primary_screen_uid()));
    // A tracker that cannot start asks for reconfiguration; the question is put away.
    answer_popups([](QuestionPopupDialog* popup) { popup->_left_button->click(); });
    make_window();
    ASSERT_EQ(window->_tray_menu, nullptr);
    std::optional<bool> absent_before;
    std::optional<bool> built_by_it;
    window->on_call = [&](const std::string& name) {
        if (name != "_init_app_as_access_has_been_granted_and_show")
            return;
        // Posted ahead of the deferred build, which waits for the quick setup's exposure.
        QTimer::singleShot(0, window.get(), [&] {
            absent_before = window->_tray_menu == nullptr;
            c.before(*window, store());
            built_by_it = window->_tray_menu != nullptr;
        });
    };
    ASSERT_TRUE(process_until([&] { return window->_settings_dialog != nullptr; }));
    window->on_call = nullptr;
    process_posted();
    EXPECT_EQ(absent_before, std::optional<bool>(true));
    EXPECT_EQ(built_by_it, std::optional<bool>(c.built_at_once));
    ASSERT_NE(window->_tray_menu, nullptr);
    EXPECT_EQ(window->count("_initTrayMenu"), 1u);
    c.shows(*window, *window->_tray_menu, store());
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldTrayStateTest,
    ::testing::Values(HeldTrayStateCase { "StoredSwitchesAndModes",
                          [](RecordingMainWindow&, UserSettingsManager& store) {
                              store.setProperty(UserSettingsManager::PresenceDetectionEnabled, orvel_json::Value(true));
                              store.setProperty(UserSettingsManager::MouseJumpEnabled, orvel_json::Value(true));
                              store.setProperty(UserSettingsManager::EffectMode,
                                  orvel_json::Value(std::string(textValue(PrivacyMode::Dim))));
                          },
                          false,
                          [](RecordingMainWindow& window, TrayMenu& tray, UserSettingsManager&) {
                              EXPECT_TRUE(tray._toggle_presence_detection->isChecked());
                              EXPECT_TRUE(tray._toggle_mouse_jump->isChecked());
                              EXPECT_EQ(tray.privacyMode(), PrivacyMode::Dim);
                              EXPECT_FALSE(tray.isTrackerChecked());
                              // Filled before it was connected: nothing was applied again.
                              EXPECT_EQ(window.count("_onPresenceDetectionToggledOnTrayMenu"), 0u);
                              EXPECT_EQ(window.count("_onMouseJumpToggledOnTrayMenu"), 0u);
                          } },
        HeldTrayStateCase { "TrackerSwitchedOnByTheQuickSetup",
            [](RecordingMainWindow& window, UserSettingsManager&) {
                window._onTrackingRequestedOnQuickSetup(TrackingRequest { false, true, false });
            },
            true,
            [](RecordingMainWindow& window, TrayMenu&, UserSettingsManager&) {
                // The switch's change reached the tracker through the tray menu built for it.
                EXPECT_EQ(window.count("_onTrackerActivationStateChanged(true)"), 1u);
            } },
        HeldTrayStateCase { "TrackerSwitchedOffAndStashed",
            [](RecordingMainWindow& window, UserSettingsManager&) {
                window._stashThenDisableTrackingForFeaturesUsage();
            },
            false,
            [](RecordingMainWindow& window, TrayMenu& tray, UserSettingsManager&) {
                EXPECT_FALSE(tray.isTrackerChecked());
                EXPECT_EQ(window._stashed_tracker_active_state, std::vector<bool> { false });
                EXPECT_EQ(window.count("_onTrackerActivationStateChanged(false)"), 0u);
            } },
        HeldTrayStateCase { "PrivacyViewByItsHotkey",
            [](RecordingMainWindow& window, UserSettingsManager&) { window._onPrivacyViewHotkeyPressed(); }, true,
            [](RecordingMainWindow& window, TrayMenu& tray, UserSettingsManager& store) {
                EXPECT_TRUE(tray._toggle_privacy_view->isChecked());
                EXPECT_TRUE(main_window_store::stored_bool(store, UserSettingsManager::PrivacyViewEnabled));
                EXPECT_EQ(window.count("_onPrivacyGuardToggledOnTrayMenu"), 1u);   // applied, as with a built one
            } },
        HeldTrayStateCase { "GazeOverlayByItsHotkey",
            [](RecordingMainWindow& window, UserSettingsManager&) {
                window._onToggleEyeTrackingOverlayHotkeyPressed();
            },
            true,
            [](RecordingMainWindow& window, TrayMenu& tray, UserSettingsManager& store) {
                EXPECT_TRUE(tray.isGazeOverlayChecked());
                EXPECT_TRUE(main_window_store::stored_bool(store, UserSettingsManager::GazeOverlayEnabled));
                EXPECT_EQ(window.count("_onGazeOverlayToggledOnTrayMenu"), 1u);
            } },
        HeldTrayStateCase { "StreamingReminderShown",
            [](RecordingMainWindow& window, UserSettingsManager& store) {
                store.setProperty(UserSettingsManager::GazeOverlayEnabled, orvel_json::Value(true));
                store.setProperty(UserSettingsManager::GazeOverlayForStreamingEnabled, orvel_json::Value(true));
                window._updateGazeOverlay(std::nullopt);
            },
            false,
            [](RecordingMainWindow&, TrayMenu& tray, UserSettingsManager&) {
                EXPECT_FALSE(tray._gaze_overlay_row_widget->iconWithTooltip()->isHidden());
            } },
        HeldTrayStateCase { "StreamingReminderHidden",
            [](RecordingMainWindow& window, UserSettingsManager& store) {
                store.setProperty(UserSettingsManager::GazeOverlayForStreamingEnabled, orvel_json::Value(false));
                window._updateGazeOverlay(std::nullopt);
            },
            false,
            [](RecordingMainWindow&, TrayMenu& tray, UserSettingsManager&) {
                EXPECT_TRUE(tray._gaze_overlay_row_widget->iconWithTooltip()->isHidden());
            } }),
    [](const auto& info) { return std::string(info.param.name); });

// What needs the tray menu before a first start has built it, right after construction.
struct EarlyTrayNeedCase {
    const char* name;
    std::function<void(RecordingMainWindow&)> need;
    bool builds;
    bool shown;
    bool tracker_on;
};

class EarlyTrayNeedTest : public MainWindowTest, public ::testing::WithParamInterface<EarlyTrayNeedCase>
{
};

TEST_P(EarlyTrayNeedTest, ANeedBeforeTheDeferredBuildBuildsItThenOnlyOnce)
{
    const EarlyTrayNeedCase& c = GetParam();
    answer_popups([](QuestionPopupDialog* popup) { popup->_left_button->click(); });
    make_window();
    ASSERT_EQ(window->_tray_menu, nullptr);
    c.need(*window);
    ASSERT_EQ(window->_tray_menu != nullptr, c.builds);
    if (c.builds) {
        EXPECT_EQ(window->_tray_menu->isVisible(), c.shown);
        EXPECT_EQ(window->_tray_menu->isTrackerChecked(), c.tracker_on);
        EXPECT_EQ(window->count("_onTrackerActivationStateChanged(true)"), c.tracker_on ? 1u : 0u);
        ASSERT_TRUE(process_until([&] { return window->_settings_dialog != nullptr; }));
        EXPECT_EQ(window->count("_initTrayMenu"), 1u);
        EXPECT_EQ(window->_trayMenu(), window->_tray_menu);
    } else {
        // Once quitting nothing builds it, neither the deferred build nor a later need.
        process_posted();
        EXPECT_EQ(window->_trayMenu(), nullptr);
        window->_onOpenTrayHotkeyPressed();
        window->_handleTrayIconTriggerReason(QSystemTrayIcon::Unknown);
        EXPECT_EQ(window->_tray_menu, nullptr);
        EXPECT_EQ(window->count("_initTrayMenu"), 0u);
        EXPECT_EQ(log.count("MainWindow._onQuit: done"), 1);
        // Nor is the tray icon's picture read.
        EXPECT_EQ(window->_tray_icon->icon().availableSizes(), QList<QSize>({ QSize(16, 16) }));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EarlyTrayNeedTest,
    ::testing::Values(
        EarlyTrayNeedCase { "ShowRequest",
            [](RecordingMainWindow& w) { w._onTrayIconClicked(QSystemTrayIcon::Unknown); }, true, true, false },
        EarlyTrayNeedCase {
            "OpenTrayHotkey", [](RecordingMainWindow& w) { w._onOpenTrayHotkeyPressed(); }, true, true, false },
        EarlyTrayNeedCase {
            "TrackerToggle", [](RecordingMainWindow& w) { w._onToggleTrackerRequested(); }, true, false, true },
        EarlyTrayNeedCase { "SettingsDialogByDoubleClick", [](RecordingMainWindow& w) { (void)w._settingsDialog(); },
            true, false, false },
        EarlyTrayNeedCase { "Quit", [](RecordingMainWindow& w) { w._onQuit(); }, false, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AQuickSetupNeededBeforeItsTurnIsBuiltThenAndOnlyOnce)
{
    configure_camera_and_screen();
    make_window();
    ASSERT_EQ(window->_quick_setup, nullptr);
    window->_showQuickSetupDialog();
    ASSERT_NE(window->_quick_setup, nullptr);
    EXPECT_TRUE(window->_quick_setup->isVisible());
    process_posted();
    EXPECT_EQ(window->findChildren<QuickSetupDialog*>().size(), 1);
}

TEST_F(MainWindowTest, APrivacyBoxClosedBeforeTheWindowsAreBuiltStaysClosedInThem)
{
    configure_camera_and_screen();
    make_window();
    ASSERT_EQ(window->_settings_dialog, nullptr);
    ASSERT_EQ(window->_quick_setup, nullptr);
    window->_onClosePrivacyInfoOverlayRequested(false);   // closed for this run only
    EXPECT_FALSE(window->_settingsDialog()->showsPrivacyInfoOnce());
    EXPECT_FALSE(window->_quickSetup()->showsPrivacyInfoOnce());
    EXPECT_FALSE(main_window_store::stored_bool(store(), UserSettingsManager::DontShowAgainPrivacyInfo));
}

// A stored opacity beyond the ints is the nearer end of 0..100, never its low bits.
TEST_F(MainWindowTest, AStoredOverlayOpacityBeyondTheIntsIsTheNearerEnd)
{
    configure_camera_and_screen();
    make_window();
    store().setProperty(
        UserSettingsManager::SinglePointCalibrationOverlayOpacityPercentage, orvel_json::Value(std::int64_t { 4294967346LL }));
    window->_onQuickRecalibrationHotkeyPressed();
    ASSERT_NE(window->_single_point_calibration_dialog, nullptr);
    EXPECT_DOUBLE_EQ(window->_single_point_calibration_dialog->maximumOverlayOpacity(), 1.0);
    window->_onQuickRecalibrationHotkeyReleased();
    process_posted();
}

TEST_F(MainWindowTest, TheFirstRecalibrationPressBuildsTheOverlayOnTheCurrentMainScreen)
{
    configure_camera_and_screen();
    make_window();
    ASSERT_EQ(window->_single_point_calibration_dialog, nullptr);
    store().setProperty(UserSettingsManager::SinglePointCalibrationOverlayOpacityPercentage, orvel_json::Value(40));
    window->_onQuickRecalibrationHotkeyPressed();
    ASSERT_NE(window->_single_point_calibration_dialog, nullptr);
    EXPECT_EQ(window->_single_point_calibration_dialog->calibrationScreen(), QGuiApplication::primaryScreen());
    EXPECT_DOUBLE_EQ(window->_single_point_calibration_dialog->maximumOverlayOpacity(), 0.4);
    window->_onQuickRecalibrationHotkeyReleased();
    process_posted();
    EXPECT_EQ(window->findChildren<SinglePointCalibrationDialog*>().size(), 1);
}

TEST_F(MainWindowTest, AGazeOverlayBuiltLateShowsTheStateDecidedBeforeIt)
{
    configure_camera_and_screen();
    store().setProperty(UserSettingsManager::GazeOverlayEnabled, orvel_json::Value(true));
    store().setProperty(UserSettingsManager::GazeOverlayForStreamingEnabled, orvel_json::Value(true));
    store().setProperty(UserSettingsManager::GazeOverlayColorRed, orvel_json::Value(10));
    make_window();
    // Decided while the tracker is off: placed, coloured and hidden, all before the overlay exists.
    EXPECT_FALSE(window->_updateGazeOverlay(std::nullopt));
    ASSERT_EQ(window->_gaze_overlay, nullptr);
    ASSERT_TRUE(process_until([&] { return window->_gaze_overlay != nullptr; }));
    EXPECT_EQ(window->_gaze_overlay->overlayScreen(), QGuiApplication::primaryScreen());
    EXPECT_TRUE(window->_gaze_overlay->isVisibleOnlyForStreaming());
    EXPECT_EQ(window->_gaze_overlay->bubbleColor().red(), 10);
    EXPECT_FALSE(window->_gaze_overlay->isVisible());
}

TEST_F(MainWindowTest, AGazeOverlayShownBeforeItsTurnIsBuiltThenAndOnlyOnce)
{
    configure_camera_and_screen();
    make_window();
    ASSERT_EQ(window->_gaze_overlay, nullptr);
    window->_show_gaze_overlay_activated_by_quick_setup = true;
    EXPECT_TRUE(window->_updateGazeOverlay(std::nullopt));
    ASSERT_NE(window->_gaze_overlay, nullptr);
    EXPECT_TRUE(window->_gaze_overlay->isVisible());
    EXPECT_EQ(window->_gaze_overlay->bubbleColor().alpha(), 100);
    process_posted();
    EXPECT_EQ(window->findChildren<GazeOverlayWidget*>().size(), 1);
    window->_show_gaze_overlay_activated_by_quick_setup = false;
    window->_updateGazeOverlay(std::nullopt);
    EXPECT_FALSE(window->_gaze_overlay->isVisible());
}

TEST_F(MainWindowTest, PointerClonesShownBeforeTheirTurnAreBuiltThenOnTheCurrentScreens)
{
    configure_camera_and_screen();
    store().setProperty(UserSettingsManager::MouseJumpEnabled, orvel_json::Value(true));
    store().setProperty(UserSettingsManager::MouseJumpMode, orvel_json::Value(1));   // the previous location
    make_window();
    ASSERT_EQ(window->_multiscreen_pointer_widget, nullptr);
    // Hidden clones need no widget.
    window->_updateMouseJump();
    EXPECT_EQ(window->_multiscreen_pointer_widget, nullptr);
    window->_onTrackerActivationStateChanged(true);
    ASSERT_TRUE(window->_backend_manager->is_tracker_active_for_features_usage());
    window->_updateMouseJump();
    ASSERT_NE(window->_multiscreen_pointer_widget, nullptr);
    EXPECT_TRUE(window->_multiscreen_pointer_widget->areClonesOn());
    EXPECT_EQ(window->_multiscreen_pointer_widget->screenCount(), QGuiApplication::screens().size());
    process_posted();
    EXPECT_EQ(window->findChildren<MultiScreenPointerWidget*>().size(), 1);
}

TEST_F(MainWindowTest, NoGazeOverlayOrPointerClonesAreBuiltOnceQuitting)
{
    configure_camera_and_screen();
    make_window();
    window->_is_quitting = true;
    EXPECT_EQ(window->_gazeOverlay(), nullptr);
    EXPECT_EQ(window->_multiScreenPointerWidget(), nullptr);
    process_posted();
    EXPECT_EQ(window->_gaze_overlay, nullptr);
    EXPECT_EQ(window->_multiscreen_pointer_widget, nullptr);
}

TEST_F(MainWindowTest, NoQuickSetupIsBuiltOnceQuitting)
{
    configure_camera_and_screen();
    make_window();
    window->_is_quitting = true;
    EXPECT_EQ(window->_quickSetup(), nullptr);
    process_posted();
    EXPECT_EQ(window->_quick_setup, nullptr);
}

TEST_F(MainWindowTest, ASettingsDialogNeededBeforeItsTurnIsBuiltThenAndOnlyOnce)
{
    configure_camera_and_screen();
    make_window();
    ASSERT_EQ(window->_settings_dialog, nullptr);
    window->_onOpenSettingsTrayButtonClicked();
    ASSERT_NE(window->_settings_dialog, nullptr);
    EXPECT_TRUE(window->_settings_dialog->isVisible());
    process_posted();
    EXPECT_EQ(window->count("_initSettingsDialog"), 1u);
}

TEST_F(MainWindowTest, ASettingsDialogBuiltLateShowsWhatArrivedBeforeIt)
{
    configure_camera_and_screen();
    make_window();
    ASSERT_EQ(window->_settings_dialog, nullptr);
    // A tray toggle, the phone's connection and the privacy box's dismissal, all before the dialog exists.
    emit window->_trayMenu()->MouseJumpToggled(true);
    window->_onNetworkTrackerConnectionChanged(true);
    store().setProperty(UserSettingsManager::DontShowAgainPrivacyInfo, orvel_json::Value(true));
    ASSERT_EQ(window->_settings_dialog, nullptr);

    SettingsDialog* dialog = window->_settingsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->referenceSettingsConfig()->productivity_and_privacy_settings()->mouse_jump_enabled());
    EXPECT_TRUE(dialog->_tracker_settings_widget->cameraSetupWidgets()->isNetworkTrackerConnected());
    EXPECT_FALSE(dialog->showsPrivacyInfoOnce());
}

TEST_F(MainWindowTest, NoSettingsDialogIsBuiltOnceQuitting)
{
    make_window();
    window->_is_quitting = true;
    EXPECT_EQ(window->_settingsDialog(), nullptr);
    process_posted();
    EXPECT_EQ(window->_settings_dialog, nullptr);
}

TEST_F(MainWindowTest, StartTrackerSettingSwitchesTheTrackerOnANormalStart)
{
    configure_camera_and_screen();
    store().setProperty(UserSettingsManager::StartTrackerAtAppLaunch, orvel_json::Value(true));
    make_window();
    process_posted();
    EXPECT_TRUE(window->_trayMenu()->isTrackerChecked());
    EXPECT_EQ(window->count("_onTrackerActivationStateChanged(true)"), 1u);
    EXPECT_TRUE(window->_backend_manager->is_tracker_active_for_features_usage());
}

TEST_F(MainWindowTest, TheFirstCriticalErrorStays)
{
    RecordingMainWindow fresh(ConfigIni {}, store());
    fresh._set_critical_initialization_error_and_prevent_app_startup("first");
    fresh._set_critical_initialization_error_and_prevent_app_startup("second");
    EXPECT_EQ(fresh.get_critical_initialization_error_preventing_app_startup(), QString("first"));
}

TEST_F(MainWindowTest, AShowRequestActsAsATrayClickOfReasonUnknown)
{
    configure_camera_and_screen();
    make_window(true);
    process_posted();
    window->_trayMenu()->hide();
    window->calls.clear();
    emit window->_os_show_messages_receiver->showMessageReceived();
    EXPECT_EQ(window->calls.front(),
        "_onTrayIconClicked(" + std::to_string(static_cast<int>(QSystemTrayIcon::Unknown)) + ")");
    EXPECT_TRUE(window->_trayMenu()->isVisible());   // at once, without the click debounce
}

TEST_F(MainWindowTest, AWindowIdChangeReachesTheBackend)
{
    make_window();
    window->calls.clear();
    QEvent change(QEvent::WinIdChange);
    EXPECT_FALSE(window->eventFilter(window.get(), &change));
    EXPECT_EQ(log.count("MainWindow.eventFilter: window id changed to"), 1);
    QEvent other(QEvent::WinIdChange);
    window->eventFilter(window->_trayMenu(), &other);   // not the window itself
    EXPECT_EQ(log.count("MainWindow.eventFilter: window id changed to"), 1);
}

}   // namespace
}   // namespace orvel_test

namespace orvel_test {
namespace {

TEST_F(MainWindowTest, TheProfileStoreHoldsTheBuiltInProfilesAndTheFirstChoiceIsStoredOnce)
{
    make_window();
    InGameCameraProfileManager& profiles = *window->_in_game_camera_profiles_manager;
    const InGameCameraProfileId opentrack(InGameCameraProfileSource::MEMORY, "Default Profile for Opentrack");
    EXPECT_TRUE(profiles.profile_exists(profiles.DEFAULT_PROFILE_ID));
    EXPECT_EQ(profiles.DEFAULT_PROFILE_ID, InGameCameraProfileId(InGameCameraProfileSource::MEMORY, "Default Profile"));
    EXPECT_EQ(profiles.RECOMMENDED_PROFILE_ID_FOR_FREETRACK, profiles.DEFAULT_PROFILE_ID);
    const std::optional<InGameCameraProfileSettingsConfig> opentrack_settings
        = profiles.get_profile_settings_config(opentrack);
    ASSERT_TRUE(opentrack_settings.has_value());
    EXPECT_EQ(opentrack_settings->metadata().description(),
        "This profile contains recommended settings for when you are connecting to a game through the Opentrack "
        "application.\n\nIt sends to Opentrack minimally modified head and eye tracking data, with low filtering, so "
        "that you can instead filter and configure mappings in Opentrack.\n\nThe Freetrack 2.0 protocol is disabled "
        "as Opentrack will be using it.");
    EXPECT_TRUE(profiles.profile_exists(
        InGameCameraProfileId(InGameCameraProfileSource::MEMORY, "Demo - Eye Movements - Snappy")));
    EXPECT_EQ(window->_getInGameCameraSettingsConfig().current_profile_id(), profiles.DEFAULT_PROFILE_ID);
    EXPECT_TRUE(JsonFileUtils::coerce_bool(
        std::get<orvel_json::Value>(store().getProperty(UserSettingsManager::ImmersiveCameraDefaultSettingsSetOnce))));
}

}   // namespace
}   // namespace orvel_test
