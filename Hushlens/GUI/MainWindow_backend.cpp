// The backend manager's creation and wiring, and the tracking-result mailbox with its routing.
#include "Hushlens/GUI/MainWindow.h"

#include "Common/Backend/mouse_jump_manager.h"
#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Common/Utils/OS/GlobalTouchpadManager.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/os_system_name.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayMenu.h"

std::vector<Driver> _camera_drivers_to_activate(const std::string& system_name)
{
    if (system_name == "Darwin")
        return { Driver::NETWORK_DEVICE, Driver::AVFOUNDATION_WEBCAM };
    if (system_name == "Windows")
        return { Driver::NETWORK_DEVICE, Driver::ADVANCED_WEBCAM, Driver::DIRECTSHOW_WEBCAM };
    return { Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM };
}

std::optional<QString> MainWindow::_createBackendManager()
{
    _backend_manager = std::make_unique<BackendManager>(TrackingProfile::DESKTOP,
        UserFolderManager::calibrationBaseFilePath(), static_cast<std::int64_t>(effectiveWinId()));
    _connectBackendManagerSignals();

    if (!_backend_manager->activate_drivers(_camera_drivers_to_activate(os_system_name())))
        return QString("Unable to enable drivers.");

    _updateGraphicsDevice();
    _updatePowerMode();
    _updateSelectedCameraAndScreenInBackendManager();
    return std::nullopt;
}

void MainWindow::_connectBackendManagerSignals()
{
    // Pointers to virtual members dispatch through the object: a derived window's override is the one that runs.
    BackendManager* backend = _backend_manager.get();
    const auto queued = Qt::QueuedConnection;
    connect(backend, &BackendManager::DevicesHaveUpdated, this, &MainWindow::_onDevicesUpdated, queued);
    connect(backend, &BackendManager::DeviceHasConnected, this, &MainWindow::_onDeviceConnection, queued);
    connect(backend, &BackendManager::DeviceHasRuntimeFailure, this, &MainWindow::_onDeviceRuntimeConfigurationFailure,
        queued);
    connect(backend, &BackendManager::PreviewDeviceHasNewFrame, this, &MainWindow::_onPreviewDeviceNewFrameCallback,
        Qt::DirectConnection);
    connect(this, &MainWindow::_previewDeviceRgb24FrameAvailableToProcess, this,
        &MainWindow::_onPreviewDeviceFrameAvailableToProcess, queued);
    connect(backend, &BackendManager::PreviewDeviceHasRuntimeFailure, this,
        &MainWindow::_onPreviewDeviceRuntimeConfigurationFailure, queued);
    connect(backend, &BackendManager::PreviewDeviceHasDisconnected, this, &MainWindow::_onPreviewDeviceDisconnection,
        queued);
    connect(backend, &BackendManager::DeviceHasDisconnected, this, &MainWindow::_onDeviceDisconnection, queued);
    connect(backend, &BackendManager::TrackingResultUpdate, this, &MainWindow::_onTrackingResultCallback,
        Qt::DirectConnection);
    connect(this, &MainWindow::_trackingInfoAvailableToProcess, this, &MainWindow::_onTrackingInfoAvailableToProcess,
        queued);
    connect(this, &MainWindow::_cameraPreviewRequestToProcess, this, &MainWindow::_processCameraPreviewRequest, queued);
    connect(backend, &BackendManager::DeviceUsageChanged, this, &MainWindow::_onDeviceUsageChanged, queued);
    connect(
        backend, &BackendManager::ScreenStatusChanged, this, &MainWindow::_updateToCurrentScreenConfiguration, queued);
    connect(backend, &BackendManager::CalibrationStateChanged, this, &MainWindow::_onCalibrationStateChanged, queued);
    connect(backend, &BackendManager::SystemLock, this, &MainWindow::_onSystemLock, queued);
    connect(backend, &BackendManager::SystemUnlock, this, &MainWindow::_onSystemUnlock, queued);
    connect(backend, &BackendManager::SystemSuspended, this, &MainWindow::_onSystemSuspended, queued);
    connect(backend, &BackendManager::SystemResumed, this, &MainWindow::_onSystemResumed, queued);
    connect(backend, &BackendManager::remainingTimeBeforeLockBelowThresholdReached, this,
        &MainWindow::_onPresenceDetectionCountdown);
    connect(backend, &BackendManager::NetworkTrackerConnectionChanged, this,
        &MainWindow::_onNetworkTrackerConnectionChanged, queued);
}

void MainWindow::_onTrackingResultCallback(const TrackingInfo& tracking_info)
{
    bool was_empty = false;
    {
        std::lock_guard held(_tracking_info_lock);
        was_empty = !_latest_tracking_info.has_value();
        _latest_tracking_info = tracking_info;
    }
    // Posted after the lock: a wake-up that finds the mailbox already taken does nothing.
    if (was_empty) {
        Logger::logdf("MainWindow._onTrackingResultCallback: Queuing TrackingInfo");
        emit _trackingInfoAvailableToProcess();
    } else {
        Logger::logdf("MainWindow._onTrackingResultCallback: TrackingInfo was queued already");
    }
}

void MainWindow::_onTrackingInfoAvailableToProcess()
{
    std::optional<TrackingInfo> tracking_info;
    {
        std::lock_guard held(_tracking_info_lock);
        tracking_info.swap(_latest_tracking_info);
    }
    if (!tracking_info.has_value()) {
        Logger::logdf("MainWindow._onTrackingInfoAvailableToProcess: None tracking info. Returning");
        return;
    }
    // The windows are closed and the backend is gone: a late result has nowhere to go.
    if (_backend_manager_terminated) {
        Logger::logdf("MainWindow._onTrackingInfoAvailableToProcess: backend terminated, dropped");
        return;
    }
    Logger::logdf("MainWindow._onTrackingInfoAvailableToProcess: start");
    const TrackingEvent& event = tracking_info->tracking_event();
    if (event.people.empty() || event.people.front().tracking_info.screen_gaze.empty())
        Logger::logdf("MainWindow._onTrackingInfoAvailableToProcess: no person was found");
    else
        _routeTrackingInfo(*tracking_info);
    Logger::logdf("MainWindow._onTrackingInfoAvailableToProcess: end");
}

void MainWindow::_routeTrackingInfo(const TrackingInfo& tracking_info)
{
    const TrackingEvent& event = tracking_info.tracking_event();
    Logger::logdf("MainWindow._onTrackingInfoAvailableToProcess: TrackingEvent timestamp", event.timestamp);
    const corvane::oculith::TrackedPerson& person = event.people.front();
    const corvane::oculith::HeadPose& head_pose = person.tracking_info.head_pose;
    const corvane::oculith::PersonModel& head_model = person.model;
    const std::vector<ScreenGazeInfo>& gaze = person.tracking_info.screen_gaze;
    corvane::graphics_effects::DesktopOverlayGazeEffect* privacy_guard = _privacy_guard.get();
    const auto valid_index = [&gaze](int index) { return index >= 0 && static_cast<std::size_t>(index) < gaze.size(); };

    if (_multiple_point_calibration_dialog && _multiple_point_calibration_dialog->isVisible())
        _multiple_point_calibration_dialog->setTrackingStatus(!head_pose.is_lost);

    if (_mouse_jump_manager)
        _mouse_jump_manager->update(tracking_info, _touchpad_manager ? _touchpad_manager->contactCount() : 0);

    const int main_screen_idx = tracking_info.main_screen_idx();
    if (valid_index(main_screen_idx)) {
        const ScreenGazeInfo& main_gaze = gaze[static_cast<std::size_t>(main_screen_idx)];
        const bool lost = main_gaze.is_lost;
        const double x = main_gaze.x_unclipped;
        const double y = main_gaze.y_unclipped;
        Logger::logdf("MainWindow._onTrackingInfoAvailableToProcess: gaze coords used", "filtered, unclipped x", x,
            "filtered, unclipped y", y, "screen_gaze_lost", lost, "unclipped_x", x, "unclipped_y", y, "is_lost", lost);
        if (_gaze_overlay != nullptr
            && ((_tray_menu != nullptr ? _tray_menu->isGazeOverlayChecked()
                                       : _getFeaturesEnabledConfig().gaze_overlay_enabled())
                || _show_gaze_overlay_activated_by_quick_setup)) {
            Logger::logdf("Setting center for gaze pointer");
            _gaze_overlay->setCenter(x, y, lost);
        }
        if (privacy_guard != nullptr) {
            Logger::logdf("Setting center for privacy guard");
            privacy_guard->update_main_screen_gaze_info(lost, x, y);
        }
        if (_window_switcher)
            _window_switcher->update_gaze_info(lost, x, y);
    } else {
        if (_gaze_overlay != nullptr)
            _gaze_overlay->setCenter(0, 0, true);
        if (privacy_guard != nullptr)
            privacy_guard->update_main_screen_gaze_info(true, 0, 0);
    }

    if (privacy_guard != nullptr) {
        const std::vector<int>& secondary = tracking_info.secondary_screen_idxs();
        for (std::size_t position = 0; position < secondary.size(); ++position) {
            const int index = secondary[position];
            const bool lost = !valid_index(index) || gaze[static_cast<std::size_t>(index)].is_lost;
            privacy_guard->update_secondary_screen_gaze_info(static_cast<int>(position), lost);
        }
    }

    if (WaylandHideGate::shows(_tray_menu))
        _tray_menu->updateTracking(head_pose, head_model);
    if (WaylandHideGate::shows(_settings_dialog.get()))
        _settings_dialog->updateTracking(head_pose, head_model);
    if (_quickSetupShown())
        _quick_setup->updateTracking(head_pose, head_model);
}
