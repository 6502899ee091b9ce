#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include <QCoreApplication>

#include "tests/Common/Backend/LogCapture.h"
#include "tests/Hushlens/Backend/BackendManagerFixture.h"

namespace {

using C = BackendDataConsumer;

class BackendManagerPhoneLinkTest : public BackendManagerFixture
{
protected:
    void SetUp() override
    {
        make_active();
        QObject::connect(manager.get(), &BackendManager::NetworkTrackerConnectionChanged, manager.get(),
                         [this](bool connected) { reported.push_back(connected); }, Qt::DirectConnection);
    }
    void phone_tracks()
    {
        manager->set_ios_remote_tracker_for_testing(
            true, orvel_test::make_device_config(IOS_DEVICE_KZ_GUID, NetworkConnectionMode::Hotspot));
    }
    // The link change arrives on the engine or keep-alive thread; its stream steps run later on the GUI thread.
    void link_changes(bool connected)
    {
        std::thread link([&] { fakes->tracking_manager->callbacks.network_tracker_connection_changed_cb(connected); });
        link.join();
        QCoreApplication::processEvents();
    }
    std::vector<bool> reported;
};

TEST_F(BackendManagerPhoneLinkTest, TheLinkComingUpWhileThePreviewShowsThePhoneAsksForVideoAgain)
{
    phone_tracks();
    fakes->tracking_manager->configured_for_network_tracking = true;
    fakes->tracking_manager->network_tracker_connected = true;
    ASSERT_EQ(manager->set_webcam_for_previewing(orvel_test::make_device_config(IOS_DEVICE_KZ_GUID, NetworkConnectionMode::Hotspot)),
              PreviewRequestFailureReason::Success);
    fakes->log.clear();
    link_changes(true);
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_EQ(calls_of({"tm.set_video_feed_request"}), std::vector<std::string>{"tm.set_video_feed_request(True)"});
}

TEST_F(BackendManagerPhoneLinkTest, TheLinkComingUpWithTheVirtualCameraMakesThePhoneVideoTheWorkingDevice)
{
    phone_tracks();
    request(C::VirtualCameraFeed);
    fakes->tracking_manager->receiving_tracking_events = true;
    fakes->connection_manager->last_working_devices.clear();
    link_changes(true);
    ASSERT_EQ(fakes->connection_manager->last_working_devices.size(), 1u);
    EXPECT_EQ(fakes->connection_manager->last_working_devices[0].unique_id(), NETWORK_DEVICE_KZ_GUID);
    EXPECT_EQ(fakes->connection_manager->last_working_devices[0].ios_device_connection_mode(), NetworkConnectionMode::Hotspot);
}

TEST_F(BackendManagerPhoneLinkTest, TheLinkLostWhileTheVirtualCameraIsActiveClearsItsFrames)
{
    phone_tracks();
    request(C::VirtualCameraFeed);
    const int cleared = fakes->virtual_camera->clear_count.load();
    fakes->log.clear();
    link_changes(false);
    EXPECT_EQ(reported, std::vector<bool>{false});
    EXPECT_EQ(calls_of({"tm.set_video_feed_request"}), std::vector<std::string>{"tm.set_video_feed_request(True)"});
    EXPECT_EQ(fakes->virtual_camera->clear_count.load(), cleared + 1);
}

TEST_F(BackendManagerPhoneLinkTest, WithALocalCameraTheChangeIsOnlyLoggedAndReported)
{
    LogCapture capture;
    fakes->log.clear();
    link_changes(true);
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(capture.count_containing("DEBUG BackendManager._onNetworkTrackerConnectionChanged:  True"), 1u);
}

}   // namespace
