#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Common/Utils/OS/keyboard_display_keymap.h"
#include "Common/Utils/OS/keyboard_display_keymap_xkb.h"

// The keymap of the X server's core keyboard, read through libxcb and libxkbcommon-x11. Both operations only try
// the lock and never make a caller wait; a refresh that fails keeps the last good keymap. Any thread.
class _X11KeymapProvider : public _KeymapProvider
{
public:
    struct XcbFunctions {
        void* (*xcb_connect)(const char*, int*) = nullptr;
        int (*xcb_connection_has_error)(void*) = nullptr;
        void (*xcb_disconnect)(void*) = nullptr;
    };

    // Throws _LibraryLoadError or std::runtime_error when a library or the xkb context is missing. The clock gives
    // monotonic seconds (tests advance their own).
    explicit _X11KeymapProvider(std::function<double()> clock = _monotonic_seconds);
    // Releases the state, the keymap and the connection; nobody may still be inside a call.
    ~_X11KeymapProvider() override;

    void refresh() override;
    std::string key_label(int evdev_key_code) override;
    std::optional<bool> key_is_level3_shift(int evdev_key_code) override;
    std::optional<std::uint32_t> key_modifier_state(int evdev_key_code) override;
    std::string class_name() const override { return "_X11KeymapProvider"; }

    _XkbNativeLibrary& xkb() { return _xkb; }
    XcbFunctions& xcb_functions() { return _xcb_functions; }
    std::recursive_mutex& lock_for_testing() { return _lock; }
    double last_refresh() const { return _last_refresh; }

private:
    _XkbHandle _connect_xcb_locked();
    void _replace_keymap_locked(_XkbHandle keymap, _XkbHandle state);
    void _log_refresh_failure_locked(const std::string& reason);

    std::recursive_mutex _lock;   // guards every field below; only ever tried
    _XkbNativeLibrary _xkb;
    std::shared_ptr<_CLibrary> _xcb;
    XcbFunctions _xcb_functions;
    std::function<double()> _clock;
    _XkbHandle _connection = 0;
    _XkbHandle _keymap = 0;
    _XkbHandle _state = 0;
    double _last_refresh = 0.0;
    std::string _last_failure_reason;
};
