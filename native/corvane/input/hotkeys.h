#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <QMetaType>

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

// The platform's Escape key alone: evdev code 1 in the key part, no modifier flag.
inline constexpr int KEYBOARD_ESCAPE_NATIVE_CODE = 1 << 16;

// The result of one capture.
struct CapturedInput
{
    HotkeySpecification spec;

    bool operator==(const CapturedInput&) const = default;
};

// Where keyboard hotkeys come from. InApp: only key events of the application's own windows.
enum class KeyboardBackendKind : int
{
    InApp = 0,
    LinuxXRecord = 1,   // the X11 session's global backend
    LinuxPortal = 2,    // never reported here: the desktop portal has no global shortcuts on this system
    LinuxEvdev = 3,
    MacOSEventTap = 4,
    WindowsRawInput = 5,
};

enum class GamepadRuntimeStatus : int
{
    Available = 0,
    AccessMissing = 1,   // input devices exist but cannot be read
    NoSupport = 2,
};

// Member names, as written in logs and probes ("Keyboard", "LinuxXRecord", "GameInputLabelCross").
std::string to_string(GameInputDeviceKind kind);
std::string to_string(KzGameInputLabel label);
std::string to_string(KeyboardBackendKind kind);
std::string to_string(GamepadRuntimeStatus status);
// "HotkeySpecification(kind=Keyboard, native_code=2949124, label=GameInputLabelUnknown, buttonMask=0, vendorId=0,
// productId=0)"
std::string to_string(const HotkeySpecification& spec);
inline std::ostream& operator<<(std::ostream& out, const HotkeySpecification& spec) { return out << to_string(spec); }
inline std::ostream& operator<<(std::ostream& out, const CapturedInput& input) { return out << "CapturedInput(" << input.spec << ")"; }

// Known kind and label; a keyboard code has a key part of 1 to 65535 and no low bit but the four modifier flags;
// any other device has exactly one bit in buttonMask.
bool hotkey_specification_is_well_formed(const HotkeySpecification& spec);

// The printed name of a button ("A", "LB", "Cross"); "" for GameInputLabelNone and GameInputLabelUnknown.
std::string kzGameInputLabelToUIString(KzGameInputLabel label);

// Registers the value types for queued Qt connections; any thread, any number of times.
void register_input_meta_types();

}   // namespace corvane::input

template <>
struct std::hash<corvane::input::HotkeySpecification>
{
    std::size_t operator()(const corvane::input::HotkeySpecification& spec) const noexcept;
};

Q_DECLARE_METATYPE(corvane::input::HotkeySpecification)
Q_DECLARE_METATYPE(corvane::input::CapturedInput)
