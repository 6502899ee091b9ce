#pragma once

// Input bindings of the input module.
namespace corvane::input {

// The numbers are stored in users' settings files: never renumber.
enum class GameInputDeviceKind : int
{
    Keyboard = 0,
    Mouse = 1,
    Gamepad = 2,
    ArcadeStick = 3,
    FlightStick = 4,
    RacingWheel = 5,
};

// Modifier flags in the low bits of a keyboard binding's native code (the platform key code sits in bits 16 to 31).
// Stored in users' settings files: never change these values.
inline constexpr int KEYBOARD_NATIVE_MODIFIER_SHIFT = 0x0001;
inline constexpr int KEYBOARD_NATIVE_MODIFIER_CONTROL = 0x0002;
inline constexpr int KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION = 0x0004;
inline constexpr int KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META = 0x0008;

// One binding; equal exactly when every field is equal.
struct HotkeySpecification
{
    GameInputDeviceKind kind = GameInputDeviceKind::Keyboard;
    int native_code = 0;

    bool operator==(const HotkeySpecification&) const = default;
};

}   // namespace corvane::input
