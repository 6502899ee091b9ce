#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QDBusConnection;
class WindowsOSNotificationsManager;

// Receives logind's sleep signal, the session's lock signals and its property changes; the subscriptions name the
// slots as text.
class _LinuxDBusHandler : public QObject
{
    Q_OBJECT

public:
    explicit _LinuxDBusHandler(WindowsOSNotificationsManager* notifications_manager);

public slots:
    void onPrepareSleep(bool before);
    void onSessionLock();
    void onSessionUnlock();
    void onSessionPropertiesChanged(const QString& interface_name, const QVariantMap& changed,
                                    const QStringList& invalidated);

private:
    WindowsOSNotificationsManager* _mgr;
};

// Tells the backend when the session is locked or unlocked and when the computer is about to sleep or has
// woken up, remembering the lock state so that the wake-up can say whether the session is still locked.
// Linux listens to logind on the system bus; Windows gets the session-change and power-broadcast messages of
// the main window through handler(); macOS has no feed. Everything runs on the GUI thread, and an error
// raised by a callback is logged, never passed on.
class WindowsOSNotificationsManager
{
public:
    using Callback = std::function<void()>;
    using ResumedCallback = std::function<void(bool system_locked)>;

    static constexpr int _WM_WTSSESSION_CHANGE = 0x2B1;
    static constexpr int _WTS_SESSION_LOCK = 7;
    static constexpr int _WTS_SESSION_UNLOCK = 8;
    static constexpr int _WM_POWERBROADCAST = 0x218;
    static constexpr int _PBT_APMRESUMEAUTOMATIC = 0x12;
    static constexpr int _PBT_APMSUSPEND = 4;

    // `system_name` chooses the platform branch ("Windows", "Darwin", "Linux"); empty means the running system.
    WindowsOSNotificationsManager(std::int64_t win_id, Callback system_lock_callback, Callback system_unlock_callback,
                                  Callback system_suspended_callback, ResumedCallback system_resumed_callback,
                                  std::string system_name = {});
    ~WindowsOSNotificationsManager();
    WindowsOSNotificationsManager(const WindowsOSNotificationsManager&) = delete;
    WindowsOSNotificationsManager& operator=(const WindowsOSNotificationsManager&) = delete;

    // A native event of the main window; true when it was consumed. Always false off Windows.
    bool handler(const QByteArray& eventType, void* message);

    void update_window_id(std::int64_t window_id);   // ends the registration, then registers the new id
    void terminate();                                // ends the registration; harmless when repeated

    std::int64_t window_id() const { return _win_id; }
    bool is_registered() const;
    bool system_locked() const;
    const std::string& system_name() const { return _system_name; }
    bool has_linux_dbus_handler() const { return _linux_dbus_handler != nullptr; }
    std::optional<QString> linux_session_path() const { return _linux_session_path; }

    // The Windows messages, by their first parameter; the second is not used.
    void _onSessionChangeEvent(std::intptr_t w_param, std::intptr_t l_param);
    void _onPowerBroadcastEvent(std::intptr_t w_param, std::intptr_t l_param);

    // The Linux events, as the D-Bus receiver (and the test event source) hand them over.
    void _onSessionLock();
    void _onSessionUnlock();
    void _onPrepareSleep(bool before);
    // The session's Active and LockedHint (either may be missing): sent to the background or locked reads as a
    // lock, active and unlocked again as an unlock, each once per change of that state.
    void _onSessionPropertiesChanged(const QVariantMap& changed);

    void _setup_linux_dbus();
    void _teardown_linux_dbus();

    // Test seam: the name of a Qt D-Bus connection used instead of the system bus; empty restores the system bus.
    static void set_linux_bus_connection_name_for_testing(const QString& connection_name);

private:
    void _set_window_id(std::int64_t window_id);
    void _ask_linux_session_properties(QDBusConnection& bus);
    static void _guarded(const char* error_line, const std::function<void()>& call);
    void _windows_session_block(const char* start_line, const char* end_line, const char* error_line, bool locked,
                                const Callback& callback);

    std::int64_t _win_id = 0;
    const Callback _system_lock_callback;
    const Callback _system_unlock_callback;
    const Callback _system_suspended_callback;
    const ResumedCallback _system_resumed_callback;
    const std::string _system_name;
    // Guards the lock state, the session's properties and _registered; never held around a callback.
    mutable std::mutex _lock;
    bool _system_locked = false;
    bool _registered = false;
    // The session's last known properties; until logind says otherwise it is taken as active and unlocked.
    bool _linux_session_active = true;
    bool _linux_session_locked_hint = false;
    std::optional<std::intptr_t> _suspend_resume_notification_handle;
    std::unique_ptr<_LinuxDBusHandler> _linux_dbus_handler;
    std::optional<QString> _linux_session_path;
    bool _linux_system_bus_used = false;   // Qt was asked for the bus: its connect had an answer
};
