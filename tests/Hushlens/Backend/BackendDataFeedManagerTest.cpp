#include <gtest/gtest.h>

#include "Hushlens/Backend/backend_data_feed_manager.h"

namespace {

struct Membership
{
    const char* name;
    BackendDataConsumer consumer;
    bool tracking, main, virtual_camera, single, multi, calibration, preview;
};

void PrintTo(const Membership& row, std::ostream* os)
{
    *os << row.name;
}

class BackendDataFeedMembershipTest : public ::testing::TestWithParam<Membership>
{
};

TEST_P(BackendDataFeedMembershipTest, OneConsumerAnswersItsColumns)
{
    const Membership& row = GetParam();
    BackendDataFeedManager consumers;
    consumers.enable_consumer(row.consumer, true);
    EXPECT_EQ(consumers.any_tracking_consumer_enabled(), row.tracking);
    EXPECT_EQ(consumers.any_main_camera_data_consumer_enabled(), row.main);
    EXPECT_EQ(consumers.any_virtual_camera_feed_consumer_enabled(), row.virtual_camera);
    EXPECT_EQ(consumers.single_point_calibration_enabled(), row.single);
    EXPECT_EQ(consumers.multi_point_calibration_enabled(), row.multi);
    EXPECT_EQ(consumers.any_calibration_enabled(), row.calibration);
    EXPECT_EQ(consumers.video_preview_feed_enabled(), row.preview);
    EXPECT_EQ(consumers.consumer_enabled(row.consumer), row.consumer != BackendDataConsumer::NoConsumer);
    for (int other = 0; other <= 8; ++other) {
        const auto consumer = static_cast<BackendDataConsumer>(other);
        if (consumer != row.consumer) {
            EXPECT_FALSE(consumers.consumer_enabled(consumer)) << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackendDataFeedMembershipTest,
    ::testing::Values(
        Membership{"NoConsumer", BackendDataConsumer::NoConsumer, false, false, false, false, false, false, false},
        Membership{"Zevarez", BackendDataConsumer::Zevarez, true, true, false, false, false, false, false},
        Membership{"SinglePoint", BackendDataConsumer::GazeCalibrationSinglePoint, true, true, false, true, false, true, false},
        Membership{"MultiPoint", BackendDataConsumer::GazeCalibrationMultiPoint, true, true, false, false, true, true, false},
        Membership{"QuickStartMenu", BackendDataConsumer::QuickStartMenu, true, true, false, false, false, false, false},
        Membership{"VirtualCameraFeed", BackendDataConsumer::VirtualCameraFeed, false, true, true, false, false, false, false},
        Membership{"VideoPreviewFeed", BackendDataConsumer::VideoPreviewFeed, false, false, false, false, false, false, true},
        Membership{"OpenTrackUDPSocketFeed", BackendDataConsumer::OpenTrackUDPSocketFeed, true, true, false, false, false, false, false},
        Membership{"TrackingResultServer", BackendDataConsumer::TrackingResultServer, true, true, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BackendDataFeedManagerTest, NewRecordAnswersFalseEverywhere)
{
    const BackendDataFeedManager consumers;
    EXPECT_FALSE(consumers.any_tracking_consumer_enabled());
    EXPECT_FALSE(consumers.any_main_camera_data_consumer_enabled());
    EXPECT_FALSE(consumers.any_calibration_enabled());
    EXPECT_FALSE(consumers.video_preview_feed_enabled());
    for (int value = 0; value <= 8; ++value)
        EXPECT_FALSE(consumers.consumer_enabled(static_cast<BackendDataConsumer>(value)));
}

TEST(BackendDataFeedManagerTest, NoConsumerAndUnknownValuesChangeNothing)
{
    BackendDataFeedManager consumers;
    consumers.enable_consumer(BackendDataConsumer::NoConsumer, true);
    consumers.enable_consumer(static_cast<BackendDataConsumer>(42), true);
    EXPECT_FALSE(consumers.any_main_camera_data_consumer_enabled());
    EXPECT_FALSE(consumers.video_preview_feed_enabled());
    for (int value = 1; value <= 8; ++value)
        consumers.enable_consumer(static_cast<BackendDataConsumer>(value), true);
    EXPECT_FALSE(consumers.consumer_enabled(BackendDataConsumer::NoConsumer));
    EXPECT_FALSE(consumers.consumer_enabled(static_cast<BackendDataConsumer>(42)));
}

TEST(BackendDataFeedManagerTest, ClearingOneCalibrationKeepsTheOther)
{
    BackendDataFeedManager consumers;
    consumers.enable_consumer(BackendDataConsumer::GazeCalibrationSinglePoint, true);
    consumers.enable_consumer(BackendDataConsumer::GazeCalibrationMultiPoint, true);
    EXPECT_TRUE(consumers.single_point_calibration_enabled());
    EXPECT_TRUE(consumers.multi_point_calibration_enabled());
    consumers.enable_consumer(BackendDataConsumer::GazeCalibrationSinglePoint, false);
    EXPECT_TRUE(consumers.any_calibration_enabled());
    consumers.enable_consumer(BackendDataConsumer::GazeCalibrationSinglePoint, false);   // already clear
    consumers.enable_consumer(BackendDataConsumer::GazeCalibrationMultiPoint, true);      // already set
    EXPECT_FALSE(consumers.single_point_calibration_enabled());
    EXPECT_TRUE(consumers.multi_point_calibration_enabled());
}

TEST(BackendDataFeedManagerTest, CopyIsIndependentBothWays)
{
    BackendDataFeedManager source;
    source.enable_consumer(BackendDataConsumer::Zevarez, true);
    BackendDataFeedManager copy = source.copy();
    source.enable_consumer(BackendDataConsumer::Zevarez, false);
    source.enable_consumer(BackendDataConsumer::VideoPreviewFeed, true);
    EXPECT_TRUE(copy.consumer_enabled(BackendDataConsumer::Zevarez));
    EXPECT_FALSE(copy.video_preview_feed_enabled());
    copy.enable_consumer(BackendDataConsumer::VirtualCameraFeed, true);
    EXPECT_FALSE(source.any_virtual_camera_feed_consumer_enabled());
    EXPECT_TRUE(source.video_preview_feed_enabled());
}

}   // namespace
