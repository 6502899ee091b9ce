// Operations whose bodies come with the calibration, preview, device, screen and system-event handling.
#include "Hushlens/GUI/MainWindow.h"

#include <QTimer>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/AboutSettingsWidget.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"

void MainWindow::_onPresenceDetectionCountdown(double time_left, PersonPresenceStatus person_presence_status)
{
    (void)time_left;
    (void)person_presence_status;
}

void MainWindow::_toastNotifyPresenceDetection(double time_left)
{
    (void)time_left;
}

void MainWindow::_disableAllShadowEffects(bool disable)
{
    (void)disable;
}

void MainWindow::_updatePrivacyGuardToCurrentScreenInfos(const ScreenInfos& screen_infos)
{
    (void)screen_infos;
}

void MainWindow::_updatePrivacyGuardGeometry() { }

void MainWindow::_updatePrivacyGuardModeAndParameters() { }

void MainWindow::_updateWindowSwitcherToCurrentScreenInfos(const ScreenInfos& screen_infos)
{
    (void)screen_infos;
}

void MainWindow::_onAnyChangeOnTrayMenu()
{
    Logger::logd("MainWindow._onAnyChangeOnTrayMenu start");
    if (_settings_dialog)
        _settings_dialog->updateWithUserSettings(_getSettingsConfig());
}

void MainWindow::_onCameraPreviewRequest(const std::optional<DeviceConfig>& device)
{
    (void)device;
}

void MainWindow::_processCameraPreviewRequest() { }

void MainWindow::_onPreviewDeviceNewFrameCallback(const DeviceFramePtr& frame)
{
    (void)frame;
}

void MainWindow::_onPreviewDeviceFrameAvailableToProcess() { }

void MainWindow::_onCalibrationButtonClicked() { }

void MainWindow::_onUserClickedEscKeyOnCalibration() { }

void MainWindow::_abortMultiplePointCalibration() { }

void MainWindow::_onCalibrationDialogClosed() { }

void MainWindow::_onCalibrationPointClicked() { }

void MainWindow::_onCalibrationStateChanged(const CalibrationInfo& calibration_info)
{
    (void)calibration_info;
}

void MainWindow::_onSinglePointCalibrationDialogFinished() { }

void MainWindow::_onClosePrivacyInfoOverlayRequested(bool dont_show_again)
{
    (void)dont_show_again;
}

void MainWindow::_onDeviceConnection(const DeviceInfo& device)
{
    (void)device;
}

void MainWindow::_onDevicesUpdated(const DevicesInfo& devices_info)
{
    (void)devices_info;
}

void MainWindow::_selectAndSaveAvailableWebcamForUnconfiguredSettings(
    const std::vector<CameraDescription>& connected_cameras)
{
    (void)connected_cameras;
}

void MainWindow::_mirrorWebcam() { }

void MainWindow::_onDeviceDisconnection(const DeviceInfo& device)
{
    (void)device;
}

void MainWindow::_onDeviceRuntimeConfigurationFailure(
    const DeviceInfo& device_info, DeviceFailureType device_failure_type)
{
    (void)device_info;
    (void)device_failure_type;
}

void MainWindow::_onPreviewDeviceRuntimeConfigurationFailure(
    const DeviceInfo& device_info, DeviceFailureType device_failure_type)
{
    (void)device_info;
    (void)device_failure_type;
}

void MainWindow::_onPreviewDeviceDisconnection(const DeviceInfo& device_info)
{
    (void)device_info;
}

void MainWindow::_updateToCurrentScreenConfiguration(const ScreenInfos& screen_infos)
{
    (void)screen_infos;
}

void MainWindow::_setDevicesAsClosed(bool devices_as_closed)
{
    std::lock_guard held(_devices_as_closed_lock);
    _devices_closed = devices_as_closed;
}

bool MainWindow::_getDevicesClosed()
{
    std::lock_guard held(_devices_as_closed_lock);
    return _devices_closed;
}

void MainWindow::_onDeviceUsageChanged(DeviceUsage usage)
{
    (void)usage;
}

void MainWindow::_onNetworkTrackerConnectionChanged(bool connected)
{
    (void)connected;
}

void MainWindow::_onSystemLock() { }

void MainWindow::_onSystemUnlock() { }

void MainWindow::_onSystemResumed(bool system_locked)
{
    (void)system_locked;
}

void MainWindow::_onSystemSuspended() { }

void MainWindow::_onQuickRecalibrationHotkeyPressed() { }

void MainWindow::_onQuickRecalibrationHotkeyReleased() { }

