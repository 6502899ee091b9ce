#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "hotkeys.h"

namespace corvane::input {

class EvdevAccess;

// What a detector is built on; the defaults are the running system's.
struct HotkeysDetectorOptions {
    std::shared_ptr<EvdevAccess> evdev;   // none: /dev/input through libevdev
    bool use_x11 = true;                   // false: never opens an X connection
    // Whether the keyboard layout in use makes an evdev modifier key a level-3 shift (AltGr), which is then no
    // modifier flag; none where no layout is known (the key keeps its flag). Called on the evdev thread where
    // key_modifier_state gives no answer.
    std::function<std::optional<bool>(int evdev_code)> key_is_level3_shift;
    // The X11 state bits the keyboard layout in use gives a key (Control 0x04 for Caps Lock made Control); with
    // Shift, Control, Alt or Super among them the key is a modifier key, whatever its code. Left and right Ctrl,
    // Shift, Alt and Meta are while the layout puts them in any modifier, and on the evdev thread hold the flags
    // these bits give (Alt swapped with Super holds Super); in none they are keys of their own (Hangul on a Korean
    // layout). None where no layout is known: only those keys are, with their own flags. Called on the evdev thread
    // and in inject_qt_key_event.
    std::function<std::optional<std::uint32_t>(int evdev_code)> key_modifier_state;
};

// Watches keyboards, mice and game controllers and reports the registered bindings. The backends are chosen at
// start() from the Qt platform name and the environment: the X11 session's own connection ("xcb"), the readable
// /dev/input devices, and otherwise only the keys the application hands over from its windows.
//
// Threads: on_event and on_capture come from the detector's own named threads ("CorvaneInputX11",
// "CorvaneInputEvdev", "CorvaneInputDispatch"), never from a caller's thread and never while the detector holds a
// lock that any of its operations takes; so register_hotkey and unregister_hotkey may be called from inside
// on_event. Every operation may be called from any thread.
class HotkeysDetector
{
public:
    struct Callbacks {
        std::function<void(int hotkey_detection_id, bool pressed)> on_event;
        std::function<void(const CapturedInput& capture)> on_capture;
    };

    explicit HotkeysDetector(Callbacks callbacks, HotkeysDetectorOptions options = {});
    ~HotkeysDetector();   // stops
    HotkeysDetector(const HotkeysDetector&) = delete;
    HotkeysDetector& operator=(const HotkeysDetector&) = delete;

    void set_qt_platform_name(const std::string& name);   // once, before start(); Qt's platform name or ""
    bool start();   // false (logged) when the system refuses its dispatch thread; a later start tries again
    void stop();   // releases what is held (bound inputs give their releases), joins the threads with a time limit;
                   // may come twice

    bool register_hotkey(int hotkey_detection_id, const HotkeySpecification& spec);
    bool unregister_hotkey(int hotkey_detection_id);   // false for an id never registered
    // The next press of any device becomes one on_capture and raises no on_event. Escape alone gives
    // KEYBOARD_ESCAPE_NATIVE_CODE; modifier keys alone and the left mouse button are never captured.
    bool begin_capture_next_input();
    bool cancel_capture();   // false when nothing was pending

    KeyboardBackendKind active_keyboard_backend() const;   // current on each call
    GamepadRuntimeStatus gamepad_runtime_status() const;

    // GUI thread, for each key press and release of the application's windows. Only with the InApp backend are
    // these keys taken, and after it the releases of keys it took: true (consumed) for a key that matches a binding
    // or ends a capture; the callbacks follow on the dispatch thread. Scan code - 8 is the evdev code; the X11 state
    // bits give the modifiers.
    bool inject_qt_key_event(std::uint32_t native_scan_code, std::uint32_t native_virtual_key,
                             std::uint32_t native_modifiers, bool is_press, bool is_auto_repeat);
    // GUI thread, when the application's windows lose the keyboard: their key releases then go to another window,
    // so every key handed over and still down is released here (bound keys give their releases).
    void release_injected_keys();

    class Impl;

private:
    std::shared_ptr<Impl> _impl;
};

// X11 state bits of a key event -> the module's modifier flags.
int modifier_flags_from_x11_state(std::uint32_t state);
// Whether a key the layout gives these X11 modifier bits is a modifier key: one that gives a Shift, Control, Alt or
// Super flag, or a left or right Ctrl, Shift, Alt or Meta key in any modifier (AltGr in Mod5). Those keys in none
// are keys of their own (Hangul and Hanja on a Korean layout).
bool layout_makes_modifier(int evdev_code, std::uint32_t x11_modifiers);

// Where keyboard hotkeys (and mouse buttons) come from, given a sound X11 connection, whether that X server sees
// every key (not XWayland's, which sees only its own clients'), and the readable keyboards among the input devices:
// X11 where it sees every key, else the input devices where one keyboard can be read, else X11 for what it sees,
// else only the keys of the application's own windows (InApp).
KeyboardBackendKind keyboard_source(bool x11_healthy, bool x11_sees_every_key, int readable_keyboards);

}   // namespace corvane::input
