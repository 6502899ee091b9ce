#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include "Common/Utils/OS/os_session_event_test_source.h"
#include "Hushlens/Backend/backend_manager.h"
#include "tests/support/ScratchFolder.h"

namespace {

using ::testing::ElementsAre;

class BackendManagerHeartTest : public orvel_test::ScratchHomeTest
{
};

// The tracking road without a GUI and without a result server: camera layer, tracking manager and engine
// stand-ins behind the real manager.
TEST_F(BackendManagerHeartTest, TheSyntheticCameraIsTrackedWhileTheTrackerIsRequested)
{
    orvel_test::ScopedEnv scenario("CORVANE_STREAMING_SCENARIO", std::nullopt);
    BackendManager manager(TrackingProfile::DESKTOP, (home() / "calibration.bin").string(), 0);
    std::vector<DeviceUsage> usages;
    std::atomic<int> results{0};
    std::vector<std::string> last_published;
    QObject::connect(&manager, &BackendManager::DeviceUsageChanged, &manager,
                     [&usages](DeviceUsage usage) { usages.push_back(usage); }, Qt::DirectConnection);
    QObject::connect(&manager, &BackendManager::TrackingResultUpdate, &manager,
                     [&results](const TrackingInfo&) { results.fetch_add(1); }, Qt::DirectConnection);
    QObject::connect(&manager, &BackendManager::DevicesHaveUpdated, &manager, [&last_published](const DevicesInfo& d) {
        last_published.clear();
        for (const DeviceInfo& info : d.list())
            last_published.push_back(info.descriptor().guid);
    });

    ASSERT_TRUE(manager.activate_drivers({Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM}));
    QCoreApplication::processEvents();
    ASSERT_FALSE(last_published.empty());
    EXPECT_EQ(last_published.back(), IOS_DEVICE_KZ_GUID);
    const std::string screen_uid = ScreenManager::get_screen_uid(QGuiApplication::primaryScreen()).toStdString();
    // Before the tracker is requested the camera is not open, so its camera models are unknown and the apply's
    // re-initialisation answers false; the request re-initialises once the camera runs.
    manager.set_webcam_screen_and_camera_pose_parameters(
        DeviceConfig("SYN-WEBCAM-0001", "Synthetic Webcam", false, "", false, NetworkConnectionMode::USB, ""), screen_uid,
        0, CameraPosition::Top);
    ASSERT_TRUE(manager.set_tracker_active_for_features_usage(true));

    QElapsedTimer waited;
    waited.start();
    while (results.load() < 10 && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_GE(results.load(), 10);

    // A session lock stops the camera, so no result arrives while locked; the unlock starts it again.
    OSSessionEventTestSource::deliver_session_lock();
    QElapsedTimer drained;
    drained.start();
    while (drained.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const int locked_from = results.load();
    QElapsedTimer locked;
    locked.start();
    while (locked.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(results.load(), locked_from);
    OSSessionEventTestSource::deliver_session_unlock();
    waited.restart();
    while (results.load() < locked_from + 5 && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_GE(results.load(), locked_from + 5);

    EXPECT_TRUE(manager.set_tracker_active_for_features_usage(false));
    EXPECT_THAT(usages, ElementsAre(DeviceUsage::DevicesOpen, DeviceUsage::DevicesOpenAndUsedForTracking,
                                    DeviceUsage::DevicesClosed));
    manager.terminate();
    const int after_terminate = results.load();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_LE(results.load(), after_terminate + 1);
}

}   // namespace
