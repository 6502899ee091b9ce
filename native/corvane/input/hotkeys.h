#pragma once
#include <cstdint>
#include <optional>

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

// The printed label of a game-controller button. The numbers are stored in users' settings files: never renumber.
enum class KzGameInputLabel : int
{
    GameInputLabelUnknown = 0,
    GameInputLabelNone = 1,
    GameInputLabelXboxA = 2,
    GameInputLabelXboxB = 3,
    GameInputLabelXboxX = 4,
    GameInputLabelXboxY = 5,
    GameInputLabelXboxLeftShoulder = 6,
    GameInputLabelXboxRightShoulder = 7,
    GameInputLabelXboxLeftTrigger = 8,
    GameInputLabelXboxRightTrigger = 9,
    GameInputLabelXboxMenu = 10,
    GameInputLabelXboxView = 11,
    GameInputLabelXboxGuide = 12,
    GameInputLabelCross = 13,
    GameInputLabelCircle = 14,
    GameInputLabelSquare = 15,
    GameInputLabelTriangle = 16,
    GameInputLabelLetterA = 17,
    GameInputLabelLetterB = 18,
    GameInputLabelLetterX = 19,
    GameInputLabelLetterY = 20,
};

// Number to member; no value for a number that names no member.
std::optional<GameInputDeviceKind> game_input_device_kind_from_int(std::int64_t value);
std::optional<KzGameInputLabel> game_input_label_from_int(std::int64_t value);
constexpr int to_int(GameInputDeviceKind kind) { return static_cast<int>(kind); }
constexpr int to_int(KzGameInputLabel label) { return static_cast<int>(label); }

// Modifier flags in the low bits of a keyboard binding's native code (the platform key code sits in bits 16 to 31).
// Stored in users' settings files: never change these values.
inline constexpr int KEYBOARD_NATIVE_MODIFIER_SHIFT = 0x0001;
inline constexpr int KEYBOARD_NATIVE_MODIFIER_CONTROL = 0x0002;
inline constexpr int KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION = 0x0004;
inline constexpr int KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META = 0x0008;

// One binding; equal exactly when every field is equal. Built from kind and code alone, the label is
// GameInputLabelUnknown and the mask and ids are 0. The fields have the widths of the module's C record.
struct HotkeySpecification
{
    GameInputDeviceKind kind = GameInputDeviceKind::Keyboard;
    std::int32_t native_code = 0;
    KzGameInputLabel label = KzGameInputLabel::GameInputLabelUnknown;
    std::uint32_t buttonMask = 0;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;

    // The record from plain numbers, as a stored binding holds them. Throws std::out_of_range for a number that
    // names no kind or label or does not fit its field.
    static HotkeySpecification from_numbers(std::int64_t kind, std::int64_t native_code, std::int64_t label,
                                            std::int64_t button_mask, std::int64_t vendor_id, std::int64_t product_id);

    bool operator==(const HotkeySpecification&) const = default;
};

}   // namespace corvane::input
