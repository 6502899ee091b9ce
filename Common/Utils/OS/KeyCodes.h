#pragma once
#include <cstdint>
#include <optional>

// Windows virtual-key codes of the digit and letter keys (48 to 57, 65 to 90), which equal Qt's key values for the
// same keys. Free of state; any thread.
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
};
