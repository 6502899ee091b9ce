// The phone app's rows: which rows follow the selected camera, the address row, and the connection status.
#include <QSignalBlocker>

#include "Common/GUI/ComposedCombo.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/IPEditWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/UIStrings.h"

namespace {

void _setRowVisible(RowBoxWidget* row, bool visible)
{
    if (row != nullptr)
        row->setVisible(visible);
}

}   // namespace

RowBoxWidget* CameraConfigurationWidgets::_rowOf(QWidget* widget)
{
    return qobject_cast<RowBoxWidget*>(widget->parentWidget());
}

NetworkConnectionMode CameraConfigurationWidgets::_selectedConnectionMode() const
{
    const int index = _network_connection_mode->combo->currentIndex();
    if (index < 0 || index >= static_cast<int>(_network_connection_modes_ui_order.size()))
        return _network_connection_modes_ui_order.front();
    return _network_connection_modes_ui_order[static_cast<std::size_t>(index)];
}

void CameraConfigurationWidgets::_updateConnectionSettingsToSelectedCamera(bool)
{
    const bool phone_app = _selectedCamera().unique_id == IOS_DEVICE_KZ_GUID;
    _setRowVisible(_rowOf(_camera_access_mode), !phone_app);
    _setRowVisible(_rowOf(_video_format_combo), !phone_app);
    _setRowVisible(_rowOf(_mirror_video_toggle), !phone_app);
    _setRowVisible(_rowOf(_network_connection_mode), phone_app);
    _updateIpEditWidgetVisibility();
}

void CameraConfigurationWidgets::_updateIpEditWidgetVisibility()
{
    const bool manual_mode = _selectedConnectionMode() == NetworkConnectionMode::Manual;
    const bool phone_app = _selectedCamera().unique_id == IOS_DEVICE_KZ_GUID;
    if (RowBoxWidget* ip_row = _rowOf(_ip_edit_widget)) {
        // For the phone app a hidden address row keeps its place, so a mode change moves no row below it.
        QSizePolicy policy = ip_row->sizePolicy();
        policy.setRetainSizeWhenHidden(phone_app);
        ip_row->setSizePolicy(policy);
        ip_row->setVisible(manual_mode && phone_app);
    }
    if (RowBoxWidget* mode_row = _rowOf(_network_connection_mode))
        mode_row->setRowType(toInt(manual_mode && phone_app ? RowBoxType::TOP : RowBoxType::STANDALONE));
}

void CameraConfigurationWidgets::_onConnectionModeChanged()
{
    _updateIpEditWidgetVisibility();
    _updateCentralButtonAndIOSAppInstructionsVisibility();
    _toggleVideoPreview(false);
}

void CameraConfigurationWidgets::_onIPAddressChanged()
{
    _updateCentralButtonAndIOSAppInstructionsVisibility();
    _toggleVideoPreview(false);
}

void CameraConfigurationWidgets::setNetworkTrackerConnectionStatus(bool connected)
{
    _network_device_connected_status = connected;
    _updateNetworkTrackerConnectionStatus();
    // The host asks again whether the selection is ready for tracking.
    emit selectedCameraChanged();
    _updateCentralButtonAndIOSAppInstructionsVisibility();
}

void CameraConfigurationWidgets::_updateNetworkTrackerConnectionStatus()
{
    // Shown only while the applied camera is the phone app, whatever is selected.
    if (_device.friendly_name().find(IOS_APP_DEVICE_FRIENDLY_NAME) == std::string::npos)
        return;
    const QString status = _network_device_connected_status ? tr_global(UIStrings::IOS_APP_NAME_CONNECTED_STATUS())
                                                            : tr_global(UIStrings::IOS_APP_NAME_DISCONNECTED_STATUS());
    {
        const QSignalBlocker blocker(_camera_combo);
        for (int i = 0; i < _camera_combo->count(); ++i) {
            if (_camera_combo->itemText(i).contains(IOS_APP_DEVICE_FRIENDLY_NAME)) {
                _camera_combo->setItemText(i, QString(IOS_APP_DEVICE_FRIENDLY_NAME) + " " + status);
                break;
            }
        }
    }
    if (!_network_device_connected_status)
        _toggleVideoPreview(false);
}
