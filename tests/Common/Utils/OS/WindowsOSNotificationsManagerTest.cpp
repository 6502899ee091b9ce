#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Utils/OS/os_session_event_test_source.h"
#include "Common/Utils/OS/windows_os_notifications_manager.h"
#include "tests/Common/Backend/LogCapture.h"

namespace {

using ::testing::ElementsAre;

class WindowsOSNotificationsManagerTest : public ::testing::Test
{
protected:
    WindowsOSNotificationsManager make(bool lock_throws = false)
    {
        return WindowsOSNotificationsManager(
            7,
            [this, lock_throws] {
                events.push_back("lock");
                if (lock_throws)
                    throw std::runtime_error("handler failed");
            },
            [this] { events.push_back("unlock"); }, [this] { events.push_back("suspend"); },
            [this](bool locked) { events.push_back(locked ? "resume(locked)" : "resume(unlocked)"); });
    }
    std::vector<std::string> events;
};

TEST_F(WindowsOSNotificationsManagerTest, ReportsTheEventsWithTheLockStateAtResume)
{
    WindowsOSNotificationsManager manager = make();
    EXPECT_FALSE(manager.system_locked());
    OSSessionEventTestSource::deliver_session_lock();
    OSSessionEventTestSource::deliver_prepare_for_sleep(true);
    OSSessionEventTestSource::deliver_prepare_for_sleep(false);
    OSSessionEventTestSource::deliver_session_unlock();
    OSSessionEventTestSource::deliver_prepare_for_sleep(false);
    EXPECT_THAT(events, ElementsAre("lock", "suspend", "resume(locked)", "unlock", "resume(unlocked)"));
    EXPECT_FALSE(manager.system_locked());
}

TEST_F(WindowsOSNotificationsManagerTest, ACallbackErrorIsLoggedAndTheNextEventStillArrives)
{
    LogCapture capture;
    WindowsOSNotificationsManager manager = make(true);
    OSSessionEventTestSource::deliver_session_lock();
    OSSessionEventTestSource::deliver_session_unlock();
    EXPECT_THAT(events, ElementsAre("lock", "unlock"));
    EXPECT_EQ(capture.count_containing("ERROR WindowsOSNotificationsManager._onSessionChangeEvent: _WTS_SESSION_LOCK "
                                       "callback encountered runtime error handler failed"),
              1u);
}

TEST_F(WindowsOSNotificationsManagerTest, TerminateEndsDeliveryAndUpdateWindowIdRegistersAgain)
{
    WindowsOSNotificationsManager manager = make();
    manager.terminate();
    manager.terminate();
    EXPECT_FALSE(manager.is_registered());
    OSSessionEventTestSource::deliver_session_lock();
    EXPECT_TRUE(events.empty());
    manager.update_window_id(99);
    EXPECT_EQ(manager.window_id(), 99);
    EXPECT_EQ(OSSessionEventTestSource::registered_count(), 1u);
    OSSessionEventTestSource::deliver_session_lock();
    EXPECT_THAT(events, ElementsAre("lock"));
    EXPECT_TRUE(manager.system_locked());
}

TEST_F(WindowsOSNotificationsManagerTest, ADestroyedManagerIsNoLongerRegistered)
{
    {
        WindowsOSNotificationsManager manager = make();
        EXPECT_EQ(OSSessionEventTestSource::registered_count(), 1u);
    }
    EXPECT_EQ(OSSessionEventTestSource::registered_count(), 0u);
    OSSessionEventTestSource::deliver_session_lock();
    EXPECT_TRUE(events.empty());
}

}   // namespace
