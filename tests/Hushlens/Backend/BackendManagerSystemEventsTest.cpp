#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "tests/Common/Backend/LogCapture.h"
#include "tests/Hushlens/Backend/BackendManagerFixture.h"
#include "tests/support/LoadScaledWait.h"

namespace {

using ::testing::ElementsAre;
using C = BackendDataConsumer;

class BackendManagerSystemEventsTest : public BackendManagerFixture
{
protected:
    void lock() { fakes->os_notifications_manager->callbacks.system_lock_callback(); }
    void unlock() { fakes->os_notifications_manager->callbacks.system_unlock_callback(); }
    void record_session_signals()
    {
        auto& log = fakes->log;
        QObject::connect(manager.get(), &BackendManager::SystemLock, manager.get(), [&log] { log.add("signal.SystemLock"); },
                         Qt::DirectConnection);
        QObject::connect(manager.get(), &BackendManager::SystemUnlock, manager.get(),
                         [&log] { log.add("signal.SystemUnlock"); }, Qt::DirectConnection);
        QObject::connect(manager.get(), &BackendManager::SystemSuspended, manager.get(),
                         [&log] { log.add("signal.SystemSuspended"); }, Qt::DirectConnection);
        QObject::connect(manager.get(), &BackendManager::SystemResumed, manager.get(),
                         [&log](bool locked) { log.add(locked ? "signal.SystemResumed(True)" : "signal.SystemResumed(False)"); },
                         Qt::DirectConnection);
    }
};

TEST_F(BackendManagerSystemEventsTest, LockStopsWhatRunsAndPausesThePollUnlockRestoresIt)
{
    make_active();
    record_session_signals();
    request(C::Zevarez);
    request(C::VideoPreviewFeed);
    manager->set_presence_detection_enabled_status(true);
    fakes->log.clear();
    lock();
    EXPECT_THAT(calls(), ElementsAre("cm.stop_working_devices", "cm.stop_independent_device", "signal.SystemLock"));
    EXPECT_FALSE(manager->virtual_camera_active_readers_polling_timeout_connected());
    EXPECT_TRUE(manager->is_tracker_active_for_features_usage());
    fakes->log.clear();
    unlock();
    EXPECT_THAT(calls(), ElementsAre("cm.start_independent_device", "pd.reset", "cm.start_working_devices",
                                     "signal.SystemUnlock"));
    EXPECT_TRUE(manager->virtual_camera_active_readers_polling_timeout_connected());
}

TEST_F(BackendManagerSystemEventsTest, WhileLockedThePollRequestsNothing)
{
    make_active();
    lock();
    fakes->virtual_camera->active_readers = true;
    const int asked = fakes->virtual_camera->has_active_readers_count.load();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 900)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(fakes->virtual_camera->has_active_readers_count.load(), asked);
    unlock();
    unlock();   // a second unlock never doubles the connection
    waited.restart();
    while (!manager->has_already_requested_data_for_consumer(C::VirtualCameraFeed)
        && waited.elapsed() < orvel_test::load_scaled_ms(10000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(manager->has_already_requested_data_for_consumer(C::VirtualCameraFeed));
    EXPECT_EQ(fakes->log.count("cm.start_working_devices"), 1u);
}

TEST_F(BackendManagerSystemEventsTest, NothingRunningMeansNothingToStopOrStart)
{
    make_active();
    record_session_signals();
    lock();
    unlock();
    EXPECT_THAT(calls(), ElementsAre("signal.SystemLock", "signal.SystemUnlock"));
}

// The toggle-tracker hotkey at the lock screen, or a preview asked meanwhile, opens nothing until the unlock.
TEST_F(BackendManagerSystemEventsTest, ARequestWhileLockedWaitsForTheUnlock)
{
    make_active();
    record_session_signals();
    lock();
    fakes->log.clear();
    EXPECT_TRUE(manager->set_tracker_active_for_features_usage(true));
    EXPECT_TRUE(manager->request_data_for_consumer(C::VideoPreviewFeed, true));
    EXPECT_TRUE(manager->is_tracker_active_for_features_usage());
    EXPECT_THAT(calls_of({"cm.start", "tm.initialize_tracking", "usage."}), ::testing::IsEmpty());
    fakes->log.clear();
    unlock();
    EXPECT_THAT(calls_of({"cm.start", "tm.initialize_tracking", "usage.", "signal."}),
                ElementsAre("cm.start_working_devices", "usage.DevicesOpen", "tm.initialize_tracking(camera)",
                            "usage.DevicesOpenAndUsedForTracking", "cm.start_independent_device",
                            "signal.SystemUnlock"));
}

// What ran at the lock starts again once, and what was added meanwhile is set up on top of it.
TEST_F(BackendManagerSystemEventsTest, TrackingAskedWhileLockedBesideARunningFeedStartsTheCameraOnce)
{
    make_active();
    request(C::VirtualCameraFeed);
    lock();
    request(C::Zevarez);
    EXPECT_EQ(fakes->log.count("tm.initialize_tracking(camera)"), 0u);
    fakes->log.clear();
    unlock();
    EXPECT_EQ(fakes->log.count("cm.start_working_devices"), 1u);
    EXPECT_EQ(fakes->log.count("tm.initialize_tracking(camera)"), 1u);
    unlock();   // a second unlock has nothing left to set up
    EXPECT_EQ(fakes->log.count("tm.initialize_tracking(camera)"), 1u);
}

TEST_F(BackendManagerSystemEventsTest, AFailedRestartOnUnlockIsReported)
{
    LogCapture capture;
    make_active();
    request(C::Zevarez);
    request(C::VideoPreviewFeed);
    lock();
    fakes->connection_manager->start_working_result = false;
    fakes->connection_manager->start_independent_result = false;
    fakes->log.clear();
    unlock();
    EXPECT_THAT(calls_of({"usage.", "tm.invalidate"}),
                ElementsAre("tm.invalidate_calibration(CameraDisconnected)",
                            "usage.DevicesClosedAfterWorkingDevicesStartFailure"));
    EXPECT_EQ(capture.count_containing("BackendManager._onSystemUnlock: the independent device did not start again"), 1u);
}

TEST_F(BackendManagerSystemEventsTest, SuspendAndResumeOnlyRelay)
{
    LogCapture capture;
    make_active();
    record_session_signals();
    fakes->os_notifications_manager->callbacks.system_suspended_callback();
    fakes->os_notifications_manager->callbacks.system_resumed_callback(true);
    EXPECT_THAT(calls(), ElementsAre("signal.SystemSuspended", "signal.SystemResumed(True)"));
    EXPECT_EQ(capture.count_containing("DEBUG BackendManager._onSystemResumed: start with True"), 1u);
    EXPECT_EQ(capture.count_containing("DEBUG BackendManager._onSystemSuspended: done"), 1u);
}

}   // namespace
