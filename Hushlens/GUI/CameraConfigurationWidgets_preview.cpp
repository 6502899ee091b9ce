// The preview's default view, the central button and the preview requests.
#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/VideoPreviewWidget.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/UIStrings.h"

#include <QLabel>

void CameraConfigurationWidgets::enableVideoPreview(bool enabled)
{
    if (enabled)
        _video_preview_widget->enablePreview();
    else
        _video_preview_widget->disablePreview();
}

void CameraConfigurationWidgets::disableVideoPreviewWithMessage(const QString& message, const QString& button_text)
{
    _video_preview_widget->disablePreviewAndShowWarning(message, button_text);
}

void CameraConfigurationWidgets::setNewPreviewFrame(const Image2d& texture_image,
                                                    corvane::oculith::DataOrientation orientation)
{
    if (_video_preview_widget->videoPreviewEnabled())
        ++_preview_frame_count;
    _video_preview_widget->updateVideoPreviewFrame(texture_image, orientation);
}

bool CameraConfigurationWidgets::isVideoPreviewEnabled() const
{
    return _video_preview_widget->videoPreviewEnabled();
}

std::optional<QString> CameraConfigurationWidgets::videoPreviewMessage() const
{
    if (!_video_preview_widget->isInWarningState())
        return std::nullopt;
    return _video_preview_widget->_video_feed_label->text();
}

bool CameraConfigurationWidgets::_phoneSettingsDifferFromApplied() const
{
    const DeviceConfig selected = getCurrentCameraDeviceConfig();
    if (_device.unique_id() != IOS_DEVICE_KZ_GUID)
        return true;
    if (_device.ios_device_connection_mode() != selected.ios_device_connection_mode())
        return true;
    // An address typed while the applied mode is the hotspot does not count.
    return _device.ios_device_connection_mode() == NetworkConnectionMode::Manual
           && _device.ios_device_manual_ip() != selected.ios_device_manual_ip();
}

void CameraConfigurationWidgets::_updateCentralButtonAndIOSAppInstructionsVisibility()
{
    const CameraSelection selection = _selectedCamera();
    const QString preview_text = tr_global(UIStrings::PREVIEW_VIDEO_BUTTON_TEXT());
    if (selection.unique_id.empty()) {
        _video_preview_widget->changeDisabledPreviewDefaultView(
            tr_global(UIStrings::VIDEO_PREVIEW_NO_DEVICES_AVAILABLE_TEXT()), std::nullopt, true, false, false);
    } else if (selection.unique_id == IOS_DEVICE_KZ_GUID && _phoneSettingsDifferFromApplied()) {
        _video_preview_widget->changeDisabledPreviewDefaultView(
            "", tr_global(UIStrings::PREVIEW_VIDEO_BUTTON_SAVE_TEXT()), true, true, true);
    } else if (selection.unique_id == IOS_DEVICE_KZ_GUID && _network_device_connected_status) {
        _video_preview_widget->changeDisabledPreviewDefaultView("", preview_text, true, true, false);
    } else if (selection.unique_id == IOS_DEVICE_KZ_GUID) {
        _video_preview_widget->changeDisabledPreviewDefaultView("", preview_text, false, true, true);
    } else {
        const bool plugged = !_camera_combo->currentText().contains(tr_global(UIStrings::UNPLUGGED_CAMERA_STATUS()));
        _video_preview_widget->changeDisabledPreviewDefaultView("", preview_text, plugged, false, false);
    }
    // While a preview runs the new view is only stored; it shows when the preview stops.
    if (!_video_preview_widget->videoPreviewEnabled())
        _video_preview_widget->disablePreview();
}

void CameraConfigurationWidgets::_toggleVideoPreview(bool start_feed)
{
    if (!start_feed) {
        emit requestCameraPreview(std::nullopt);
        return;
    }
    const DeviceConfig device = getCurrentCameraDeviceConfig();
    if (!device.unique_id().empty())
        emit requestCameraPreview(device);
}

void CameraConfigurationWidgets::_onVideoPreviewCentralButtonClicked(bool start_feed)
{
    // The button's text alone decides: a hide while it shows the save or a warning text also asks to save.
    if (_video_preview_widget->_video_button->text() == tr_global(UIStrings::PREVIEW_VIDEO_BUTTON_TEXT()))
        _toggleVideoPreview(start_feed);
    else
        emit requestSaveSettings();
}
