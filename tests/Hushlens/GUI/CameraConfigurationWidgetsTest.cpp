#include "Hushlens/GUI/CameraConfigurationWidgets.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(CameraConfigurationWidgetsTest, TakesPreviewFramesOnlyWhileEnabled)
{
    CameraConfigurationWidgets widgets;
    const Image2d frame = Image2d::create(4, 2, corvane::oculith_utils::PixelFormat::R8G8B8_UINT);
    widgets.setNewPreviewFrame(frame);
    EXPECT_EQ(widgets.previewFrameCount(), 0);
    widgets.enableVideoPreview(true);
    widgets.setNewPreviewFrame(frame);
    EXPECT_EQ(widgets.previewFrameCount(), 1);
    widgets.disableVideoPreviewWithMessage("Camera in use", "Retry");
    EXPECT_FALSE(widgets.isVideoPreviewEnabled());
    EXPECT_EQ(widgets.videoPreviewMessage(), QString("Camera in use"));
    widgets.setNewPreviewFrame(frame);
    EXPECT_EQ(widgets.previewFrameCount(), 1);
    widgets.enableVideoPreview(false);
    EXPECT_FALSE(widgets.videoPreviewMessage().has_value());
}

TEST(CameraConfigurationWidgetsTest, KeepsCamerasAndPhoneConnection)
{
    CameraConfigurationWidgets widgets;
    const std::vector<CameraDescription> cameras = {CameraDescription("SYN-WEBCAM-0001", "Synthetic", {"640x480@30"})};
    widgets.updateCamerasList(cameras);
    widgets.setNetworkTrackerConnectionStatus(true);
    EXPECT_EQ(widgets.camerasList(), cameras);
    EXPECT_TRUE(widgets.isNetworkTrackerConnected());
}

TEST(CameraConfigurationWidgetsTest, ThePreviewRequestCarriesADeviceOrNone)
{
    CameraConfigurationWidgets widgets;
    QSignalSpy requests(&widgets, &CameraConfigurationWidgets::requestCameraPreview);
    emit widgets.requestCameraPreview(std::nullopt);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_FALSE(requests.at(0).at(0).value<std::optional<DeviceConfig>>().has_value());
}

}   // namespace
