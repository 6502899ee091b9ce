// The video format list, the camera access switch and the mirror toggle.
#include <algorithm>

#include <QSignalBlocker>

#include "Common/Backend/camera_utils.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/VideoPreviewWidget.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/UIStrings.h"

void CameraConfigurationWidgets::_updateFormatsListToSelectedCamera(bool change_selection_to_user_settings)
{
    const bool exclusive_access = _camera_access_mode->selectedId() == 0;
    const CameraSelection selection = _selectedCamera();
    // A selection without an id (nothing, or the call-to-action entry) is no camera: it offers nothing.
    const bool stored_camera_selected = !selection.unique_id.empty() && selection.unique_id == _device.unique_id();
    QStringList entries;
    if (!exclusive_access) {
        entries.append(tr_global(UIStrings::VIDEO_SELECTION_SHARED_ACCESS_FORMAT_SELECTION_INFO()));
    } else {
        const auto connected = std::find_if(
            _connected_cameras.begin(), _connected_cameras.end(),
            [&](const CameraDescription& camera) { return camera.unique_id() == selection.unique_id; });
        if (!selection.unique_id.empty() && connected != _connected_cameras.end()) {
            for (const std::string& format : connected->formats())
                entries.append(QString::fromStdString(format));
        } else if (stored_camera_selected && !_device.format().empty()) {
            entries.append(QString::fromStdString(_device.format()));
        }
    }
    _video_format_combo->setEnabled(exclusive_access);

    const QSignalBlocker blocker(_video_format_combo);
    _video_format_combo->clear();
    _video_format_combo->addItems(entries);
    if (change_selection_to_user_settings && stored_camera_selected) {
        const int stored = entries.indexOf(QString::fromStdString(_device.format()));
        if (stored >= 0) {
            _video_format_combo->setCurrentIndex(stored);
        } else {
            // Here the marker is a suffix; reading back strips it, so shared access keeps the exclusive format.
            _video_format_combo->addItem(QString::fromStdString(_device.format())
                                         + tr_global(UIStrings::UNPLUGGED_CAMERA_STATUS()));
            _video_format_combo->setCurrentIndex(_video_format_combo->count() - 1);
        }
    } else if (exclusive_access) {
        std::vector<std::string> formats;
        for (const QString& entry : entries)
            formats.push_back(entry.toStdString());
        const std::string preferred = get_preferred_camera_format(formats);
        if (!preferred.empty())
            _video_format_combo->setCurrentIndex(entries.indexOf(QString::fromStdString(preferred)));
    }
}

std::string CameraConfigurationWidgets::_selectedVideoFormat() const
{
    const QString format =
        _video_format_combo->currentText().remove(tr_global(UIStrings::UNPLUGGED_CAMERA_STATUS()));
    // Stored untranslated, so the stored value does not follow the user's language.
    if (format == tr_global(UIStrings::VIDEO_SELECTION_SHARED_ACCESS_FORMAT_SELECTION_INFO()))
        return UIStrings::VIDEO_SELECTION_SHARED_ACCESS_FORMAT_SELECTION_INFO().toStdString();
    return format.toStdString();
}

void CameraConfigurationWidgets::_onCameraAccessModeChanged()
{
    _updateFormatsListToSelectedCamera(true);
    if (_video_preview_widget->videoPreviewEnabled())
        _toggleVideoPreview(true);
}

void CameraConfigurationWidgets::_onCameraFormatChanged()
{
    if (_video_preview_widget->videoPreviewEnabled())
        _toggleVideoPreview(true);
}

void CameraConfigurationWidgets::_onMirrorVideoToggled(bool)
{
    if (_video_preview_widget->videoPreviewEnabled())
        _toggleVideoPreview(true);
}
