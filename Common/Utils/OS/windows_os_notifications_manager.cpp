#include "Common/Utils/OS/windows_os_notifications_manager.h"

#include <sys/utsname.h>

#include <cstring>
#include <exception>
#include <utility>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/os_session_event_test_source.h"

namespace {

bool running_on_macos()
{
    struct utsname name {};
    return ::uname(&name) == 0 && std::strcmp(name.sysname, "Darwin") == 0;
}

}   // namespace

WindowsOSNotificationsManager::WindowsOSNotificationsManager(std::int64_t win_id, Callback system_lock_callback,
                                                             Callback system_unlock_callback,
                                                             Callback system_suspended_callback,
                                                             ResumedCallback system_resumed_callback)
    : _system_lock_callback(std::move(system_lock_callback))
    , _system_unlock_callback(std::move(system_unlock_callback))
    , _system_suspended_callback(std::move(system_suspended_callback))
    , _system_resumed_callback(std::move(system_resumed_callback))
{
    _set_window_id(win_id);
}

WindowsOSNotificationsManager::~WindowsOSNotificationsManager()
{
    terminate();
}

bool WindowsOSNotificationsManager::handler(const QByteArray& eventType, void* message)
{
    (void)eventType;
    (void)message;
    return false;
}

void WindowsOSNotificationsManager::update_window_id(std::int64_t window_id)
{
    terminate();
    _set_window_id(window_id);
}

void WindowsOSNotificationsManager::terminate()
{
    OSSessionEventTestSource::_unregister(this);
    std::lock_guard held(_lock);
    _registered = false;
}

bool WindowsOSNotificationsManager::is_registered() const
{
    std::lock_guard held(_lock);
    return _registered;
}

bool WindowsOSNotificationsManager::system_locked() const
{
    std::lock_guard held(_lock);
    return _system_locked;
}

void WindowsOSNotificationsManager::_set_window_id(std::int64_t window_id)
{
    _win_id = window_id;
    if (running_on_macos())
        return;
    {
        std::lock_guard held(_lock);
        _registered = true;
    }
    OSSessionEventTestSource::_register(this);
}

void WindowsOSNotificationsManager::_guarded(const char* error_line, const std::function<void()>& call)
{
    try {
        if (call)
            call();
    } catch (const std::exception& error) {
        Logger::loge(error_line, error);
    } catch (...) {
        Logger::loge(error_line);
    }
}

void WindowsOSNotificationsManager::_onSessionLock()
{
    {
        std::lock_guard held(_lock);
        _system_locked = true;
    }
    _guarded("WindowsOSNotificationsManager._onSessionChangeEvent: _WTS_SESSION_LOCK callback encountered runtime error",
             _system_lock_callback);
}

void WindowsOSNotificationsManager::_onSessionUnlock()
{
    {
        std::lock_guard held(_lock);
        _system_locked = false;
    }
    _guarded(
        "WindowsOSNotificationsManager._onSessionChangeEvent: _WTS_SESSION_UNLOCK callback encountered runtime error",
        _system_unlock_callback);
}

void WindowsOSNotificationsManager::_onPrepareSleep(bool before)
{
    if (before) {
        _guarded(
            "WindowsOSNotificationsManager._onPowerBroadcastEvent: _PBT_APMSUSPEND callback encountered runtime error",
            _system_suspended_callback);
        return;
    }
    const bool locked = system_locked();
    _guarded("WindowsOSNotificationsManager._onPowerBroadcastEvent: _PBT_APMRESUMEAUTOMATIC callback encountered "
             "runtime error",
             [this, locked] {
                 if (_system_resumed_callback)
                     _system_resumed_callback(locked);
             });
}
