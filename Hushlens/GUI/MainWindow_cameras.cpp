// The backend's camera events: the camera lists of both windows, the automatic choice while no camera is stored,
// the stored camera's reconnection, loss and failures, the devices-closed flag, the phone status and the mirror flip.
#include "Hushlens/GUI/MainWindow.h"

#include <QCoreApplication>

#include "Common/Backend/camera_utils.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/ShownText.h"
#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/UIStrings.h"

namespace {

// The name under which the system lists our own virtual camera; compared exactly.
constexpr char OWN_VIRTUAL_CAMERA_NAME[] = "Corvane camera";

std::string _driver_text(Driver driver)
{
    switch (driver) {
    case Driver::ADVANCED_WEBCAM: return "Driver.ADVANCED_WEBCAM";
    case Driver::DIRECTSHOW_WEBCAM: return "Driver.DIRECTSHOW_WEBCAM";
    default: return "Driver." + std::to_string(static_cast<int>(driver));
    }
}

std::string _usage_text(DeviceUsage usage)
{
    switch (usage) {
    case DeviceUsage::DevicesClosed: return "DeviceUsage.DevicesClosed";
    case DeviceUsage::DevicesOpen: return "DeviceUsage.DevicesOpen";
    case DeviceUsage::DevicesOpenAndUsedForTracking: return "DeviceUsage.DevicesOpenAndUsedForTracking";
    case DeviceUsage::DevicesClosedAfterWorkingDevicesStartFailure:
        return "DeviceUsage.DevicesClosedAfterWorkingDevicesStartFailure";
    }
    return "DeviceUsage." + std::to_string(static_cast<int>(usage));
}

QString _lower(const std::string& text)
{
    return QString::fromStdString(text).toLower();
}

DevicesInfo _devices_without_other_driver_twins(const DevicesInfo& devices_info, DriverPriority priority)
{
    if (priority == DriverPriority::Both)
        return devices_info;
    const Driver preferred = priority == DriverPriority::Modern ? Driver::ADVANCED_WEBCAM : Driver::DIRECTSHOW_WEBCAM;
    const Driver other = priority == DriverPriority::Modern ? Driver::DIRECTSHOW_WEBCAM : Driver::ADVANCED_WEBCAM;
    std::vector<DeviceInfo> kept;
    for (const DeviceInfo& device : devices_info.list()) {
        const DeviceDescriptor& descriptor = device.descriptor();
        if (descriptor.driver != other) {
            kept.push_back(device);
            continue;
        }
        const QString name = _lower(descriptor.friendly_name);
        const bool has_preferred_twin
            = std::any_of(devices_info.list().begin(), devices_info.list().end(), [&](const DeviceInfo& candidate) {
                  return candidate.descriptor().driver == preferred
                         && _lower(candidate.descriptor().friendly_name) == name;
              });
        if (has_preferred_twin)
            Logger::logd("MainWindow._onDevicesUpdated: - Ignoring",
                shown_text(without_non_ascii(descriptor.friendly_name)), _driver_text(other));
        else
            kept.push_back(device);
    }
    return DevicesInfo(std::move(kept));
}

std::vector<CameraDescription> _camera_choices(const DevicesInfo& devices_info)
{
    std::vector<CameraDescription> cameras;
    for (const DeviceInfo& device : devices_info.list()) {
        if (device.descriptor().friendly_name == OWN_VIRTUAL_CAMERA_NAME)
            continue;
        cameras.emplace_back(device.descriptor().guid, device.descriptor().friendly_name, device.formats());
    }
    return cameras;
}

}   // namespace

std::string MainWindow::_deviceFailureTypeText(DeviceFailureType failure_type)
{
    switch (failure_type) {
    case DeviceFailureType::DISCONNECTION: return "DeviceFailureType.DISCONNECTION";
    case DeviceFailureType::UNSUPPORTED_FORMAT: return "DeviceFailureType.UNSUPPORTED_FORMAT";
    case DeviceFailureType::STREAM_ERROR: return "DeviceFailureType.STREAM_ERROR";
    }
    return "DeviceFailureType." + std::to_string(static_cast<int>(failure_type));
}

void MainWindow::_onDevicesUpdated(const DevicesInfo& devices_info)
{
    if (_is_quitting)
        return;
    Logger::logd("MainWindow._onDevicesUpdated: start");
    const DevicesInfo devices = _devices_without_other_driver_twins(devices_info, _config_ini.webcam_prioritized_driver);
    const std::vector<CameraDescription> cameras = _camera_choices(devices);
    if (_quick_setup)
        _quick_setup->updateCamerasList(cameras);
    _latest_camera_choices = cameras;
    if (_settings_dialog)
        _settings_dialog->updateCamerasList(cameras);
    _updateConfigurationRequiredInfo();
    Logger::logd("MainWindow._onDevicesUpdated: end");
    _selectAndSaveAvailableWebcamForUnconfiguredSettings(cameras);
    // Listed again, the stored camera may be free again (another program let it go).
    const std::string stored_uid
        = main_window_store::stored_text(_user_settings_manager, UserSettingsManager::CameraUid);
    if (!stored_uid.empty()
        && std::any_of(devices_info.list().begin(), devices_info.list().end(),
            [&](const DeviceInfo& device) { return device.descriptor().guid == stored_uid; }))
        (void)_requestQuickSetupTrackingAgainIfRefused();
}

void MainWindow::_selectAndSaveAvailableWebcamForUnconfiguredSettings(
    const std::vector<CameraDescription>& connected_cameras)
{
    UserSettingsManager& store = _user_settings_manager;
    const std::string stored_uid = main_window_store::stored_text(store, UserSettingsManager::CameraUid);
    const std::string stored_name
        = without_non_ascii(main_window_store::stored_text(store, UserSettingsManager::CameraName));
    // A configured camera is never replaced, even when it is missing.
    if (!stored_uid.empty() || !stored_name.empty() || connected_cameras.empty())
        return;
    const CameraSettingsConfig camera_settings = _getCameraSettingsConfig();

    const CameraDescription* candidate = &connected_cameras.front();
    for (const CameraDescription& camera : connected_cameras) {
        if (camera.formats().size() > candidate->formats().size())
            candidate = &camera;
    }
    // The phone needs its app set up first: it is never chosen, and no other camera is tried instead.
    if (candidate->unique_id() == IOS_DEVICE_KZ_GUID)
        return;

    const DeviceConfig device(candidate->unique_id(), candidate->name(), true,
        get_preferred_camera_format(candidate->formats()),
        main_window_store::stored_bool(store, UserSettingsManager::RevertMirroring),
        static_cast<NetworkConnectionMode>(
            main_window_store::stored_int(store, UserSettingsManager::NetworkTrackerConnectionMode)),
        main_window_store::stored_text(store, UserSettingsManager::NetworkTrackerManualIP));
    const CameraSettingsConfig new_camera_settings(
        device, camera_settings.main_screen_uid(), camera_settings.camera_tilt(), camera_settings.camera_position());
    const TrackerSettingsConfig tracker_settings = _getTrackerSettingsConfig().with_camera_settings(new_camera_settings);
    _onSaveModifiedSettings(
        SettingsConfig(tracker_settings, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
            std::nullopt));
}

void MainWindow::_mirrorWebcam()
{
    const TrackerSettingsConfig tracker_settings = _getTrackerSettingsConfig();
    if (!tracker_settings.camera_settings().has_value())
        return;
    const CameraSettingsConfig& camera_settings = *tracker_settings.camera_settings();
    const DeviceConfig& device = camera_settings.device();
    const DeviceConfig mirrored(device.unique_id(), device.friendly_name(), device.exclusive_control(),
        device.format(), !device.mirror(), device.ios_device_connection_mode(), device.ios_device_manual_ip());
    _onSaveModifiedSettings(SettingsConfig(tracker_settings.with_camera_settings(camera_settings.with_device(mirrored)),
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
}

void MainWindow::_onDeviceConnection(const DeviceInfo& device)
{
    if (_is_quitting)
        return;
    const std::string& guid = device.descriptor().guid;
    Logger::logd("MainWindow._onDeviceConnection: start for", shown_text(guid));
    if (_backend_manager
        && guid == main_window_store::stored_text(_user_settings_manager, UserSettingsManager::CameraUid)) {
        _updateSelectedCameraAndScreenInBackendManager();
        (void)_requestQuickSetupTrackingAgainIfRefused();
    }
    Logger::logd("MainWindow._onDeviceConnection: done for", shown_text(guid));
}

void MainWindow::_onDeviceDisconnection(const DeviceInfo& device)
{
    const std::string& guid = device.descriptor().guid;
    Logger::logd("MainWindow._onDeviceDisconnection: start for", shown_text(guid));
    if (guid == main_window_store::stored_text(_user_settings_manager, UserSettingsManager::CameraUid)
        && _backend_manager && _backend_manager->is_tracker_active_for_features_usage())
        emit _reconfigurationMenuRequired(tr_global(UIStrings::SYSTEM_CONFIGURATION_RECONFIGURATION_NEEDED_TEXT()));
}

void MainWindow::_onDeviceRuntimeConfigurationFailure(
    const DeviceInfo& device_info, DeviceFailureType device_failure_type)
{
    if (device_failure_type == DeviceFailureType::DISCONNECTION) {
        Logger::logw("Device has been disconnected.");
        return;
    }
    const std::string& guid = device_info.descriptor().guid;
    const std::string failure = _deviceFailureTypeText(device_failure_type);
    Logger::logd("MainWindow._onDeviceRuntimeConfigurationFailure: start for", shown_text(guid), failure);
    // Only the working device reports here, so the stored camera is not compared.
    if (_backend_manager && _backend_manager->is_tracker_active_for_features_usage()) {
        QString message;
        if (device_failure_type == DeviceFailureType::UNSUPPORTED_FORMAT)
            message = UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_TRACKING_MISCONFIGURED_BY_ANOTHER_APP_TEXT();
        else if (device_failure_type == DeviceFailureType::STREAM_ERROR)
            message = UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_TRACKING_STREAM_ERROR_TEXT();
        else
            message = UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_TRACKING_ALREADY_IN_USE_TEXT();
        emit _reconfigurationMenuRequired(tr_global(message));
    }
    Logger::logd("MainWindow._onDeviceRuntimeConfigurationFailure: end for", shown_text(guid), failure);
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
    Logger::logd("MainWindow._onDeviceUsageChanged: start", _usage_text(usage));
    // Not before construction has reached the dialogs (the settings dialog itself may be built later).
    if (!_settings_dialog && !_settings_dialog_due)
        return;
    if (usage == DeviceUsage::DevicesClosed || usage == DeviceUsage::DevicesClosedAfterWorkingDevicesStartFailure)
        _setDevicesAsClosed(true);
    else if (usage == DeviceUsage::DevicesOpen || usage == DeviceUsage::DevicesOpenAndUsedForTracking)
        _setDevicesAsClosed(false);
    if (usage == DeviceUsage::DevicesClosedAfterWorkingDevicesStartFailure) {
        if (_quickSetupShown()) {
            Logger::logd("MainWindow._onDeviceUsageChanged: not showing reconfiguration as it is in QuickSetup");
        } else {
            Logger::logd("MainWindow._onDeviceUsageChanged: the reconfiguration menu is needed");
            emit _reconfigurationMenuRequired(
                tr_global(UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_TRACKING_STREAM_ERROR_TEXT()));
        }
    }
    Logger::logd("MainWindow._onDeviceUsageChanged: handled");
}

void MainWindow::_onNetworkTrackerConnectionChanged(bool connected)
{
    _network_tracker_connected = connected;
    for (CameraConfigurationWidgets* widgets : _cameraSetupWidgetSets())
        widgets->setNetworkTrackerConnectionStatus(connected);
}
