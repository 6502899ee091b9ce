// The camera list: its entries, the selection, the stored settings and reading the choice back.
#include <algorithm>

#include <QLabel>
#include <QSignalBlocker>

#include "Common/GUI/ComposedCombo.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/IPEditWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/UIStrings.h"

namespace {

bool _lists_id(const std::vector<CameraDescription>& cameras, const std::string& unique_id)
{
    return std::any_of(cameras.begin(), cameras.end(),
                       [&](const CameraDescription& camera) { return camera.unique_id() == unique_id; });
}

}   // namespace

void CameraConfigurationWidgets::updateCamerasList(const std::vector<CameraDescription>& cameras)
{
    {
        Held held(_lock);
        const std::string previously_selected_id = _selectedCamera().unique_id;
        const bool was_connected = _lists_id(_connected_cameras, previously_selected_id);
        const bool is_gone = !_lists_id(cameras, previously_selected_id);
        _connected_cameras = cameras;
        _updateCameraSelectionComboBoxItems(held, false, previously_selected_id);
        // The stored format is not restored for a camera that has just been unplugged.
        const bool restore = !(was_connected && is_gone);
        _updateFormatsListToSelectedCamera(restore);
        _updateConnectionSettingsToSelectedCamera(restore);
        _updateCentralButtonAndIOSAppInstructionsVisibility();
    }
    emit settingsModified();
}

void CameraConfigurationWidgets::updateWithUserSettings(const DeviceConfig& device)
{
    {
        Held held(_lock);
        const std::string previously_selected_id = _selectedCamera().unique_id;
        _device = device;
        _valid_camera_selection_was_made = !_device.unique_id().empty();
        // With signals open: a changed switch, selector or toggle runs its handler now (none takes the lock).
        _camera_access_mode->select(_device.exclusive_control() ? 0 : 1);
        const auto offered = std::find(_network_connection_modes_ui_order.begin(),
                                       _network_connection_modes_ui_order.end(),
                                       _device.ios_device_connection_mode());
        if (offered != _network_connection_modes_ui_order.end()) {
            _network_connection_mode->combo->setCurrentIndex(
                static_cast<int>(offered - _network_connection_modes_ui_order.begin()));
        } else {
            // USB is not offered: show the first choice, announcing nothing.
            {
                const QSignalBlocker blocker(_network_connection_mode->combo);
                _network_connection_mode->combo->setCurrentIndex(0);
            }
            _network_connection_mode->label_choice->setText(_network_connection_mode->combo->currentText());
        }
        // After the selection, whose change clears it: a mode of an older version is not the user's change.
        _stored_connection_mode_unoffered = offered == _network_connection_modes_ui_order.end();
        _ip_edit_widget->setIPAddress(QString::fromStdString(_device.ios_device_manual_ip()));
        _mirror_video_toggle->setChecked(_device.mirror());
        _updateCameraSelectionComboBoxItems(held, true, previously_selected_id);
        _updateFormatsListToSelectedCamera(true);
        _updateConnectionSettingsToSelectedCamera(true);
    }
    _updateCentralButtonAndIOSAppInstructionsVisibility();
    _toggleVideoPreview(false);
}

bool CameraConfigurationWidgets::currentCameraIsReadyForTracking()
{
    Held held(_lock);
    const CameraSelection selection = _selectedCamera();
    const QString text = _camera_combo->currentText();
    const bool valid = !selection.unique_id.empty()
                       && !text.contains(tr_global(UIStrings::CAMERA_SELECTION_CALL_TO_ACTION_TEXT()));
    const bool connected_webcam = selection.unique_id != IOS_DEVICE_KZ_GUID
                                  && !text.contains(tr_global(UIStrings::UNPLUGGED_CAMERA_STATUS()));
    const bool connected_phone_app = selection.unique_id == IOS_DEVICE_KZ_GUID
                                     && _device.unique_id() == IOS_DEVICE_KZ_GUID && _network_device_connected_status;
    return valid && (connected_webcam || connected_phone_app);
}

DeviceConfig CameraConfigurationWidgets::getCurrentCameraDeviceConfig() const
{
    const CameraSelection selection = _selectedCamera();
    // The list names a camera as it reports itself now; the stored camera keeps the name it was stored under, so a
    // renamed camera, or one stored without a name, is no change of the user's.
    const bool stored_camera = !selection.unique_id.empty() && selection.unique_id == _device.unique_id();
    return DeviceConfig(selection.unique_id, stored_camera ? _device.friendly_name() : selection.friendly_name,
                        _camera_access_mode->selectedId() == 0,
                        _selectedVideoFormat(), _mirror_video_toggle->isChecked(),
                        _stored_connection_mode_unoffered ? _device.ios_device_connection_mode()
                                                          : _selectedConnectionMode(),
                        _ip_edit_widget->getIPAddress().toStdString());
}

void CameraConfigurationWidgets::_updateCameraSelectionComboBoxItems(const Held&,
                                                                     bool change_selection_to_user_settings,
                                                                     const std::string& previously_selected_camera_id)
{
    QStringList entries;
    for (const CameraDescription& camera : _connected_cameras)
        entries.append(QString::fromStdString(camera.name()));
    if (!_lists_id(_connected_cameras, _device.unique_id())) {
        if (!_device.unique_id().empty())
            entries.append(tr_global(UIStrings::UNPLUGGED_CAMERA_STATUS())
                           + QString::fromStdString(_device.friendly_name()));
        else if (!_valid_camera_selection_was_made)
            entries.append(tr_global(UIStrings::CAMERA_SELECTION_CALL_TO_ACTION_TEXT()));
    }
    // Entries resolve by position: two cameras of one name are told apart by their place.
    const std::string& wanted_id =
        change_selection_to_user_settings ? _device.unique_id() : previously_selected_camera_id;
    const auto found = std::find_if(_connected_cameras.begin(), _connected_cameras.end(),
                                    [&](const CameraDescription& camera) { return camera.unique_id() == wanted_id; });
    const int index = found != _connected_cameras.end() ? static_cast<int>(found - _connected_cameras.begin())
                                                         : static_cast<int>(entries.size()) - 1;
    {
        // Nothing may reach the selection handler: it takes the lock held here.
        const QSignalBlocker blocker(_camera_combo);
        _camera_combo->clear();
        _camera_combo->addItems(entries);
        _camera_combo->setCurrentIndex(index);
    }
    _updateNetworkTrackerConnectionStatus();
    _updateCentralButtonAndIOSAppInstructionsVisibility();
}

CameraSelection CameraConfigurationWidgets::_selectedCamera() const
{
    CameraSelection selection;
    const int index = _camera_combo->currentIndex();
    if (index == -1)
        return selection;
    const QString text = _camera_combo->currentText();
    const QString unplugged = tr_global(UIStrings::UNPLUGGED_CAMERA_STATUS());
    if (index < static_cast<int>(_connected_cameras.size())) {
        selection.unique_id = _connected_cameras[static_cast<std::size_t>(index)].unique_id();
        selection.friendly_name = QString(text).remove(unplugged).toStdString();
    } else if (text.contains(unplugged)) {
        // The unavailable entry stands for the stored camera.
        selection.unique_id = _device.unique_id();
        selection.friendly_name = _device.friendly_name();
    }
    // The phone entry's connection status never reaches a configuration.
    if (selection.friendly_name.find(IOS_APP_DEVICE_FRIENDLY_NAME) != std::string::npos)
        selection.friendly_name = IOS_APP_DEVICE_FRIENDLY_NAME;
    return selection;
}

void CameraConfigurationWidgets::_onSelectedCameraChanged()
{
    {
        Held held(_lock);
        const QString call_to_action = tr_global(UIStrings::CAMERA_SELECTION_CALL_TO_ACTION_TEXT());
        const int last = _camera_combo->count() - 1;
        // Behind the current entry, so the current index and the signals stay as they are.
        if (!_valid_camera_selection_was_made && last >= 0 && _camera_combo->itemText(last) == call_to_action
            && _camera_combo->currentText() != call_to_action) {
            _camera_combo->removeItem(last);
            _valid_camera_selection_was_made = true;
        }
        _updateFormatsListToSelectedCamera(true);
        _updateConnectionSettingsToSelectedCamera(true);
    }
    _updateCentralButtonAndIOSAppInstructionsVisibility();
    _toggleVideoPreview(false);
}
