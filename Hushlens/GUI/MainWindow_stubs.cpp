// Operations whose bodies come with the settings dialog, calibration, device, profile and hotkey handling.
#include "Hushlens/GUI/MainWindow.h"

#include <QTimer>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/AboutSettingsWidget.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"

SystemSettingsWidgetType MainWindow::_systemSettingsWidgetType()
{
    return [](QWidget* parent) { return new SystemSettingsWidget(parent); };
}

AboutSettingsWidgetType MainWindow::_aboutSettingsWidgetType()
{
    return [](QWidget* parent) { return new AboutSettingsWidget(parent); };
}

void MainWindow::_initSettingsDialog() { }

void MainWindow::_onProfileModificationRequested(const ProfileEditResult& result)
{
    (void)result;
}

void MainWindow::_onOpenProfilesFolderRequested() { }

void MainWindow::_changeSelectedProfile(const InGameCameraProfileId& profile_id)
{
    (void)profile_id;
}

QuestionPopupDialog* MainWindow::_createAndShowCustomOpentrackDeregisteredWindow()
{
    return nullptr;
}

void MainWindow::_onCustomOpentrackDeregisteredWindowManageButtonClicked(bool dont_show_again)
{
    (void)dont_show_again;
}

void MainWindow::_setCustomOpentrackDeregisteredDontShowAgain(bool dont_show_again)
{
    (void)dont_show_again;
}

void MainWindow::_onRequestOpenGamesList() { }

void MainWindow::_onTrackingRequestedOnQuickSetup(const TrackingRequest& request)
{
    (void)request;
}

void MainWindow::_onSettingsDialogClosed() { }

void MainWindow::_onQuickSetupClosed() { }

void MainWindow::_showUserThatOrvelIsInTrayPopupIfNeeded() { }

void MainWindow::_onAppInTrayPopupCloseButtonClicked(bool dont_show_again)
{
    (void)dont_show_again;
}

void MainWindow::_onQuickSetupEnableHotkeysRequested(bool enable)
{
    (void)enable;
}

QuestionPopupDialog* MainWindow::_createReconfigurationMenuWindow(const QString& label_text)
{
    (void)label_text;
    return nullptr;
}

void MainWindow::_toastNotifyPrivacyViewEnabled() { }

void MainWindow::_closeAndDeletePrivacyViewEnabledNotificationWidget() { }

void MainWindow::_closeAndDeletePresenceDetectionNotificationWidget() { }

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

void MainWindow::_updateGameConnectionMethodsSettingsDialog(const GameInstallScopeConfigList& install_scope_configs)
{
    (void)install_scope_configs;
}

void MainWindow::_syncGameConnectionMethodsSettingsDialogState() { }

void MainWindow::_onGameInstallScopesRefreshRequested() { }

void MainWindow::_onGameInstallScopesRefreshStarted() { }

void MainWindow::_onGameInstallScopesRefreshFinished(const GameInstallScopeConfigList& install_scope_configs)
{
    (void)install_scope_configs;
}

void MainWindow::_onGameInstallScopeDiscoveredOrChanged(const GameInstallScopeConfig& install_scope)
{
    (void)install_scope;
}

void MainWindow::_onGameInstallScopeInstallRequested(const QString& install_scope_id)
{
    (void)install_scope_id;
}

void MainWindow::_onGameInstallScopeRunnerChanged(
    const QString& install_scope_id, const QString& display_name, const QString& runner, NPClientInterfaceMode mode)
{
    (void)install_scope_id;
    (void)display_name;
    (void)runner;
    (void)mode;
}

void MainWindow::_onGameInstallScopeRemoveRequested(const QString& install_scope_id)
{
    (void)install_scope_id;
}

void MainWindow::_onCompatibilityEnvironmentAddRequested(
    const QString& location, const QString& display_name, const QString& runner, NPClientInterfaceMode mode)
{
    (void)location;
    (void)display_name;
    (void)runner;
    (void)mode;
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

void MainWindow::_onPrivacyGuardToggledOnTrayMenu(bool checked)
{
    (void)checked;
}

void MainWindow::_onPrivacyModeToggledOnTrayMenu(PrivacyMode value)
{
    (void)value;
}

void MainWindow::_onVisibleAreaModeToggledOnTrayMenu(VisibleAreaMode value)
{
    (void)value;
}

void MainWindow::_onPresenceDetectionToggledOnTrayMenu(bool checked)
{
    (void)checked;
}

void MainWindow::_onWindowSwitchingToggledOnTrayMenu(bool checked)
{
    (void)checked;
}

bool MainWindow::_onGazeOverlayToggledOnTrayMenu(bool checked)
{
    (void)checked;
    return false;
}

void MainWindow::_onMouseJumpToggledOnTrayMenu(bool checked)
{
    (void)checked;
}

void MainWindow::_onMouseWarpingToggledOnTrayMenu(bool checked)
{
    (void)checked;
}

void MainWindow::_updateUIWithCurrentInGameCameraProfilesList() { }

void MainWindow::_updateUIInGameCameraToCurrentProfileSettings() { }

void MainWindow::_onInGameCameraSelectedProfileSettingsChanged(const InGameCameraProfileId& profile_id)
{
    (void)profile_id;
}

void MainWindow::_saveInGameCameraProfileSettings() { }

void MainWindow::_onInGameCameraProfileListRefreshRequested() { }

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

void MainWindow::_onReconfigurationMenuOKButtonClicked() { }

void MainWindow::_onReconfigurationMenuManageButtonClicked() { }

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

void MainWindow::_onToggleTrackerHotkeyPressed() { }

void MainWindow::_onQuickRecalibrationHotkeyPressed() { }

void MainWindow::_onQuickRecalibrationHotkeyReleased() { }

void MainWindow::_onPrivacyViewHotkeyPressed() { }

void MainWindow::_onOpenTrayHotkeyPressed() { }

void MainWindow::_onMouseWarpHotkeyPressed() { }

void MainWindow::_onToggleInGameCameraActiveHotkeyPressed() { }

void MainWindow::_onToggleInGameCameraZeroedHotkeyPressed() { }

void MainWindow::_onToggleEyeTrackingOverlayHotkeyPressed() { }

void MainWindow::_onToggleInGameCameraEyeTrackingEnabledHotkeyPressed() { }

void MainWindow::_onToggleInGameCameraHeadTrackingEnabledHotkeyPressed() { }

bool MainWindow::_onMultiScreenMouseIsAboutToJump()
{
    return true;
}

void MainWindow::_onMultiScreenMouseJumped() { }
