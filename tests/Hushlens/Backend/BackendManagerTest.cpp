#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaMethod>

#include <atomic>
#include <future>
#include <thread>

#include "Hushlens/Backend/backend_manager.h"
#include "tests/Common/Backend/LogCapture.h"
#include "tests/Hushlens/Backend/BackendManagerFixture.h"
#include "tests/support/LoadScaledWait.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class BackendManagerTest : public BackendManagerFixture
{
};

TEST_F(BackendManagerTest, ConstructionLogsTheThirteenStartupLinesInOrder)
{
    LogCapture capture;
    Logger::ENABLE_DEBUG_STARTUP_LOG = true;
    make();
    std::vector<std::string> startup;
    for (const std::string& line : capture.lines())
        if (line.rfind("STARTUP ", 0) == 0)
            startup.push_back(line.substr(8));
    EXPECT_THAT(startup, ElementsAre("Creating ScreenManager", "ScreenManager created", "TrackingManager created",
                                     "Creating SinglePersonPresenceDetector", "SinglePersonPresenceDetector created",
                                     "Creating PowerModeManager", "PowerModeManager created",
                                     "Creating BackendDataFeedManager", "BackendDataFeedManager created",
                                     "Creating VirtualCamera", "VirtualCamera created",
                                     "Creating WindowsOSNotificationsManager", "WindowsOSNotificationsManager created"));
}

TEST_F(BackendManagerTest, ConstructionBuildsEveryComponentAndStartsOnlyTheVirtualCameraAndPoll)
{
    make();
    EXPECT_THAT(calls(), ElementsAre("pd.set_duration_lost_to_report_person_lost_in_sec", "vc.start_streaming"));
    EXPECT_EQ(fakes->presence_detector->duration_sec.load(), 5.0);
    EXPECT_EQ(fakes->tracking_manager->calibration_file_abs_path, "/scratch/calibration.bin");
    EXPECT_EQ(fakes->os_notifications_manager->win_id, 42);
    EXPECT_EQ(manager->tracking_result_server(), nullptr);
    EXPECT_FALSE(manager->drivers_initialized());
    EXPECT_TRUE(manager->virtual_camera_active_readers_polling_timeout_connected());
    EXPECT_TRUE(manager->virtual_camera_active_readers_polling().isActive());
    EXPECT_EQ(manager->virtual_camera_active_readers_polling().interval(), 400);
    EXPECT_EQ(manager->ios_device_ip_address(), "");
    EXPECT_FALSE(manager->ios_device_as_remote_tracker());
    EXPECT_EQ(manager->parent(), nullptr);
    for (int consumer = 0; consumer <= 8; ++consumer)
        EXPECT_FALSE(manager->has_already_requested_data_for_consumer(static_cast<BackendDataConsumer>(consumer)));
}

TEST_F(BackendManagerTest, AFailingConstructionStepReachesTheCaller)
{
    for (const char* step : {"tracking_manager", "virtual_camera.start_streaming", "os_notifications_manager"}) {
        fakes = std::make_shared<orvel_test::FakeBackendComponents>();
        fakes->failing_step = step;
        EXPECT_THROW(make(), std::runtime_error) << step;
    }
}

TEST_F(BackendManagerTest, DeclaresTheEighteenSignalsInOrder)
{
    const QMetaObject& meta = BackendManager::staticMetaObject;
    std::vector<std::pair<std::string, int>> signal_list;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal)
            signal_list.emplace_back(method.name().toStdString(), method.parameterCount());
    }
    const std::vector<std::pair<std::string, int>> expected{
        {"CalibrationStateChanged", 1}, {"NetworkTrackerConnectionChanged", 1}, {"DeviceHasConnected", 1},
        {"DeviceHasRuntimeFailure", 2}, {"DeviceHasDisconnected", 1}, {"DevicesHaveUpdated", 1},
        {"TrackingResultUpdate", 1}, {"PreviewDeviceHasNewFrame", 1}, {"PreviewDeviceHasRuntimeFailure", 2},
        {"PreviewDeviceHasDisconnected", 1}, {"ScreenStatusChanged", 1}, {"DeviceUsageChanged", 1},
        {"SystemLock", 0}, {"SystemUnlock", 0}, {"SystemSuspended", 0}, {"SystemResumed", 1},
        {"remainingTimeBeforeLockBelowThresholdReached", 2}, {"TrackingRequestedByClient", 1}};
    EXPECT_EQ(signal_list, expected);
    make();
    for (const char* type : {"DeviceFramePtr", "DeviceFailureType", "PersonPresenceStatus", "TrackingInfo"})
        EXPECT_TRUE(QMetaType::fromName(type).isValid()) << type;
}

TEST_F(BackendManagerTest, TrackingResultUpdateCarriesTheWholeRecordAcrossAQueuedConnection)
{
    make();
    std::optional<TrackingInfo> received;
    QObject context;
    QObject::connect(manager.get(), &BackendManager::TrackingResultUpdate, &context,
                     [&received](const TrackingInfo& info) { received = info; }, Qt::QueuedConnection);
    const TrackingInfo sent(0, {1, 2}, orvel_test::make_tracking_info({false}).tracking_event(), 1);
    std::thread engine([&] { fakes->tracking_manager->callbacks.result_cb(sent); });
    engine.join();
    QCoreApplication::processEvents();
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(*received, sent);
    EXPECT_EQ(received->secondary_screen_idxs(), (std::vector<int>{1, 2}));
}

// ---- terminate ----

const std::vector<std::string> TEARDOWN_PREFIXES{"server.", "tm.stop", "cm.", "vc.stop", "os."};

TEST_F(BackendManagerTest, TerminateStopsEverythingInOrder)
{
    make_active();
    auto server = std::make_shared<orvel_test::FakeTrackingResultServer>(fakes->log);
    manager->set_tracking_result_server_for_testing(server);
    manager->terminate();
    EXPECT_THAT(calls_of(TEARDOWN_PREFIXES),
                ElementsAre("tm.stop", "server.stop", "cm.set_independent_device(none)", "cm.stop_working_devices",
                            "cm.deactivate_drivers", "vc.stop_streaming", "os.terminate"));
    EXPECT_EQ(manager->tracking_result_server(), nullptr);
    EXPECT_EQ(manager->virtual_camera(), nullptr);
    EXPECT_FALSE(manager->drivers_initialized());
}

TEST_F(BackendManagerTest, TerminateWithoutAResultServerSkipsOnlyIt)
{
    make_active();
    manager->terminate();
    EXPECT_THAT(calls_of(TEARDOWN_PREFIXES),
                ElementsAre("tm.stop", "cm.set_independent_device(none)", "cm.stop_working_devices",
                            "cm.deactivate_drivers", "vc.stop_streaming", "os.terminate"));
}

// The quit names what it waits for: each step before its first call.
TEST_F(BackendManagerTest, TerminateNamesEachStepBeforeItBegins)
{
    make_active();
    auto server = std::make_shared<orvel_test::FakeTrackingResultServer>(fakes->log);
    manager->set_tracking_result_server_for_testing(server);
    manager->terminate([this](const char* step) { fakes->log.add(std::string("step: ") + step); });
    std::vector<std::string> prefixes = TEARDOWN_PREFIXES;
    prefixes.push_back("step: ");
    EXPECT_THAT(calls_of(prefixes),
                ElementsAre("step: the tracking manager's stop", "tm.stop", "step: the result server's stop",
                            "server.stop", "step: the cameras' stop", "cm.set_independent_device(none)",
                            "cm.stop_working_devices", "step: the camera drivers' stop", "cm.deactivate_drivers",
                            "step: the virtual camera's stop", "vc.stop_streaming",
                            "step: the session notifications' end", "os.terminate"));
}

// The tracking stop waits for a result still on its way, however long that takes; the lock stays free meanwhile.
TEST_F(BackendManagerTest, TerminateWaitsForTheTrackingStopWithoutHoldingItsLock)
{
    make_active();
    std::promise<void> stopping;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> held_once{false};
    fakes->tracking_manager->hook = [&](const std::string& operation) {
        if (operation == "stop" && !held_once.exchange(true)) {
            stopping.set_value();
            released.wait();
        }
    };
    std::thread quit([this] { manager->terminate(); });
    const bool stop_began =
        stopping.get_future().wait_for(orvel_test::load_scaled(std::chrono::seconds(10))) == std::future_status::ready;
    auto devices = std::async(std::launch::async, [this] { return manager->get_available_devices().list().size(); });
    const bool answered =
        stop_began && devices.wait_for(orvel_test::load_scaled(std::chrono::seconds(10))) == std::future_status::ready;
    release.set_value();
    quit.join();
    ASSERT_TRUE(stop_began);
    EXPECT_TRUE(answered);
    EXPECT_EQ(devices.get(), 1u);
    EXPECT_EQ(fakes->log.count("os.terminate"), 1u);
}

TEST_F(BackendManagerTest, AThrowingTeardownStepStopsThereReachesTheCallerAndFreesTheLock)
{
    make_active();
    fakes->tracking_manager->hook = [](const std::string& operation) {
        if (operation == "stop")
            throw std::runtime_error("stop failed");
    };
    EXPECT_THROW(manager->terminate(), std::runtime_error);
    EXPECT_EQ(fakes->log.count("cm.deactivate_drivers"), 0u);
    EXPECT_EQ(fakes->log.count("vc.stop_streaming"), 0u);
    EXPECT_EQ(manager->get_available_devices().list().size(), 1u);   // _lock is free again
}

TEST_F(BackendManagerTest, ThePollKeepsFiringAfterTerminateWithoutEffect)
{
    make_active();
    fakes->virtual_camera->active_readers = true;
    manager->terminate();
    const int asked = fakes->virtual_camera->has_active_readers_count.load();
    fakes->log.clear();
    manager->_virtualCameraActiveReadersPolling();
    EXPECT_TRUE(manager->virtual_camera_active_readers_polling().isActive());
    EXPECT_EQ(fakes->virtual_camera->has_active_readers_count.load(), asked);
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(manager->has_already_requested_data_for_consumer(BackendDataConsumer::VirtualCameraFeed));
}

TEST_F(BackendManagerTest, TerminateWhileFramesAndResultsFlowLeavesNoDanglingComponent)
{
    make_active();
    auto server = std::make_shared<orvel_test::FakeTrackingResultServer>(fakes->log);
    server->log_updates = false;
    manager->set_tracking_result_server_for_testing(server);
    request(BackendDataConsumer::Zevarez);
    request(BackendDataConsumer::VirtualCameraFeed);
    std::weak_ptr<orvel_test::FakeTrackingResultServer> server_alive = server;
    std::weak_ptr<orvel_test::FakeVirtualCamera> camera_alive = fakes->virtual_camera;
    server.reset();
    fakes->virtual_camera.reset();   // the manager holds the only references now

    std::atomic<bool> stop{false};
    std::atomic<int> frames{0};
    std::atomic<int> results{0};
    const DeviceFrame frame = orvel_test::make_frame();
    const TrackingInfo result = orvel_test::make_tracking_info({false});
    std::thread driver([&] {
        while (!stop.load()) {
            fakes->advance(std::chrono::milliseconds(40));
            fakes->connection_manager->callbacks.new_frame_cb(KzCameras{}, frame);
            frames.fetch_add(1);
        }
    });
    std::thread engine([&] {
        while (!stop.load()) {
            fakes->tracking_manager->callbacks.result_cb(result);
            results.fetch_add(1);
        }
    });
    while (frames.load() < 50 || results.load() < 50)
        std::this_thread::yield();
    manager->terminate();
    const int frames_at_terminate = frames.load();
    const int results_at_terminate = results.load();
    while (frames.load() < frames_at_terminate + 50 || results.load() < results_at_terminate + 50)
        std::this_thread::yield();
    stop = true;
    driver.join();
    engine.join();
    EXPECT_TRUE(server_alive.expired());
    EXPECT_TRUE(camera_alive.expired());
}

}   // namespace
