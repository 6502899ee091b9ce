#pragma once

// The pointer in device pixels: origin at the primary screen's top-left corner, one desktop across all screens.
struct MouseCursorPoint
{
    MouseCursorPoint(int x, int y) : x(x), y(y) {}
    int x;
    int y;
};

// Used by the Windows form of placing the pointer, which reads back where it landed and tries again.
inline constexpr int CONST_NUMBER_OF_ATTEMPTS_TO_MOVE_THE_MOUSE_CURSOR_TO_A_DESIRED_POSITION = 5;
inline constexpr int CONST_MOUSE_CURSOR_MOVE_TOLERANCE_IN_PIXELS = 50;

// Reads and places the pointer and tells which buttons are held. GUI thread; nothing is cached.
class MouseCursorUtils
{
public:
    MouseCursorUtils() = delete;

    // Scaled by the ratio of the screen under the pointer about that screen's top-left corner, truncated toward
    // zero; unchanged where no screen is under it.
    static MouseCursorPoint get_cursor_pos();
    // Divided by the ratio of the screen whose OS geometry holds the point (else the primary one's) about that
    // screen's top-left corner, truncated toward zero; placed once.
    static void set_cursor_pos(const MouseCursorPoint& pt);
    // The same on device pixels that are not whole yet: truncated once, after the division.
    static void set_cursor_pos_unrounded(double x, double y);
    static bool is_mouse_left_button_pressed();
    static bool is_mouse_right_button_pressed();
    static bool is_mouse_middle_button_pressed();
    // Left, then right, then middle; stops at the first one held.
    static bool is_any_mouse_button_pressed();
};
