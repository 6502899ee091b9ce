#include "x11_key_layout.h"

#include <cstdlib>
#include <string>

#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

// xcb's XKB header names a struct member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include "logs.h"

namespace corvane::input {

namespace {

constexpr std::uint32_t REAL_MODIFIERS = 0xFF;

}   // namespace

bool is_modifier_keysym(std::uint32_t keysym)
{
    return (keysym >= 0xffe1 && keysym <= 0xffee) || (keysym >= 0xfe01 && keysym <= 0xfe13) || keysym == 0xff7e
        || keysym == 0xff7f;
}

std::unique_ptr<X11KeyLayout> X11KeyLayout::open(xcb_connection_t* connection)
{
    std::uint8_t first_event = 0;
    if (xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &first_event, nullptr)
        == 0) {
        log_line(logging::LogSeverity::WARN, "X11 server offers no XKB: modifiers follow the core maps in every group");
        return nullptr;
    }
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0) {
        log_line(logging::LogSeverity::WARN, "X11 core keyboard unknown to XKB: modifiers follow the core maps");
        return nullptr;
    }
    std::unique_ptr<X11KeyLayout> layout(new X11KeyLayout(connection, first_event, device));
    layout->_context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (layout->_context == nullptr)
        return nullptr;
    // The group's parts only: every other state change (each modifier press) would wake the thread for nothing.
    constexpr std::uint16_t GROUP_PARTS = XCB_XKB_STATE_PART_GROUP_STATE | XCB_XKB_STATE_PART_GROUP_BASE
        | XCB_XKB_STATE_PART_GROUP_LATCH | XCB_XKB_STATE_PART_GROUP_LOCK;
    constexpr std::uint16_t MAP_PARTS = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS
        | XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS
        | XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
    xcb_xkb_select_events_details_t details {};
    details.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES;
    details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
    details.affectState = GROUP_PARTS;
    details.stateDetails = GROUP_PARTS;
    constexpr std::uint16_t EVENTS
        = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(connection,
        xcb_xkb_select_events_aux_checked(
            connection, static_cast<xcb_xkb_device_spec_t>(device), EVENTS, 0, 0, MAP_PARTS, MAP_PARTS, &details));
    if (error != nullptr) {
        log_line(logging::LogSeverity::WARN,
            "X11 keyboard layout changes cannot be followed: error " + std::to_string(error->error_code));
        std::free(error);
        return nullptr;
    }
    // Read once the selection is taken, so that no change between the two goes without news.
    if (!layout->_reread())
        return nullptr;
    return layout;
}

X11KeyLayout::X11KeyLayout(xcb_connection_t* connection, std::uint8_t first_event, std::int32_t device)
    : _connection(connection)
    , _first_event(first_event)
    , _device(device)
{
}

X11KeyLayout::~X11KeyLayout()
{
    xkb_state_unref(_state);
    xkb_keymap_unref(_keymap);
    xkb_context_unref(_context);
}

bool X11KeyLayout::_reread()
{
    xkb_keymap* keymap = xkb_x11_keymap_new_from_device(_context, _connection, _device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    xkb_state* state = keymap != nullptr ? xkb_x11_state_new_from_device(keymap, _connection, _device) : nullptr;
    if (state == nullptr) {
        xkb_keymap_unref(keymap);
        log_line(logging::LogSeverity::WARN, "X11 keyboard layout unreadable: the last one read stays");
        return false;
    }
    xkb_state_unref(_state);
    xkb_keymap_unref(_keymap);
    _keymap = keymap;
    _state = state;
    return true;
}

X11KeyLayout::Change X11KeyLayout::take_change(const xcb_generic_event_t* event)
{
    if (event->response_type != _first_event)
        return Change::None;
    // Every XKB event has its kind and device in these places.
    const auto* any = reinterpret_cast<const xcb_xkb_state_notify_event_t*>(event);
    if (any->xkbType == XCB_XKB_STATE_NOTIFY) {
        if (any->deviceID == _device)
            xkb_state_update_mask(_state, 0, 0, 0, static_cast<xkb_layout_index_t>(any->baseGroup),
                static_cast<xkb_layout_index_t>(any->latchedGroup), any->lockedGroup);
        return Change::Group;
    }
    if (any->xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY || any->xkbType == XCB_XKB_MAP_NOTIFY) {
        if (any->deviceID == _device)
            _reread();
        return Change::Keymap;
    }
    return Change::None;
}

std::uint32_t X11KeyLayout::modifiers(int x_code) const
{
    const auto key = static_cast<xkb_keycode_t>(x_code);
    const xkb_layout_index_t group = xkb_state_key_get_layout(_state, key);
    if (group == XKB_LAYOUT_INVALID)
        return 0;
    // The key's own action in its group, nothing else held or locked.
    xkb_state* alone = xkb_state_new(_keymap);
    if (alone == nullptr)
        return 0;
    xkb_state_update_mask(alone, 0, 0, 0, 0, 0, group);
    xkb_state_update_key(alone, key, XKB_KEY_DOWN);
    const xkb_mod_mask_t mods = xkb_state_serialize_mods(alone, XKB_STATE_MODS_DEPRESSED);
    xkb_state_unref(alone);
    return mods & REAL_MODIFIERS;
}

bool X11KeyLayout::gives_modifier_keysym(int x_code) const
{
    const auto key = static_cast<xkb_keycode_t>(x_code);
    const xkb_layout_index_t group = xkb_state_key_get_layout(_state, key);
    if (group == XKB_LAYOUT_INVALID)
        return false;
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(_keymap, key, group);
    for (xkb_level_index_t level = 0; level < levels; ++level) {
        const xkb_keysym_t* syms = nullptr;
        const int count = xkb_keymap_key_get_syms_by_level(_keymap, key, group, level, &syms);
        for (int i = 0; i < count; ++i)
            if (is_modifier_keysym(syms[i]))
                return true;
    }
    return false;
}

}   // namespace corvane::input
