#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"

#include <atomic>
#include <chrono>
#include <system_error>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/FeatureGuidanceDialog.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/Info.h"
#include "Hushlens/Utils/TrackerFeatureUsageAnalyticsManager.h"
#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"

namespace {

std::atomic<int> g_constructions{0};

double _wall_clock_seconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}   // namespace

bool OrvelWebcamMainWindow::client_auto_start_marker_file_is_recent(const std::filesystem::path& user_folder,
                                                                    double now)
{
    const std::filesystem::path marker = user_folder / CLIENT_AUTO_START_MARKER_FILE_NAME;
    std::error_code error;
    if (!std::filesystem::exists(marker, error))
        return false;
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(marker, error);
    if (error)
        return false;   // gone or unreadable since the check: as if absent
    using namespace std::chrono;
    const double modified_seconds
        = duration<double>(file_clock::to_sys(modified).time_since_epoch()).count();
    return modified_seconds > now - CONST_AUTO_START_MARKER_FILE_IS_RECENT_THRESHOLD_IN_SECONDS;
}

bool OrvelWebcamMainWindow::_startMinimizedForClientMarker(bool start_minimized)
{
    if (client_auto_start_marker_file_is_recent(UserFolderManager::userFolderPath(), _wall_clock_seconds()))
        return true;
    return start_minimized;
}

OrvelWebcamMainWindow::OrvelWebcamMainWindow(const ConfigIni& config_ini,
                                             UserSettingsManager& user_settings_manager, bool start_minimized)
    : MainWindow(config_ini, user_settings_manager, _startMinimizedForClientMarker(start_minimized))
{
    setWindowTitle(Info::app_product_name());
    ++g_constructions;
}

OrvelWebcamMainWindow::~OrvelWebcamMainWindow()
{
    _cutConnectionsIntoThisWindow();
}

void OrvelWebcamMainWindow::initialize()
{
    // The base steps, with this window's overrides between them.
    MainWindow::initialize();
    connect(this, &OrvelWebcamMainWindow::_workshop_profile_content_received, this,
            &OrvelWebcamMainWindow::_onWorkshopProfileContentReceived, Qt::QueuedConnection);

    _mixpanel_unique_id = main_window_store::stored_text(_user_settings_manager, UserSettingsManager::MixpanelUniqueId);
    if (_config_ini.anonymous_app_usage_for_analytics_mode)
        _init_mixpanel();
    else
        Logger::logi("Anonymous app usage for analytics is disabled.");
}

TrayMenu* OrvelWebcamMainWindow::_createTrayMenuWindow()
{
    TrayMenu* tray_menu = makeTrayMenu<VimraTrayMenu>(_tray_icon, _trayMenuIncludesAccountManagementOptions()).release();
    _keepTrayMenuOpenWithoutTray(tray_menu);
    return tray_menu;
}

int OrvelWebcamMainWindow::constructions()
{
    return g_constructions.load();
}

void OrvelWebcamMainWindow::_startOnceFirstWindowIsOnScreen()
{
    // The start's events wait here: their sending loads the HTTP library and its TLS stack on the analytics worker.
    if (_mixpanel_instance)
        _mixpanel_instance->release_sending();
    // The game clients' channel loads the messaging library, starts its threads and writes the contract file: none
    // of it is for the first window, which it would otherwise wait for. The lines keep the deferred start's name:
    // readers of the log wait for them.
    Logger::logd("OrvelWebcamMainWindow._init_functionality: starting listening api requests");
    if (_backend_manager)
        _backend_manager->start_listening_api_requests(
            [this](bool start) { return _onClientSimGameCameraRecenterRequested(start); });
    Logger::logd("OrvelWebcamMainWindow._init_functionality: done starting listening api requests");
}

std::optional<QString> OrvelWebcamMainWindow::_createBackendManager()
{
    const std::optional<QString> critical_initialization_error = MainWindow::_createBackendManager();
    if (!_backend_manager)
        return critical_initialization_error;
    connect(_backend_manager.get(), &BackendManager::TrackingRequestedByClient, this,
            &OrvelWebcamMainWindow::_onTrackingRequestedByClient, Qt::QueuedConnection);
    if (!critical_initialization_error.has_value())
        _backend_manager->init_tracking_result_server(
            [this](int game_id) { return _get_freetrack_game_table(game_id); }, _build_sdk_launch_methods());
    return critical_initialization_error;
}

bool OrvelWebcamMainWindow::_onClientSimGameCameraRecenterRequested(bool start)
{
    Logger::logd("OrvelWebcamMainWindow._onClientSimGameCameraRecenter: ", start);
    // Queued towards the GUI thread, exactly like the recentre hotkey.
    if (start)
        emit _quickRecalibrationHotkeyPressed();
    else
        emit _quickRecalibrationHotkeyRelease();
    return true;
}

void OrvelWebcamMainWindow::_onTrackerActivationStateChanged(bool tracker_enabled)
{
    MainWindow::_onTrackerActivationStateChanged(tracker_enabled);
    _reportCurrentStateToTrackerFeatureAnalytics();
    if (!_backend_manager)
        return;
    // What the backend reached, which differs from the request when the tracker did not start.
    tracker_enabled = _backend_manager->is_tracker_active_for_features_usage();
    if (!_backend_manager->tracking_request_from_client_status().has_value()) {
        _backend_manager->set_tracking_request_from_client_status(tracker_enabled);
        if (tracker_enabled)
            _toastNotifyTrackingActivatedFromClient();
    }
}

void OrvelWebcamMainWindow::_updateHotkeys()
{
    MainWindow::_updateHotkeys();
}

void OrvelWebcamMainWindow::_onQuit()
{
    _armQuitDeadline();
    // A second quit (an update shutdown after a tray quit) goes straight to the base step.
    if (_variant_quit_steps_done) {
        MainWindow::_onQuit();
        return;
    }
    _variant_quit_steps_done = true;
    if (_eye_tracking_overlay_guidance_dialog)
        _eye_tracking_overlay_guidance_dialog->close();
    if (_mixpanel_instance) {
        _quitWaitsFor("the analytics' last send");
        _reportCurrentStateToTrackerFeatureAnalytics(true);
        const double current_time = _wall_clock_seconds();
        _mixpanel_instance->track(
            "App End", AnalyticsProperties{{"Timestamp", current_time}, {"Duration", current_time - _app_start_time}});
        _mixpanel_instance->shutdown(5.0);
    }
    MainWindow::_onQuit();
}
