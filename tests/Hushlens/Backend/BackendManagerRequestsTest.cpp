#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "tests/Hushlens/Backend/BackendManagerFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using C = BackendDataConsumer;

// The calls that tell what a request set up or tore down, with the usages reported in between.
const std::vector<std::string> SETUP_PREFIXES{"cm.start_working_devices", "cm.stop_working_devices",
                                              "tm.initialize_tracking", "pd.reset", "tm.enable_tracking_events",
                                              "tm.start_or_reset_calibration", "tm.stop_calibration",
                                              "cm.set_independent_device", "cm.start_independent_device", "usage."};

enum class Failing { None, WorkingDevicesStart, TrackingInit, CalibrationStart, PreviewStart };

struct Transition
{
    const char* name;
    std::vector<C> before;
    C consumer;
    bool enabled;
    Failing failing;
    std::vector<std::string> calls;
    int frames_cleared;
    bool result;
    bool recorded_after;
};

void PrintTo(const Transition& row, std::ostream* os)
{
    *os << row.name;
}

class BackendManagerTransitionTest : public BackendManagerFixture, public ::testing::WithParamInterface<Transition>
{
};

TEST_P(BackendManagerTransitionTest, OneRequestSetsUpExactlyTheDifference)
{
    const Transition& row = GetParam();
    make_active();
    for (C consumer : row.before)
        ASSERT_TRUE(manager->request_data_for_consumer(consumer, true));
    fakes->log.clear();
    const int cleared_before = fakes->virtual_camera->clear_count.load();
    switch (row.failing) {
    case Failing::None: break;
    case Failing::WorkingDevicesStart: fakes->connection_manager->start_working_result = false; break;
    case Failing::TrackingInit: fakes->tracking_manager->initialize_result = false; break;
    case Failing::CalibrationStart: fakes->tracking_manager->calibration_start_result = false; break;
    case Failing::PreviewStart: fakes->connection_manager->start_independent_result = false; break;
    }

    EXPECT_EQ(manager->request_data_for_consumer(row.consumer, row.enabled), row.result);

    EXPECT_THAT(calls_of(SETUP_PREFIXES), ElementsAreArray(row.calls));
    EXPECT_EQ(fakes->virtual_camera->clear_count.load() - cleared_before, row.frames_cleared);
    EXPECT_EQ(manager->has_already_requested_data_for_consumer(row.consumer), row.recorded_after);
    for (C consumer : row.before)
        if (consumer != row.consumer) {
            EXPECT_TRUE(manager->has_already_requested_data_for_consumer(consumer));
        }
}

const std::string OPEN = "usage.DevicesOpen";
const std::string TRACKING = "usage.DevicesOpenAndUsedForTracking";
const std::string CLOSED = "usage.DevicesClosed";
const std::string START_FAILED = "usage.DevicesClosedAfterWorkingDevicesStartFailure";
const std::string START = "cm.start_working_devices";
const std::string STOP = "cm.stop_working_devices";
const std::string INIT = "tm.initialize_tracking(camera)";
const std::string RESET = "pd.reset";
const std::string EVENTS_ON = "tm.enable_tracking_events(True)";
const std::string EVENTS_OFF = "tm.enable_tracking_events(False)";
const std::string FIVE = "tm.start_or_reset_calibration(FivePoint)";
const std::string ONE = "tm.start_or_reset_calibration(OnePoint)";
const std::string STOP_CALIBRATION = "tm.stop_calibration";
const std::string PREVIEW_ON = "cm.start_independent_device";
const std::string PREVIEW_OFF = "cm.set_independent_device(none)";

INSTANTIATE_TEST_SUITE_P(
    Table, BackendManagerTransitionTest,
    ::testing::Values(
        Transition{"TrackingFromNothing", {}, C::Zevarez, true, Failing::None,
                   {START, OPEN, INIT, TRACKING, RESET, EVENTS_ON}, 0, true, true},
        Transition{"TrackingWorkingDevicesFail", {}, C::Zevarez, true, Failing::WorkingDevicesStart,
                   {START, START_FAILED, EVENTS_ON}, 0, false, false},
        Transition{"TrackingReinitialisationFails", {}, C::Zevarez, true, Failing::TrackingInit,
                   {START, OPEN, INIT, OPEN, RESET, EVENTS_ON}, 0, false, false},
        Transition{"TrackingOverVirtualCamera", {C::VirtualCameraFeed}, C::Zevarez, true, Failing::None,
                   {INIT, TRACKING, RESET, EVENTS_ON}, 0, true, true},
        Transition{"TrackingOverAnotherTracking", {C::QuickStartMenu}, C::Zevarez, true, Failing::None,
                   {EVENTS_ON}, 0, true, true},
        Transition{"VirtualCameraFromNothing", {}, C::VirtualCameraFeed, true, Failing::None,
                   {START, OPEN, EVENTS_OFF}, 0, true, true},
        Transition{"VirtualCameraOverTracking", {C::Zevarez}, C::VirtualCameraFeed, true, Failing::None,
                   {EVENTS_ON}, 0, true, true},
        Transition{"ReleaseTheLastMainConsumer", {C::Zevarez}, C::Zevarez, false, Failing::None,
                   {STOP, CLOSED, EVENTS_OFF}, 1, true, false},
        Transition{"ReleaseTheLastMainConsumerACalibration", {C::GazeCalibrationMultiPoint},
                   C::GazeCalibrationMultiPoint, false, Failing::None,
                   {STOP, CLOSED, EVENTS_OFF, STOP_CALIBRATION}, 1, true, false},
        Transition{"ReleaseTrackingKeepingVirtualCamera", {C::Zevarez, C::VirtualCameraFeed}, C::Zevarez, false,
                   Failing::None, {EVENTS_OFF}, 0, true, false},
        Transition{"MultiPointFromNothing", {}, C::GazeCalibrationMultiPoint, true, Failing::None,
                   {START, OPEN, INIT, TRACKING, RESET, EVENTS_ON, FIVE}, 0, true, true},
        Transition{"SinglePointFromNothing", {}, C::GazeCalibrationSinglePoint, true, Failing::None,
                   {START, OPEN, INIT, TRACKING, RESET, EVENTS_ON, ONE}, 0, true, true},
        Transition{"CalibrationStartFails", {}, C::GazeCalibrationMultiPoint, true, Failing::CalibrationStart,
                   {START, OPEN, INIT, TRACKING, RESET, EVENTS_ON, FIVE}, 0, false, false},
        Transition{"CalibrationAfterWorkingDevicesFail", {}, C::GazeCalibrationMultiPoint, true,
                   Failing::WorkingDevicesStart, {START, START_FAILED, EVENTS_ON}, 0, false, false},
        Transition{"CalibrationAfterReinitialisationFails", {}, C::GazeCalibrationSinglePoint, true,
                   Failing::TrackingInit, {START, OPEN, INIT, OPEN, RESET, EVENTS_ON}, 0, false, false},
        Transition{"SinglePointWhileMultiPoint", {C::GazeCalibrationMultiPoint}, C::GazeCalibrationSinglePoint, true,
                   Failing::None, {EVENTS_ON, ONE}, 0, true, true},
        Transition{"ReleaseSinglePointKeepingMultiPoint", {C::GazeCalibrationMultiPoint, C::GazeCalibrationSinglePoint},
                   C::GazeCalibrationSinglePoint, false, Failing::None, {EVENTS_ON, FIVE}, 0, true, false},
        Transition{"MultiPointWhileSinglePointStays", {C::GazeCalibrationSinglePoint}, C::GazeCalibrationMultiPoint,
                   true, Failing::None, {EVENTS_ON}, 0, true, true},
        Transition{"ReleaseMultiPointWhileSinglePointStays",
                   {C::GazeCalibrationSinglePoint, C::GazeCalibrationMultiPoint}, C::GazeCalibrationMultiPoint, false,
                   Failing::None, {EVENTS_ON}, 0, true, false},
        Transition{"ReleaseTheLastCalibrationTrackerStays", {C::Zevarez, C::GazeCalibrationMultiPoint},
                   C::GazeCalibrationMultiPoint, false, Failing::None, {EVENTS_ON, STOP_CALIBRATION}, 0, true, false},
        Transition{"PreviewWithoutMainConsumer", {}, C::VideoPreviewFeed, true, Failing::None,
                   {STOP, CLOSED, EVENTS_OFF, PREVIEW_ON}, 1, true, true},
        Transition{"PreviewWithMainConsumer", {C::Zevarez}, C::VideoPreviewFeed, true, Failing::None,
                   {EVENTS_ON, PREVIEW_ON}, 0, true, true},
        Transition{"PreviewStartFails", {}, C::VideoPreviewFeed, true, Failing::PreviewStart,
                   {STOP, CLOSED, EVENTS_OFF, PREVIEW_ON}, 1, false, false},
        Transition{"ReleasePreviewWithoutMainConsumer", {C::VideoPreviewFeed}, C::VideoPreviewFeed, false,
                   Failing::None, {STOP, CLOSED, EVENTS_OFF, PREVIEW_OFF}, 1, true, false},
        Transition{"ReleasePreviewWithMainConsumer", {C::Zevarez, C::VideoPreviewFeed}, C::VideoPreviewFeed, false,
                   Failing::None, {EVENTS_ON, PREVIEW_OFF}, 0, true, false},
        Transition{"RepeatWithoutMainConsumer", {}, C::Zevarez, false, Failing::None, {STOP, CLOSED, EVENTS_OFF}, 1,
                   true, false},
        Transition{"RepeatWithMainConsumer", {C::Zevarez}, C::Zevarez, true, Failing::None, {EVENTS_ON}, 0, true,
                   true},
        Transition{"NoConsumer", {}, C::NoConsumer, true, Failing::None, {STOP, CLOSED, EVENTS_OFF}, 1, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

class BackendManagerRequestsTest : public BackendManagerFixture
{
};

TEST_F(BackendManagerRequestsTest, BeforeTheDriversAreActiveARequestOpensNothingAndStaysRecorded)
{
    make();
    EXPECT_TRUE(manager->set_tracker_active_for_features_usage(true));
    EXPECT_THAT(calls_of({"cm.", "tm.", "usage."}), ElementsAre("tm.invalidate_calibration(CameraDisconnected)", CLOSED));
    EXPECT_TRUE(manager->is_tracker_active_for_features_usage());
    // Counted as served later: activating the drivers and requesting another tracking consumer opens nothing.
    ASSERT_TRUE(manager->activate_drivers({Driver::V4L2_WEBCAM}));
    fakes->log.clear();
    EXPECT_TRUE(manager->request_data_for_consumer(C::QuickStartMenu, true));
    EXPECT_THAT(calls_of(SETUP_PREFIXES), ElementsAre(EVENTS_ON));
}

TEST_F(BackendManagerRequestsTest, EveryReportButTrackingFailsARunningCalibration)
{
    make_active();
    request(C::Zevarez);
    EXPECT_THAT(calls_of({"usage.", "tm.invalidate"}),
                ElementsAre("tm.invalidate_calibration(CameraDisconnected)", OPEN, TRACKING));
}

TEST_F(BackendManagerRequestsTest, AFailedReinitialisationLeavesTheDevicesOpenUntilNoMainConsumerIsLeft)
{
    make_active();
    fakes->tracking_manager->initialize_result = false;
    EXPECT_FALSE(manager->set_tracker_active_for_features_usage(true));
    EXPECT_FALSE(manager->is_tracker_active_for_features_usage());
    EXPECT_EQ(fakes->log.count(STOP), 0u);
    fakes->log.clear();
    request(C::VideoPreviewFeed);   // any request that leaves no main-camera-data consumer
    EXPECT_EQ(fakes->log.count(STOP), 1u);
}

TEST_F(BackendManagerRequestsTest, APreviewWithoutMainConsumerReportsClosedBeforeItStarts)
{
    make_active();
    request(C::VideoPreviewFeed);
    EXPECT_THAT(calls_of({"usage.", "tm.invalidate", PREVIEW_ON}),
                ElementsAre("tm.invalidate_calibration(CameraDisconnected)", CLOSED, PREVIEW_ON));
}

TEST_F(BackendManagerRequestsTest, AComponentErrorReachesTheCallerWithTheLockFreeAndNothingWithdrawn)
{
    make_active();
    fakes->connection_manager->hook = [](const std::string& operation) {
        if (operation == "start_working_devices")
            throw std::runtime_error("camera layer failed");
    };
    EXPECT_THROW(request(C::Zevarez), std::runtime_error);
    EXPECT_TRUE(manager->is_tracker_active_for_features_usage());
    fakes->connection_manager->hook = nullptr;
    EXPECT_EQ(manager->get_available_devices().list().size(), 1u);
}

TEST_F(BackendManagerRequestsTest, TwoRequestsFromTwoThreadsNeverInterleave)
{
    make_active();
    std::promise<void> first_inside;
    std::promise<void> release_first;
    std::shared_future<void> released = release_first.get_future().share();
    std::atomic<bool> first_done{false};
    fakes->connection_manager->hook = [&, entered = false](const std::string& operation) mutable {
        if (operation == "start_working_devices" && !entered) {
            entered = true;
            first_inside.set_value();
            released.wait();
        }
    };
    std::thread first([&] {
        manager->request_data_for_consumer(C::Zevarez, true);
        first_done = true;
    });
    first_inside.get_future().wait();
    std::thread second([&] { manager->request_data_for_consumer(C::VideoPreviewFeed, true); });
    // The second request is waiting for the lock: nothing of it has reached a component.
    for (int i = 0; i < 200; ++i)
        std::this_thread::yield();
    EXPECT_EQ(fakes->log.count(PREVIEW_ON), 0u);
    release_first.set_value();
    first.join();
    second.join();
    const std::vector<std::string> sequence = calls_of(SETUP_PREFIXES);
    EXPECT_THAT(sequence, ElementsAre(START, OPEN, INIT, TRACKING, RESET, EVENTS_ON, EVENTS_ON, PREVIEW_ON));
}

}   // namespace
