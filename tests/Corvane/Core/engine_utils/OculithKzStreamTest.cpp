#include <gtest/gtest.h>

#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include "tests/support/ScratchFolder.h"

namespace {

TEST(OculithKzStreamTest, SeventeenDisplayNamesInTableOrder)
{
    const auto& table = backend_to_device_name();
    ASSERT_EQ(table.size(), 17u);
    EXPECT_EQ(table.front(), std::make_pair(Driver::AMS_NETWORK, std::string("AMS Network Seres")));
    EXPECT_EQ(table.back(), std::make_pair(Driver::AVFOUNDATION_WEBCAM, std::string("Webcam (AVFoundation)")));
    EXPECT_EQ(backend_device_name(Driver::V4L2_WEBCAM), "Webcam (V4L2)");
    EXPECT_EQ(backend_device_name(Driver::NETWORK_DEVICE), "Network Device");
    EXPECT_EQ(backend_device_name(Driver::UNKNOWN), "UNKNOWN");   // no row: its own name
    EXPECT_EQ(devices_with_color_or_infrared_texture(),
              (std::vector<std::string>{"Azure Kinect", "RealZerad", "Vzense"}));
    EXPECT_EQ(static_cast<int>(Driver::UNKNOWN), 0);
    EXPECT_EQ(static_cast<int>(Driver::AMS_NETWORK), 1);
    EXPECT_EQ(static_cast<int>(Driver::AVFOUNDATION_WEBCAM), 17);
}

TEST(OculithKzStreamTest, LoadingListsTheDevicesPresent)
{
    orvel_test::ScratchFolder scratch;
    const auto file = scratch.write_file("s.json", R"({"list_unstarted_drivers": true, "drivers": ["V4L2_WEBCAM", "UNKNOWN"],
        "devices": [{"guid": "A"}, {"guid": "B"}, {"guid": "C", "driver": "UNKNOWN"}]})");
    const auto module = load_kz_stream_module(std::make_unique<Context>(file));
    EXPECT_EQ(module.devices_list.size(), 3u);
    EXPECT_EQ(module.dataset_devices_dict,
              (std::map<int, std::string>{{0, "UNKNOWN"}, {static_cast<int>(Driver::V4L2_WEBCAM), "Webcam (V4L2)"}}));
    const auto empty = load_kz_stream_module(std::make_unique<Context>(scratch.write_file("e.json", R"({"devices": []})")));
    EXPECT_TRUE(empty.devices_list.empty());
    EXPECT_TRUE(empty.dataset_devices_dict.empty());
}

TEST(OculithKzStreamTest, CreatesDevicesOnTheOneContext)
{
    EXPECT_EQ(&ctx(), &ctx());
    EXPECT_EQ(create_device_from_source(), nullptr);   // device 0 of driver 0: the layer has none
    ASSERT_TRUE(ctx().start_driver(Driver::V4L2_WEBCAM));
    const auto descriptor = ctx().list_devices().front();
    auto device = create_device_from_source(descriptor);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->get_descriptor(), descriptor);
    EXPECT_NE(create_device_from_source(static_cast<int>(Driver::V4L2_WEBCAM)), nullptr);
    EXPECT_THROW(create_device_from_source(99), std::invalid_argument);
    ctx().stop_driver(Driver::V4L2_WEBCAM);
}

TEST(OculithKzStreamTest, AResetModuleIsLoadedAgainFromTheScenarioOfThatMoment)
{
    orvel_test::ScratchFolder scratch;
    const auto two = scratch.write_file(
        "two.json", R"({"list_unstarted_drivers": true, "devices": [{"guid": "A"}, {"guid": "B"}]})");
    const auto none = scratch.write_file("none.json", R"({"devices": []})");
    {
        const orvel_test::ScopedEnv scenario("CORVANE_STREAMING_SCENARIO", two.string());
        _reset_kz_stream_module_for_testing();
        EXPECT_EQ(kz_stream_module().devices_list.size(), 2u);
    }
    {
        const orvel_test::ScopedEnv scenario("CORVANE_STREAMING_SCENARIO", none.string());
        EXPECT_EQ(kz_stream_module().devices_list.size(), 2u);   // loaded once
        _reset_kz_stream_module_for_testing();
        EXPECT_TRUE(kz_stream_module().devices_list.empty());
    }
    _reset_kz_stream_module_for_testing();
}

TEST(OculithKzStreamTest, RecordsAndTheClassicPose)
{
    EXPECT_FALSE(KzCameras().texture_cam);
    EXPECT_FALSE(KzCameras().depth_cam);
    EXPECT_NE(NetworkTrackerConfig("h", 1, 2, 3), NetworkTrackerConfig("h", 1, 2, 4));
    const DummyDeviceForRemoteTracker bare(NetworkTrackerConfig("h", 1, 2, 3));
    EXPECT_FALSE(bare.transform_from_texture_cam_cs_to_wcs);
    EXPECT_FALSE(bare.network_error_handler);
    EXPECT_EQ(bare, DummyDeviceForRemoteTracker(NetworkTrackerConfig("h", 1, 2, 3), std::nullopt, [](const std::string&) {}));

    KzCamera color = corvane::streaming::make_synthetic_kz_camera(640, 480);
    KzCamera depth = color;
    depth.extrinsics.translation = {0.025, 0.0, 0.0};
    move_kz_cameras_to_classic_R_pos_T_pos_wcs(color, &depth);
    EXPECT_EQ(color.extrinsics.rotation, (Matrix3D{{{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}}}));
    EXPECT_EQ(color.extrinsics.translation, (Vector3D{0.0, 0.0, 0.5}));
    EXPECT_EQ(depth.extrinsics.translation, (Vector3D{0.025, 0.0, 0.5}));   // keeps its offset
}

}   // namespace
