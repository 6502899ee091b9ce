#include "Common/Utils/OS/os_session_event_test_source.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

#include "Common/Utils/OS/windows_os_notifications_manager.h"

namespace {

std::mutex& registry_lock()
{
    static std::mutex lock;
    return lock;
}

std::vector<WindowsOSNotificationsManager*>& registry()
{
    static std::vector<WindowsOSNotificationsManager*> managers;
    return managers;
}

// Delivery happens outside the registry lock: a callback may terminate its own manager.
void deliver(const std::function<void(WindowsOSNotificationsManager&)>& event)
{
    std::vector<WindowsOSNotificationsManager*> managers;
    {
        std::lock_guard held(registry_lock());
        managers = registry();
    }
    for (WindowsOSNotificationsManager* manager : managers) {
        bool still_registered = false;
        {
            std::lock_guard held(registry_lock());
            still_registered = std::find(registry().begin(), registry().end(), manager) != registry().end();
        }
        if (still_registered)
            event(*manager);
    }
}

}   // namespace

void OSSessionEventTestSource::deliver_session_lock()
{
    deliver([](WindowsOSNotificationsManager& manager) { manager._onSessionLock(); });
}

void OSSessionEventTestSource::deliver_session_unlock()
{
    deliver([](WindowsOSNotificationsManager& manager) { manager._onSessionUnlock(); });
}

void OSSessionEventTestSource::deliver_prepare_for_sleep(bool before)
{
    deliver([before](WindowsOSNotificationsManager& manager) { manager._onPrepareSleep(before); });
}

std::size_t OSSessionEventTestSource::registered_count()
{
    std::lock_guard held(registry_lock());
    return registry().size();
}

void OSSessionEventTestSource::_register(WindowsOSNotificationsManager* manager)
{
    std::lock_guard held(registry_lock());
    if (std::find(registry().begin(), registry().end(), manager) == registry().end())
        registry().push_back(manager);
}

void OSSessionEventTestSource::_unregister(WindowsOSNotificationsManager* manager)
{
    std::lock_guard held(registry_lock());
    registry().erase(std::remove(registry().begin(), registry().end(), manager), registry().end());
}
