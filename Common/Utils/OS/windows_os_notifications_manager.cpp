#include "Common/Utils/OS/windows_os_notifications_manager.h"

#include <unistd.h>

#include <exception>
#include <utility>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QVariant>

#ifdef _WIN32
#include <windows.h>
#endif

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/dbus_bus_answers.h"
#include "Common/Utils/OS/os_session_event_test_source.h"
#include "Common/Utils/OS/os_system_name.h"

namespace {

const QString LOGIN1_SERVICE = QStringLiteral("org.freedesktop.login1");
const QString LOGIN1_PATH = QStringLiteral("/org/freedesktop/login1");
const QString LOGIN1_MANAGER = QStringLiteral("org.freedesktop.login1.Manager");
const QString LOGIN1_SESSION = QStringLiteral("org.freedesktop.login1.Session");
const QString DBUS_PROPERTIES = QStringLiteral("org.freedesktop.DBus.Properties");
const QString SESSION_ACTIVE = QStringLiteral("Active");
const QString SESSION_LOCKED_HINT = QStringLiteral("LockedHint");
// The longest the GUI thread waits for one answer of the login manager.
constexpr int DBUS_CALL_TIMEOUT_MS = 2000;

QString& _bus_name_for_testing()
{
    static QString name;
    return name;
}

QDBusConnection _bus()
{
    if (!_bus_name_for_testing().isEmpty())
        return QDBusConnection(_bus_name_for_testing());
    return QDBusConnection::systemBus();
}

// Without an address and without the well-known socket there is no bus to reach: Qt's D-Bus support (and the
// thread it keeps for the rest of the process) is not started for nothing.
bool _system_bus_may_exist()
{
    if (!_bus_name_for_testing().isEmpty() || !qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS"))
        return true;
    return QFileInfo::exists(QStringLiteral("/run/dbus/system_bus_socket")) ||
           QFileInfo::exists(QStringLiteral("/var/run/dbus/system_bus_socket"));
}

// A callback's failure on the Linux path is one line without details; the next signal is handled as usual.
void _linux_guarded(const char* error_line, const std::function<void()>& call)
{
    try {
        if (call)
            call();
    } catch (...) {
        Logger::loge(error_line);
    }
}

// A property's value as logind sends it: a boolean, perhaps still wrapped in its variant; none for anything else.
std::optional<bool> _session_flag(const QVariantMap& properties, const QString& name)
{
    const auto found = properties.constFind(name);
    if (found == properties.constEnd())
        return std::nullopt;
    QVariant value = *found;
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    if (value.metaType() != QMetaType::fromType<bool>()) {
        Logger::logw("WindowsOSNotificationsManager: the session's " + name.toStdString()
                     + " is not a boolean; the value is ignored.");
        return std::nullopt;
    }
    return value.toBool();
}

}   // namespace

_LinuxDBusHandler::_LinuxDBusHandler(WindowsOSNotificationsManager* notifications_manager)
    : QObject(nullptr)
    , _mgr(notifications_manager)
{
}

void _LinuxDBusHandler::onPrepareSleep(bool before)
{
    _mgr->_onPrepareSleep(before);
}

void _LinuxDBusHandler::onSessionLock()
{
    _mgr->_onSessionLock();
}

void _LinuxDBusHandler::onSessionUnlock()
{
    _mgr->_onSessionUnlock();
}

void _LinuxDBusHandler::onSessionPropertiesChanged(const QString& interface_name, const QVariantMap& changed,
                                                   const QStringList& /*invalidated*/)
{
    if (interface_name == LOGIN1_SESSION)
        _mgr->_onSessionPropertiesChanged(changed);
}

WindowsOSNotificationsManager::WindowsOSNotificationsManager(std::int64_t win_id, Callback system_lock_callback,
                                                             Callback system_unlock_callback,
                                                             Callback system_suspended_callback,
                                                             ResumedCallback system_resumed_callback,
                                                             std::string system_name)
    : _system_lock_callback(std::move(system_lock_callback))
    , _system_unlock_callback(std::move(system_unlock_callback))
    , _system_suspended_callback(std::move(system_suspended_callback))
    , _system_resumed_callback(std::move(system_resumed_callback))
    , _system_name(system_name.empty() ? os_system_name() : std::move(system_name))
{
    _set_window_id(win_id);
}

WindowsOSNotificationsManager::~WindowsOSNotificationsManager()
{
    terminate();
}

bool WindowsOSNotificationsManager::handler(const QByteArray& eventType, void* message)
{
    if (_system_name != "Windows" || message == nullptr)
        return false;
#ifdef _WIN32
    if (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG")
        return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (reinterpret_cast<std::int64_t>(msg->hwnd) != _win_id || !is_registered())
        return false;
    if (msg->message == _WM_WTSSESSION_CHANGE)
        _onSessionChangeEvent(static_cast<std::intptr_t>(msg->wParam), static_cast<std::intptr_t>(msg->lParam));
    else if (msg->message == _WM_POWERBROADCAST)
        _onPowerBroadcastEvent(static_cast<std::intptr_t>(msg->wParam), static_cast<std::intptr_t>(msg->lParam));
#else
    (void)eventType;
#endif
    return false;
}

void WindowsOSNotificationsManager::update_window_id(std::int64_t window_id)
{
    terminate();
    _set_window_id(window_id);
}

void WindowsOSNotificationsManager::terminate()
{
    if (_system_name == "Darwin")
        return;
    if (_system_name == "Windows") {
#ifdef _WIN32
        if (_registered) {
            WTSUnRegisterSessionNotification(reinterpret_cast<HWND>(_win_id));
            if (_suspend_resume_notification_handle)
                UnregisterSuspendResumeNotification(
                    reinterpret_cast<HPOWERNOTIFY>(*_suspend_resume_notification_handle));
        }
#endif
        _suspend_resume_notification_handle.reset();
    } else {
        OSSessionEventTestSource::_unregister(this);
        _teardown_linux_dbus();
    }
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

void WindowsOSNotificationsManager::set_linux_bus_connection_name_for_testing(const QString& connection_name)
{
    _bus_name_for_testing() = connection_name;
}

void WindowsOSNotificationsManager::_set_window_id(std::int64_t window_id)
{
    _win_id = window_id;
    if (_system_name == "Darwin")
        return;
    if (_system_name == "Windows") {
#ifdef _WIN32
        const HWND window = reinterpret_cast<HWND>(window_id);
        WTSRegisterSessionNotification(window, NOTIFY_FOR_THIS_SESSION);
        if (HPOWERNOTIFY handle = RegisterSuspendResumeNotification(window, DEVICE_NOTIFY_WINDOW_HANDLE))
            _suspend_resume_notification_handle = reinterpret_cast<std::intptr_t>(handle);
#endif
    } else {
        _setup_linux_dbus();
        OSSessionEventTestSource::_register(this);
    }
    std::lock_guard held(_lock);
    _registered = true;
}

void WindowsOSNotificationsManager::_setup_linux_dbus()
{
    try {
        _linux_dbus_handler = std::make_unique<_LinuxDBusHandler>(this);
        if (!_system_bus_may_exist())
            return;
        // Qt waits for a bus's connect without a bound, and this thread would wait with it.
        if (_bus_name_for_testing().isEmpty()) {
            if (const std::optional<std::string> problem = dbus_bus_answers::problem(
                    dbus_bus_answers::system_bus_address(), std::chrono::milliseconds(DBUS_CALL_TIMEOUT_MS))) {
                Logger::logw("WindowsOSNotificationsManager: the system bus is not used: " + *problem
                             + "; session lock/sleep events unavailable.");
                return;
            }
        }
        _linux_system_bus_used = true;
        QDBusConnection bus = _bus();
        bus.connect(LOGIN1_SERVICE, LOGIN1_PATH, LOGIN1_MANAGER, QStringLiteral("PrepareForSleep"),
                    _linux_dbus_handler.get(), SLOT(onPrepareSleep(bool)));
        if (!bus.isConnected())
            return;   // nothing would answer the session lookup
        // A plain call with a time limit: an interface object would first introspect the peer, and a login
        // manager that never answers would hold the GUI thread for D-Bus's default 25 s each time.
        QDBusMessage lookup = QDBusMessage::createMethodCall(LOGIN1_SERVICE, LOGIN1_PATH, LOGIN1_MANAGER,
                                                             QStringLiteral("GetSessionByPID"));
        lookup << QVariant::fromValue(static_cast<uint>(::getpid()));
        const QDBusMessage reply = bus.call(lookup, QDBus::Block, DBUS_CALL_TIMEOUT_MS);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        const QVariant first = reply.arguments().constFirst();
        _linux_session_path = first.metaType() == QMetaType::fromType<QDBusObjectPath>()
                                  ? first.value<QDBusObjectPath>().path()
                                  : first.toString();
        bus.connect(LOGIN1_SERVICE, *_linux_session_path, LOGIN1_SESSION, QStringLiteral("Lock"),
                    _linux_dbus_handler.get(), SLOT(onSessionLock()));
        bus.connect(LOGIN1_SERVICE, *_linux_session_path, LOGIN1_SESSION, QStringLiteral("Unlock"),
                    _linux_dbus_handler.get(), SLOT(onSessionUnlock()));
        // A switch to another user's session or a desktop's own lock screen changes only these properties.
        bus.connect(LOGIN1_SERVICE, *_linux_session_path, DBUS_PROPERTIES, QStringLiteral("PropertiesChanged"),
                    _linux_dbus_handler.get(), SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
        _ask_linux_session_properties(bus);
    } catch (...) {
        Logger::logw(
            "WindowsOSNotificationsManager: Linux D-Bus setup failed; session lock/sleep events unavailable.");
        _linux_dbus_handler.reset();
        _linux_session_path.reset();
    }
}

void WindowsOSNotificationsManager::_ask_linux_session_properties(QDBusConnection& bus)
{
    // Asked without waiting: the answer comes on the GUI thread, after any change sent before it. The watcher is
    // the handler's child, so a teardown before the answer drops it.
    QDBusMessage ask = QDBusMessage::createMethodCall(LOGIN1_SERVICE, *_linux_session_path, DBUS_PROPERTIES,
                                                      QStringLiteral("GetAll"));
    ask << LOGIN1_SESSION;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, DBUS_CALL_TIMEOUT_MS), _linux_dbus_handler.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, _linux_dbus_handler.get(),
                     [this](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         // Without an answer the session stays taken as active and unlocked.
                         const QDBusPendingReply<QVariantMap> reply = *finished;
                         if (!reply.isError())
                             _onSessionPropertiesChanged(reply.value());
                     });
}

void WindowsOSNotificationsManager::_teardown_linux_dbus()
{
    if (!_linux_dbus_handler)
        return;
    try {
        if (!_linux_system_bus_used) {
            _linux_dbus_handler.reset();
            _linux_session_path.reset();
            return;
        }
        QDBusConnection bus = _bus();
        bus.disconnect(LOGIN1_SERVICE, LOGIN1_PATH, LOGIN1_MANAGER, QStringLiteral("PrepareForSleep"),
                       _linux_dbus_handler.get(), SLOT(onPrepareSleep(bool)));
        if (_linux_session_path && !_linux_session_path->isEmpty()) {
            bus.disconnect(LOGIN1_SERVICE, *_linux_session_path, LOGIN1_SESSION, QStringLiteral("Lock"),
                           _linux_dbus_handler.get(), SLOT(onSessionLock()));
            bus.disconnect(LOGIN1_SERVICE, *_linux_session_path, LOGIN1_SESSION, QStringLiteral("Unlock"),
                           _linux_dbus_handler.get(), SLOT(onSessionUnlock()));
            bus.disconnect(LOGIN1_SERVICE, *_linux_session_path, DBUS_PROPERTIES, QStringLiteral("PropertiesChanged"),
                           _linux_dbus_handler.get(),
                           SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
        }
    } catch (...) {
    }
    _linux_dbus_handler.reset();
    _linux_session_path.reset();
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

void WindowsOSNotificationsManager::_windows_session_block(const char* start_line, const char* end_line,
                                                           const char* error_line, bool locked,
                                                           const Callback& callback)
{
    _guarded(error_line, [&] {
        Logger::logd(start_line);
        {
            std::lock_guard held(_lock);
            _system_locked = locked;
        }
        if (callback)
            callback();
        Logger::logd(end_line);
    });
}

void WindowsOSNotificationsManager::_onSessionChangeEvent(std::intptr_t w_param, std::intptr_t /*l_param*/)
{
    if (w_param == _WTS_SESSION_LOCK) {
        _windows_session_block(
            "WindowsOSNotificationsManager._onSessionChangeEvent: _WTS_SESSION_LOCK callback start",
            "WindowsOSNotificationsManager._onSessionChangeEvent: _WTS_SESSION_LOCK callback end",
            "WindowsOSNotificationsManager._onSessionChangeEvent: _WTS_SESSION_LOCK callback encountered runtime error",
            true, _system_lock_callback);
    } else if (w_param == _WTS_SESSION_UNLOCK) {
        _windows_session_block(
            "WindowsOSNotificationsManager._onSessionChangeEvent: _WTS_SESSION_UNLOCK callback start",
            "WindowsOSNotificationsManager._onSessionChangeEvent: _WTS_SESSION_UNLOCK callback end",
            "WindowsOSNotificationsManager._onSessionChangeEvent: _WTS_SESSION_UNLOCK callback encountered runtime "
            "error",
            false, _system_unlock_callback);
    }
}

void WindowsOSNotificationsManager::_onPowerBroadcastEvent(std::intptr_t w_param, std::intptr_t /*l_param*/)
{
    if (w_param == _PBT_APMSUSPEND) {
        _guarded("WindowsOSNotificationsManager._onPowerBroadcastEvent: _PBT_APMSUSPEND callback encountered runtime "
                 "error",
                 [this] {
                     Logger::logd("WindowsOSNotificationsManager._onPowerBroadcastEvent: _PBT_APMSUSPEND callback start");
                     if (_system_suspended_callback)
                         _system_suspended_callback();
                     Logger::logd("WindowsOSNotificationsManager._onPowerBroadcastEvent: _PBT_APMSUSPEND callback end");
                 });
    } else if (w_param == _PBT_APMRESUMEAUTOMATIC) {
        _guarded("WindowsOSNotificationsManager._onPowerBroadcastEvent: _PBT_APMRESUMEAUTOMATIC callback encountered "
                 "runtime error",
                 [this] {
                     Logger::logd("WindowsOSNotificationsManager._onPowerBroadcastEvent: _PBT_APMRESUMEAUTOMATIC "
                                  "callback start");
                     const bool locked = system_locked();
                     if (_system_resumed_callback)
                         _system_resumed_callback(locked);
                     Logger::logd("WindowsOSNotificationsManager._onPowerBroadcastEvent: _PBT_APMRESUMEAUTOMATIC "
                                  "callback end");
                 });
    }
}

void WindowsOSNotificationsManager::_onSessionLock()
{
    {
        std::lock_guard held(_lock);
        // Already locked by the session's properties: the same lock, told twice.
        if (_system_locked)
            return;
        _system_locked = true;
    }
    _linux_guarded("WindowsOSNotificationsManager: Linux lock callback error", _system_lock_callback);
}

void WindowsOSNotificationsManager::_onSessionUnlock()
{
    {
        std::lock_guard held(_lock);
        // The screen of a session in the background is not the user's: its return is the unlock.
        if (!_linux_session_active)
            return;
        _system_locked = false;
    }
    _linux_guarded("WindowsOSNotificationsManager: Linux unlock callback error", _system_unlock_callback);
}

void WindowsOSNotificationsManager::_onSessionPropertiesChanged(const QVariantMap& changed)
{
    const std::optional<bool> active = _session_flag(changed, SESSION_ACTIVE);
    const std::optional<bool> locked_hint = _session_flag(changed, SESSION_LOCKED_HINT);
    if (!active && !locked_hint)
        return;
    bool locked = false;
    {
        std::lock_guard held(_lock);
        _linux_session_active = active.value_or(_linux_session_active);
        _linux_session_locked_hint = locked_hint.value_or(_linux_session_locked_hint);
        locked = !_linux_session_active || _linux_session_locked_hint;
        if (locked == _system_locked)
            return;
        _system_locked = locked;
    }
    if (locked)
        _linux_guarded("WindowsOSNotificationsManager: Linux lock callback error", _system_lock_callback);
    else
        _linux_guarded("WindowsOSNotificationsManager: Linux unlock callback error", _system_unlock_callback);
}

void WindowsOSNotificationsManager::_onPrepareSleep(bool before)
{
    if (before) {
        _linux_guarded("WindowsOSNotificationsManager: Linux suspend callback error", _system_suspended_callback);
        return;
    }
    const bool locked = system_locked();
    _linux_guarded("WindowsOSNotificationsManager: Linux resume callback error", [this, locked] {
        if (_system_resumed_callback)
            _system_resumed_callback(locked);
    });
}
