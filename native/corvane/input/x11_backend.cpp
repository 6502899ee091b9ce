#include "x11_backend.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include "HotkeysDetector.h"
#include "logs.h"
#include "x11_button_map.h"
#include "x11_key_layout.h"

namespace corvane::input {

std::uint32_t mouse_mask_from_x11_button(int button)
{
    switch (button) {
    case 1: return 1;
    case 3: return 2;
    case 2: return 4;
    case 8: return 8;
    case 9: return 16;
    default: return 0;
    }
}

namespace {

// What the server's maps make of each X key code: the modifiers (state bits) of the modifier map, read as the
// in-window path reads the state bits, so AltGr, a level-3 shift outside Mod1 on most European layouts, is no Alt;
// and whether a keysym of the key is a modifier one. The modifier map lists AltGr's own key in no modifier (the
// level-3 shift's bit sits on a key of its own), as it lists Hangul on right Alt: the keysym tells them apart. None
// when the modifier map cannot be read.
struct ModifierMap {
    std::array<std::uint8_t, 256> modifiers{};
    std::array<bool, 256> modifier_keysym{};
    bool keysyms_read = false;
};

void _read_modifier_keysyms(xcb_connection_t* connection, ModifierMap& map)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    if (count <= 0)
        return;
    xcb_generic_error_t* error = nullptr;
    const xcb_get_keyboard_mapping_cookie_t cookie = xcb_get_keyboard_mapping(
        connection, static_cast<xcb_keycode_t>(first), static_cast<std::uint8_t>(count));
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(connection, cookie, &error);
    std::free(error);
    if (reply == nullptr) {
        log_line(logging::LogSeverity::WARN, "X11 keyboard map unreadable: Ctrl, Shift, Alt and Super stay modifiers");
        return;
    }
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
    const int length = xcb_get_keyboard_mapping_keysyms_length(reply);
    const int per_code = reply->keysyms_per_keycode;
    for (int i = 0; per_code > 0 && i < count && (i + 1) * per_code <= length; ++i)
        for (int j = 0; j < per_code; ++j)
            if (is_modifier_keysym(keysyms[i * per_code + j]))
                map.modifier_keysym[static_cast<std::size_t>(first + i) & 0xFF] = true;
    map.keysyms_read = true;
    std::free(reply);
}

std::optional<ModifierMap> _read_modifier_flags(xcb_connection_t* connection)
{
    xcb_generic_error_t* error = nullptr;
    xcb_get_modifier_mapping_reply_t* reply
        = xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), &error);
    std::free(error);
    if (reply == nullptr) {
        log_line(logging::LogSeverity::WARN, "X11 modifier map unreadable: modifiers follow the key codes");
        return std::nullopt;
    }
    ModifierMap map;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply);
    const int per_modifier = reply->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier)
        for (int i = 0; i < per_modifier; ++i)
            map.modifiers[codes[modifier * per_modifier + i]] |= static_cast<std::uint8_t>(1u << modifier);
    std::free(reply);
    _read_modifier_keysyms(connection, map);
    return map;
}

std::size_t _index(int code)
{
    return static_cast<std::size_t>(code + 8) & 0xFF;
}

// The layout's answers are the group's in force; the core maps', where no layout could be read, are one for all groups.
int _modifier_flag(const X11KeyLayout* layout, const std::optional<ModifierMap>& map, int code)
{
    if (layout != nullptr)
        return modifier_flags_from_x11_state(layout->modifiers(code + 8));
    return map ? modifier_flags_from_x11_state(map->modifiers[_index(code)]) : DetectorCore::modifier_flag(code);
}

// Ctrl, Shift, Alt and Super's keys are modifiers while the maps make them ones, any other key while it gives a flag.
bool _is_modifier(const X11KeyLayout* layout, const std::optional<ModifierMap>& map, int code)
{
    const bool fixed = DetectorCore::is_modifier_key(code);
    if (layout != nullptr)
        return (fixed && layout->gives_modifier_keysym(code + 8))
            || layout_makes_modifier(code, layout->modifiers(code + 8));
    if (!map)
        return fixed;
    if (fixed && (!map->keysyms_read || map->modifier_keysym[_index(code)]))
        return true;
    return layout_makes_modifier(code, map->modifiers[_index(code)]);
}

}   // namespace

struct X11Backend::State {
    Sink sink;
    xcb_connection_t* connection = nullptr;
    std::uint8_t xi_opcode = 0;
    std::uint8_t xi_first_event = 0;
    xcb_window_t root = XCB_NONE;
    std::optional<ModifierMap> modifier_flags;   // the thread's once it runs
    std::unique_ptr<X11KeyLayout> layout;        // likewise; none where XKB gives no layout
    std::optional<X11ButtonMap> buttons;         // the thread's once it runs
    std::array<std::uint8_t, 32> keys_down_at_start{};   // the server's key bits, read once the raw events flow
    int wake_fd = -1;
    std::atomic<bool> failed{false};

    ~State()
    {
        if (connection != nullptr)
            xcb_disconnect(connection);
        if (wake_fd >= 0)
            ::close(wake_fd);
    }
};

namespace {

bool _select_raw_events(xcb_connection_t* connection, X11Backend::State& state, std::string& why)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    if (extension == nullptr || !extension->present) {
        why = "no XInputExtension";
        return false;
    }
    state.xi_opcode = extension->major_opcode;
    state.xi_first_event = extension->first_event;
    xcb_generic_error_t* error = nullptr;
    xcb_input_xi_query_version_reply_t* version
        = xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), &error);
    const bool version_ok = version != nullptr && version->major_version >= 2;
    std::free(version);
    std::free(error);
    if (!version_ok) {
        why = "XInput 2 not offered";
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (screen == nullptr) {
        why = "no screen";
        return false;
    }
    state.root = screen->root;
    // Before the raw events, as the maps are read: a reply awaited later could leave key events in xcb's queue.
    state.buttons.emplace(connection, state.root, *extension);
    state.buttons->follow_changes();
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t mask;
    } masks{};
    masks.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    masks.head.mask_len = 1;
    masks.mask = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE
        | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;
    error = xcb_request_check(
        connection, xcb_input_xi_select_events_checked(connection, screen->root, 1, &masks.head));
    if (error != nullptr) {
        why = "selecting raw events failed with error " + std::to_string(error->error_code);
        std::free(error);
        return false;
    }
    return true;
}

// The server's key bits: read after the raw events are selected, so no release falls between the two.
void _read_keys_down(xcb_connection_t* connection, X11Backend::State& state)
{
    xcb_generic_error_t* error = nullptr;
    xcb_query_keymap_reply_t* reply = xcb_query_keymap_reply(connection, xcb_query_keymap(connection), &error);
    std::free(error);
    if (reply == nullptr) {
        log_line(logging::LogSeverity::WARN, "X11 key state unreadable: modifiers down now count from their release");
        return;
    }
    std::copy(std::begin(reply->keys), std::end(reply->keys), state.keys_down_at_start.begin());
    std::free(reply);
}

void _run(const std::shared_ptr<X11Backend::State>& state, const std::atomic<bool>& stopping)
{
    std::map<int, int> held_modifiers;   // X key code - 8 -> the flag its press gave
    std::optional<ModifierMap>& modifier_map = state->modifier_flags;
    X11KeyLayout* const layout = state->layout.get();
    X11ButtonMap& buttons = *state->buttons;
    // A modifier already down when the program starts holds its flag as if its press had been seen; other keys
    // start no hold, their releases end nothing.
    for (int x_code = 8; x_code < 256; ++x_code)
        if (state->keys_down_at_start[static_cast<std::size_t>(x_code / 8)] & (1u << (x_code % 8))) {
            const int code = x_code - 8;
            if (_is_modifier(layout, modifier_map, code))
                held_modifiers.emplace(code, _modifier_flag(layout, modifier_map, code));
        }
    const int x_fd = xcb_get_file_descriptor(state->connection);
    bool queued = true;   // the key state's reply may have left events in xcb's queue, which poll does not see
    while (!stopping.load()) {
        if (!queued) {
            pollfd fds[2] = {{state->wake_fd, POLLIN, 0}, {x_fd, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR)
                break;
            if (stopping.load())
                return;
        }
        queued = false;
        while (xcb_generic_event_t* generic = xcb_poll_for_event(state->connection)) {
            if (buttons.take_change(generic)) {
                std::free(generic);
                continue;
            }
            const X11KeyLayout::Change change
                = layout != nullptr ? layout->take_change(generic) : X11KeyLayout::Change::None;
            // An XKB client hears of the layout's or the modifier map's change (setxkbmap, xmodmap) from XKB, others
            // from a MappingNotify.
            if (change == X11KeyLayout::Change::Keymap || (generic->response_type & 0x7f) == XCB_MAPPING_NOTIFY)
                modifier_map = _read_modifier_flags(state->connection);
            if (change != X11KeyLayout::Change::None) {
                std::free(generic);
                continue;
            }
            if ((generic->response_type & 0x7f) == XCB_GE_GENERIC) {
                const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(generic);
                if (ge->extension == state->xi_opcode) {
                    const bool key = ge->event_type == XCB_INPUT_RAW_KEY_PRESS || ge->event_type == XCB_INPUT_RAW_KEY_RELEASE;
                    const bool button = ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS
                        || ge->event_type == XCB_INPUT_RAW_BUTTON_RELEASE;
                    const bool pressed = ge->event_type == XCB_INPUT_RAW_KEY_PRESS
                        || ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS;
                    const auto* raw = reinterpret_cast<const xcb_input_raw_key_press_event_t*>(generic);
                    InputEvent event;
                    event.pressed = pressed;
                    if (key && raw->detail >= 8) {
                        const int code = static_cast<int>(raw->detail) - 8;
                        // A key the layout makes a modifier (Caps Lock as Control) is one, one it makes none
                        // (Hangul on right Alt) is not; a release follows what its press was, should the map have
                        // changed in between.
                        const bool modifier
                            = pressed ? _is_modifier(layout, modifier_map, code) : held_modifiers.erase(code) != 0;
                        if (modifier) {
                            if (pressed)
                                held_modifiers.emplace(code, _modifier_flag(layout, modifier_map, code));
                        } else {
                            // A modifier holds what its press gave, as the server's own state does.
                            int flags = 0;
                            for (const auto& [held, flag] : held_modifiers)
                                flags |= flag;
                            event.spec = HotkeySpecification{GameInputDeviceKind::Keyboard, (code << 16) | flags};
                            state->sink(event);
                        }
                    } else if (button) {
                        // The raw number is the mouse's own; programs see it through its map and then the
                        // server's.
                        const int mapped = buttons.button(
                            *reinterpret_cast<const xcb_input_raw_button_press_event_t*>(generic));
                        if (const std::uint32_t mask = mouse_mask_from_x11_button(mapped)) {
                            event.spec = HotkeySpecification{GameInputDeviceKind::Mouse, 0,
                                                             KzGameInputLabel::GameInputLabelNone, mask};
                            state->sink(event);
                        }
                    }
                }
            }
            std::free(generic);
        }
        if (const int error = xcb_connection_has_error(state->connection)) {
            log_line(logging::LogSeverity::ERROR, "X11 connection broke: error " + std::to_string(error));
            break;
        }
    }
    state->failed.store(true);
}

}   // namespace

X11Backend::X11Backend(Sink sink) : _state(std::make_shared<State>())
{
    _state->sink = std::move(sink);
    _state->wake_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

X11Backend::~X11Backend()
{
    stop();
}

bool X11Backend::start(const std::string& display)
{
    if (_thread.running())
        return true;
    stop();
    auto state = std::make_shared<State>();
    state->sink = _state->sink;
    state->wake_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    state->connection = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    if (const int error = xcb_connection_has_error(state->connection)) {
        log_line(logging::LogSeverity::WARN, "X11 backend cannot connect: error " + std::to_string(error));
        _state = state;
        _state->failed.store(true);
        return false;
    }
    // Before the raw events: a reply awaited later could leave key events in xcb's queue, unseen by poll.
    state->modifier_flags = _read_modifier_flags(state->connection);
    state->layout = X11KeyLayout::open(state->connection);
    std::string why;
    if (!_select_raw_events(state->connection, *state, why)) {
        log_line(logging::LogSeverity::WARN, "X11 backend unusable: " + why);
        _state = state;
        _state->failed.store(true);
        return false;
    }
    _read_keys_down(state->connection, *state);
    _state = state;
    if (!_thread.start("CorvaneInputX11", [state](const std::atomic<bool>& stopping) { _run(state, stopping); })) {
        _state->failed.store(true);
        return false;
    }
    log_line(logging::LogSeverity::INFO, "X11 backend listening");
    return true;
}

void X11Backend::stop()
{
    const int wake_fd = _state->wake_fd;
    _thread.stop(INPUT_THREAD_STOP_LIMIT_MS, [wake_fd] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake_fd, &one, sizeof one);
    });
}

bool X11Backend::healthy() const
{
    return _thread.running() && !_state->failed.load();
}

}   // namespace corvane::input
