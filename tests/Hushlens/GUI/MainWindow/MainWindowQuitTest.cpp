// The quit order, and the window's teardown.
#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/Utils/OS/TerminationRequest.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/os_show_messages_receiver.h"
#include "Common/Utils/OS/ui_watchdog.h"
#include "Hushlens/Backend/GameConnectionPresenceProcessManager.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"
#include "tests/support/backend/FakeBackendComponents.h"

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
    EXPECT_FALSE(window->_os_show_messages_receiver->takes_requests()) << "a start from now on runs after this one";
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

// An install-scope body held in a call that does not return (a library on a mount that stopped answering): the
// quit and the teardown go on without it, and what the body reads once it is let go is still there.
TEST_F(MainWindowTest, TheTeardownLeavesAHeldInstallScopeWorkerAndWhatItUsesAlive)
{
    make_window();
    GameInstallScopeManager* manager = window->_game_install_scope_manager.get();
    GameConnectionRuntimeAssetsManager* assets = window->_game_connection_runtime_assets_manager.get();
    const std::filesystem::path opentrack_path = assets->compatibility_opentrack_path();
    const NPClientInterfaceMode windows_mode = window->_windowsNPClientModeForInstallScopes();
    bool manager_destroyed = false;
    QObject::connect(manager, &QObject::destroyed, [&manager_destroyed] { manager_destroyed = true; });

    struct Held {
        std::mutex lock;   // guards everything below
        std::condition_variable changed;
        bool entered = false;
        bool let_go = false;
        bool let_go_by_the_bound = false;
        bool torn_down = false;
        bool ended = false;
        std::filesystem::path opentrack_path;
        std::optional<NPClientInterfaceMode> windows_mode;
    };
    const auto held = std::make_shared<Held>();
    manager->_set_operation_dispatch_for_testing([held, manager, assets](const auto&) {
        std::unique_lock locked(held->lock);
        held->entered = true;
        held->changed.notify_all();
        held->changed.wait(locked, [&] { return held->let_go; });
        locked.unlock();
        // What a body reads once its call returns: the manager, the assets manager and the window's mode.
        const std::filesystem::path path = assets->compatibility_opentrack_path();
        const NPClientInterfaceMode mode = manager->_windows_intended_npclient_interface_mode();
        (void)manager->get_all_install_scope_configs();
        locked.lock();
        held->opentrack_path = path;
        held->windows_mode = mode;
        held->ended = true;
        held->changed.notify_all();
    });
    const auto wait_for = [&held](const std::function<bool()>& done) {
        std::unique_lock locked(held->lock);
        return held->changed.wait_for(locked, orvel_test::load_scaled(std::chrono::seconds(10)), done);
    };
    manager->start_install_scopes_refresh();
    ASSERT_TRUE(wait_for([&] { return held->entered; }));

    // A teardown that waits for the body would wait for good: this bound lets the body go, and the test fails.
    std::thread bound([&held] {
        std::unique_lock locked(held->lock);
        if (!held->changed.wait_for(locked, orvel_test::load_scaled(std::chrono::seconds(10)),
                                    [&] { return held->torn_down; })) {
            held->let_go_by_the_bound = true;
            held->let_go = true;
            held->changed.notify_all();
        }
    });
    window->_onQuit();
    window.reset();
    {
        std::lock_guard locked(held->lock);
        held->torn_down = true;
    }
    held->changed.notify_all();
    bound.join();
    EXPECT_FALSE(held->let_go_by_the_bound) << "the teardown waited for the held body\n" << log.text();
    EXPECT_FALSE(manager_destroyed);
    EXPECT_EQ(log.count("MainWindow._onQuit: the install-scope worker is still busy"), 1) << log.text();

    {
        std::lock_guard locked(held->lock);
        held->let_go = true;
    }
    held->changed.notify_all();
    ASSERT_TRUE(wait_for([&] { return held->ended; }));
    EXPECT_EQ(held->opentrack_path, opentrack_path);
    EXPECT_EQ(held->windows_mode, windows_mode);
    EXPECT_FALSE(manager_destroyed);
}

// Qt ends the process from within the loop when the X server goes: what keeps data and frees the endpoints runs
// then, the windows aside.
TEST_F(MainWindowTest, TheDisplaysEndSavesWhatIsPendingAndFreesTheEndpoints)
{
    make_window();
    process_posted();
    const InGameCameraProfileId tuned { InGameCameraProfileSource::LOCAL, "Tuned" };
    const InGameCameraProfileSettingsConfig defaults = DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG();
    ASSERT_TRUE(window->_in_game_camera_profiles_manager->add_profile(tuned, defaults));
    window->_in_game_camera_profiles_manager->save_profile_settings_config(
        tuned, defaults.with_metadata(defaults.metadata().with_description("tuned at the last moment")));
    const std::filesystem::path profile_file
        = UserFolderManager::userFolderPath() + "/profiles/ImmersiveCamera/Tuned.json";
    const auto saved = [&profile_file] {
        return ScratchFolder::read_file(profile_file).find("tuned at the last moment") != std::string::npos;
    };
    ASSERT_FALSE(saved()) << "the save waits for its debounce";
    // The client service's endpoints go with the result server's stop.
    CallLog calls;
    const auto server = std::make_shared<FakeTrackingResultServer>(calls);
    window->_backend_manager->set_tracking_result_server_for_testing(server);
    ASSERT_TRUE(window->_os_show_messages_receiver->takes_requests());

    window->_onDisplayGone();
    EXPECT_TRUE(window->_is_quitting);
    EXPECT_TRUE(saved());
    EXPECT_TRUE(server->stopped);
    EXPECT_EQ(window->_backend_manager->tracking_result_server(), nullptr);
    EXPECT_FALSE(window->_backend_manager->drivers_initialized());
    EXPECT_FALSE(window->_os_show_messages_receiver->takes_requests());
    EXPECT_FALSE(window->_game_connection_presence_process_manager->is_started());
    EXPECT_TRUE(window->_ui_watchdog->wait_for_monitor_end_for_testing(std::chrono::seconds(10)));
    // Nothing of the windows' part of the order, and no quit of a loop that will not run again.
    EXPECT_EQ(log.count("MainWindow._onQuit: start"), 0) << log.text();
    EXPECT_EQ(log.count("BackendManager: terminating"), 1) << log.text();
    EXPECT_TRUE(window->_tray_icon->isVisible());
}

// A session manager's "die" at a logout reaches the program as Qt's application termination, with no signal: Qt
// closes every window before the main window hears of the quit. An edit not yet saved in the open settings window
// asks nothing then, as at any other quit, and the quit order runs.
TEST_F(MainWindowTest, TheSessionsEndWithAnUnsavedEditAsksNothingAndRunsTheQuitOrder)
{
    configure_camera_and_screen();
    make_window();
    process_posted();
    SettingsDialog& dialog = *window->_settingsDialog();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const SettingsConfig before = *dialog.referenceSettingsConfig();
    const std::int64_t edited = before.tracker_settings()->gaze_filtering_amount() == 70 ? 71 : 70;
    dialog._tracker_settings_widget->updateWithUserSettings(
        before.tracker_settings()->with_gaze_filtering_amount(edited), *before.hotkeys_settings());
    emit dialog._tracker_settings_widget->settingsModified();
    ASSERT_TRUE(dialog.settingsChangedAndUnsaved());
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window.get(), &MainWindow::_onApplicationAboutToQuit);

    // A question would hold the logout until someone answers: each is ended here so that the test ends.
    std::vector<std::string> asked;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&asked] {
        if (auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            asked.push_back(question->metaObject()->className());
            question->reject();
        }
    });
    answerer.start(5);
    QTimer::singleShot(0, qApp, [] {
        QWindowSystemInterface::handleApplicationTermination<QWindowSystemInterface::SynchronousDelivery>();
    });
    ASSERT_TRUE(run_application_loop()) << "the session's end did not end the application's loop";
    EXPECT_TRUE(asked.empty()) << asked.size() << " question(s) asked, the first a " << asked.front();
    EXPECT_TRUE(window->is_quitting());
    EXPECT_EQ(log.count("App session duration: "), 1);
}

// What ran first, the quit order or the steps at the display's end, is the only run: a later end adds nothing.
struct DisplayGoneAfterCase {
    const char* name;
    void (MainWindow::*first)();
};

class MainWindowDisplayGoneAfterTest : public MainWindowTest, public ::testing::WithParamInterface<DisplayGoneAfterCase>
{
};

TEST_P(MainWindowDisplayGoneAfterTest, RunsNothing)
{
    make_window();
    process_posted();
    (window.get()->*GetParam().first)();
    const std::string before = log.text();
    window->_onDisplayGone();
    EXPECT_EQ(log.text(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowDisplayGoneAfterTest,
    ::testing::Values(DisplayGoneAfterCase { "TheQuitOrder", &MainWindow::_onQuit },
        DisplayGoneAfterCase { "AnEarlierEnd", &MainWindow::_onDisplayGone }),
    [](const auto& info) { return std::string(info.param.name); });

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

// What opens a window around the moment a quit is asked: `before` runs just before (a reaction it defers comes
// later), `after` once the quit is asked. The quit is asked by a termination signal (the program then waits for
// its windows' hides before Qt's quit on Wayland) or the quit order has begun.
struct OpensNothingCase {
    const char* name;
    std::function<void(RecordingMainWindow&)> before;
    std::function<void(RecordingMainWindow&)> after;
};

enum class QuitAsked { ByASignal, ByTheQuitOrder };

class MainWindowQuitAskedTest : public MainWindowTest,
                                public ::testing::WithParamInterface<std::tuple<OpensNothingCase, QuitAsked>>
{
protected:
    static std::set<std::string> shown_windows()
    {
        std::set<std::string> shown;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                shown.insert(widget->metaObject()->className());
        }
        return shown;
    }
};

TEST_P(MainWindowQuitAskedTest, OpensNoWindow)
{
    const auto& [row, asked] = GetParam();
    const auto forget_the_signal = qScopeGuard([] { TerminationRequest::forget_for_testing(); });
    configure_camera_and_screen();
    make_window();
    ASSERT_TRUE(finish_configured_start());
    // In a tray, with the quick-access window the start showed without one closed.
    window->system_tray_available = true;
    window->_trayMenu()->hide();
    ASSERT_EQ(shown_windows().count("TrayMenu"), 0u);
    // A popup would hold the test in its own loop: answered, and counted.
    answer_popups([](QuestionPopupDialog* popup) { popup->reject(); });
    if (row.before)
        row.before(*window);
    // Started after what `before` deferred, it fires after it.
    bool deferred_ran = false;
    QTimer::singleShot(QUICK_SETUP_CLOSE_TO_SETTINGS_DIALOG_MS, [&] { deferred_ran = true; });
    const std::set<std::string> shown_before = shown_windows();

    if (asked == QuitAsked::ByASignal)
        TerminationRequest::note_now();
    else
        window->_onQuit();
    if (row.after)
        row.after(*window);
    ASSERT_TRUE(process_until([&] { return deferred_ran; }));
    process_posted();

    std::string opened;
    for (const std::string& name : shown_windows()) {
        if (shown_before.count(name) == 0)
            opened += name + " ";
    }
    EXPECT_EQ(opened, "");
    EXPECT_TRUE(popups_shown.empty());
}

void _build_the_settings_dialog(RecordingMainWindow& window)
{
    (void)window._settingsDialog();
}

// A calibration called from `caller`, which hid as it began.
void _calibrate_from(RecordingMainWindow& window, QWidget* caller)
{
    caller->show();
    auto* dialog = new MultiplePointCalibrationDialog(&window);
    QObject::connect(dialog, &QDialog::finished, &window, [&window] { window._onCalibrationDialogClosed(); });
    window._multiple_point_calibration_dialog = dialog;
    window._multiple_point_calibration_dialog_calling_widget = caller;
    dialog->show();
    caller->hide();
}

// As Qt's quit, or the program's own before it, ends a dialog that shows.
void _end_the_calibration(RecordingMainWindow& window)
{
    if (MultiplePointCalibrationDialog* dialog = window._multiple_point_calibration_dialog.data())
        dialog->reject();
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowQuitAskedTest,
    ::testing::Combine(
        ::testing::Values(
            OpensNothingCase { "TheQuickSetupClosedJustBefore",
                [](RecordingMainWindow& w) {
                    _build_the_settings_dialog(w);
                    w._quickSetup()->show();
                    w._quickSetup()->hide();
                },
                {} },
            OpensNothingCase { "TheSettingsClosedJustBefore",
                [](RecordingMainWindow& w) {
                    w._settingsDialog()->show();
                    w._settingsDialog()->close();
                },
                {} },
            OpensNothingCase { "ATrayIconClickJustBefore",
                [](RecordingMainWindow& w) { w._onTrayIconClicked(QSystemTrayIcon::Trigger); }, {} },
            OpensNothingCase { "ACalibrationFromTheSettingsEndedByTheQuit",
                [](RecordingMainWindow& w) { _calibrate_from(w, w._settingsDialog()); }, _end_the_calibration },
            OpensNothingCase { "ACalibrationFromTheQuickSetupEndedByTheQuit",
                [](RecordingMainWindow& w) { _calibrate_from(w, w._quickSetup()); }, _end_the_calibration },
            OpensNothingCase { "TheGazeOverlayShownAgainAfter",
                [](RecordingMainWindow& w) {
                    w._show_gaze_overlay_activated_by_quick_setup = true;
                    (void)w._updateGazeOverlay(std::nullopt);
                    w._gaze_overlay->hide();   // as the quit hides it
                },
                [](RecordingMainWindow& w) { (void)w._updateGazeOverlay(std::nullopt); } },
            OpensNothingCase { "AShowRequestAfter", _build_the_settings_dialog,
                [](RecordingMainWindow& w) { emit w._os_show_messages_receiver->showMessageReceived(); } },
            OpensNothingCase { "TheOpenTrayHotkeyAfter", {},
                [](RecordingMainWindow& w) { w._onOpenTrayHotkeyPressed(); } },
            OpensNothingCase { "TheGamesListAskedAfter", _build_the_settings_dialog,
                [](RecordingMainWindow& w) { w._onRequestOpenGamesList(); } },
            OpensNothingCase { "TheQuickSetupAskedAfter", {},
                [](RecordingMainWindow& w) { w._showQuickSetupDialog(); } },
            OpensNothingCase { "AReconfigurationAskedAfter", {},
                [](RecordingMainWindow& w) { emit w._reconfigurationMenuRequired("the camera went away"); } },
            OpensNothingCase { "APrivacyViewToastAfter", {},
                [](RecordingMainWindow& w) { w._toastNotifyPrivacyViewEnabled(); } },
            OpensNothingCase { "NoTrayToGoBackIntoAfter", {},
                [](RecordingMainWindow& w) {
                    w.system_tray_available = false;
                    w._showTrayMenuWhereThereIsNoTray();
                } }),
        ::testing::Values(QuitAsked::ByASignal, QuitAsked::ByTheQuitOrder)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) == QuitAsked::ByASignal ? "_AfterASignal" : "_OnceTheQuitBegan");
    });

// What starts the tracker or the privacy view once a quit is asked; `tracker_on` runs the tracker before.
struct StartsNothingCase {
    const char* name;
    bool tracker_on;
    std::function<void(RecordingMainWindow&)> after;
};

class MainWindowQuitAskedStartTest : public MainWindowTest,
                                     public ::testing::WithParamInterface<std::tuple<StartsNothingCase, QuitAsked>>
{
};

TEST_P(MainWindowQuitAskedStartTest, StartsNothing)
{
    const auto& [row, asked] = GetParam();
    const auto forget_the_signal = qScopeGuard([] { TerminationRequest::forget_for_testing(); });
    corvane::graphics_effects::RecordingGraphicsEffects effects;
    corvane::graphics_effects::install_graphics_effects_module_for_testing(effects.module());
    _reset_graphics_effects_decision_for_testing();
    configure_camera_and_screen();
    make_window();
    ASSERT_TRUE(finish_configured_start());
    if (row.tracker_on) {
        window->_trayMenu()->setTrackerChecked(true);
        ASSERT_TRUE(window->_backend_manager->is_tracker_active_for_features_usage());
    }
    effects.clear();

    if (asked == QuitAsked::ByASignal)
        TerminationRequest::note_now();
    else
        window->_onQuit();
    row.after(*window);
    process_posted();

    if (!row.tracker_on) {
        EXPECT_FALSE(window->_backend_manager->is_tracker_active_for_features_usage());
    }
    std::string started;
    for (const std::string& call : effects.sequence()) {
        if (call.ends_with(".start"))
            started += call + " ";
    }
    EXPECT_EQ(started, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowQuitAskedStartTest,
    ::testing::Combine(
        ::testing::Values(
            StartsNothingCase { "TheTrackerHotkey", false,
                [](RecordingMainWindow& w) { w._onToggleTrackerHotkeyPressed(); } },
            StartsNothingCase { "TheTraySwitch", false,
                [](RecordingMainWindow& w) { w._trayMenu()->setTrackerChecked(true); } },
            StartsNothingCase { "ThePrivacyViewHotkey", true,
                [](RecordingMainWindow& w) { w._onPrivacyViewHotkeyPressed(); } }),
        ::testing::Values(QuitAsked::ByASignal, QuitAsked::ByTheQuitOrder)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) == QuitAsked::ByASignal ? "_AfterASignal" : "_OnceTheQuitBegan");
    });

// A signal while the window is built: the start's first turn shows nothing and starts no tracker, whichever window
// would come first.
class MainWindowSignalDuringTheStartTest : public MainWindowTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(MainWindowSignalDuringTheStartTest, ShowsNothingAndStartsNoTracker)
{
    const bool configured = GetParam();
    const auto forget_the_signal = qScopeGuard([] { TerminationRequest::forget_for_testing(); });
    if (configured)
        configure_camera_and_screen();
    store().setProperty(UserSettingsManager::StartTrackerAtAppLaunch, orvel_json::Value(true));
    TerminationRequest::note_now();
    make_window();
    bool turn_ran = false;
    QTimer::singleShot(QUICK_SETUP_CLOSE_TO_SETTINGS_DIALOG_MS, [&] { turn_ran = true; });
    ASSERT_TRUE(process_until([&] { return turn_ran; }));
    process_posted();
    std::string shown;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown += std::string(widget->metaObject()->className()) + " ";
    }
    EXPECT_EQ(shown, "");
    EXPECT_FALSE(window->_backend_manager->is_tracker_active_for_features_usage());
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowSignalDuringTheStartTest, ::testing::Bool(),
    [](const auto& info) { return std::string(info.param ? "Configured" : "FirstStart"); });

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
