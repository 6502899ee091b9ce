#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QObject>

#include "Hushlens/GUI/APIDefinitions.h"

class ComposedCombo;
class ConnectedSwitch;
class CustomComboBox;
class IPEditWidget;
class LabeledAnimatedToggle;
class RowBoxWidget;
class VideoPreviewWidget;

// The camera chosen in the camera list.
struct CameraSelection
{
    std::string unique_id;
    std::string friendly_name;

    bool operator==(const CameraSelection&) const = default;
};

// The camera set-up widgets of one owner (the tracker page or the quick setup's camera panel): camera list, video
// preview, access switch, format list, mirror toggle, phone connection mode and phone address, and the camera
// state behind them. It places nothing: the owner puts the seven widgets into its own box and rows (a row is the
// widget's parent RowBoxWidget) and reads the choice back; the set never saves. GUI thread only.
//
// Bodies by concern: construction (.cpp), the camera list (_cameras.cpp), format, access and mirror
// (_formats.cpp), the phone connection (_phone.cpp), the preview control (_preview.cpp).
class CameraConfigurationWidgets : public QObject
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_VIDEO_PREVIEW_HEIGHT = 270;

    // Every widget without a parent: the owner places all seven. The preview is 528 px wide and
    // `video_preview_height` high, which a window short of room may lower.
    explicit CameraConfigurationWidgets(QObject* parent = nullptr,
                                        int video_preview_height = DEFAULT_VIDEO_PREVIEW_HEIGHT);
    // The parents of the widgets the set creates; any may be nullptr. The mirror toggle takes the camera list's.
    CameraConfigurationWidgets(QWidget* camera_selection_combo_parent, QWidget* video_preview_parent,
                               QWidget* format_selection_combo_parent, QWidget* camera_access_switch_parent,
                               QWidget* network_connection_switch_parent, QWidget* ip_edit_parent, QObject* parent,
                               int video_preview_height = DEFAULT_VIDEO_PREVIEW_HEIGHT);

    // ---- the camera list ----
    // The backend's device list, the phone app last; ends with one settingsModified, emitted without the lock.
    void updateCamerasList(const std::vector<CameraDescription>& cameras);
    // The stored camera settings. May emit settingsModified with the lock held (access, mode, mirror). A stored
    // connection mode the selector does not offer (USB) reads back as stored until the user picks a mode.
    void updateWithUserSettings(const DeviceConfig& device);
    bool currentCameraIsReadyForTracking();
    DeviceConfig getCurrentCameraDeviceConfig() const;

    // ---- the phone connection ----
    void setNetworkTrackerConnectionStatus(bool connected);

    // ---- the preview, driven by the main window ----
    // true: the feed was granted; false: back to the default view.
    void enableVideoPreview(bool enabled);
    void disableVideoPreviewWithMessage(const QString& message, const QString& button_text);
    // `orientation`: how the camera's picture lies (a camera mounted turned); the preview shows it upright.
    void setNewPreviewFrame(const Image2d& texture_image,
        corvane::oculith::DataOrientation orientation = corvane::oculith::DataOrientation::NORMAL);

    bool isVideoPreviewEnabled() const;
    std::optional<QString> videoPreviewMessage() const;   // the warning shown now
    bool isNetworkTrackerConnected() const { return _network_device_connected_status; }
    const std::vector<CameraDescription>& camerasList() const { return _connected_cameras; }
    int previewFrameCount() const { return _preview_frame_count; }   // frames handed on while the preview ran

    // The seven widgets; the owners place them and read them directly.
    CustomComboBox* _camera_combo = nullptr;
    VideoPreviewWidget* _video_preview_widget = nullptr;
    ConnectedSwitch* _camera_access_mode = nullptr;   // 0 exclusive, 1 shared
    CustomComboBox* _video_format_combo = nullptr;
    LabeledAnimatedToggle* _mirror_video_toggle = nullptr;
    ComposedCombo* _network_connection_mode = nullptr;
    IPEditWidget* _ip_edit_widget = nullptr;

signals:
    // A device to preview, or none to stop. The main window receives it queued.
    void requestCameraPreview(std::optional<DeviceConfig> device_config);
    void requestSaveSettings();
    void settingsModified();
    void selectedCameraChanged();

private:
    // Held by the camera-list operations; widget handlers never take it.
    using Held = std::unique_lock<std::mutex>;

    // camera list
    void _updateCameraSelectionComboBoxItems(const Held& held, bool change_selection_to_user_settings = false,
                                             const std::string& previously_selected_camera_id = std::string());
    CameraSelection _selectedCamera() const;
    void _onSelectedCameraChanged();

    // format, access and mirror
    void _updateFormatsListToSelectedCamera(bool change_selection_to_user_settings = false);
    std::string _selectedVideoFormat() const;
    void _onCameraAccessModeChanged();
    void _onCameraFormatChanged();
    void _onMirrorVideoToggled(bool mirror_enabled);

    // phone connection
    void _updateConnectionSettingsToSelectedCamera(bool change_selection_to_user_settings = false);
    void _onConnectionModeChanged();
    void _onIPAddressChanged();
    void _updateIpEditWidgetVisibility();
    void _updateNetworkTrackerConnectionStatus();
    NetworkConnectionMode _selectedConnectionMode() const;
    static RowBoxWidget* _rowOf(QWidget* widget);

    // preview control
    void _updateCentralButtonAndIOSAppInstructionsVisibility();
    void _toggleVideoPreview(bool start_feed);
    void _onVideoPreviewCentralButtonClicked(bool start_feed);
    bool _phoneSettingsDifferFromApplied() const;

    std::mutex _lock;   // guards _connected_cameras, _device and the camera list's entries; not recursive
    std::vector<CameraDescription> _connected_cameras;
    DeviceConfig _device;
    bool _valid_camera_selection_was_made = false;
    std::vector<NetworkConnectionMode> _network_connection_modes_ui_order;
    bool _stored_connection_mode_unoffered = false;   // GUI thread
    bool _network_device_connected_status = false;
    int _preview_frame_count = 0;
};

Q_DECLARE_METATYPE(std::optional<DeviceConfig>)
