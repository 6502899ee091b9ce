#include <gtest/gtest.h>

#include "Corvane/Core/engine_utils/oculith_rgbd_processor.h"
#include "tests/Corvane/Core/engine_utils/EngineTestSupport.h"

namespace {

using namespace engine_test;

struct SwitchableProcessor : OculithRGBDProcessor
{
    using OculithRGBDProcessor::OculithRGBDProcessor;
    void disable() { _processed_frame_data_generation_enabled = false; }
};

TEST(OculithRGBDProcessorTest, RemoteDeviceGetsTheDefaultPhoneCamera)
{
    const AffineTransform3D pose(Matrix3D{{{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}}}, {0.1, 0.2, 0.3});
    const OculithRGBDProcessor processor(DummyDeviceForRemoteTracker(NetworkTrackerConfig("h", 1, 2, 3), pose));
    const auto& color = processor._create_info().color_sensor_config;
    EXPECT_EQ(color.resolution, (corvane::streaming::KzResolution{1920, 1080}));
    EXPECT_EQ(color.intrinsics, (corvane::streaming::KzIntrinsics{1635.87, 1635.87, 959.5, 539.5}));
    EXPECT_EQ(color.extrinsics, pose);
    EXPECT_TRUE(color.valid_extrinsics);
    EXPECT_EQ(processor._create_info().depth_sensor_unavailable, 1);
    const auto result = processor.generate_processed_frame_data(DeviceFrameNp{Image2d::create(4, 4, PixelFormat::R8G8B8_UINT), std::nullopt});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->texture.width, 1920);
    EXPECT_FALSE(result->depth);
    EXPECT_EQ(result->point_cloud_generator, nullptr);
}

TEST(OculithRGBDProcessorTest, DepthSetUpSharesEnsemblesAndNeverBuffers)
{
    const OculithRGBDProcessor processor(camera_pair(true));
    EXPECT_EQ(processor._create_info().depth_sensor_unavailable, 0);
    const auto ensemble = processor.get_camera_ensemble();
    EXPECT_NE(ensemble, processor._raw_correction_ensemble());
    const auto frame_data = frame({}, true);
    const auto first = processor.generate_processed_frame_data(frame_data);
    const auto second = processor.generate_processed_frame_data(frame_data);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->rgbd_camera, ensemble);
    EXPECT_EQ(second->rgbd_camera, ensemble);
    ASSERT_NE(first->point_cloud_generator, nullptr);
    EXPECT_EQ(first->point_cloud_generator, second->point_cloud_generator);
    EXPECT_EQ(first->point_cloud_generator->texture_camera(), ensemble->texture_camera);
    EXPECT_EQ(first->point_cloud_generator->depth_camera(), ensemble->depth_camera);
    EXPECT_NE(first->texture.bytes.data(), second->texture.bytes.data());
    EXPECT_EQ(first->texture.bytes, frame_data.get_texture_image2d().bytes);   // undistorted as a copy
    EXPECT_EQ(first->depth->pixel_format, PixelFormat::R32_SFLOAT);
    EXPECT_FALSE(processor.generate_processed_frame_data(frame({}, false))->depth);
}

TEST(OculithRGBDProcessorTest, DisabledGenerationReturnsNothing)
{
    SwitchableProcessor processor(camera_pair());
    processor.disable();
    EXPECT_FALSE(processor.generate_processed_frame_data(frame({})));
    EXPECT_EQ(OculithRGBDProcessor(camera_pair()).generate_processed_frame_data(frame({}))->point_cloud_generator, nullptr);
}

}   // namespace
