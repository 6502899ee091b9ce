#pragma once
#include <cstddef>
#include <cstdint>

class WindowsOSNotificationsManager;

// A stand-in feed beside logind for tests (and probes): they deliver the events here, on the Qt
// thread, to every registered notifications manager, in the order of registration.
class OSSessionEventTestSource
{
public:
    OSSessionEventTestSource() = delete;

    static void deliver_session_lock();
    static void deliver_session_unlock();
    static void deliver_prepare_for_sleep(bool before);

    static std::size_t registered_count();

    // Called by the managers themselves.
    static void _register(WindowsOSNotificationsManager* manager);
    static void _unregister(WindowsOSNotificationsManager* manager);
};
