#pragma once
#include <chrono>
#include <optional>
#include <string>

// Waits for an X window to appear, as xdotool finds it. Every wait is bounded and grows with the machine's load
// (LoadScaledWait.h), so a window that never maps fails the case instead of holding the display.
namespace orvel_test {

inline constexpr std::chrono::milliseconds WINDOW_WAIT_IDLE{20000};

struct WindowSearch {
    std::string name_pattern;                            // xdotool's --name pattern, matched against the window's name
    bool only_visible = false;                           // only mapped, viewable windows
    std::optional<std::string> display = std::nullopt;   // this process's DISPLAY when not set
};

// The first matching window's id; empty when none came within `idle_limit` scaled by the load.
std::string wait_for_window(const WindowSearch& search, std::chrono::milliseconds idle_limit = WINDOW_WAIT_IDLE);

}   // namespace orvel_test
