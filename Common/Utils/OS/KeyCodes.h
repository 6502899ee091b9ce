#pragma once
#include <cstdint>
#include <map>
#include <optional>

// Windows virtual-key codes, as hotkeys of older releases and the Windows display fallback hold them. The digit and
// letter keys (48 to 57, 65 to 90) equal Qt's key values for the same keys. Free of state; any thread.

// Function, navigation and editing keys: virtual-key code -> Qt key value.
const std::map<int, int>& _WIN32_VK_CODE_TO_QT_KEY();
// Shift, Control, Alt and Windows keys (either side): virtual-key code -> Qt keyboard modifier.
const std::map<int, int>& WIN32_VK_CODE_TO_QT_KEY_MODIFIER();

// Windows translation types of the key-to-character lookup.
inline constexpr unsigned MAPVK_VK_TO_VSC = 0;
inline constexpr unsigned MAPVK_VK_TO_VSC_EX = 4;

class KeyCodes
{
public:
    KeyCodes() = delete;

    // The code itself for a digit or a letter, none otherwise.
    static constexpr std::optional<std::int64_t> is_valid_alphanumeric_win32_vk_code(std::int64_t value)
    {
        if ((value >= 48 && value <= 57) || (value >= 65 && value <= 90))
            return value;
        return std::nullopt;
    }

    // The Qt key of a virtual-key code; Qt::Key_unknown for a code neither range nor table knows.
    static int vkCodeToQtKey(std::int64_t value);
};
