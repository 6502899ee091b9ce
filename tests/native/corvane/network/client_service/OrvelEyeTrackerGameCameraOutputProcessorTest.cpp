#include <corvane/network/client_service/orvel_eye_tracker_game_camera_output_processor.h>

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace {

using corvane::network::OrvelEyeTrackerGameCameraOutputProcessor;

double value_at(const std::array<unsigned char, 48>& datagram, int index)
{
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | datagram[static_cast<size_t>(8 * index + i)];
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(OrvelEyeTrackerGameCameraOutputProcessorTest, DatagramHoldsCentimetresThenDegreesInLittleEndian)
{
    KZ_ORV_SimCameraTransform3D pose{};
    pose.x_in_meters = 10.0f;   // FreeTrack units: millimetres
    pose.y_in_meters = -20.0f;
    pose.z_in_meters = 30.0f;
    pose.yaw_in_radians = static_cast<float>(M_PI / 2);
    pose.pitch_in_radians = static_cast<float>(-M_PI / 4);
    pose.roll_in_radians = std::numeric_limits<float>::quiet_NaN();
    const auto datagram = OrvelEyeTrackerGameCameraOutputProcessor::opentrack_datagram(pose);
    EXPECT_DOUBLE_EQ(value_at(datagram, 0), 1.0);
    EXPECT_DOUBLE_EQ(value_at(datagram, 1), -2.0);
    EXPECT_DOUBLE_EQ(value_at(datagram, 2), 3.0);
    EXPECT_NEAR(value_at(datagram, 3), 90.0, 1e-4);
    EXPECT_NEAR(value_at(datagram, 4), -45.0, 1e-4);
    EXPECT_EQ(value_at(datagram, 5), 0.0);   // never a NaN to a game
}

TEST(OrvelEyeTrackerGameCameraOutputProcessorTest, FreetrackKeepsTheLatestPoseOnlyWhileOn)
{
    corvane::network::SimGameCameraMapAndFilter filter;
    OrvelEyeTrackerGameCameraOutputProcessor processor(filter, [](int) { return std::string(8, '\0'); });
    corvane::network::SimGameCameraMapAndFilter::Input input;
    input.timestamp_in_seconds = 1.0;
    processor.update(input);
    EXPECT_FALSE(processor.latest_freetrack_pose().has_value());
    processor.set_freetrack_output_enabled(true);
    processor.update(input);
    EXPECT_TRUE(processor.latest_freetrack_pose().has_value());
    processor.set_freetrack_output_enabled(false);
    EXPECT_FALSE(processor.latest_freetrack_pose().has_value());
}

}   // namespace
