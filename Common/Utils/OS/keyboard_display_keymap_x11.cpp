#include "Common/Utils/OS/keyboard_display_keymap_x11.h"

#include <cstdlib>

#include <xcb/xcb.h>
// xcb's XKB header names a struct member "explicit"; only its types are used, the library is opened at run time.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include "Common/Utils/OS/Logger.h"

_X11KeymapProvider::_X11KeymapProvider(std::function<double()> clock)
    : _xkb(true), _xcb(_load_cdll({"xcb", "libxcb.so.1"})), _clock(std::move(clock))
{
    _xcb_functions.xcb_connect = _xcb->function<decltype(_xcb_functions.xcb_connect)>("xcb_connect");
    _xcb_functions.xcb_connection_has_error
        = _xcb->function<decltype(_xcb_functions.xcb_connection_has_error)>("xcb_connection_has_error");
    _xcb_functions.xcb_disconnect = _xcb->function<decltype(_xcb_functions.xcb_disconnect)>("xcb_disconnect");
    try {
        _xcb_xkb = _load_cdll({"xcb-xkb", "libxcb-xkb.so.1"});
        _xcb_functions.xcb_poll_for_event
            = _xcb->function<decltype(_xcb_functions.xcb_poll_for_event)>("xcb_poll_for_event");
        _xcb_functions.xcb_flush = _xcb->function<decltype(_xcb_functions.xcb_flush)>("xcb_flush");
        _xcb_functions.xcb_get_extension_data
            = _xcb->function<decltype(_xcb_functions.xcb_get_extension_data)>("xcb_get_extension_data");
        _xcb_functions.xcb_xkb_id = _xcb_xkb->symbol("xcb_xkb_id");
        _xcb_functions.xcb_xkb_select_events_aux
            = _xcb_xkb->function<decltype(_xcb_functions.xcb_xkb_select_events_aux)>("xcb_xkb_select_events_aux");
    } catch (const std::exception& error) {
        // Labels still follow each refresh; only the hotkeys' answers between refreshes may be old.
        Logger::logw(std::string("X11 keymap provider cannot follow layout changes: ") + error.what());
        _xcb_functions.xcb_poll_for_event = nullptr;
        _xcb_functions.xcb_xkb_select_events_aux = nullptr;
    }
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
    _take_changes_locked();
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
    if (!_read_keymap_locked() || _following)
        return;
    _follow_changes_locked();
    // A change the server made between that read and its taking of the selection sends no news: one more read, whose
    // replies come after the selection, leaves no gap.
    if (_following)
        _read_keymap_locked();
}

bool _X11KeymapProvider::_read_keymap_locked()
{
    const auto [keymap, state] = _xkb.compile_keymap_from_x11(_connection);
    if (keymap == 0 || state == 0) {
        _log_refresh_failure_locked("xkbcommon-x11 did not return a keymap/state");
        return false;
    }
    _replace_keymap_locked(keymap, state);
    return true;
}

void _X11KeymapProvider::_follow_changes_locked()
{
    if (_following || _xcb_functions.xcb_xkb_select_events_aux == nullptr)
        return;
    void* connection = reinterpret_cast<void*>(_connection);
    const auto* xkb = static_cast<const xcb_query_extension_reply_t*>(
        _xcb_functions.xcb_get_extension_data(connection, _xcb_functions.xcb_xkb_id));
    _device = _xkb.functions.xkb_x11_get_core_keyboard_device_id(connection);
    if (xkb == nullptr || !xkb->present || _device < 0)
        return;   // the keymap just read came through XKB: not to be expected
    _xkb_first_event = xkb->first_event;
    constexpr std::uint16_t GROUP_PARTS = XCB_XKB_STATE_PART_GROUP_STATE | XCB_XKB_STATE_PART_GROUP_BASE
        | XCB_XKB_STATE_PART_GROUP_LATCH | XCB_XKB_STATE_PART_GROUP_LOCK;
    constexpr std::uint16_t MAP_PARTS = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS
        | XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS
        | XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
    constexpr std::uint16_t EVENTS
        = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
    xcb_xkb_select_events_details_t details{};
    details.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES;
    details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
    details.affectState = GROUP_PARTS;   // not every modifier press
    details.stateDetails = GROUP_PARTS;
    _xcb_functions.xcb_xkb_select_events_aux(connection, static_cast<std::uint16_t>(_device), EVENTS, 0, 0, MAP_PARTS,
                                             MAP_PARTS, &details);
    _xcb_functions.xcb_flush(connection);
    _following = true;
}

void _X11KeymapProvider::_take_changes_locked()
{
    if (!_following)
        return;
    bool keymap_changed = false;
    while (void* event = _xcb_functions.xcb_poll_for_event(reinterpret_cast<void*>(_connection))) {
        // Every XKB event has its kind and its device where the state's has them.
        const auto* news = static_cast<const xcb_xkb_state_notify_event_t*>(event);
        if (news->response_type == _xkb_first_event && news->deviceID == _device) {
            if (news->xkbType == XCB_XKB_STATE_NOTIFY)
                _group = {static_cast<std::uint32_t>(news->baseGroup), static_cast<std::uint32_t>(news->latchedGroup),
                          news->lockedGroup};
            else if (news->xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY || news->xkbType == XCB_XKB_MAP_NOTIFY)
                keymap_changed = true;
        }
        std::free(event);   // xcb's events are the C library's
    }
    if (keymap_changed)
        _read_keymap_locked();
}

_XkbHandle _X11KeymapProvider::_group_state_locked()
{
    if (!_group)
        return _state;
    void* state = _xkb.functions.xkb_state_new(reinterpret_cast<void*>(_keymap));
    if (state == nullptr)
        return _state;
    const auto& [base, latched, locked] = *_group;
    _xkb.functions.xkb_state_update_mask(state, 0, 0, 0, base, latched, locked);
    return reinterpret_cast<_XkbHandle>(state);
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
    _group.reset();   // the new state has the group in force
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
    _take_changes_locked();
    const _XkbHandle state = _group_state_locked();
    const std::optional<bool> answer = _xkb.key_is_level3_shift(_keymap, state, evdev_key_code);
    if (state != _state)
        _xkb.unref_state(state);
    return answer;
}

std::optional<std::uint32_t> _X11KeymapProvider::key_modifier_state(int evdev_key_code)
{
    if (!ready())
        return std::nullopt;
    std::unique_lock held(_lock, std::try_to_lock);
    if (!held.owns_lock())
        return std::nullopt;
    _take_changes_locked();
    const _XkbHandle state = _group_state_locked();
    const std::optional<std::uint32_t> answer = _xkb.key_modifier_state(_keymap, state, evdev_key_code);
    if (state != _state)
        _xkb.unref_state(state);
    return answer;
}
