#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "tests/Hushlens/Backend/BackendManagerFixture.h"

namespace {

using ::testing::ElementsAre;
using C = BackendDataConsumer;

class BackendManagerDevicesTest : public BackendManagerFixture
{
protected:
    static void expect_phone_app_entry(const DeviceInfo& info)
    {
        EXPECT_EQ(info.descriptor().driver, Driver::UNKNOWN);
        EXPECT_EQ(info.descriptor().device_id, 0);
        EXPECT_EQ(info.descriptor().friendly_name, "Orvel Eye Zevarez iOS app");
        EXPECT_EQ(info.descriptor().guid, IOS_DEVICE_KZ_GUID);
        EXPECT_TRUE(info.formats().empty());
    }
    const DeviceInfo webcam = orvel_test::make_device_info(Driver::V4L2_WEBCAM, "webcam-1", "Webcam");
    const DeviceInfo network_video = orvel_test::make_device_info(Driver::NETWORK_DEVICE, NETWORK_DEVICE_KZ_GUID);
};

TEST_F(BackendManagerDevicesTest, WithoutActiveDriversOnlyThePhoneAppIsAvailable)
{
    make();
    const DevicesInfo devices = manager->get_available_devices();
    ASSERT_EQ(devices.list().size(), 1u);
    expect_phone_app_entry(devices.list()[0]);
    EXPECT_TRUE(manager->is_device_available(IOS_DEVICE_KZ_GUID));
    EXPECT_FALSE(manager->is_device_available("webcam-1"));
}

TEST_F(BackendManagerDevicesTest, AvailableDevicesKeepNetworkVideoDevicesAndEndWithThePhoneApp)
{
    make();
    fakes->connection_manager->available_devices = {webcam, network_video};
    fakes->connection_manager->available_guids = {"webcam-1"};
    const DevicesInfo devices = manager->get_available_devices();
    ASSERT_EQ(devices.list().size(), 3u);
    EXPECT_EQ(devices.list()[0], webcam);
    EXPECT_EQ(devices.list()[1], network_video);
    expect_phone_app_entry(devices.list()[2]);
    EXPECT_TRUE(manager->is_device_available("webcam-1"));
}

TEST_F(BackendManagerDevicesTest, ActivationAnswersTheConnectionManagerAndSetsTheFlag)
{
    make();
    EXPECT_TRUE(manager->activate_drivers({Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM}));
    EXPECT_TRUE(manager->drivers_initialized());
    EXPECT_THAT(fakes->connection_manager->last_activated_drivers, ElementsAre(Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM));
    fakes->connection_manager->activate_result = false;
    EXPECT_FALSE(manager->activate_drivers({Driver::V4L2_WEBCAM}));
    EXPECT_FALSE(manager->drivers_initialized());
}

TEST_F(BackendManagerDevicesTest, AnUnsupportedDriverFailsWithoutReachingTheConnectionManager)
{
    make();
    ASSERT_TRUE(manager->activate_drivers({Driver::V4L2_WEBCAM}));
    fakes->log.clear();
    EXPECT_FALSE(manager->activate_drivers({Driver::V4L2_WEBCAM, Driver::AVFOUNDATION_WEBCAM}));
    EXPECT_FALSE(manager->drivers_initialized());
    EXPECT_EQ(fakes->log.count("cm.activate_drivers"), 0u);
    EXPECT_EQ(fakes->log.count("cm.deactivate_drivers"), 0u);
}

TEST_F(BackendManagerDevicesTest, AnEmptyDriverListIsHandedOnUnchanged)
{
    make();
    EXPECT_TRUE(manager->activate_drivers({}));
    EXPECT_EQ(fakes->log.count("cm.activate_drivers"), 1u);
    EXPECT_TRUE(fakes->connection_manager->last_activated_drivers.empty());
}

TEST_F(BackendManagerDevicesTest, PauseAndUnpauseAreForwardedOnce)
{
    make_active();
    manager->pause_drivers();
    EXPECT_TRUE(manager->are_drivers_paused());
    manager->pause_drivers();
    manager->unpause_drivers();
    EXPECT_FALSE(manager->are_drivers_paused());
    manager->unpause_drivers();
    EXPECT_THAT(calls_of({"cm."}), ElementsAre("cm.pause_drivers", "cm.unpause_drivers"));
    EXPECT_TRUE(manager->drivers_initialized());
}

TEST_F(BackendManagerDevicesTest, AListingDeliveredInsideTheActivationIsPublishedOnTheGuiThread)
{
    make();
    fakes->connection_manager->hook = [this](const std::string& operation) {
        if (operation == "activate_drivers")
            fakes->connection_manager->callbacks.devices_updated_cb({webcam});
    };
    const std::thread::id gui = std::this_thread::get_id();
    std::thread::id emitted_on;
    QObject::connect(manager.get(), &BackendManager::DevicesHaveUpdated, manager.get(),
                     [&emitted_on](const DevicesInfo&) { emitted_on = std::this_thread::get_id(); }, Qt::DirectConnection);
    EXPECT_TRUE(manager->activate_drivers({Driver::V4L2_WEBCAM}));
    EXPECT_EQ(emitted_on, gui);
    ASSERT_EQ(published_lists.size(), 1u);
    EXPECT_EQ(published_lists[0].list().size(), 2u);
}

struct ListingCase
{
    const char* name;
    std::vector<Driver> drivers;
    std::vector<Driver> published;   // before the phone-app entry
};

void PrintTo(const ListingCase& row, std::ostream* os)
{
    *os << row.name;
}

class BackendManagerListingTest : public BackendManagerDevicesTest, public ::testing::WithParamInterface<ListingCase>
{
};

TEST_P(BackendManagerListingTest, EveryPublishedListDropsNetworkVideoAndEndsWithThePhoneApp)
{
    make();
    std::vector<DeviceInfo> listing;
    for (Driver driver : GetParam().drivers)
        listing.push_back(orvel_test::make_device_info(driver, "guid-" + std::to_string(static_cast<int>(driver))));
    const std::vector<DeviceInfo> received = listing;
    std::thread driver_thread([&] { fakes->connection_manager->callbacks.devices_updated_cb(listing); });
    driver_thread.join();
    EXPECT_EQ(listing, received);   // the list received is not modified
    ASSERT_EQ(published_lists.size(), 1u);
    const std::vector<DeviceInfo>& published = published_lists[0].list();
    ASSERT_EQ(published.size(), GetParam().published.size() + 1);
    for (std::size_t i = 0; i < GetParam().published.size(); ++i)
        EXPECT_EQ(published[i].descriptor().driver, GetParam().published[i]);
    expect_phone_app_entry(published.back());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackendManagerListingTest,
    ::testing::Values(ListingCase{"NoDevices", {}, {}},
                      ListingCase{"WebcamAndNetworkVideo", {Driver::V4L2_WEBCAM, Driver::NETWORK_DEVICE}, {Driver::V4L2_WEBCAM}},
                      ListingCase{"OnlyNetworkVideo", {Driver::NETWORK_DEVICE}, {}},
                      ListingCase{"TwoWebcamsKeepTheirOrder", {Driver::V4L2_WEBCAM, Driver::NETWORK_DEVICE, Driver::OPENCV_CAPTURE_WEBCAM},
                                  {Driver::V4L2_WEBCAM, Driver::OPENCV_CAPTURE_WEBCAM}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendManagerDevicesTest, ADisconnectionReportsClosedFailsTheCalibrationThenEmits)
{
    make_active();
    fakes->log.clear();
    fakes->connection_manager->callbacks.disconnection_cb(webcam);
    EXPECT_THAT(calls(), ElementsAre("tm.invalidate_calibration(CameraDisconnected)", "usage.DevicesClosed",
                                     "signal.DeviceHasDisconnected"));
    EXPECT_EQ(fakes->virtual_camera->clear_count.load(), 0);
}

TEST_F(BackendManagerDevicesTest, ADisconnectionWithTheFeedClearsTheVirtualCameraBeforeEmitting)
{
    make_active();
    request(C::VirtualCameraFeed);
    int cleared_at_signal = -1;
    QObject::connect(manager.get(), &BackendManager::DeviceHasDisconnected, manager.get(),
                     [&](const DeviceInfo&) { cleared_at_signal = fakes->virtual_camera->clear_count.load(); },
                     Qt::DirectConnection);
    const int cleared = fakes->virtual_camera->clear_count.load();
    fakes->connection_manager->callbacks.disconnection_cb(webcam);
    EXPECT_EQ(cleared_at_signal, cleared + 1);
    EXPECT_TRUE(manager->has_already_requested_data_for_consumer(C::VirtualCameraFeed));
}

// A working camera whose stream fails mid-run (a dequeue error, a driver reset, a silence) sends no more frames, and
// no unplug may follow: the virtual camera's readers must not keep its last frame, and frames that come again after
// the failure are written again.
struct StreamFailureCase
{
    const char* name;
    DeviceFailureType type;
};

class BackendManagerStreamFailureTest : public BackendManagerDevicesTest,
                                        public ::testing::WithParamInterface<StreamFailureCase>
{
};

TEST_P(BackendManagerStreamFailureTest, TheVirtualCameraIsClearedBeforeTheFailureIsEmittedAndFedAgainAfter)
{
    make_active();
    request(C::VirtualCameraFeed);
    auto& cm = fakes->connection_manager->callbacks;
    cm.new_frame_cb(KzCameras{}, orvel_test::make_frame());
    ASSERT_EQ(fakes->virtual_camera->update_count.load(), 1);
    int cleared_at_signal = -1;
    QObject::connect(manager.get(), &BackendManager::DeviceHasRuntimeFailure, manager.get(),
                     [&](const DeviceInfo&, DeviceFailureType) {
                         cleared_at_signal = fakes->virtual_camera->clear_count.load();
                     },
                     Qt::DirectConnection);
    const int cleared = fakes->virtual_camera->clear_count.load();
    cm.failure_cb(webcam, GetParam().type);
    EXPECT_EQ(cleared_at_signal, cleared + 1);
    EXPECT_TRUE(manager->has_already_requested_data_for_consumer(C::VirtualCameraFeed));

    fakes->advance(std::chrono::milliseconds(100));
    cm.new_frame_cb(KzCameras{}, orvel_test::make_frame());
    EXPECT_EQ(fakes->virtual_camera->update_count.load(), 2);
}

INSTANTIATE_TEST_SUITE_P(Types, BackendManagerStreamFailureTest,
                         ::testing::Values(StreamFailureCase{"StreamError", DeviceFailureType::STREAM_ERROR},
                                           StreamFailureCase{"UnsupportedFormat", DeviceFailureType::UNSUPPORTED_FORMAT},
                                           StreamFailureCase{"Disconnection", DeviceFailureType::DISCONNECTION}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendManagerDevicesTest, ThePreviewDevicesDisconnectionOnlyEmitsItsSignal)
{
    make_active();
    fakes->log.clear();
    fakes->connection_manager->callbacks.independent_device_disconnection_cb(webcam);
    EXPECT_THAT(calls(), ElementsAre("signal.PreviewDeviceHasDisconnected"));
}

TEST_F(BackendManagerDevicesTest, ConnectionAndFailuresAreRelayed)
{
    make();
    std::vector<std::pair<DeviceInfo, DeviceFailureType>> failures;
    QObject::connect(manager.get(), &BackendManager::PreviewDeviceHasRuntimeFailure, manager.get(),
                     [&failures](const DeviceInfo& d, DeviceFailureType t) { failures.emplace_back(d, t); },
                     Qt::DirectConnection);
    fakes->log.clear();
    auto& cm = fakes->connection_manager->callbacks;
    cm.connection_cb(webcam);
    cm.failure_cb(webcam, DeviceFailureType::STREAM_ERROR);
    cm.independent_device_failure_cb(webcam, DeviceFailureType::UNSUPPORTED_FORMAT);
    EXPECT_THAT(calls(), ElementsAre("signal.DeviceHasConnected", "signal.DeviceHasRuntimeFailure",
                                     "signal.PreviewDeviceHasRuntimeFailure"));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].first, webcam);
    EXPECT_EQ(failures[0].second, DeviceFailureType::UNSUPPORTED_FORMAT);
}

// ---- Preview device ----

TEST_F(BackendManagerDevicesTest, PreviewingNoneStopsThePreview)
{
    make_active();
    EXPECT_EQ(manager->set_webcam_for_previewing(), PreviewRequestFailureReason::Success);
    EXPECT_THAT(calls_of({"cm."}), ElementsAre("cm.set_independent_device(none)"));
}

TEST_F(BackendManagerDevicesTest, PreviewingAnUnlistedCameraIsUnavailable)
{
    make_active();
    fakes->connection_manager->set_independent_result = false;
    EXPECT_EQ(manager->set_webcam_for_previewing(orvel_test::make_device_config("gone")),
              PreviewRequestFailureReason::Unavailable);
}

TEST_F(BackendManagerDevicesTest, PreviewingThePhoneWhileALocalCameraTracksNeedsConfiguration)
{
    make_active();
    fakes->connection_manager->independent_device = orvel_test::make_device_config("webcam-1");
    EXPECT_EQ(manager->set_webcam_for_previewing(orvel_test::make_device_config(IOS_DEVICE_KZ_GUID)),
              PreviewRequestFailureReason::NeedNetworkTrackerConfiguration);
    EXPECT_EQ(fakes->connection_manager->independent_device->unique_id(), "webcam-1");
    EXPECT_FALSE(manager->ios_app_should_video_stream_for_previewing());
}

struct PhonePreviewCase
{
    const char* name;
    NetworkConnectionMode requested_mode;
    bool configured_for_network;
    bool link_up;
    PreviewRequestFailureReason expected;
    bool stream_requested_after;
};

void PrintTo(const PhonePreviewCase& row, std::ostream* os)
{
    *os << row.name;
}

class BackendManagerPhonePreviewTest : public BackendManagerDevicesTest,
                                       public ::testing::WithParamInterface<PhonePreviewCase>
{
};

TEST_P(BackendManagerPhonePreviewTest, ThePhonePreviewNeedsTheTrackerItsAddressAndTheLink)
{
    const PhonePreviewCase& row = GetParam();
    make_active();
    manager->set_ios_remote_tracker_for_testing(
        true, orvel_test::make_device_config(IOS_DEVICE_KZ_GUID, NetworkConnectionMode::Hotspot));
    fakes->tracking_manager->configured_for_network_tracking = row.configured_for_network;
    fakes->tracking_manager->network_tracker_connected = row.link_up;
    fakes->connection_manager->independent_device = orvel_test::make_device_config("webcam-1");
    fakes->log.clear();
    EXPECT_EQ(manager->set_webcam_for_previewing(orvel_test::make_device_config(IOS_DEVICE_KZ_GUID, row.requested_mode)),
              row.expected);
    EXPECT_EQ(manager->ios_app_should_video_stream_for_previewing(), row.stream_requested_after);
    if (row.expected == PreviewRequestFailureReason::Success) {
        EXPECT_EQ(fakes->connection_manager->independent_device->unique_id(), NETWORK_DEVICE_KZ_GUID);
        EXPECT_THAT(calls_of({"tm.set_video_feed_request", "cm.set_independent_device"}),
                    ElementsAre("tm.set_video_feed_request(False)", "tm.set_video_feed_request(True)",
                                std::string("cm.set_independent_device(") + NETWORK_DEVICE_KZ_GUID + ")"));
    } else {
        EXPECT_EQ(fakes->connection_manager->independent_device->unique_id(), "webcam-1");
        EXPECT_THAT(calls_of({"tm.set_video_feed_request"}), ElementsAre("tm.set_video_feed_request(False)"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackendManagerPhonePreviewTest,
    ::testing::Values(
        PhonePreviewCase{"NotTheConfiguredTracker", NetworkConnectionMode::Hotspot, false, true,
                         PreviewRequestFailureReason::NeedNetworkTrackerConfiguration, false},
        PhonePreviewCase{"AnotherAddress", NetworkConnectionMode::USB, true, true,
                         PreviewRequestFailureReason::NeedNetworkTrackerConfiguration, false},
        PhonePreviewCase{"LinkDown", NetworkConnectionMode::Hotspot, true, false, PreviewRequestFailureReason::Unavailable,
                         false},
        PhonePreviewCase{"EverythingInPlace", NetworkConnectionMode::Hotspot, true, true,
                         PreviewRequestFailureReason::Success, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendManagerDevicesTest, TheNetworkVideoDeviceFollowsThePhoneTrackersConfiguration)
{
    make();
    EXPECT_FALSE(manager->_get_network_device_config_for_ios_remote_tracker().has_value());
    manager->set_ios_remote_tracker_for_testing(
        true, orvel_test::make_device_config(IOS_DEVICE_KZ_GUID, NetworkConnectionMode::Hotspot, "10.0.0.7"));
    const std::optional<DeviceConfig> config = manager->_get_network_device_config_for_ios_remote_tracker();
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(*config, DeviceConfig(NETWORK_DEVICE_KZ_GUID, "Network Device", false, "", false,
                                    NetworkConnectionMode::Hotspot, "10.0.0.7"));
    EXPECT_EQ(manager->ios_device_ip_address(), "172.20.10.1");
}

TEST_F(BackendManagerDevicesTest, WithALocalCameraThePhoneStreamOperationsDoNothing)
{
    make_active();
    request(C::VirtualCameraFeed);
    fakes->log.clear();
    manager->_updateIOSAppVideoStreamRequest(true);
    manager->_updateIOSAppVideoStreamCaptureForVirtualCamera();
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(manager->ios_app_should_video_stream_for_previewing());
}

TEST_F(BackendManagerDevicesTest, ThePhoneVideoBecomesTheWorkingDeviceForTheVirtualCamera)
{
    make_active();
    manager->set_ios_remote_tracker_for_testing(true, orvel_test::make_device_config(IOS_DEVICE_KZ_GUID));
    fakes->tracking_manager->receiving_tracking_events = true;
    request(C::VirtualCameraFeed);
    ASSERT_EQ(fakes->connection_manager->last_working_devices.size(), 1u);
    EXPECT_EQ(fakes->connection_manager->last_working_devices[0].unique_id(), NETWORK_DEVICE_KZ_GUID);
    EXPECT_EQ(fakes->log.count("tm.set_video_feed_request(True)"), 1u);
}

TEST_F(BackendManagerDevicesTest, WithoutPhoneEventsTheActiveVirtualCameraIsCleared)
{
    make_active();
    request(C::VirtualCameraFeed);
    manager->set_ios_remote_tracker_for_testing(true, orvel_test::make_device_config(IOS_DEVICE_KZ_GUID));
    const int cleared = fakes->virtual_camera->clear_count.load();
    fakes->log.clear();
    manager->_updateIOSAppVideoStreamCaptureForVirtualCamera();
    EXPECT_EQ(fakes->virtual_camera->clear_count.load(), cleared + 1);
    EXPECT_EQ(fakes->log.count("cm.set_working_devices"), 0u);
}

TEST_F(BackendManagerDevicesTest, ReinitialisingForThePhoneBuildsARemoteTrackerDevice)
{
    make_active();
    manager->set_ios_remote_tracker_for_testing(true, orvel_test::make_device_config(IOS_DEVICE_KZ_GUID));
    fakes->screen_manager->screen_infos = std::make_shared<const ScreenInfos>(ScreenInfos::get_invalid_configuration());
    EXPECT_TRUE(manager->_reinitialize_for_tracking());
    ASSERT_TRUE(fakes->tracking_manager->last_device.has_value());
    const auto& remote = std::get<DummyDeviceForRemoteTracker>(*fakes->tracking_manager->last_device);
    EXPECT_EQ(remote.network_config, NetworkTrackerConfig("127.0.0.1", 8888, 8889, 8890));
}

TEST_F(BackendManagerDevicesTest, ReinitialisingWithoutAValidScreenOrCameraFails)
{
    make_active();
    fakes->connection_manager->working_device_camera_params = {};
    EXPECT_FALSE(manager->_reinitialize_for_tracking());
    fakes->connection_manager->working_device_camera_params = {KzCameras{}};
    fakes->screen_manager->screen_infos = std::make_shared<const ScreenInfos>(ScreenInfos::get_invalid_configuration());
    EXPECT_FALSE(manager->_reinitialize_for_tracking());
    EXPECT_EQ(fakes->log.count("tm.initialize_tracking(camera)"), 0u);
}

}   // namespace
