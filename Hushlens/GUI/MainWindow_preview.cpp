// The camera preview: the request mailbox from the set-up widgets to the backend, the frame mailbox from the camera
// driver's thread to the visible widgets, and the preview device's failures.
#include "Hushlens/GUI/MainWindow.h"

#include "Common/GUI/WaylandHideGate.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/ShownText.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "Hushlens/UIStrings.h"

namespace {

std::string _device_text(const std::optional<DeviceConfig>& device)
{
    if (!device.has_value())
        return "None";
    return "DeviceConfig(unique_id='" + shown_text(device->unique_id()) + "', friendly_name='"
           + shown_text(device->friendly_name()) + "')";
}

}   // namespace

std::vector<CameraConfigurationWidgets*> MainWindow::_cameraSetupWidgetSets() const
{
    // The settings dialog's set first, then the quick setup's.
    std::vector<CameraConfigurationWidgets*> sets;
    if (_settings_dialog && _settings_dialog->_tracker_settings_widget != nullptr)
        sets.push_back(_settings_dialog->_tracker_settings_widget->cameraSetupWidgets());
    if (_quick_setup && _quick_setup->_panels._camera_setup_panel != nullptr)
        sets.push_back(_quick_setup->_panels._camera_setup_panel->cameraSetupWidgets());
    std::erase(sets, nullptr);
    return sets;
}

void MainWindow::_onCameraPreviewRequest(const std::optional<DeviceConfig>& device)
{
    if (_is_quitting)
        return;
    Logger::logd("MainWindow._onCameraPreviewRequest: start for", _device_text(device));
    {
        std::lock_guard held(_camera_preview_request_lock);
        if (_latest_camera_preview_request_valid)
            Logger::logd("MainWindow._onCameraPreviewRequest: dumping a pending request");
        _latest_camera_preview_request_device = device;
        _latest_camera_preview_request_valid = true;
    }
    // Every request wakes the GUI thread; a wake-up that finds the flag clear does nothing.
    emit _cameraPreviewRequestToProcess();
    Logger::logd("MainWindow._onCameraPreviewRequest: done");
}

void MainWindow::_processCameraPreviewRequest()
{
    if (_is_quitting || !_backend_manager)
        return;
    Logger::logd("MainWindow._processCameraPreviewRequest");
    std::optional<DeviceConfig> device;
    {
        std::lock_guard held(_camera_preview_request_lock);
        if (!_latest_camera_preview_request_valid)
            return;
        device.swap(_latest_camera_preview_request_device);
        _latest_camera_preview_request_valid = false;
    }
    Logger::logd("MainWindow._processCameraPreviewRequest: start for", _device_text(device));

    const bool has_camera_id = device.has_value() && !device->unique_id().empty();
    const PreviewRequestFailureReason reason = _backend_manager->set_webcam_for_previewing(device);
    const QString ok_button = tr_global(UIStrings::SYSTEM_CONFIGURATION_OK_BUTTON());
    const std::vector<CameraConfigurationWidgets*> widget_sets = _cameraSetupWidgetSets();
    if (reason != PreviewRequestFailureReason::Success) {
        QString message;
        if (reason == PreviewRequestFailureReason::Unavailable)
            message = tr_global(UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_PREVIEW_UNAVAILABLE_TEXT());
        else if (reason == PreviewRequestFailureReason::NeedNetworkTrackerConfiguration)
            message = tr_global(UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_PREVIEW_NETWORK_DEVICE_NEEDED_TEXT());
        for (CameraConfigurationWidgets* widgets : widget_sets)
            widgets->disableVideoPreviewWithMessage(message, ok_button);
    }

    const bool enabling = has_camera_id && reason == PreviewRequestFailureReason::Success;
    const bool success = _backend_manager->request_data_for_consumer(BackendDataConsumer::VideoPreviewFeed, enabling);
    if (success && reason == PreviewRequestFailureReason::Success) {
        for (CameraConfigurationWidgets* widgets : widget_sets)
            widgets->enableVideoPreview(enabling);
    } else if (enabling) {
        const QString unavailable = tr_global(UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_PREVIEW_UNAVAILABLE_TEXT());
        for (CameraConfigurationWidgets* widgets : widget_sets)
            widgets->disableVideoPreviewWithMessage(unavailable, ok_button);
    }
    Logger::logd("MainWindow._processCameraPreviewRequest: done for", _device_text(device));
}

void MainWindow::_onPreviewDeviceNewFrameCallback(const DeviceFramePtr& frame)
{
    Logger::logdf("MainWindow._onPreviewDeviceNewFrameCallback: start");
    if (!frame || frame->get_texture_image2d().bytes.empty())
        return;
    // Shares the frame's own image: nothing is copied or converted on the driver's thread.
    std::shared_ptr<const Image2d> image(frame, &frame->get_texture_image2d());
    bool was_empty = false;
    {
        std::lock_guard held(_preview_device_rgb_24_frame_lock);
        was_empty = _latest_preview_device_frame_image == nullptr;
        _latest_preview_device_frame_image = std::move(image);
        _latest_preview_device_frame_orientation = frame->get_data_orientation();
    }
    // Posted after the lock: a wake-up that finds the mailbox already taken does nothing.
    if (was_empty) {
        Logger::logdf("MainWindow._onPreviewDeviceNewFrameCallback: Queuing Preview Frame");
        emit _previewDeviceRgb24FrameAvailableToProcess();
    } else {
        Logger::logdf("MainWindow._onPreviewDeviceNewFrameCallback: PreviewFrame was queued already");
    }
}

void MainWindow::_onPreviewDeviceFrameAvailableToProcess()
{
    std::shared_ptr<const Image2d> image;
    corvane::oculith::DataOrientation orientation = corvane::oculith::DataOrientation::NORMAL;
    {
        std::lock_guard held(_preview_device_rgb_24_frame_lock);
        image.swap(_latest_preview_device_frame_image);
        orientation = _latest_preview_device_frame_orientation;
    }
    if (!image) {
        Logger::logdf("MainWindow._onPreviewDeviceFrameAvailableToProcess: None Preview frame. Returning");
        return;
    }
    Logger::logdf("MainWindow._onPreviewDeviceFrameAvailableToProcess: start");
    // Only a visible window converts and shows the frame.
    if (WaylandHideGate::shows(_settings_dialog.get()) && _settings_dialog->_tracker_settings_widget != nullptr)
        _settings_dialog->_tracker_settings_widget->cameraSetupWidgets()->setNewPreviewFrame(*image, orientation);
    if (_quickSetupShown() && _quick_setup->_panels._camera_setup_panel != nullptr)
        _quick_setup->_panels._camera_setup_panel->cameraSetupWidgets()->setNewPreviewFrame(*image, orientation);
    Logger::logdf("MainWindow._onPreviewDeviceFrameAvailableToProcess: end");
}

void MainWindow::_onPreviewDeviceRuntimeConfigurationFailure(
    const DeviceInfo& device_info, DeviceFailureType device_failure_type)
{
    if (device_failure_type == DeviceFailureType::DISCONNECTION) {
        Logger::logw("Device for video preview has been disconnected.");
        return;
    }
    const std::string& guid = device_info.descriptor().guid;
    Logger::logd("MainWindow._onPreviewDeviceRuntimeConfigurationFailure: start for", shown_text(guid),
        _deviceFailureTypeText(device_failure_type));
    QString message;
    if (device_failure_type == DeviceFailureType::UNSUPPORTED_FORMAT)
        message = tr_global(UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_PREVIEW_MISCONFIGURED_BY_ANOTHER_APP_TEXT());
    else if (device_failure_type == DeviceFailureType::STREAM_ERROR)
        message = tr_global(UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_PREVIEW_STREAM_ERROR_TEXT());
    else
        message = tr_global(UIStrings::SYSTEM_CONFIGURATION_WEBCAM_FOR_PREVIEW_ALREADY_IN_USE_TEXT());
    const QString ok_button = tr_global(UIStrings::SYSTEM_CONFIGURATION_OK_BUTTON());
    for (CameraConfigurationWidgets* widgets : _cameraSetupWidgetSets())
        widgets->disableVideoPreviewWithMessage(message, ok_button);
    if (_backend_manager)
        _backend_manager->request_data_for_consumer(BackendDataConsumer::VideoPreviewFeed, false);
    Logger::logd("MainWindow._onPreviewDeviceRuntimeConfigurationFailure: end for", shown_text(guid));
}

void MainWindow::_onPreviewDeviceDisconnection(const DeviceInfo& device_info)
{
    (void)device_info;
    Logger::logd("MainWindow._onPreviewDeviceDisconnection: start");
    for (CameraConfigurationWidgets* widgets : _cameraSetupWidgetSets())
        widgets->enableVideoPreview(false);
    if (_backend_manager)
        _backend_manager->request_data_for_consumer(BackendDataConsumer::VideoPreviewFeed, false);
    Logger::logd("MainWindow._onPreviewDeviceDisconnection: done");
}
