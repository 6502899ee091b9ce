#include "Hushlens/GUI/CameraConfigurationWidgets.h"

#include <QLabel>
#include <QVBoxLayout>

CameraConfigurationWidgets::CameraConfigurationWidgets(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _video_preview_label = new QLabel(this);
    _video_preview_label->setObjectName("CameraVideoPreviewLabel");
    layout->addWidget(_video_preview_label);
}

void CameraConfigurationWidgets::enableVideoPreview(bool enabled)
{
    _video_preview_enabled = enabled;
    _video_preview_message.reset();
}

void CameraConfigurationWidgets::disableVideoPreviewWithMessage(const QString& message, const QString&)
{
    _video_preview_enabled = false;
    _video_preview_message = message;
    _video_preview_label->setText(message);
}

void CameraConfigurationWidgets::setNewPreviewFrame(const Image2d&)
{
    if (_video_preview_enabled)
        ++_preview_frame_count;
}

void CameraConfigurationWidgets::setNetworkTrackerConnectionStatus(bool connected)
{
    _network_tracker_connected = connected;
}

void CameraConfigurationWidgets::updateCamerasList(const std::vector<CameraDescription>& cameras)
{
    _cameras = cameras;
}
