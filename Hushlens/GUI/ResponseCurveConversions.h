#pragma once
#include <cstdint>

// The immersive camera's user scale (whole numbers, 50 = linear) against the response curve's exponent and importance
// parameters, and the eye axes' screen-edge dead zone against their maximum input. Pure; any thread; no clamping.

// p = 0.4 + 0.6 * (u / 50) ^ 2.585. Throws std::domain_error for a negative u (the power of a negative number).
double map_user_interface_exponent_or_importance_setting_to_curve_parameter(std::int64_t ui_setting_value);

// u = round_half_even(50 * ((p - 0.4) / 0.6) ^ (1 / 2.585)). Throws std::domain_error for p below 0.4 (or NaN) and
// for a u beyond the 64-bit integers (p above about 2.6e44).
std::int64_t map_curve_exponent_or_importance_setting_to_user_interface_setting(double value);

// 50 - x: eye inputs are percent of the screen from its centre, whose edge lies at 50. Each is its own inverse.
double convert_screen_edge_deadzone_to_abs_max_input(double screen_edge_deadzone_percentage);
double convert_abs_max_input_to_screen_edge_deadzone(double abs_max_input);
