#include "Common/Utils/OS/keyboard_display_keymap_x11.h"

#include "Common/Utils/OS/Logger.h"

_X11KeymapProvider::_X11KeymapProvider(std::function<double()> clock)
    : _xkb(true), _xcb(_load_cdll({"xcb", "libxcb.so.1"})), _clock(std::move(clock))
{
    _xcb_functions.xcb_connect = _xcb->function<decltype(_xcb_functions.xcb_connect)>("xcb_connect");
    _xcb_functions.xcb_connection_has_error
        = _xcb->function<decltype(_xcb_functions.xcb_connection_has_error)>("xcb_connection_has_error");
    _xcb_functions.xcb_disconnect = _xcb->function<decltype(_xcb_functions.xcb_disconnect)>("xcb_disconnect");
}

_X11KeymapProvider::~_X11KeymapProvider()
{
    _xkb.unref_state(_state);
    _xkb.unref_keymap(_keymap);
    if (_connection != 0)
        _xcb_functions.xcb_disconnect(reinterpret_cast<void*>(_connection));
}

void _X11KeymapProvider::refresh()
{
    std::unique_lock held(_lock, std::try_to_lock);
    if (!held.owns_lock())
        return;   // dropped, not queued: the caller is the GUI thread
    const double now = _clock();
    if (ready() && now - _last_refresh < _PROVIDER_REFRESH_COALESCE_S)
        return;
    _last_refresh = now;
    if (_connection == 0)
        _connection = _connect_xcb_locked();
    if (_connection == 0) {
        _log_refresh_failure_locked("xcb_connect failed");
        return;
    }
    const auto [keymap, state] = _xkb.compile_keymap_from_x11(_connection);
    if (keymap == 0 || state == 0) {
        _log_refresh_failure_locked("xkbcommon-x11 did not return a keymap/state");
        return;
    }
    _replace_keymap_locked(keymap, state);
}

_XkbHandle _X11KeymapProvider::_connect_xcb_locked()
{
    int screen = 0;
    void* connection = _xcb_functions.xcb_connect(nullptr, &screen);
    if (connection == nullptr)
        return 0;
    if (const int error = _xcb_functions.xcb_connection_has_error(connection)) {
        Logger::logw("X11 keymap provider xcb_connection_has_error=" + std::to_string(error));
        _xcb_functions.xcb_disconnect(connection);
        return 0;
    }
    return reinterpret_cast<_XkbHandle>(connection);
}

void _X11KeymapProvider::_replace_keymap_locked(_XkbHandle keymap, _XkbHandle state)
{
    const _XkbHandle old_keymap = _keymap;
    const _XkbHandle old_state = _state;
    _keymap = keymap;
    _state = state;
    _ready.store(true);
    _last_failure_reason.clear();
    _xkb.unref_state(old_state);
    _xkb.unref_keymap(old_keymap);
}

void _X11KeymapProvider::_log_refresh_failure_locked(const std::string& reason)
{
    if (reason == _last_failure_reason)
        return;
    _last_failure_reason = reason;
    Logger::logw("X11 keymap provider refresh failed: " + reason);
}

std::string _X11KeymapProvider::key_label(int evdev_key_code)
{
    if (!ready())
        return "";
    std::unique_lock held(_lock, std::try_to_lock);
    if (!held.owns_lock())
        return "";
    return _xkb.key_label(_state, evdev_key_code);
}

std::optional<bool> _X11KeymapProvider::key_is_level3_shift(int evdev_key_code)
{
    if (!ready())
        return std::nullopt;
    std::unique_lock held(_lock, std::try_to_lock);
    if (!held.owns_lock())
        return std::nullopt;   // a refresh is under way
    return _xkb.key_is_level3_shift(_keymap, _state, evdev_key_code);
}

std::optional<std::uint32_t> _X11KeymapProvider::key_modifier_state(int evdev_key_code)
{
    if (!ready())
        return std::nullopt;
    std::unique_lock held(_lock, std::try_to_lock);
    if (!held.owns_lock())
        return std::nullopt;
    return _xkb.key_modifier_state(_keymap, _state, evdev_key_code);
}
