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

// One binding; equal exactly when every field is equal.
struct HotkeySpecification
{
    GameInputDeviceKind kind = GameInputDeviceKind::Keyboard;
    int native_code = 0;

    bool operator==(const HotkeySpecification&) const = default;
};

}   // namespace corvane::input
