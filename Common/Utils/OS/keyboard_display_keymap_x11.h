#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Common/Utils/OS/keyboard_display_keymap.h"
#include "Common/Utils/OS/keyboard_display_keymap_xkb.h"

// The keymap of the X server's core keyboard, read through libxcb and libxkbcommon-x11. Both operations only try
// the lock and never make a caller wait; a refresh that fails keeps the last good keymap. Any thread.
//
// The hotkeys' layout questions (key_is_level3_shift, key_modifier_state) come from the input threads, which never
// refresh: once a keymap is read, the server's news of a new keymap (setxkbmap, xmodmap) and of the layout group in
// force come on the connection, and every call taken under the lock applies them first.
class _X11KeymapProvider : public _KeymapProvider
{
public:
    struct XcbFunctions {
        void* (*xcb_connect)(const char*, int*) = nullptr;
        int (*xcb_connection_has_error)(void*) = nullptr;
        void (*xcb_disconnect)(void*) = nullptr;
        // Following the server's layout changes; without libxcb-xkb the last four stay null and nothing is followed.
        void* (*xcb_poll_for_event)(void*) = nullptr;
        int (*xcb_flush)(void*) = nullptr;
        const void* (*xcb_get_extension_data)(void*, void*) = nullptr;   // an xcb_query_extension_reply_t
        void* xcb_xkb_id = nullptr;                                       // the XKB extension's xcb_extension_t
        // xcb_xkb_select_events_aux; the cookie, returned by value, is not read.
        unsigned int (*xcb_xkb_select_events_aux)(void*, std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t,
                                                  std::uint16_t, std::uint16_t, const void*) = nullptr;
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
    // Reads the server's keymap and state and takes them; false (said once) where the server gives none.
    bool _read_keymap_locked();
    void _replace_keymap_locked(_XkbHandle keymap, _XkbHandle state);
    void _log_refresh_failure_locked(const std::string& reason);
    void _follow_changes_locked();
    void _take_changes_locked();
    // A state in the group in force for the layout questions; _state itself when no group news came since it was read.
    _XkbHandle _group_state_locked();

    std::recursive_mutex _lock;   // guards every field below; only ever tried
    _XkbNativeLibrary _xkb;
    std::shared_ptr<_CLibrary> _xcb;
    std::shared_ptr<_CLibrary> _xcb_xkb;   // none: layout changes are not followed
    XcbFunctions _xcb_functions;
    std::function<double()> _clock;
    _XkbHandle _connection = 0;
    _XkbHandle _keymap = 0;
    _XkbHandle _state = 0;
    double _last_refresh = 0.0;
    std::string _last_failure_reason;
    bool _following = false;   // the connection brings the server's layout news
    std::uint8_t _xkb_first_event = 0;
    std::int32_t _device = -1;
    std::optional<std::array<std::uint32_t, 3>> _group;   // base, latched, locked, of news newer than _state
};
