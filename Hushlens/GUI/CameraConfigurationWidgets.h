#pragma once
#include <optional>

#include <QString>
#include <QWidget>

#include "Hushlens/GUI/APIDefinitions.h"

class QLabel;

// Camera selection with its video preview and the phone-camera connection state, shared by the tracker page and
// the quick setup's camera step. GUI thread only.
class CameraConfigurationWidgets : public QWidget
{
    Q_OBJECT

public:
    explicit CameraConfigurationWidgets(QWidget* parent = nullptr);

    // true accepts frames again; false stops the preview without a message.
    void enableVideoPreview(bool enabled);
    void disableVideoPreviewWithMessage(const QString& message, const QString& button_text);
    // Shown only while the preview accepts frames, scaled to the preview and as 8-bit RGB.
    void setNewPreviewFrame(const Image2d& texture_image);
    void setNetworkTrackerConnectionStatus(bool connected);
    void updateCamerasList(const std::vector<CameraDescription>& cameras);

    bool isVideoPreviewEnabled() const { return _video_preview_enabled; }
    std::optional<QString> videoPreviewMessage() const { return _video_preview_message; }
    bool isNetworkTrackerConnected() const { return _network_tracker_connected; }
    const std::vector<CameraDescription>& camerasList() const { return _cameras; }
    int previewFrameCount() const { return _preview_frame_count; }

signals:
    // The selected camera when the preview is switched on, no device when it is switched off.
    void requestCameraPreview(std::optional<DeviceConfig> device_config);

private:
    QLabel* _video_preview_label = nullptr;
    bool _video_preview_enabled = false;
    std::optional<QString> _video_preview_message;
    bool _network_tracker_connected = false;
    std::vector<CameraDescription> _cameras;
    int _preview_frame_count = 0;
};

Q_DECLARE_METATYPE(std::optional<DeviceConfig>)
