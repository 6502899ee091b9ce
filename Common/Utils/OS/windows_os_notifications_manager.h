#pragma once
#include <cstdint>
#include <functional>
#include <mutex>

#include <QByteArray>

// Tells the backend when the session is locked or unlocked and when the computer is about to sleep or has
// woken up, remembering the lock state so that the wake-up can say whether the session is still locked.
// Events arrive on the Qt thread. On Linux they come, for now, from OSSessionEventTestSource only; on macOS
// nothing is registered and no callback is ever called. An error raised by a callback is logged, never passed on.
class WindowsOSNotificationsManager
{
public:
    using Callback = std::function<void()>;
    using ResumedCallback = std::function<void(bool system_locked)>;

    WindowsOSNotificationsManager(std::int64_t win_id, Callback system_lock_callback, Callback system_unlock_callback,
                                  Callback system_suspended_callback, ResumedCallback system_resumed_callback);
    ~WindowsOSNotificationsManager();
    WindowsOSNotificationsManager(const WindowsOSNotificationsManager&) = delete;
    WindowsOSNotificationsManager& operator=(const WindowsOSNotificationsManager&) = delete;

    // A native event of the main window. Session and power events come from the session feed here, so
    // nothing is consumed and false is returned.
    bool handler(const QByteArray& eventType, void* message);

    void update_window_id(std::int64_t window_id);   // ends the registration, then registers the new id
    void terminate();                                // ends the registration; harmless when repeated

    std::int64_t window_id() const { return _win_id; }
    bool is_registered() const;
    bool system_locked() const;

    // The session and power feeds (Qt thread): the session's lock and unlock, and the sleep signal with
    // true before sleeping and false after resuming.
    void _onSessionLock();
    void _onSessionUnlock();
    void _onPrepareSleep(bool before);

private:
    void _set_window_id(std::int64_t window_id);
    static void _guarded(const char* error_line, const std::function<void()>& call);

    std::int64_t _win_id = 0;
    const Callback _system_lock_callback;
    const Callback _system_unlock_callback;
    const Callback _system_suspended_callback;
    const ResumedCallback _system_resumed_callback;
    mutable std::mutex _lock;   // guards the two fields below; never held around a callback
    bool _system_locked = false;
    bool _registered = false;
};
