// The quit order: consumers of backend data first, then the backend, then the event loop.
#include "Hushlens/GUI/MainWindow.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "Common/GUI/MultiScreenPointerWidget.h"
#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/QuitDeadline.h"
#include "Common/Utils/OS/TerminationRequest.h"
#include "Common/Utils/OS/os_show_messages_receiver.h"
#include "Common/Utils/OS/ui_watchdog.h"
#include "Hushlens/Backend/GameConnectionPresenceProcessManager.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Backend/game_install_scope_manager.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/QuestionPopupDialog.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/GUI/TrayMenu.h"

namespace {

// What a worker the quit could not wait for still uses. Reachable until the process ends and never destroyed: the
// static destructors at the exit leave it alone.
struct LeftToTheProcessEnd {
    std::unique_ptr<GameConnectionRuntimeAssetsManager> runtime_assets_manager;
    std::unique_ptr<GameInstallScopeManager> game_install_scope_manager;
};

std::vector<LeftToTheProcessEnd>& _left_to_the_process_end()   // GUI thread
{
    static auto* const left = new std::vector<LeftToTheProcessEnd>();
    return *left;
}

}   // namespace

void MainWindow::_onApplicationAboutToQuit()
{
    if (!_is_quitting)
        _onQuit();
}

// The program's bound is the process's: it holds past this window's teardown until the process ends. A test
// program has none, and each window's quit is bounded up to its teardown.
void MainWindow::_armQuitDeadline()
{
    TerminationRequest::note_quit_begun();
    if (QuitDeadline* process = QuitDeadline::process_bound()) {
        process->arm();
        return;
    }
    if (_quit_deadline)
        return;
    _quit_deadline = std::make_unique<QuitDeadline>();
    _quit_deadline->arm();
}

bool MainWindow::_quitAsked() const
{
    return _is_quitting || TerminationRequest::noted_at().has_value();
}

void MainWindow::_quitWaitsFor(const std::string& what)
{
    if (QuitDeadline* process = QuitDeadline::process_bound())
        process->waiting_for(what);
    else if (_quit_deadline)
        _quit_deadline->waiting_for(what);
}

void MainWindow::_onDisplayGone()
{
    if (_is_quitting)
        return;
    _is_quitting = true;
    _armQuitDeadline();
    Logger::logw("MainWindow._onDisplayGone: the display is gone; saving the settings and freeing the endpoints");
    if (_os_show_messages_receiver != nullptr)
        _os_show_messages_receiver->stopTakingRequests();
    if (_ui_watchdog)
        _ui_watchdog->stop();
    // The page's and the settings dialog's pending edits stay unsaved: reading them and applying what they change
    // would reach the windows, and an event read on the broken connection would end the process again.
    _flushProfileSaves();
    _quitWaitsFor("the settings' last save");
    (void)_user_settings_manager.save_at_quit();   // logs what stays unsaved
    _quitWaitsFor("the game-connection presence processes' stop");
    if (_game_connection_presence_process_manager)
        _game_connection_presence_process_manager->stop();
    _terminateBackend("MainWindow._onDisplayGone");
    Logger::logd("MainWindow._onDisplayGone: done");
}

void MainWindow::_flushProfileSaves()
{
    // Saves still waiting for their debounce must reach the disk before the process ends.
    _quitWaitsFor("the in-game camera profiles' saves");
    if (_in_game_camera_profiles_manager)
        _in_game_camera_profiles_manager->flush_all_pending_saves();
}

void MainWindow::_terminateBackend(const char* who)
{
    Logger::logd(std::string(who) + ": terminating BackendManager");
    if (_backend_manager)
        _backend_manager->terminate(
            [this](const char* step) { _quitWaitsFor(std::string("BackendManager.terminate: ") + step); });
    _backend_manager_terminated = true;
}

void MainWindow::_leaveGameInstallScopeWorkerRunning()
{
    Logger::logw("MainWindow._onQuit: the install-scope worker is still busy; it is left to the process's end with "
                 "the install-scope and runtime assets managers it uses");
    // What it still reports reaches no window.
    _game_install_scope_manager->disconnect();
    _left_to_the_process_end().push_back(
        {std::move(_game_connection_runtime_assets_manager), std::move(_game_install_scope_manager)});
}

void MainWindow::_onQuit()
{
    _armQuitDeadline();
    Logger::logd("MainWindow._onQuit: start");
    if (_is_quitting) {
        Logger::logd("MainWindow._onQuit: already quitting");
        return;
    }
    _is_quitting = true;
    // A start from now on runs once this one has ended; a request taken now would end it as if shown.
    if (_os_show_messages_receiver != nullptr)
        _os_show_messages_receiver->stopTakingRequests();

    // The quit deadline reports a quit that hangs from here on: the watchdog would see the same freeze.
    if (_ui_watchdog)
        _ui_watchdog->stop();
    if (_tray_icon_trigger_debounce_timer != nullptr && _tray_icon_trigger_debounce_timer->isActive())
        _tray_icon_trigger_debounce_timer->stop();
    if (_tray_icon != nullptr)
        _tray_icon->hide();
    if (_single_point_calibration_dialog)
        _single_point_calibration_dialog->hide();
    if (_privacy_guard) {
        _privacy_guard->stop();
        _privacy_guard.reset();
    }
    if (_game_install_scope_mode_change_debounce_timer && _game_install_scope_mode_change_debounce_timer->isActive()) {
        _game_install_scope_mode_change_debounce_timer->stop();
        _applyPendingGameInstallScopeModeChanges();
    }
    if (_settings_dialog) {
        _quitWaitsFor("the settings dialog's pending saves");
        // A hide from here on must not ask anything: the quit would wait for an answer.
        _settings_dialog->setQuitting(true);
        _settings_dialog->flushPendingAutoSaveSettings();
    }
    // The tuning of the last moments: read from the page while it still exists, saved by the store's flush below.
    if (_in_game_camera_profile_settings_debounce_timer && _in_game_camera_profile_settings_debounce_timer->isActive()) {
        _in_game_camera_profile_settings_debounce_timer->stop();
        _saveInGameCameraProfileSettings();
    }
    if (_game_install_scope_manager) {
        _quitWaitsFor("the install-scope worker's stop");
        // The worker's 2 s run from the asking: a signal that came during start-up has waited for the loop already.
        const auto asked = TerminationRequest::noted_at().value_or(std::chrono::steady_clock::now());
        if (!_game_install_scope_manager->stop(
                asked
                + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(INSTALL_SCOPE_WORKER_JOIN_TIMEOUT_SECONDS))))
            _leaveGameInstallScopeWorkerRunning();
    }
    _quitWaitsFor("the game-connection presence processes' stop");
    if (_game_connection_presence_process_manager)
        _game_connection_presence_process_manager->stop();
    _quitWaitsFor("the hotkeys manager's stop");
    if (_hotkeys_manager)
        _hotkeys_manager->stop();
    _quitWaitsFor("the windows' closing");
    if (_event_dispatcher != nullptr && _os_show_messages_filter)
        _event_dispatcher->removeNativeEventFilter(_os_show_messages_filter.get());
    if (_settings_dialog)
        _settings_dialog->hide();
    if (_multiscreen_pointer_widget != nullptr)
        _multiscreen_pointer_widget->hide();
    if (_quick_setup) {
        if (!disconnect(_quick_setup, &QuickSetupDialog::afterHiding, this, &MainWindow::_onQuickSetupClosed))
            Logger::logd("MainWindow._onQuit: afterHiding had troubles disconnecting");
        _quick_setup->hide();
    }
    if (_reconfiguration_menu)
        _reconfiguration_menu->close();
    if (_tray_menu != nullptr)
        _tray_menu->close();
    _flushProfileSaves();
    _terminateBackend("MainWindow._onQuit");

    Logger::logd("MainWindow._onQuit: quit instance");
    _quitWaitsFor("the event loop's end and the settings' last save");
    QCoreApplication::exit(0);
    Logger::logd("MainWindow._onQuit: done");

    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const auto seconds = static_cast<long long>(std::floor(std::max(0.0, now - _app_start_time)));
    Logger::logi("App session duration: ", seconds / 3600, "h ", (seconds % 3600) / 60, "m ", seconds % 60, "s");
    Logger::logi("--------------------------------------------------------");
}
