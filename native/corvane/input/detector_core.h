#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "hotkeys.h"

namespace corvane::input {

// One press or release as a backend saw it. Keyboard: native code (evdev code << 16 | held modifier flags);
// mouse: one bit in buttonMask; controllers: one bit with vendor and product.
struct InputEvent {
    HotkeySpecification spec;
    bool pressed = false;
};

// What an event leads to; the caller delivers it with no lock held.
struct InputOutcome {
    std::vector<std::pair<int, bool>> events;   // (hotkey id, pressed)
    std::optional<CapturedInput> capture;
    bool consumed = false;   // the event matched a binding or ended a capture
};

// Bindings, held inputs and the pending capture; keyboard events come without the modifier keys themselves. A
// binding matches when its key goes down with exactly its modifiers; a press of an input already held is a repeat
// and presses its ids again. Any thread; one plain lock, never held while anything outside is called.
class DetectorCore
{
public:
    void register_hotkey(int id, const HotkeySpecification& spec);
    bool unregister_hotkey(int id);   // false: the id was not registered
    void begin_capture();
    bool cancel_capture();   // false: no capture was pending
    bool capture_pending() const;

    InputOutcome process(const InputEvent& event);
    // Lets go of every held input, for a detector whose backends stop: the bound ones give their releases.
    InputOutcome release_all();
    // Whether the input is down and was taken (it matched a binding or ended a capture).
    bool holds(const HotkeySpecification& spec) const;

    // evdev codes of Ctrl, Shift, Alt and Meta, left and right: the modifier keys where no layout can be read.
    static bool is_modifier_key(int evdev_code);
    // The flag of a modifier key, 0 for any other key.
    static int modifier_flag(int evdev_code);

private:
    using InputKey = std::tuple<int, std::int64_t, int, int>;   // kind, key code or mask, vendor, product
    static InputKey _key_of(const HotkeySpecification& spec);
    static bool _matches(const HotkeySpecification& binding, const HotkeySpecification& input);

    mutable std::mutex _lock;   // guards everything below
    std::map<int, HotkeySpecification> _bindings;
    std::map<InputKey, std::vector<int>> _held;
    std::set<InputKey> _captured_held;   // captured presses whose release is swallowed
    bool _capture_pending = false;
};

inline constexpr int EVDEV_KEY_ESCAPE = 1;
inline constexpr int EVDEV_BTN_LEFT = 0x110;

}   // namespace corvane::input
