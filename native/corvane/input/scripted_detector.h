#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "hotkeys.h"

// Test API: a script in place of the system's input devices. While it is in use, every HotkeysDetector started
// afterwards takes its presses, releases, captures and backend states from here, delivered in order from the
// foreign thread "CorvaneInputScript", and records every call made to it.
namespace corvane::input::testing {

struct DetectorCall {
    std::string op;   // "start", "stop", "register", "unregister", "begin_capture", "cancel_capture", "inject"
    int id = -1;
    HotkeySpecification spec{};
    std::uint32_t scan_code = 0;
    std::uint32_t virtual_key = 0;
    std::uint32_t modifiers = 0;
    bool press = false;
    bool auto_repeat = false;
};

void use_scripted_backend(bool on);
bool scripted_backend_in_use();

// Queued to the script thread, delivered to every started scripted detector.
void press(const HotkeySpecification& spec);     // a binding matches it as a device press would; it can end a capture
void release(const HotkeySpecification& spec);
void capture(const HotkeySpecification& spec);   // on_capture with this input, whatever is pending
void set_keyboard_backend(KeyboardBackendKind kind);   // LinuxXRecord at first
void set_gamepad_status(GamepadRuntimeStatus status);  // Available at first

// Returns once every queued step has been delivered and its callbacks have returned.
void wait_idle();

std::vector<DetectorCall> calls();
void clear_calls();

// Failure switches: the operation throws std::runtime_error (after being recorded).
void set_register_throws(bool on);
void set_start_throws(bool on);
void set_inject_throws(bool on);

// Not in use, nothing queued, no calls, switches off, backend states as at first.
void reset();

}   // namespace corvane::input::testing
